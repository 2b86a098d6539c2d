# The x11 backend's drawing: the shared cairo GDI, with bitmaps that go to
# windows through MIT-SHM (or XPutImage), and the shared profile file.
include(${CMAKE_CURRENT_LIST_DIR}/../cairo/cairo.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../posix/posix.cmake)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scratch_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visual_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_pixels.cpp
)
