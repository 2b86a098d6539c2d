# Install step of the MATE theme entry: its Exec and TryExec lines name the
# program where this install puts it (the --prefix given, or /usr inside the
# package). Each destination gets its own configured copy in the build tree,
# so that installs to several places at once do not mix their entries.
set(ORVALIE_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/${ORVALIE_INSTALL_SAVER_DIR}/orvalie")
string(MD5 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${ORVALIE_DESKTOP_WORK_DIR}/${destination_key}/orvalie.desktop")
configure_file("${ORVALIE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${ORVALIE_DESKTOP_DIR}" TYPE FILE
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  FILES "${entry}")
