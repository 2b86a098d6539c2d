# Redraws the icon into OUTPUT with GENERATOR and fails unless it is byte
# for byte the COMMITTED one.
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "the icon generator failed (${drawn})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "res/orvalie.ico is not what tools/make_icon.cpp draws: run the orvalie_icon target")
endif()
