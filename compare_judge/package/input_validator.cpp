/*
 * Checks a count, then that many integers on one line.
 */
#include "validate.h"

int main() {
    const long long n = validate::number(1, 1000);
    validate::newline();
    for (long long i = 0; i < n; ++i) {
        validate::number(-1000000, 1000000);
        // No space after the last number.
        if (i + 1 < n) validate::space();
    }
    validate::newline();
    validate::end();
}
