// The bench's 64-bit case: the jury's count and numbers, the contestant's
// numbers, each equal to the jury's: both read in bulk, the jury's a group
// at a time and the contestant's against them.
#include <climits>

#include "text_file.h"

int InputChecker::check() {
    const long long n = readLongUnchecked(correctFile, 0, 100000000, "n");
    static long long jury[4096];
    for (long long done = 0; done < n;) {
        const size_t group = static_cast<size_t>(n - done < 4096 ? n - done : 4096);
        size_t k = 0;
        readLongsUnchecked(correctFile, group, [&](long long v) { jury[k++] = v; });
        k = 0;
        readLongs(LLONG_MIN, LLONG_MAX, group, [&](long long v) {
            if (v != jury[k]) reject("Wrong answer: number %lld differs.", done + k + 1);
            ++k;
        });
        done += static_cast<long long>(group);
    }
    accept();
}
