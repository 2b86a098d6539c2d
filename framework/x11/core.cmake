# The x11 backend's windows, events, queue, painting, grabs, cursor and
# host options, over Xlib with MIT-SHM, and the Linux process facilities.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_X11 REQUIRED IMPORTED_TARGET GLOBAL x11 xext)

include(${CMAKE_CURRENT_LIST_DIR}/../window_rules/window_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/process.cmake)

orvalie_framework_sources(command_line cursor display event_translation host_window
  input_grab key_codes message_queue paint saver_presence stay_on_top windows)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_X11)

# main(), kept out of the library so that only the saver has it; test
# executables bring their own.
add_library(framework_x11_entry OBJECT ${CMAKE_CURRENT_LIST_DIR}/entry.cpp)
target_link_libraries(framework_x11_entry PRIVATE framework)
orvalie_warnings(framework_x11_entry)
