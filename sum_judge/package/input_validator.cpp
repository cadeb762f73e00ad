/*
 * Holds both numbers to 1000000000 in size, so their sum, at most 2000000000, fits the checker's
 * int.
 */
#include "validate.h"

int main() {
    validate::number(-1000000000, 1000000000);
    validate::space();
    validate::number(-1000000000, 1000000000);
    validate::newline();
    validate::end();
}
