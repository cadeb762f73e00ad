/*
 * Checks a count n, then two lines of n glove counts, and demands a type present on both sides,
 * without which no A and B force a pair.
 */
#include "validate.h"

int main() {
    const long long n = validate::number(1, 20);
    validate::newline();
    long long left[20];
    bool pair = false;
    for (long long i = 0; i < n; ++i) {
        if (i > 0) validate::space();
        left[i] = validate::number(0, 1000000000);
    }
    validate::newline();
    for (long long i = 0; i < n; ++i) {
        if (i > 0) validate::space();
        // |= still reads the number once pair is true, where || would skip it.
        pair |= validate::number(0, 1000000000) > 0 && left[i] > 0;
    }
    validate::newline();
    if (!pair) validate::fail("no type with both a left and a right glove");
    validate::end();
}
