# The saver end to end: each script is one test that runs the real orvalie.
# They share the test run's display (or start a private one when DISPLAY is
# unset) and hold its lock, but lost_server.sh, which kills a server of its
# own, and saver_visuals.sh, which starts servers of each depth. Screenshots
# and logs stay in artifacts/<test>/.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_X11_PROBE REQUIRED IMPORTED_TARGET x11)
add_executable(x11_grab_probe ${CMAKE_CURRENT_LIST_DIR}/grab_probe.cpp)
target_link_libraries(x11_grab_probe PRIVATE PkgConfig::ORVALIE_X11_PROBE)
orvalie_warnings(x11_grab_probe)
add_executable(x11_deny_sched ${CMAKE_CURRENT_LIST_DIR}/deny_sched.cpp)
orvalie_warnings(x11_deny_sched)

set(saver_scripts saver_picture saver_cutoff saver_signals lost_server
    saver_visuals saver_stays_on_top saver_single saver_exact_input saver_idle_policy options_answer
    dialog_unavailable)
set(own_server_scripts lost_server saver_visuals)
foreach(name IN LISTS saver_scripts)
  set(test x11_e2e.${name})
  add_test(NAME ${test} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/${name};ORVALIE_GRAB_PROBE=$<TARGET_FILE:x11_grab_probe>;ORVALIE_HOST_WINDOW=$<TARGET_FILE:x11_host_window>;ORVALIE_DENY_SCHED=$<TARGET_FILE:x11_deny_sched>;ORVALIE_VERSION=${PROJECT_VERSION}"
    TIMEOUT 120
    LABELS x11_e2e)
  if(NOT name IN_LIST own_server_scripts)
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK display)
  endif()
endforeach()
