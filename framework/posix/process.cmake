# The process facilities of the Linux display backends (x11, and the ones
# to come): termination signals through a pipe, the monotonic tick clock
# and the wait on the display until a tick of it, idle priority, the
# process entry but for the display's part, and the program's settings
# options and the hosts' options on the command line, and what --help and
# --version print.
orvalie_framework_sources(clock_priority command_line_settings display_choice display_wait process_entry
  signals start_options tick_wait usage)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/usage.cpp TARGET_DIRECTORY framework PROPERTIES
  COMPILE_DEFINITIONS "ORVALIE_VERSION=\"${PROJECT_VERSION}\"")
