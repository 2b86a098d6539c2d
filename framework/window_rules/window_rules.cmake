# What Windows' window manager does that the backends without Windows
# (headless, x11, wayland) do the same way: the queue's order and its
# operations, invalid regions, default processing and the window life
# cycle with its operations.
include_guard(GLOBAL)
orvalie_framework_sources(default_processing invalid_region message_order queue_service window_life)
