# Install step of the desktop entries: their Exec and TryExec lines name
# the program where this install puts it (the --prefix given, or /usr inside
# the package). ORVALIE_DESKTOP_ENTRIES lists "template|folder" pairs.
# Each destination gets its own configured copies in the build tree, so
# that installs to several places at once do not mix their entries.
set(ORVALIE_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/${ORVALIE_INSTALL_SAVER_DIR}/orvalie")
set(ORVALIE_INSTALLED_COMMAND "${CMAKE_INSTALL_PREFIX}/${ORVALIE_INSTALL_COMMAND_DIR}/orvalie")
string(MD5 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(pair IN LISTS ORVALIE_DESKTOP_ENTRIES)
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 template)
  list(GET pair 1 folder)
  get_filename_component(name "${template}" NAME_WE)
  set(entry "${ORVALIE_DESKTOP_WORK_DIR}/${destination_key}/${name}.desktop")
  configure_file("${template}" "${entry}" @ONLY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}" TYPE FILE
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
    FILES "${entry}")
endforeach()
