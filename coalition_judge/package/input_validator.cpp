/*
 * Consumes the test input in order: the count, then one line of seats.
 */
#include "validate.h"

int main() {
    const long long n = validate::number(1, 100);
    validate::newline();
    long long total = 0;
    for (long long i = 0; i < n; ++i) {
        if (i > 0) validate::space();
        total += validate::number(0, 1000);
    }
    validate::newline();
    // Single zeros are in range, so only the sum reveals all zeros.
    if (total == 0) validate::fail("no seats at all");
    validate::end();
}
