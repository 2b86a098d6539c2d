# The Wayland backend of the native Linux saver (ORVALIE_BACKEND=wayland):
# windows, queue, painting and cursor over the layers of this folder; the
# shared cairo GDI, profile file, process facilities and GTK dialog. The
# hosts' options are read as on X (../x11/command_line.cpp), to refuse
# them: a host's window is an X window.
include(${CMAKE_CURRENT_LIST_DIR}/../window_rules/window_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/process.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cairo/cairo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/posix.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../gtk/gtk.cmake)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../x11/command_line.cpp
)
target_link_libraries(framework PRIVATE framework_wayland)

add_library(framework_wayland_entry OBJECT ${CMAKE_CURRENT_LIST_DIR}/entry.cpp)
target_link_libraries(framework_wayland_entry PRIVATE framework)
orvalie_warnings(framework_wayland_entry)
