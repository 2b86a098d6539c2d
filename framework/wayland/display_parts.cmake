# The Wayland backend's part of the framework, behind the run-time seam
# (display/display_backend.h): windows, queue, painting and cursor over
# the layers of this folder. The hosts' options are read as on X
# (../x11/command_line.cpp), to refuse them: a host's window is an X
# window.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_arguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../x11/command_line.cpp
)
target_link_libraries(framework PRIVATE framework_wayland)
