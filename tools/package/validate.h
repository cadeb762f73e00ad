// A strict reader for input validators of problem packages: the test input
// on standard input must be exactly the format, byte for byte (single
// spaces, a line feed at each line's end, nothing after the last). Exit 42
// when it is (end()), 43 at the first byte that is not.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace validate {

[[noreturn]] inline void fail(const char* what) {
    fprintf(stderr, "invalid test input: %s\n", what);
    exit(43);
}

// An integer without a sign but '-', without leading zeros, within [lo, hi].
inline long long number(long long lo, long long hi) {
    int c = getchar();
    const bool negative = c == '-';
    if (negative) c = getchar();
    if (c < '0' || c > '9') fail("a number expected");
    if (c == '0' && negative) fail("-0");
    long long value = 0;
    int digits = 0;
    for (; c >= '0' && c <= '9'; c = getchar()) {
        if (digits > 0 && value == 0) fail("a leading zero");
        if (++digits > 18) fail("a number too long");
        value = value * 10 + (c - '0');
    }
    ungetc(c, stdin);
    if (negative) value = -value;
    if (value < lo || value > hi) fail("a number out of range");
    return value;
}

inline void byte(int expected, const char* what) {
    if (getchar() != expected) fail(what);
}
inline void space() { byte(' ', "a single space expected"); }
inline void newline() { byte('\n', "a line feed expected"); }

[[noreturn]] inline void end() {
    if (getchar() != EOF) fail("more after the last line");
    exit(42);
}

}  // namespace validate
