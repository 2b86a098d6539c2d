# The headless platform's windows, queue, clock, input, painting begin and
# end, and the system functions.
include(${CMAKE_CURRENT_LIST_DIR}/../window_rules/window_rules.cmake)

orvalie_framework_sources(clock input message_queue observation paint platform_state system windows)
