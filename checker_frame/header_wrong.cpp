#include "seams.h"

// Rejections start with the word WRONG on a line of its own.
extern const char verdictHeader[] = "WRONG\n";
