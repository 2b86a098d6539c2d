# The profile functions on a per-user WIN.INI-format file, for the
# backends of POSIX systems (headless, x11).
find_package(PkgConfig REQUIRED)
pkg_check_modules(ORVALIE_GLIB REQUIRED IMPORTED_TARGET GLOBAL glib-2.0)

target_sources(framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ini_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_file.cpp
)
target_link_libraries(framework PRIVATE PkgConfig::ORVALIE_GLIB)
