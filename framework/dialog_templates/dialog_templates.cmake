# The compiled dialog-template table and its look-up, for the backends
# that build their dialogs from it (headless, x11, wayland). res/CMakeLists.txt
# generates the table itself and adds it to the framework.
include_guard(GLOBAL)
orvalie_framework_sources(find_template)
