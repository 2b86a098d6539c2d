# GDI on cairo image surfaces, for the backends that draw with cairo
# (headless, x11). The including backend defines cairo_gdi::ScreenSurface
# and opens window contexts through window_dc.h.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/device_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_access.cpp
)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_CAIRO)
