// The sum of two numbers: the test input holds a and b, the jury's answer
// their sum, and the contestant's output must be that sum and nothing
// else. The example of docs/writing-a-checker.md.
#include <climits>

#include "text_file.h"

const int limit = 1000000000;  // |a| and |b| at most this: the sum fits an int

int InputChecker::check() {
    // The trusted files. A number they don't hold, or one outside its
    // range, fails the check on its own; the task's other rules are
    // checked here.
    const int a = readIntUnchecked(inputFile, -limit, limit, "a");
    const int b = readIntUnchecked(inputFile, -limit, limit, "b");
    const int sum = readIntUnchecked(correctFile);
    if (sum != a + b) judgeError("jury's answer: %d, but %d + %d is %d", sum, a, b, a + b);

    // The contestant's output: one integer, then nothing (accept() sees to
    // that). An empty output in the task's words, not the reader's.
    if (seekEof()) reject("Wrong answer: no sum in the output.");
    const int read = readInt(INT_MIN, INT_MAX);
    if (read != sum) reject("Wrong answer: %d + %d is %d, not %d.", a, b, sum, read);
    accept();
}
