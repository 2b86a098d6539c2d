# GDI on cairo image surfaces, for the backends that draw with cairo
# (headless, x11, wayland): cairo_gdi::GdiOps, the GDI part of their
# tables. Each gives its images through its table's CairoImageOps and
# opens window contexts through window_dc.h.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_CAIRO REQUIRED IMPORTED_TARGET GLOBAL cairo)

orvalie_framework_sources(cosmetic_line device_context gdi_objects gdi_ops gdi_registry polygon_clip raster surface_access)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_CAIRO)
