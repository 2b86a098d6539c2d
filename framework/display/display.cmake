# The run-time seam of the Linux display backends (display_backend.h):
# backend.h's and system.h's display operations call the chosen table.
# ORVALIE_DISPLAYS names the tables a build links, first preferred.
target_sources(framework PRIVATE ${CMAKE_CURRENT_LIST_DIR}/display_dispatch.cpp)
if(ORVALIE_DISPLAYS STREQUAL "x11;wayland")
  target_sources(framework PRIVATE ${CMAKE_CURRENT_LIST_DIR}/x11_and_wayland.cpp)
elseif(ORVALIE_DISPLAYS STREQUAL "wayland")
  target_sources(framework PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wayland_only.cpp)
else()
  message(FATAL_ERROR "no display table for ORVALIE_DISPLAYS=${ORVALIE_DISPLAYS}")
endif()
