# What the Linux display backends (x11, wayland) alone share: termination
# signals through a pipe, the monotonic tick clock and the wait on the
# display until a tick of it, idle priority (the clock part of their
# tables), the process entry but for the display's part and main(), the
# program's settings options and the hosts' options on the command line,
# what --help and --version print, whether the Wayland display is wanted,
# the client image, the idle watcher (watch/watch.cmake); input as Windows messages and the monitors, as small
# libraries of their own (input_messages.cmake, monitors.cmake).
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/input_messages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/monitors.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/watch/watch.cmake)
orvalie_framework_sources(client_image clock_priority command_line_settings display_choice display_wait
  process_entry signals start_options tick_wait usage)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/usage.cpp TARGET_DIRECTORY framework PROPERTIES
  COMPILE_DEFINITIONS "ORVALIE_VERSION=\"${PROJECT_VERSION}\"")
target_link_libraries(framework PRIVATE framework_input_messages framework_monitors)

# main(), kept out of the library so that only the saver has it.
add_library(framework_linux_entry OBJECT ${CMAKE_CURRENT_LIST_DIR}/entry.cpp)
target_link_libraries(framework_linux_entry PRIVATE framework)
orvalie_warnings(framework_linux_entry)
