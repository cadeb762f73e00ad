// The bench's 64-bit case: the jury's count and numbers, the contestant's
// numbers, each equal to the jury's (read in bulk on both sides).
#include <climits>

#include "text_file.h"

int InputChecker::check() {
    const long long n = readLongUnchecked(correctFile, 0, 100000000, "n");
    long long i = 0;
    readLongs(LLONG_MIN, LLONG_MAX, static_cast<size_t>(n), [&](long long v) {
        if (v != readLongUnchecked(correctFile)) reject("Wrong answer: number %lld differs.", i + 1);
        ++i;
    });
    accept();
}
