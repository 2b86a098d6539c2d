# What both mingw-w64 toolchain files share; they set
# ORVALIE_MINGW_TRIPLET and CMAKE_SYSTEM_PROCESSOR first.
#
# The -posix compilers: GoogleTest needs std::mutex and friends, which the
# -win32 thread model of Debian's mingw-w64 lacks. The runtime is linked
# statically, so the executables need no mingw DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${ORVALIE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVALIE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVALIE_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORVALIE_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the Windows executables under Wine, in a prefix of this build.
get_filename_component(ORVALIE_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${ORVALIE_SOURCE_ROOT}/scripts/wine-run ${CMAKE_BINARY_DIR}/wineprefix)
