// An assignment of 0/1 values that closes every gate, or the claim that
// none exists, which the jury's answer alone can confirm.
#include <cstring>
#include <utility>

#include "text_file.h"

int n;  // gates
int m;  // values
// Gate j at j-1 as ((a-1, b^1), (c-1, d^1)): closed unless both values
// equal their stored state.
GrowArray<std::pair<std::pair<int, int>, std::pair<int, int>>> ch;
// The contestant's values, one byte each. bool, not a character type: a
// store to it can't alias the reader's state, which then stays in registers.
GrowArray<bool> value;
char error_message[100];

int InputChecker::check() {
    n = readIntUnchecked(inputFile);
    m = readIntUnchecked(inputFile);
    if (n < 0) judgeError("test input: %d gates, at least 0 expected", n);
    if (m < 1) judgeError("test input: %d values, at least 1 expected", m);
    for (int j = 1; j <= n; ++j) {
        const int a = readIntUnchecked(inputFile);
        const int b = readIntUnchecked(inputFile);
        const int c = readIntUnchecked(inputFile);
        const int d = readIntUnchecked(inputFile);
        if (a < 1 || a > m || c < 1 || c > m)
            judgeError("test input: gate %d names a value outside 1..%d", j, m);
        if ((b | d) & ~1) judgeError("test input: gate %d asks for a state other than 0 or 1", j);
        ch.push({{a - 1, b ^ 1}, {c - 1, d ^ 1}});
    }

    const int jury = readCharUnchecked(correctFile);
    if (jury < 0) judgeError("jury's answer is empty");

    // The first token is judged whole: at the end of output it is empty.
    char token[50];
    int length;
    getToken(token, sizeof token, &length);
    if (length == 10 && memcmp(token, "IMPOSSIBLE", 10) == 0) {
        if (jury != 'I') {
            strcpy(error_message, "Wrong answer: the solution exists while program says otherwise.");
            error(error_message);
        }
    } else {
        if (length != 1 || (token[0] != '0' && token[0] != '1')) {
            strcpy(error_message, "Wrong answer: rubbish at the start of output.");
            error(error_message);
        }
        value.push(token[0] == '1');
        for (int i = 1; i < m;) {
            if (value.size == value.capacity) value.grow();
            // Up to the array's capacity, nothing but the reading; locals,
            // so that the compiler keeps them in registers.
            const size_t room = value.capacity - value.size;
            const int stop = static_cast<size_t>(m - i) < room ? m : i + static_cast<int>(room);
            bool* const v = value.data;
            size_t count = value.size;
            for (; i < stop; ++i) v[count++] = readInt(0, 1) != 0;
            value.size = count;
        }
        for (int j = 1; j <= n; ++j) {
            const auto& gate = ch[j - 1];
            if (value[gate.first.first] == gate.first.second &&
                value[gate.second.first] == gate.second.second) {
                snprintf(error_message, sizeof error_message, "Wrong answer: gate %d not closed.", j);
                error(error_message);
            }
        }
    }

    readEof();
    accept();
    return 0;
}
