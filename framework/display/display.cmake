# The run-time seam of the Linux display backends (display_backend.h):
# backend.h's and system.h's display operations call the chosen table.
# ORVALIE_DISPLAYS names the tables a build links, first preferred.
orvalie_framework_sources(display_dispatch)
if(ORVALIE_DISPLAYS STREQUAL "x11;wayland")
  orvalie_framework_sources(x11_and_wayland)
elseif(ORVALIE_DISPLAYS STREQUAL "wayland")
  orvalie_framework_sources(wayland_only)
else()
  message(FATAL_ERROR "no display table for ORVALIE_DISPLAYS=${ORVALIE_DISPLAYS}")
endif()
