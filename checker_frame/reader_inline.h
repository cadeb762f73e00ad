// The frame's inline fast paths and the templates of its bulk readers:
// what text_file.h declares and a checker's code must see to inline.
// Internal: a checker calls the API of text_file.h, never these.
#pragma once

#include <cstring>

#include "kernels.h"

namespace frame {

// Only these four separate tokens; every other byte, NUL included, is part
// of a token. A table: one predictable branch per byte, however the
// separators are mixed.
struct SeparatorTable {
    bool at[256] = {};
    constexpr SeparatorTable() {
        at[0x20] = at[0x0a] = at[0x09] = at[0x0d] = true;  // space, LF, tab, CR
    }
};
inline constexpr SeparatorTable separators;
inline bool isSeparator(unsigned char c) { return separators.at[c]; }

// Line and token numbers stop at INT_MAX rather than overflow: an output of
// 2 GiB of line feeds is the contestant's to write.
inline int shownCount(long long n) { return n < INT_MAX ? static_cast<int>(n) : INT_MAX; }

// Skips a run of separators, counting its line feeds. The byte after a
// block's end is a NUL, which stops the run there. A lone separator, the
// commonest run, is taken here; a longer one by the kernel, 32 bytes at a
// time (8 for its scalar twin), so a block is followed by 64 readable bytes.
inline const unsigned char* skipSeparators(const unsigned char* pos, long long& line) {
    if (!isSeparator(*pos)) return pos;
    line += *pos == '\n';
    ++pos;
    if (!isSeparator(*pos)) return pos;
    return kernels->skipSeparators(pos, &line);
}

// The run of digits at p, eight bytes at once and without a branch on its
// length: how many digits (0 to 8) and the number they make. Reads 8 bytes
// at p. A byte is a digit when its low seven bits lie in '0'..'9' and its
// high bit is clear.
struct DigitRun {
    int count;
    uint64_t value;
};

// The number that the first count (1 to 8) bytes of w, digits, make: the
// digits moved to the top by shift (8 * (8 - count)) bits, zeros before
// them, then their low four bits (a digit's value) combined in pairs,
// fours and eights.
inline uint64_t shiftedDigitsValue(uint64_t w, unsigned shift) {
    uint64_t d = w << shift;
    d = ((d & 0x0f0f0f0f0f0f0f0fULL) * 2561) >> 8;
    d = ((d & 0x00ff00ff00ff00ffULL) * 6553601) >> 16;
    return ((d & 0x0000ffff0000ffffULL) * 42949672960001ULL) >> 32;
}
inline uint64_t digitsValue(uint64_t w, int count) {
    return shiftedDigitsValue(w, static_cast<unsigned>(64 - 8 * count));
}
inline DigitRun digitRun(const unsigned char* p) {
    uint64_t w;
    memcpy(&w, p, sizeof w);
    const uint64_t low7 = w & 0x7f7f7f7f7f7f7f7fULL;
    const uint64_t nonDigits = (w | (low7 + 0x4646464646464646ULL) |
                                ~((low7 | 0x8080808080808080ULL) - 0x3030303030303030ULL)) &
                               0x8080808080808080ULL;
    const int count = nonDigits == 0 ? 8 : __builtin_ctzll(nonDigits) >> 3;
    return {count, count == 0 ? 0 : digitsValue(w, count)};
}

struct IntScan {
    const unsigned char* stop;  // the first byte not taken
    long long value;
    bool wellFormed;            // the bytes up to stop are one strict integer
};

// Strict integer syntax: an optional '-', then at least one digit, no
// leading zero (0 only as the token "0"), magnitude at most 2147483647, or
// 2147483648 after '-'. Takes at most 11 bytes ('-' and ten digits), so p
// needs 12 readable bytes or a non-digit within them.
inline IntScan scanInt(const unsigned char* p) {
    const unsigned char* const start = p;
    const bool negative = *p == '-';
    p += negative;
    const unsigned char* const digits = p;
    const DigitRun run = digitRun(p);
    p += run.count;
    long long magnitude = static_cast<long long>(run.value);
    unsigned digit;
    while (p - start < 11 && (digit = *p - static_cast<unsigned>('0')) <= 9) {
        magnitude = magnitude * 10 + digit;
        ++p;
    }
    const long long count = p - digits;
    // Bitwise, not short-circuit: no branch on the digit's value, which in
    // an output of random 0/1 values could not be predicted.
    const bool wellFormed = (count > 0) & ((*digits != '0') | ((count == 1) & !negative)) &
                            (magnitude <= 2147483647LL + negative);
    return {p, negative ? -magnitude : magnitude, wellFormed};
}

}  // namespace frame

