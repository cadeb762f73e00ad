// The few calls that differ between the platforms the checkers run on
// (Linux and the other POSIX systems; Windows through MinGW-w64). Each has
// one definition per platform, in platform.cpp, which chooses its section
// once. Everything else is standard C and C++, the same bytes everywhere:
// files are opened in binary mode ("rb"), and on Windows the standard
// streams are made binary before main runs, so that no CR is added or
// taken and a 0x1A byte is no end of file.
#pragma once

#include <cstddef>

// The printf dialect the C library formats messages in, for the compiler's
// check of a format: on Windows, MinGW-w64's C99 functions (which its C++
// library selects), GNU's dialect (%zu, %lld), not Microsoft's; elsewhere
// the C library's own (and clang knows no other name).
#if defined(_WIN32)
#define PLATFORM_PRINTF gnu_printf
#else
#define PLATFORM_PRINTF printf
#endif

namespace platform {

// An array of plain bytes grown to newBytes (made, when data is null), its
// first bytes kept; null when the memory can't be had. Large arrays may be
// placed and backed however the platform does it best: from largeBytes on,
// in huge pages where it has them.
void* growMemory(void* data, size_t bytes, size_t newBytes);
constexpr size_t largeBytes = size_t{2} << 20;

// The name a program was called by, from argv[0] (path): its last part,
// without Windows's ".exe", which is cut off in place.
const char* programName(char* path);

// A folder opened once, for the files written in it later: -1 when it
// can't be opened as a folder. here: the current folder.
int openFolder(const char* path);
constexpr int here = -1000;

// Writes the count pieces, one after another, to the file name in folder,
// created or replaced whole (mode rw-r--r-- before the umask); false when
// that fails, the file's closing included.
bool writeWhole(int folder, const char* name, const char* const* pieces, int count);

}  // namespace platform
