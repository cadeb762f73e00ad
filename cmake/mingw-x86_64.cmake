# Cross-compiling for 64-bit Windows with MinGW-w64 g++ (Debian's
# g++-mingw-w64-x86-64-posix: tools/install-windows-tools.sh). The programs
# run, and are tested, under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# wine's own loader for this word size: the wine command tries the other
# first, which triples the time a program takes to start.
find_program(CHECKERS_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(CHECKERS_WINE wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CHECKERS_WINE})
