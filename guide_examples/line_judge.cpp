// A line of text: the output's first line must be the jury's, byte for
// byte (spaces inside it count; a CR before its line feed does not).
#include <cstring>

#include "text_file.h"

namespace {
char expected[1001], written[1001];
}  // namespace

int InputChecker::check() {
    const size_t want = readLineUnchecked(correctFile, expected, sizeof expected);
    const size_t got = readLine(written, sizeof written);
    if (got != want || memcmp(written, expected, got) != 0)
        reject("Wrong answer: expected \"%s\", read \"%s\".", expected, written);
    accept();
}
