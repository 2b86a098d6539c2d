# The Wayland backend's part of the framework, behind the run-time seam
# (display/display_backend.h): windows, queue, painting and cursor over
# the layers of this folder.
orvalie_framework_sources(cursor message_queue paint session start_arguments windows)
target_link_libraries(framework PRIVATE framework_wayland)
