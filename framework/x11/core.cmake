# The x11 backend's windows, events, queue, painting, grabs, cursor, host
# windows and monitors (RandR), over Xlib with MIT-SHM, and the Linux
# process facilities.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_X11 REQUIRED IMPORTED_TARGET GLOBAL x11 xext xrandr)

include(${CMAKE_CURRENT_LIST_DIR}/../window_rules/window_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/process.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../input_messages/input_messages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../monitors/monitors.cmake)

orvalie_framework_sources(cursor desktop_place display event_translation host_window
  input_grab message_queue monitors paint saver_placement saver_presence
  start_arguments stay_on_top windows)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_X11 framework_input_messages framework_monitors)
