# Install step of the files that name the installed program (the desktop
# entries, the watcher's autostart entry and systemd user unit): their Exec
# and TryExec lines name the program where this install puts it (the
# --prefix given, or /usr inside the package). ORVALIE_DESKTOP_ENTRIES lists
# "template|folder" pairs, each template named as its file with ".in"; a
# folder under <sysconf> goes to /etc for the prefix /usr, as Debian keeps
# XDG's autostart entries, and to PREFIX/etc for any other.
# Each destination gets its own configured copies in the build tree, so
# that installs to several places at once do not mix their entries.
set(ORVALIE_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/${ORVALIE_INSTALL_SAVER_DIR}/orvalie")
set(ORVALIE_INSTALLED_COMMAND "${CMAKE_INSTALL_PREFIX}/${ORVALIE_INSTALL_COMMAND_DIR}/orvalie")
string(MD5 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(sysconf /etc)
else()
  set(sysconf "${CMAKE_INSTALL_PREFIX}/etc")
endif()
foreach(pair IN LISTS ORVALIE_DESKTOP_ENTRIES)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 template)
  list(GET pair 1 folder)
  get_filename_component(name "${template}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  set(entry "${ORVALIE_DESKTOP_WORK_DIR}/${destination_key}/${name}")
  configure_file("${template}" "${entry}" @ONLY)
  if(folder MATCHES "^<sysconf>")
    string(REPLACE "<sysconf>" "${sysconf}" folder "${folder}")
  else()
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  file(INSTALL DESTINATION "${folder}" TYPE FILE
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    FILES "${entry}")
endforeach()
