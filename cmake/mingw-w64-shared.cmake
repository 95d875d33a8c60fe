# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix thread
# model), linking the GCC run-time as DLLs. Qt for Windows is built with this
# file (scripts/qt-mingw.sh copies it into the Qt prefix, whose
# qt.toolchain.cmake loads it), so that Qt and the program share one
# libstdc++-6.dll.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(HONEGUMI_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HONEGUMI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HONEGUMI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HONEGUMI_MINGW_TRIPLE}-windres)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${HONEGUMI_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
