# The process facilities of the Linux display backends (x11, and the ones
# to come): termination signals through a pipe, the monotonic tick clock,
# idle priority, the process entry but for the display's part, and the
# program's settings options on the command line.
target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clock_priority.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_wait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/process_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/signals.cpp
)
