# The x11 backend's settings dialog and message box: the GTK module.
include(${CMAKE_CURRENT_LIST_DIR}/../gtk/gtk.cmake)
