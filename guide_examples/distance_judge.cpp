// A 64-bit answer: the length of a shortest path (up to about 2 * 10^14
// here), or -1 where there is none; it must equal the jury's.
#include <climits>

#include "text_file.h"

int InputChecker::check() {
    const long long expected = readLongUnchecked(correctFile, -1, LLONG_MAX, "the distance");
    const long long read = readLong(-1, LLONG_MAX);
    if (read != expected) reject("Wrong answer: expected %lld, read %lld.", expected, read);
    accept();
}
