# The headless backend's drawing: the shared cairo GDI over the screen
# image, and the shared profile file.
include(${CMAKE_CURRENT_LIST_DIR}/../cairo/cairo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/posix.cmake)

orvalie_framework_sources(screen)
