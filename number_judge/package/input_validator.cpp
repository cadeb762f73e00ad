/*
 * Holds both numbers to 1..10000, so their product is at most 100000000 and fits the checker's
 * int.
 */
#include "validate.h"

int main() {
    validate::number(1, 10000);
    validate::space();
    validate::number(1, 10000);
    validate::newline();
    validate::end();
}
