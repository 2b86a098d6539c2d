# The x11 backend in one process against the real X server of the test
# run (DISPLAY; without it the tests start a private Xvfb with openbox):
# saver window, input, painting, queue and window events. A second client
# drives and watches the server through XTest, XFixes and XGetImage.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ORVALIE_X11_TEST_CLIENT REQUIRED IMPORTED_TARGET x11 xfixes xtst)

add_executable(x11_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/private_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/x11_test_support.cpp
  ${CMAKE_CURRENT_LIST_DIR}/block_transfer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/halted_repaint_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/queue_wait_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saver_input_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/saver_surface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visual_format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_events_test.cpp
)
target_link_libraries(x11_core_tests PRIVATE
  orvalie framework PkgConfig::ORVALIE_X11_TEST_CLIENT PkgConfig::ORVALIE_CAIRO Threads::Threads GTest::gtest_main)
orvalie_warnings(x11_core_tests)
# The cases grab the pointer and the keyboard and read the screen: one at
# a time on the display, each in a process of its own.
orvalie_add_gtest(x11_core_tests TIMEOUT 60
  PROPERTIES RESOURCE_LOCK display LABELS x11)
