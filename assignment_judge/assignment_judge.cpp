// An assignment of 0/1 values that closes every gate, or the claim that
// none exists, which the jury's answer alone can confirm.
#include <cstring>
#include <utility>

#include "text_file.h"

int n;  // gates
int m;  // values
// Gate j at j-1 as its two conditions, each a value and a state in one
// word, (a-1) * 2 + (b^1) and (c-1) * 2 + (d^1): closed unless both values
// equal their stored state. Eight bytes a gate: half the memory, and the
// page faults, of a pair of pairs.
GrowArray<std::pair<uint32_t, uint32_t>> ch;
// The contestant's values, a bit each: value i at bit i % 64 of word i / 64.
GrowArray<uint64_t> value;

int InputChecker::check() {
    n = readIntUnchecked(inputFile);
    m = readIntUnchecked(inputFile);
    if (n < 0) judgeError("test input: %d gates, at least 0 expected", n);
    if (m < 1) judgeError("test input: %d values, at least 1 expected", m);
    // The gates, four numbers each, each gate checked as soon as it is read
    // (through a local handle on the array, which the compiler keeps in
    // registers).
    int j = 0;
    const unsigned values = static_cast<unsigned>(m);
    GrowArray<std::pair<uint32_t, uint32_t>> gates = ch;
    gates.expect(static_cast<size_t>(n));
    readIntGroupsUnchecked<4>(inputFile, static_cast<size_t>(n), [&](const int* gate) {
        ++j;
        const int a = gate[0], b = gate[1], c = gate[2], d = gate[3];
        if (static_cast<unsigned>(a) - 1 >= values || static_cast<unsigned>(c) - 1 >= values)
            judgeError("test input: gate %d names a value outside 1..%d", j, m);
        if ((b | d) & ~1) judgeError("test input: gate %d asks for a state other than 0 or 1", j);
        gates.push({static_cast<uint32_t>(a - 1) * 2 + (b ^ 1),
                    static_cast<uint32_t>(c - 1) * 2 + (d ^ 1)});
    });
    ch = gates;

    const int jury = readCharUnchecked(correctFile);
    if (jury < 0) judgeError("jury's answer is empty");

    // The first token is judged whole: at the end of output it is empty.
    char token[50];
    int length;
    getToken(token, sizeof token, &length);
    if (length == 10 && memcmp(token, "IMPOSSIBLE", 10) == 0) {
        if (jury != 'I')
            error("Wrong answer: the solution exists while program says otherwise.");
    } else {
        if (length != 1 || (token[0] != '0' && token[0] != '1'))
            error("Wrong answer: rubbish at the start of output.");
        // The first value, then the others in bulk.
        // listing: values
        value.push(token[0] == '1');
        readBits(value, 1, static_cast<size_t>(m) - 1);
        // listing end
        // A condition's value equals its stored state.
        const auto holds = [](uint32_t condition) {
            const uint32_t i = condition / 2;
            return (value[i / 64] >> (i % 64) & 1) == (condition & 1);
        };
        for (int j = 1; j <= n; ++j) {
            const auto& gate = ch[j - 1];
            if (holds(gate.first) && holds(gate.second))
                reject("Wrong answer: gate %d not closed.", j);
        }
    }

    accept();
}
