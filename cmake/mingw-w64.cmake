# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, whose
# runtime gives std::thread). Used for Qt's own build and for Varelon's: scripts/windows.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VARELON_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VARELON_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VARELON_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VARELON_MINGW}-windres)
# The MinGW-w64 headers and libraries, and the Windows build of Qt that VARELON_QT_PREFIX names
# (none while Qt itself is built).
set(CMAKE_FIND_ROOT_PATH /usr/${VARELON_MINGW} ${VARELON_QT_PREFIX})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARELON_QT_PREFIX)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Test programs and the tools the build runs run under Wine, without its diagnostics.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env WINEDEBUG=-all wine)
