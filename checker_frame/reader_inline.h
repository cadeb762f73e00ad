// The frame's inline fast paths and the templates of its bulk readers:
// what text_file.h declares and a checker's code must see to inline.
// Internal: a checker calls the API of text_file.h, never these.
#pragma once

#include <cstring>

#include "grammar.h"
#include "kernels.h"

namespace frame {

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

}  // namespace frame

// A token taken in place by a fast path: its line and number shown, the
// reader past it and the separator after it (which ends at stop).
inline void TextFile::tookInPlace(const unsigned char* stop, long long line, unsigned char after) {
    lineNo = frame::shownCount(line);
    tokenNo += tokenNo != INT_MAX;
    lineCursor = line + (after == '\n');
    readPos = stop + 1;
}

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
    tookInPlace(pos + run.count, line, after);
    return static_cast<int>(value);
}

// Fast path: a whole strict integer of 64 bits and the separator after
// it, taken in place in runs of eight bytes; anything else (a number cut by
// the block's end meets the NUL there), and every rejection, the general
// way over the same bytes.
inline long long TextFile::readLong(long long lo, long long hi) {
    long long line = lineCursor;
    const unsigned char* const pos = frame::skipSeparators(readPos, line);
    const bool negative = *pos == '-';
    const unsigned char* const digits = pos + negative;
    const frame::LongRun run = frame::longRun(digits);  // 25 bytes: within the block's padding
    const unsigned char after = digits[run.count];
    const uint64_t value = negative ? 0 - run.value : run.value;
    const bool inRange = value - static_cast<uint64_t>(lo) <=
                         static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    const bool wellFormed = (run.count != 0) & (run.count <= 19) &
                            ((digits[0] != '0') | ((run.count == 1) & !negative)) &
                            (run.value <= 9223372036854775807ULL + negative);
    if (!(frame::isSeparator(after) & wellFormed & inRange)) {
        readPos = pos;
        lineCursor = line;
        return readLongSlow(lo, hi);
    }
    tookInPlace(digits + run.count, line, after);
    return static_cast<long long>(value);
}

template <class Take>
void TextFile::readLongs(long long lo, long long hi, size_t count, Take take) {
    readInBulk<long long>(
        count,
        [&](size_t wanted, long long* numbers, uint32_t* feeds, frame::IntRun* run) {
            frame::kernels->longTokenRun(readPos, readEnd, wanted, lo, hi, numbers, feeds, run);
        },
        [&] { return readLong(lo, hi); }, take);
}

inline long long selectedSum(const int* values, const uint64_t* bits, size_t count, int* least) {
    long long sum;
    frame::kernels->selectedSum(values, bits, count, &sum, least);
    return sum;
}

// Windows of 64 bytes in view in the block, as the kernel run(wanted,
// numbers, feeds, &run) takes them (kernels.h: plain numbers in range
// before anything else); anything else, and every rejection, one()'s, one
// number at a time.
template <class Number, class Run, class One, class Take>
void TextFile::readInBulk(size_t count, Run run, One one, Take take) {
    constexpr size_t room = frame::intRunRoom;
    Number numbers[room];
    uint32_t feeds[room];
    while (count > 0) {
        if (readEnd - readPos >= 64) {
            frame::IntRun got{};  // nothing taken unless the kernel says so
            run(count < room ? count : room, numbers, feeds, &got);
            if (got.consumed > 0) {
                // Each number's token count from the first's, not from the
                // last one's: no chain from number to number. The counts
                // stop at INT_MAX; below it after the run (as all but a file
                // of two billion tokens are), no step need test for it.
                const long long before = tokenNo;
                if (lineCursor + got.feeds < INT_MAX &&
                    before + static_cast<long long>(got.taken) < INT_MAX) {
                    const int line = static_cast<int>(lineCursor), token = tokenNo;
                    for (size_t i = 0; i < got.taken; ++i) {
                        lineNo = line + static_cast<int>(feeds[i]);
                        tokenNo = token + static_cast<int>(i) + 1;
                        take(numbers[i]);
                    }
                } else {
                    for (size_t i = 0; i < got.taken; ++i) {
                        lineNo = frame::shownCount(lineCursor + feeds[i]);
                        tokenNo = frame::shownCount(before + static_cast<long long>(i) + 1);
                        take(numbers[i]);
                    }
                }
                lineCursor += got.feeds;
                readPos += got.consumed;
                count -= got.taken;
                continue;
            }
        }
        take(one());
        --count;
    }
}
template <class Take>
void TextFile::readInts(int lo, int hi, size_t count, Take take) {
    readInBulk<int>(
        count,
        [&](size_t wanted, int* numbers, uint32_t* feeds, frame::IntRun* run) {
            frame::kernels->intRun(readPos, readEnd, wanted, lo, hi, numbers, feeds, run);
        },
        [&] { return readInt(lo, hi); }, take);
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
        if constexpr (std::is_invocable_v<Check&, const int*, size_t>) {
            check(static_cast<const int*>(numbers), got);
        } else {
            for (size_t i = 0; i < got; ++i) check(numbers[i]);
        }
        array.size += got;
        count -= got;
    }
}
inline void readIntsUnchecked(FILE* stream, size_t count, GrowArray<int>& array) {
    readIntsUnchecked(stream, count, array, [](int) {});
}

// As readIntsUnchecked: as many as readSomeLongsUnchecked takes at once, the
// rest one at a time, each group handed over before the next is read.
template <class Take>
void readLongsUnchecked(FILE* stream, size_t count, Take take) {
    constexpr size_t room = frame::intRunRoom;
    long long numbers[room];
    while (count > 0) {
        size_t got = readSomeLongsUnchecked(stream, numbers, count);  // at most room
        if (got == 0) {
            numbers[0] = readLongUnchecked(stream);
            got = 1;
        }
        for (size_t i = 0; i < got; ++i) take(numbers[i]);
        count -= got;
    }
}
