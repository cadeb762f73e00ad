# Cross-compiling for Windows with MinGW-w64 g++ (Debian's
# g++-mingw-w64-x86-64-posix and g++-mingw-w64-i686-posix:
# tools/install-windows-tools.sh), for the word size that
# mingw-x86_64.cmake or mingw-i686.cmake sets in CHECKERS_MINGW_ARCH. The
# programs run, and are tested, under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${CHECKERS_MINGW_ARCH})
set(CMAKE_CXX_COMPILER ${CHECKERS_MINGW_ARCH}-w64-mingw32-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${CHECKERS_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# -O2, as the judging systems compile Windows checkers.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2")
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# wine's own loader for this word size: the wine command tries the other
# first, which triples the time a program takes to start.
if(CHECKERS_MINGW_ARCH STREQUAL "x86_64")
  find_program(CHECKERS_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
else()
  find_program(CHECKERS_WINE wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
endif()
find_program(CHECKERS_WINE wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CHECKERS_WINE})
