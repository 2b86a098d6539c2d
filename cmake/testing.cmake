# Windows executables of the win32 and win64 builds run under Wine, through
# CMAKE_CROSSCOMPILING_EMULATOR, in one prefix inside the build tree. The
# prefix is made afresh once per ctest run by the fixture "wine-prefix", and
# its wineserver is stopped after the last test that needed it.
#
#   orvalie_add_windows_test(NAME name COMMAND target [args...]
#                            [TIMEOUT seconds] [LABELS labels...])
#
# adds a test that, in a Windows build, needs the prefix and holds the
# display lock (Wine tests may open windows, and a window that takes the
# focus closes a running saver). In the native build it is a plain test.
set(ORVALIE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(ORVALIE_WINE_PREFIX_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-prefix)
cmake_path(NORMAL_PATH ORVALIE_WINE_PREFIX_SCRIPT)

#   orvalie_add_wine_prefix(fixture prefix)
#
# adds the tests <fixture>-create, which makes PREFIX afresh before the
# first test that requires FIXTURE, and <fixture>-stop, which stops its
# wineserver after the last one.
function(orvalie_add_wine_prefix fixture prefix)
  add_test(NAME ${fixture}-create
    COMMAND ${ORVALIE_WINE_PREFIX_SCRIPT} create ${prefix})
  set_tests_properties(${fixture}-create PROPERTIES
    FIXTURES_SETUP ${fixture} TIMEOUT 300)
  add_test(NAME ${fixture}-stop
    COMMAND ${ORVALIE_WINE_PREFIX_SCRIPT} stop ${prefix})
  set_tests_properties(${fixture}-stop PROPERTIES
    FIXTURES_CLEANUP ${fixture} TIMEOUT 60)
endfunction()

if(CMAKE_CROSSCOMPILING AND WIN32)
  orvalie_add_wine_prefix(wine-prefix ${ORVALIE_WINEPREFIX})
endif()

function(orvalie_add_windows_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND;LABELS")
  if(NOT arg_NAME OR NOT arg_COMMAND)
    message(FATAL_ERROR "orvalie_add_windows_test needs NAME and COMMAND")
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  if(arg_TIMEOUT)
    set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_LABELS)
    set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}")
  endif()
  if(CMAKE_CROSSCOMPILING AND WIN32)
    set_tests_properties(${arg_NAME} PROPERTIES
      FIXTURES_REQUIRED wine-prefix
      RESOURCE_LOCK display)
  endif()
endfunction()

#   orvalie_add_gtest(target [TIMEOUT seconds])
#
# registers a GoogleTest executable. Natively each of its test cases is a
# ctest test, listed when ctest starts. In a Windows build the executable is
# one test under Wine: listing its cases would start Wine before the
# wine-prefix fixture has made the prefix, and the cases would then run
# beside the fixture instead of after it.
function(orvalie_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 300)
  endif()
  if(CMAKE_CROSSCOMPILING AND WIN32)
    orvalie_add_windows_test(NAME ${target} COMMAND ${target} TIMEOUT ${arg_TIMEOUT})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
