#include "seams.h"

// A few dozen bytes a read: every fuzzed file crosses many block ends, a
// number or a token split at every offset, in the contestant's output and
// in both trusted files; and a block still holds the 64 bytes that the
// readers' bulk windows need, from its first 16.
extern const size_t readBlockSize = 80;
