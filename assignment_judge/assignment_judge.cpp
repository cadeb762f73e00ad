// An assignment of 0/1 values that closes every gate, or the claim that
// none exists, which the jury's answer alone can confirm.
#include <cstring>

#include "text_file.h"

int n;  // gates
int m;  // values
// The contestant's values, a bit each: value i at bit i % 64 of word i / 64.
GrowArray<uint64_t> value;

int InputChecker::check() {
    n = readIntUnchecked(inputFile);
    m = readIntUnchecked(inputFile);
    if (n < 0) judgeError("test input: %d gates, at least 0 expected", n);
    if (m < 1) judgeError("test input: %d values, at least 1 expected", m);

    // The contestant's values are read before the gates, so that each gate
    // is checked as it is read and none is stored (8 MB a million gates);
    // a rejection on the way waits until the trusted files have been read.
    // The first token is judged whole: at the end of output it is empty.
    char token[50];
    int length;
    bool impossible = false;
    // listing: values
    const bool valuesRead = holdRejection([&] {
        getToken(token, sizeof token, &length);
        impossible = length == 10 && memcmp(token, "IMPOSSIBLE", 10) == 0;
        if (impossible) return;
        if (length != 1 || (token[0] != '0' && token[0] != '1'))
            error("Wrong answer: rubbish at the start of output.");
        // The first value, then the others in bulk.
        value.push(token[0] == '1');
        readBits(value, 1, static_cast<size_t>(m) - 1);
    });
    // listing end

    // The gates, four numbers each, each checked as soon as it is read;
    // the first not closed is noted, named once the files are read.
    const bool assigned = valuesRead && !impossible;
    const unsigned values = static_cast<unsigned>(m);
    const uint64_t* const bits = value.data;
    // Value a in state b.
    const auto holds = [bits](int a, int b) {
        const unsigned i = static_cast<unsigned>(a) - 1;
        return static_cast<int>(bits[i / 64] >> (i % 64) & 1) == b;
    };
    int j = 0, open = 0;
    readIntGroupsUnchecked<4>(inputFile, static_cast<size_t>(n), [&](const int* gate) {
        ++j;
        const int a = gate[0], b = gate[1], c = gate[2], d = gate[3];
        if (static_cast<unsigned>(a) - 1 >= values || static_cast<unsigned>(c) - 1 >= values)
            judgeError("test input: gate %d names a value outside 1..%d", j, m);
        if ((b | d) & ~1) judgeError("test input: gate %d asks for a state other than 0 or 1", j);
        if (assigned && open == 0 && !holds(a, b) && !holds(c, d)) open = j;
    });

    const int jury = readCharUnchecked(correctFile);
    if (jury < 0) judgeError("jury's answer is empty");

    // listing: held
    if (!valuesRead) rejectHeld();
    if (impossible) {
        if (jury != 'I') error("Wrong answer: the solution exists while program says otherwise.");
    } else if (open != 0) {
        reject("Wrong answer: gate %d not closed.", open);
    }
    accept();
    // listing end
}
