# Warnings on and clean for every target of ours.
function(orvalie_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ORVALIE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
