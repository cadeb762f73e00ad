// A checker that reads with every reading call of the frame, as the files
// tell it, and rejects with a digest of all it read: each value in order,
// and the line and token numbers after each part. Built for the tests only:
// their rows lay the same values out in many ways (separator runs, window
// and block edges, signs and zeros in trusted data), and a plain reading
// of the files says what the digest must be.
//
// Test input: a count, that many numbers (bulk), the byte after them, a
// count of groups of four, those groups (bulk), the byte after them, one
// number more. Jury's answer: lo hi, the counts of the output's numbers in
// [lo, hi] (bulk), 0/1 values (bulk), and numbers in [lo, hi] one at a
// time, and the bit at which the values land in a word array filled with a
// pattern first, on one line, read to its end byte by byte. The output
// ends in one more token of any bytes.
#include <cstdint>
#include <cstdio>

#include "text_file.h"

namespace {
uint64_t digest = 14695981039346656037ULL;  // FNV-1a, 64 bits, over 32-bit words

void mix(long long value) {
    const uint32_t word = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) digest = (digest ^ (word >> (8 * i) & 0xff)) * 1099511628211ULL;
}

constexpr size_t mostBits = 1 << 17;
uint64_t words[mostBits / 64 + 2];
char message[64];
}  // namespace

int InputChecker::check() {
    const int ones = readIntUnchecked(inputFile);
    readIntsUnchecked(inputFile, static_cast<size_t>(ones), [](int v) { mix(v); });
    // A bulk read stops right after its last number, as "%d" does.
    mix(readCharUnchecked(inputFile));
    const int fours = readIntUnchecked(inputFile);
    readIntGroupsUnchecked<4>(inputFile, static_cast<size_t>(fours), [](const int* group) {
        for (int i = 0; i < 4; ++i) mix(group[i]);
    });
    mix(readCharUnchecked(inputFile));
    mix(readIntUnchecked(inputFile));

    const int lo = readIntUnchecked(correctFile), hi = readIntUnchecked(correctFile);
    const int ints = readIntUnchecked(correctFile), bits = readIntUnchecked(correctFile);
    const int singles = readIntUnchecked(correctFile), at = readIntUnchecked(correctFile);
    if (ones < 0 || fours < 0 || ints < 0 || bits < 0 || singles < 0 || at < 0 || at > 63 ||
        bits > static_cast<int>(mostBits))
        judgeError("jury's answer: a count out of range");
    // The answer's line feed, then its end.
    mix(readCharUnchecked(correctFile));
    mix(readCharUnchecked(correctFile));

    readInts(lo, hi, static_cast<size_t>(ints), [this](int v) {
        mix(v);
        mix(lineNo);
        mix(tokenNo);
    });
    mix(lineNo);
    mix(tokenNo);
    // Every bit of the untouched words takes both values across words, so a
    // reader that clears or sets a bit it should keep shows in the digest.
    for (size_t i = 0; i < sizeof words / sizeof words[0]; ++i)
        words[i] = i % 2 ? 0xa5a5a5a5a5a5a5a5ULL : 0x5a5a5a5a5a5a5a5aULL;
    readBits(words, static_cast<size_t>(at), static_cast<size_t>(bits));
    for (const uint64_t w : words) {
        mix(static_cast<long long>(w));
        mix(static_cast<long long>(w >> 32));
    }
    mix(lineNo);
    mix(tokenNo);
    for (int i = 0; i < singles; ++i) {
        mix(readInt(lo, hi));
        mix(lineNo);
        mix(tokenNo);
    }
    // A last token, whole, then the end: what getToken and readEof say.
    char last[100];
    int length = -5;
    mix(getToken(last, sizeof last, &length));
    mix(length);
    for (int i = 0; i < length; ++i) mix(static_cast<unsigned char>(last[i]));
    mix(lineNo);
    mix(tokenNo);
    mix(readEof());
    last[0] = 'x';
    length = -5;
    mix(getToken(last, sizeof last, &length));
    mix(length);
    mix(static_cast<unsigned char>(last[0]));
    snprintf(message, sizeof message, "digest %016llx", static_cast<unsigned long long>(digest));
    error(message);
}
