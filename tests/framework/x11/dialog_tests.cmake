# The GTK settings dialog in-process, on the X display of the test run
# (scripts/test.sh starts one): the real TScrnSavDlg over a scratch
# profile file. The cases share the display with every other test that
# opens windows, so they take its lock.
# The dialog's sources are linked in, in place of the module the saver loads.
add_executable(x11_dialog_tests
  $<TARGET_OBJECTS:orvalie_gtk_dialog_objects>
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gtk_dialog_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box_test.cpp
)
target_link_libraries(x11_dialog_tests PRIVATE orvalie PkgConfig::ORVALIE_GTK GTest::gtest_main)
orvalie_warnings(x11_dialog_tests)
orvalie_add_gtest(x11_dialog_tests TIMEOUT 120
  PROPERTIES RESOURCE_LOCK display LABELS x11)
