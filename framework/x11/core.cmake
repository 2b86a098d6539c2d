# The x11 backend's windows, events, queue, painting, grabs, cursor and
# host options, over Xlib with MIT-SHM, and the Linux process facilities.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_X11 REQUIRED IMPORTED_TARGET GLOBAL x11 xext)

include(${CMAKE_CURRENT_LIST_DIR}/../window_rules/window_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/process.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../input_messages/input_messages.cmake)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/event_translation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_grab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_arguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows.cpp
)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_X11 framework_input_messages)
