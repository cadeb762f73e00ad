// A checker that keeps the test input's numbers in a std::vector, as a
// task's own checker may: an allocation that fails must still end the check
// as a checker failure, through the frame's new handler, and not as an
// abort. Built for the tests only.
#include <climits>
#include <vector>

#include "text_file.h"

std::vector<int> kept;

int InputChecker::check() {
    const int n = readIntUnchecked(inputFile);
    for (int i = 0; i < n; ++i) kept.push_back(readIntUnchecked(inputFile));
    readInt(INT_MIN, INT_MAX);
    readEof();
    accept();
    return 0;
}
