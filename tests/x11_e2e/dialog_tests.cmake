# The GTK settings dialog of the real orvalie ("/c", "-c"), typed into with
# XTest as a user types; its screenshots stay in artifacts/dialog_config/.
add_test(NAME x11_e2e.dialog_config COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dialog_config.sh)
set_tests_properties(x11_e2e.dialog_config PROPERTIES
  ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/dialog_config"
  RESOURCE_LOCK display
  TIMEOUT 120
  LABELS e2e)

# The real orvalie's saver and dialog over every kind of file in the place
# of win.ini, over bytes that are not UTF-8 in it, and with a relative
# HOME.
foreach(name settings_file_kinds dialog_raw_bytes relative_home)
  add_test(NAME x11_e2e.${name} COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh)
  set_tests_properties(x11_e2e.${name} PROPERTIES
    ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/${name};ORVALIE_GRAB_PROBE=$<TARGET_FILE:x11_grab_probe>"
    RESOURCE_LOCK display
    TIMEOUT 240
    SKIP_RETURN_CODE 77
    LABELS e2e)
endforeach()
