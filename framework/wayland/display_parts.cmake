# The Wayland backend's part of the framework, behind the run-time seam
# (display/display_backend.h): windows, queue, painting and cursor over
# the layers of this folder. The hosts' options are read as on X
# (../x11/command_line.cpp), to refuse them: a host's window is an X
# window.
orvalie_framework_sources(cursor message_queue paint session start_arguments windows ../x11/command_line)
target_link_libraries(framework PRIVATE framework_wayland)
