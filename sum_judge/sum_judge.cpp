// The sum of two numbers: the test input holds a and b, the jury's answer
// their sum, and the contestant's output must be that sum and nothing
// else. The example of docs/writing-a-checker.md.
#include <climits>
#include <cstdio>

#include "text_file.h"

const int limit = 1000000000;  // |a| and |b| at most this: the sum fits an int
char error_message[100];

int InputChecker::check() {
    // The trusted files. A number they don't hold fails the check on its
    // own; the task's rules are checked here.
    const int a = readIntUnchecked(inputFile);
    const int b = readIntUnchecked(inputFile);
    if (a < -limit || a > limit) judgeError("test input: a = %d, outside -%d..%d", a, limit, limit);
    if (b < -limit || b > limit) judgeError("test input: b = %d, outside -%d..%d", b, limit, limit);
    const int sum = readIntUnchecked(correctFile);
    if (sum != a + b) judgeError("jury's answer: %d, but %d + %d is %d", sum, a, b, a + b);

    // The contestant's output: one integer, then nothing.
    const int read = readInt(INT_MIN, INT_MAX);
    readEof();
    if (read != sum) {
        snprintf(error_message, sizeof error_message, "Wrong answer: %d + %d is %d, not %d.", a,
                 b, sum, read);
        error(error_message);
    }
    accept();
    return 0;
}
