// One integer is the whole answer; it must equal the jury's.
#include <climits>

#include "text_file.h"

char error_message[1000];

int InputChecker::check() {
    const int expected = readIntUnchecked(correctFile);
    const int read = readInt(INT_MIN, INT_MAX);
    readEof();  // trailing output rejects before the comparison
    if (read == expected) {
        accept();
        return 0;
    }
    snprintf(error_message, sizeof error_message, "Wrong answer: expected %d, read %d.",
             expected, read);
    error(error_message);
}
