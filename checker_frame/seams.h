// The frame's link-time seams: what varies between builds is which object
// defines these (docs/architecture.md lists every seam and the CMake line
// that picks its object). The others: frame::kernels (kernels.h) and
// nativeConventions (interface.h).
#pragma once

#include <cstddef>

// "ERROR" or "WRONG\n": the message form, fixed by which of the two
// header objects the program links (header_error.cpp, header_wrong.cpp).
extern const char verdictHeader[];

// The bytes of a file one read takes, at most 65536: block_size.cpp's,
// or the fuzz build's own.
extern const size_t readBlockSize;
