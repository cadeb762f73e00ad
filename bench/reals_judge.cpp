// The bench's real case: the jury's count and reals, the contestant's
// reals, each held to the jury's within 1e-6, absolute or relative.
#include "text_file.h"

int InputChecker::check() {
    const long long n = readLongUnchecked(correctFile, 0, 100000000, "n");
    for (long long i = 0; i < n; ++i) readRealNear(readRealUnchecked(correctFile), 1e-6, 1e-6);
    accept();
}
