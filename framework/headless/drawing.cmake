# The headless backend's drawing (GDI on cairo image surfaces, the screen
# image) and the profile file.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo)
pkg_check_modules(ORVALIE_GLIB REQUIRED IMPORTED_TARGET GLOBAL glib-2.0)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/device_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polygon_clip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/surface_access.cpp
)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_CAIRO PkgConfig::ORVALIE_GLIB)
