# The profile functions on a per-user WIN.INI-format file, for the
# backends of POSIX systems (headless, x11, wayland): posix::ProfileOps.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_GLIB REQUIRED IMPORTED_TARGET GLOBAL glib-2.0)

orvalie_framework_sources(ini_text profile_file)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_GLIB)
