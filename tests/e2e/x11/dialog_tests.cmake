# The GTK settings dialog of the real orvalie ("/c", "-c"), typed into with
# XTest as a user types; its screenshots stay in artifacts/dialog_config/.
add_test(NAME x11_e2e.dialog_config COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/dialog_config.sh)
set_tests_properties(x11_e2e.dialog_config PROPERTIES
  ENVIRONMENT "ORVALIE_BIN=$<TARGET_FILE:orvalie_saver>;ORVALIE_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/artifacts/dialog_config"
  RESOURCE_LOCK display
  TIMEOUT 120
  LABELS e2e)
