# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64, in its POSIX
# thread model, which Qt 6 needs (std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(RULVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RULVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RULVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${RULVANE_MINGW}-windres)
set(CMAKE_AR ${RULVANE_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${RULVANE_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers, libraries and packages from the target's root only; programs
# (the host's moc and rcc among them) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${RULVANE_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Named here, since the compilers' -posix suffix hides the tools' prefix.
set(CMAKE_STRIP ${RULVANE_MINGW}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${RULVANE_MINGW}-objdump CACHE FILEPATH "")
