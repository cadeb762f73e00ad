/*
 * Walks the test input in order: the two counts, then four numbers a line for each gate.
 */
#include "validate.h"

int main() {
    const long long n = validate::number(0, 100000);
    validate::space();
    const long long m = validate::number(1, 100000);
    validate::newline();
    for (long long j = 0; j < n; ++j) {
        // Bounded by the m read above, so with m = 3 value 4 is out of range.
        validate::number(1, m);
        validate::space();
        validate::number(0, 1);
        validate::space();
        validate::number(1, m);
        validate::space();
        validate::number(0, 1);
        validate::newline();
    }
    validate::end();
}
