# The idle watcher of the Linux savers (orvalie --watch): its loop, the
# profile's keys, the lock, the saver child, org.freedesktop.ScreenSaver
# (GDBus), the desktop session's own holds (GNOME, Plasma). Its idle
# sources are the display backends' (orvalie_idle_sources).
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_GIO REQUIRED IMPORTED_TARGET GLOBAL gio-2.0)
orvalie_framework_sources(desktop_holds inhibitors profile_monitor saver_child screensaver_service watch_lock watch_settings
  watcher)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_GIO)
set_property(GLOBAL PROPERTY ORVALIE_WATCH ON)
