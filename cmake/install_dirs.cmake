# Where an installation of the native saver keeps its files, below the
# prefix: the program where Debian keeps XScreenSaver's hacks, and its
# settings-dialog module. The backend needs them (the program finds the
# module relative to itself) and so do the install rules.
include(GNUInstallDirs)
set(ORVALIE_INSTALL_SAVER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
# A package's private objects go in lib/<multiarch triplet>/<package> on
# Debian; that folder also keeps CPack from adding ldconfig calls to the
# package, which it does for objects in lib/ or a folder right below it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(ORVALIE_INSTALL_MODULE_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/orvalie)
else()
  set(ORVALIE_INSTALL_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/orvalie)
endif()
