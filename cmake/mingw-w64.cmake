# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (package
# mingw-w64); the tests run under Wine. Used by scripts/cross-mingw.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HONEGUMI_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HONEGUMI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HONEGUMI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HONEGUMI_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${HONEGUMI_MINGW_TRIPLE} ${HONEGUMI_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One self-contained .exe: no MinGW run-time DLLs to find under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
find_program(HONEGUMI_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HONEGUMI_WINE})
