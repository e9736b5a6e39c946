# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which Qt needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZAWAMORI_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZAWAMORI_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAWAMORI_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAWAMORI_MINGW}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${ZAWAMORI_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The build machine's pkg-config would find Linux libraries.
set(PKG_CONFIG_EXECUTABLE ${ZAWAMORI_MINGW}-pkg-config CACHE FILEPATH "")
