// What the frame's own files share, behind the API: the blocks every file
// is read in, and the trusted reader's opening. Not for checkers.
#pragma once

#include <cstddef>
#include <cstdio>

#include "seams.h"

namespace frame {

// Every file is read in large blocks into fixed buffers of the frame's own
// and taken from them byte by byte: no lock or library call per byte, no
// allocation, and the streams' own buffering is off so that nothing is
// copied twice. A NUL after a block's last byte stops a scan there.
// The buffers hold 64 KiB; how much of them a read fills is the linked
// readBlockSize (block_size.cpp: all of it; the fuzz targets link a few
// dozen bytes, so that every fuzzed file crosses many block ends). After a
// block, a NUL and 64 readable bytes: the kernels read ahead.
constexpr size_t blockSize = 1 << 16;
constexpr size_t padding = 65;
extern const unsigned char noBytes[padding];  // the empty block before the first read

// The next block of a stream, NUL after its last byte; 0 at its end. A
// failing read must not pass for the end of a short file: it is a checker
// failure naming what (the "test input", ...).
size_t readBlock(FILE* stream, unsigned char* buffer, const char* what);

// A buffer for a word or a line holds its NUL at least: one of no bytes is
// the checker's own fault, never a write past it.
void needRoom(size_t capacity, const char* call);

// The trusted reader takes the test input and the jury's answer
// (trusted_reader.cpp).
void openTrusted(FILE* input, FILE* correct);

// What main does when check() returns: every verdict ends the process, so
// a check that returns has none, and that is the checker's fault.
[[noreturn]] void returnedWithoutVerdict();

}  // namespace frame
