#include "seams.h"

// Rejections start with "ERROR[line:...".
extern const char verdictHeader[] = "ERROR";
