# The process facilities of the Linux display backends (x11, and the ones
# to come): termination signals through a pipe, the monotonic tick clock,
# idle priority, the process entry but for the display's part, and the
# program's settings options on the command line.
orvalie_framework_sources(clock_priority command_line_settings display_choice display_wait process_entry
  signals)
