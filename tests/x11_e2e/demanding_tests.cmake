# What a demanding user and a hostile tester try on the real orvalie:
# screens of other depths, windows mapped above the saver, a second saver,
# the help and version options, a dialog that cannot be shown, exact input
# and the idle scheduling policy. saver_visuals.sh starts servers of its
# own; the others share the test run's display.
add_executable(x11_deny_sched ${CMAKE_CURRENT_LIST_DIR}/deny_sched.cpp)
orvalie_warnings(x11_deny_sched)

set(demanding_scripts saver_visuals saver_stays_on_top saver_single saver_exact_input saver_idle_policy
    options_answer dialog_unavailable)
foreach(name IN LISTS demanding_scripts)
  set(test x11_e2e.${name})
  add_test(NAME ${test} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/${name};ORVALIE_GRAB_PROBE=$<TARGET_FILE:x11_grab_probe>;ORVALIE_HOST_WINDOW=$<TARGET_FILE:x11_host_window>;ORVALIE_DENY_SCHED=$<TARGET_FILE:x11_deny_sched>;ORVALIE_VERSION=${PROJECT_VERSION};ORVALIE_DIALOG_MODULE=$<TARGET_FILE:orvalie_gtk_dialog>"
    TIMEOUT 120
    LABELS x11_e2e)
  if(NOT name STREQUAL "saver_visuals")
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK display)
  endif()
endforeach()
