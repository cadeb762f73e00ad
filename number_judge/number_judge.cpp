// One integer is the whole answer; it must equal the jury's.
#include <climits>

#include "text_file.h"

int InputChecker::check() {
    const int expected = readIntUnchecked(correctFile);
    const int read = readInt(INT_MIN, INT_MAX);
    readEof();  // trailing output rejects before the comparison
    if (read != expected) reject("Wrong answer: expected %d, read %d.", expected, read);
    accept();
}
