# Cross build for 32-bit Windows with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(ORVALIE_MINGW_TRIPLET i686-w64-mingw32)
# Doubles in SSE2 registers, as in the 64-bit build: the x87 unit would
# compare and reduce sums in 80 bits before they are stored, so a spin
# angle near the wrap threshold could wrap where a double does not. Every
# processor that runs a 32-bit Windows of this century has SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
