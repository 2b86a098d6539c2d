# GDI on cairo image surfaces, for the backends that draw with cairo
# (headless, x11, wayland). The including backend defines
# cairo_gdi::ScreenSurface and opens window contexts through window_dc.h.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo)

orvalie_framework_sources(client_image cosmetic_line device_context gdi_objects gdi_registry polygon_clip raster surface_access)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_CAIRO)
