# Cross-compiling for 32-bit Windows with MinGW-w64 g++ (Debian's
# g++-mingw-w64-i686-posix: tools/install-windows-tools.sh). The programs
# run, and are tested, under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# wine's own loader for this word size: the wine command tries the other
# first, which triples the time a program takes to start.
find_program(CHECKERS_WINE wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(CHECKERS_WINE wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CHECKERS_WINE})
