# What Windows' window manager does that the backends without Windows
# (headless, x11, wayland) do the same way: the queue's order and its
# operations, invalid regions, default processing and the window life
# cycle with its operations.
include_guard(GLOBAL)
orvalie_framework_sources(default_processing invalid_region message_order paint_bands queue_service window_life)
# Invalid regions are pixman's (cairo's own region library).
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_PIXMAN REQUIRED IMPORTED_TARGET GLOBAL pixman-1)
target_link_libraries(framework PUBLIC PkgConfig::ORVALIE_PIXMAN)
