# What Windows' window manager does that the backends without Windows
# (headless, x11) do the same way: the queue's order, invalid regions,
# default processing and the window life cycle.
orvalie_framework_sources(default_processing invalid_region message_order queue_service window_life)
