# The x11 backend's drawing: the shared cairo GDI, with bitmaps that go to
# windows through MIT-SHM (or XPutImage), and the shared profile file.
include(${CMAKE_CURRENT_LIST_DIR}/../cairo/cairo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/posix.cmake)

orvalie_framework_sources(visual_format window_pixels)
