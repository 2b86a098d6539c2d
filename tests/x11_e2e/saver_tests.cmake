# The saver end to end: each script is one test that runs the real orvalie.
# They share the test run's display (or start a private one when DISPLAY is
# unset) and hold its lock, but lost_server.sh, which kills a server of its
# own. Screenshots and logs stay in artifacts/<test>/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_X11_PROBE REQUIRED IMPORTED_TARGET x11)
add_executable(x11_grab_probe ${CMAKE_CURRENT_LIST_DIR}/grab_probe.cpp)
target_link_libraries(x11_grab_probe PRIVATE PkgConfig::ORVALIE_X11_PROBE)
orvalie_warnings(x11_grab_probe)
add_executable(x11_silent_display ${CMAKE_CURRENT_LIST_DIR}/silent_display.cpp)
orvalie_warnings(x11_silent_display)

# A signal while the saver or the dialog still waits for a display that
# never answers; it needs no display of its own.
add_test(NAME x11_e2e.early_signals COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/early_signals.sh)
set_tests_properties(x11_e2e.early_signals PROPERTIES
  ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/early_signals;ORVALIE_SILENT_DISPLAY=$<TARGET_FILE:x11_silent_display>"
  TIMEOUT 120
  LABELS x11_e2e)

set(saver_scripts saver_picture saver_cutoff saver_signals lost_server)
foreach(name IN LISTS saver_scripts)
  set(test x11_e2e.${name})
  add_test(NAME ${test} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/${name};ORVALIE_GRAB_PROBE=$<TARGET_FILE:x11_grab_probe>"
    TIMEOUT 120
    LABELS x11_e2e)
  if(NOT name STREQUAL "lost_server")
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK display)
  endif()
endforeach()
