#include "seams.h"

// Files are read 64 KiB at a time.
extern const size_t readBlockSize = 1 << 16;
