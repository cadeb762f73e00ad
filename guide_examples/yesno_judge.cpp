// YES with a witness, or NO: is one of the test's numbers even? YES must
// name one (its place, from 1); NO must be the jury's answer too.
#include <cstring>

#include "text_file.h"

namespace {
int numbers[100000];
}  // namespace

int InputChecker::check() {
    const int n = readIntUnchecked(inputFile, 1, 100000, "n");
    for (int i = 0; i < n; ++i) numbers[i] = readIntUnchecked(inputFile);
    char jury[4];
    readWordUnchecked(correctFile, jury, sizeof jury);
    const bool juryYes = strcmp(jury, "YES") == 0;
    ensure(juryYes || strcmp(jury, "NO") == 0, "jury's answer: YES or NO expected, found %s", jury);

    const char* const answers[] = {"NO", "YES"};
    if (readChoice(answers, 2, Letters::anyCase) == 0) {
        if (juryYes) reject("Wrong answer: there is an even number, the output says NO.");
        accept();
    }
    const int i = readInt(1, n);
    if (numbers[i - 1] % 2 != 0) reject("Wrong answer: number %d, %d, is odd.", i, numbers[i - 1]);
    // A witness the jury missed: the jury's answer is wrong, not the output.
    ensure(juryYes, "jury's answer: NO, but number %d, %d, is even", i, numbers[i - 1]);
    accept();
}