// Fast path: a number of one to eight digits, without a sign, and the
// separator after it are taken in place, eight bytes at once. A number that
// the block's end cuts meets the NUL there, which is no separator. Anything
// else (a sign, nine or ten digits, a leading zero, a byte that is no
// digit, a number cut by the block's end), and every rejection, goes the
// general way over the same bytes.
inline int TextFile::readInt(int lo, int hi) {
    long long line = lineCursor;
    const unsigned char* const pos = frame::skipSeparators(readPos, line);
    const frame::DigitRun run = frame::digitRun(pos);  // within the block's padding
    const unsigned char after = pos[run.count];
    const long long value = static_cast<long long>(run.value);
    // lo <= value <= hi as one unsigned comparison; no leading zero but in
    // "0" itself. Bitwise: no branch on a digit's value.
    const bool inRange = static_cast<unsigned long long>(value - lo) <=
                         static_cast<unsigned long long>(static_cast<long long>(hi) - lo);
    const bool wellFormed = (run.count != 0) & ((pos[0] != '0') | (run.count == 1));
    if (!(wellFormed & frame::isSeparator(after) & inRange)) {
        readPos = pos;  // skipping is the same on either path
        lineCursor = line;
        return readIntSlow(lo, hi);
    }
    lineNo = frame::shownCount(line);
    tokenNo += tokenNo != INT_MAX;
    lineCursor = line + (after == '\n');
    readPos = pos + run.count + 1;
    return static_cast<int>(value);
}

inline long long selectedSum(const int* values, const uint64_t* bits, size_t count, int* least) {
    long long sum;
    frame::kernels->selectedSum(values, bits, count, &sum, least);
    return sum;
}

// Windows of 64 bytes in view in the block, as the kernels take them
// (kernels.h: plain numbers in range before anything else); anything else,
// and every rejection, readInt's, one number at a time.
template <class Take>
void TextFile::readInts(int lo, int hi, size_t count, Take take) {
    constexpr size_t room = frame::intRunRoom;
    int numbers[room];
    uint32_t feeds[room];
    while (count > 0) {
        if (readEnd - readPos >= 64) {
            frame::IntRun run{};  // nothing taken unless the kernel says so
            frame::kernels->intRun(readPos, readEnd, count < room ? count : room, lo, hi, numbers,
                                   feeds, &run);
            if (run.consumed > 0) {
                // Each number's token count from the first's, not from the
                // last one's: no chain from number to number.
                const long long before = tokenNo;
                for (size_t i = 0; i < run.taken; ++i) {
                    lineNo = frame::shownCount(lineCursor + feeds[i]);
                    tokenNo = frame::shownCount(before + static_cast<long long>(i) + 1);
                    take(numbers[i]);
                }
                lineCursor += run.feeds;
                readPos += run.consumed;
                count -= run.taken;
                continue;
            }
        }
        take(readInt(lo, hi));
        --count;
    }
}

// Trusted numbers in bulk: as many as readSomeIntsUnchecked takes at once,
// the rest one at a time, each group handed over before the next is read.
// Inlined into the check, so that what take() keeps (a count, an array's
// size) can stay in registers rather than go through memory each group.
template <size_t Group, class Take>
__attribute__((always_inline)) inline void readIntGroupsUnchecked(FILE* stream, size_t groups,
                                                                  Take take) {
    constexpr size_t room = 256 * Group;
    int numbers[room];
    size_t have = 0, left = groups * Group;
    while (left > 0) {
        const size_t wanted = left < room - have ? left : room - have;
        size_t got = readSomeIntsUnchecked(stream, numbers + have, wanted);
        if (got == 0) {
            numbers[have] = readIntUnchecked(stream);
            got = 1;
        }
        have += got;
        left -= got;
        size_t used = 0;
        for (; used + Group <= have; used += Group) take(numbers + used);
        memmove(numbers, numbers + used, (have - used) * sizeof(int));
        have -= used;
    }
}
template <class Take>
void readIntsUnchecked(FILE* stream, size_t count, Take take) {
    readIntGroupsUnchecked<1>(stream, count, [&](const int* number) { take(*number); });
}

// Straight into the array's room, as much as the array holds at a time:
// the room grows with the numbers read.
template <class Check>
void readIntsUnchecked(FILE* stream, size_t count, GrowArray<int>& array, Check check) {
    array.expect(array.size + count);
    while (count > 0) {
        if (array.size == array.capacity) array.grow();
        int* const numbers = array.data + array.size;
        const size_t room = array.capacity - array.size;
        size_t got = readSomeIntsUnchecked(stream, numbers, count < room ? count : room);
        if (got == 0) {
            numbers[0] = readIntUnchecked(stream);
            got = 1;
        }
        for (size_t i = 0; i < got; ++i) check(numbers[i]);
        array.size += got;
        count -= got;
    }
}
inline void readIntsUnchecked(FILE* stream, size_t count, GrowArray<int>& array) {
    readIntsUnchecked(stream, count, array, [](int) {});
}
