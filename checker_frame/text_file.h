// The checker frame: one run's three streams, the verdict writers and the
// strict reader of the contestant's output. A checker program is this frame
// plus one definition of InputChecker::check().
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>

#include "kernels.h"

class TextFile {
public:
    FILE* inputFile;    // the test input (trusted): readIntUnchecked only
    FILE* correctFile;  // the jury's answer (trusted): readIntUnchecked, readCharUnchecked
    FILE* answerFile;   // the contestant's output: the token reader only
    int lineNo;         // line of the most recently delivered token
    int tokenNo;        // tokens delivered from answerFile so far

    TextFile();
    ~TextFile();

    // Opens the three files; -1 when a path is empty or a file can't be
    // opened (the null handles tell which). A null answerPath takes the
    // contestant's output from standard input.
    int init(const char* inputPath, const char* answerPath, const char* correctPath);

    // Rejections of the contestant's output: the one line of the native
    // form (on standard output, exit status 1), handed to the program's
    // interface, which ends the process. error takes the checker's own text
    // ("Wrong answer: ..."), a literal or a buffer; err the reader's
    // expected and read texts.
    [[noreturn]] void error(const char* message);
    [[noreturn]] void err(const char* expected, const char* read);
    // The acceptance, the last thing check() does; the process ends when
    // main has it back.
    void accept();

    // Token reader. capacity, the size of dest, must be at least 2. The
    // overload with length reports the token's whole length, NUL bytes
    // included.
    int getToken(char* dest, int capacity);
    int getToken(char* dest, int capacity, int* length);
    int readInt(int lo, int hi);  // inline: the common case costs no call
    // count values of 0 or 1, read (and rejected) exactly as count calls
    // of readInt(0, 1) would read them, but in bulk: value i into bit at + i
    // of words (bit j of a word at bit j % 64 of word j / 64).
    void readBits(uint64_t* words, size_t at, size_t count);
    // count integers in [lo, hi], read (and rejected) exactly as count
    // calls of readInt(lo, hi) would, but in bulk; each handed to take(int)
    // in order as soon as it is read, with lineNo and tokenNo those of its
    // token, so that a rejection by take() names the right one.
    template <class Take>
    void readInts(int lo, int hi, size_t count, Take take);
    int readEof();
    char* token2str(int status, char* token);

private:
    long long lineCursor;  // 1 + line feeds consumed from answerFile so far
    const unsigned char* readPos;  // the unread part of the current block,
    const unsigned char* readEnd;  // with a NUL at readEnd
    bool refill(const unsigned char*& pos, const unsigned char*& end);
    int readIntSlow(int lo, int hi);
};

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
                for (size_t i = 0; i < run.taken; ++i) {
                    lineNo = frame::shownCount(lineCursor + feeds[i]);
                    tokenNo += tokenNo != INT_MAX;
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

class InputChecker : public TextFile {
public:
    int check();
};

// Trusted streams (test input, jury's answer), each read in blocks of its
// own: one integer exactly as the "%d" conversion reads it, or one byte as
// "%c" does (-1 at the end of the file). A file that holds no integer of 32
// bits where one is read is broken: a checker failure naming the file.
int readIntUnchecked(FILE* stream);
int readCharUnchecked(FILE* stream);
// Up to count integers into dest, as readIntUnchecked reads them, as far as
// they are plainly well formed (never failing: the rest is
// readIntUnchecked's); returns how many.
size_t readSomeIntsUnchecked(FILE* stream, int* dest, size_t count);
// count groups of Group integers, as calls of readIntUnchecked read them,
// each group handed to take(const int*) in order before any later number
// can fail the check: the bulk way for a run of trusted numbers that take()
// tests one group at a time (a gate's four numbers, say).
template <size_t Group, class Take>
void readIntGroupsUnchecked(FILE* stream, size_t groups, Take take) {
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
// count integers, each handed to take(int): groups of one.
template <class Take>
void readIntsUnchecked(FILE* stream, size_t count, Take take) {
    readIntGroupsUnchecked<1>(stream, count, [&](const int* number) { take(*number); });
}

// Malformed trusted data (test input or jury's answer), a read error or a
// verdict that can't be written: not a verdict. The message, one line, goes
// to standard error, and the process ends with the interface's failure
// status (natively judgeErrorStatus, which no verdict uses).
[[noreturn]] void judgeError(const char* format, ...) __attribute__((format(printf, 1, 2)));
constexpr int judgeErrorStatus = 3;

// A growable array of plain values for a checker's data. It grows with
// what has been read, so memory follows the data and never a count that a
// file declares; growing remaps pages instead of copying them, and large
// arrays are backed by huge pages where the kernel offers them, which spares
// most page faults. An allocation that fails is a checker failure.
void* growArray(void* data, size_t bytes, size_t newBytes);
template <class T>
struct GrowArray {
    static_assert(std::is_trivially_destructible_v<T>, "moved as bytes, never destroyed");
    T* data = nullptr;
    size_t size = 0;
    size_t capacity = 0;

    void grow() {
        const size_t more = capacity == 0 ? (size_t{1} << 16) / sizeof(T) : 2 * capacity;
        data = static_cast<T*>(growArray(data, capacity * sizeof(T), more * sizeof(T)));
        capacity = more;
    }
    void push(const T& x) {
        if (size == capacity) grow();
        new (&data[size++]) T(x);
    }
    T& operator[](size_t i) { return data[i]; }
};

// "ERROR" or "WRONG\n": the message form, fixed by which of the two
// header objects the program links.
extern const char verdictHeader[];

// The bytes of a file one read takes, at most 65536: block_size.cpp's,
// or the fuzz build's own.
extern const size_t readBlockSize;
