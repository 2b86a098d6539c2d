# The Wayland backend alone (ORVALIE_BACKEND=wayland): its display parts,
# the shared cairo GDI, profile file, process facilities and GTK dialog,
# and the run-time seam with the Wayland table only.
include(${CMAKE_CURRENT_LIST_DIR}/../window_rules/window_rules.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/process.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cairo/cairo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/posix.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../gtk/gtk.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/display_parts.cmake)
set(ORVALIE_DISPLAYS wayland)
include(${CMAKE_CURRENT_LIST_DIR}/../display/display.cmake)
