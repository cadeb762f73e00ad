// The trusted reader: the test input and the jury's answer, each read in
// blocks of its own, numbers exactly as "%d" reads them.
#include "text_file.h"

#include "frame_internal.h"

using frame::blockSize;
using frame::padding;

namespace {

// A trusted file and the block of it being read.
struct TrustedFile {
    FILE* stream;
    const char* name;  // as messages name it
    const unsigned char* pos;
    const unsigned char* end;
    long long before;  // bytes of the file before the current block
    unsigned char block[blockSize + padding];

    void open(FILE* s, const char* fileName) {
        stream = s;
        name = fileName;
        pos = end = block;
        before = 0;
        block[0] = '\0';
    }
    // Takes the next block once the current one is used up, and returns
    // its start; at the end of the file that is also its end. Out of line:
    // the reading loop around it stays lean.
    __attribute__((noinline)) const unsigned char* refill() {
        before += end - block;
        end = block + frame::readBlock(stream, block, name);
        return block;
    }
    long long byteNo(const unsigned char* p) const { return before + (p - block) + 1; }
};
TrustedFile trustedFiles[2];  // the test input and the jury's answer

// The failures, out of line and cold: nothing of them weighs on the
// reading loop.
[[noreturn]] __attribute__((noinline, cold)) void endedTrustedFile(const TrustedFile& f) {
    judgeError("%s: integer expected, found the end of the file after %lld bytes", f.name,
               f.before);
}
[[noreturn]] __attribute__((noinline, cold)) void brokenTrustedFile(bool outOfRange,
                                                                   const TrustedFile& f,
                                                                   long long at) {
    if (outOfRange)
        judgeError("%s: integer at byte %lld outside the signed 32-bit range", f.name, at);
    judgeError("%s: integer expected at byte %lld", f.name, at);
}

TrustedFile& trusted(FILE* stream) {
    if (stream == trustedFiles[1].stream) return trustedFiles[1];
    return trustedFiles[0];
}

// White space as "%d" skips it: the C locale's isspace.
struct WhiteSpaceTable {
    bool at[256] = {};
    constexpr WhiteSpaceTable() {
        at[0x20] = at[0x09] = at[0x0a] = at[0x0b] = at[0x0c] = at[0x0d] = true;
    }
};
constexpr WhiteSpaceTable whiteSpace;

}  // namespace

void frame::openTrusted(FILE* input, FILE* correct) {
    trustedFiles[0].open(input, "test input");
    trustedFiles[1].open(correct, "jury's answer");
}

namespace {

// What "%d" reads: white space, an optional sign, one or more digits, up to
// the first byte that is not a digit. Where that is not an integer of 32
// bits, the trusted file is broken. The general way, from p in f's block:
// byte by byte across blocks (the NUL after a block stops every scan at its
// end, where the next block is taken), with every failure.
__attribute__((noinline)) int readTrustedInt(TrustedFile& f, const unsigned char* p) {
    for (;;) {
        while (whiteSpace.at[*p]) ++p;
        if (p != f.end) break;
        if ((p = f.refill()) == f.end) endedTrustedFile(f);
    }
    const long long at = f.byteNo(p);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
        if (p == f.end) p = f.refill();
    }
    unsigned digit = *p - static_cast<unsigned>('0');
    if (digit > 9) brokenTrustedFile(false, f, at);
    const unsigned long long limit = 2147483647ULL + negative;
    unsigned long long magnitude = 0;
    for (;;) {
        while (digit <= 9) {
            magnitude = magnitude * 10 + digit;
            if (magnitude > limit)
                brokenTrustedFile(true, f, at);
            digit = *++p - static_cast<unsigned>('0');
        }
        if (p != f.end || (p = f.refill()) == f.end) break;
        digit = *p - static_cast<unsigned>('0');
    }
    f.pos = p;
    return static_cast<int>(negative ? -static_cast<long long>(magnitude)
                                     : static_cast<long long>(magnitude));
}

}  // namespace

// The common case in place: a number of one to seven digits that ends
// inside the current block, taken eight bytes at once. Anything else goes
// the general way from the same byte.
int readIntUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    const unsigned char* p = f.pos;
    while (whiteSpace.at[*p]) ++p;
    const unsigned char* const start = p;
    const bool negative = *p == '-';
    p += (*p == '-') | (*p == '+');
    const frame::DigitRun run = frame::digitRun(p);  // within the block's 8 spare bytes
    if (run.count == 0 || run.count == 8 || p + run.count == f.end) return readTrustedInt(f, start);
    f.pos = p + run.count;
    const int value = static_cast<int>(run.value);
    return negative ? -value : value;
}

// A window of 64 bytes in view in the block at a time, as the kernels take
// it (kernels.h: numbers of at most eight digits before anything else):
// the numbers' places come from the window's masks, not from the number
// before, and they are decoded several at once. What a window doesn't
// take ends the bulk read.
size_t readSomeIntsUnchecked(FILE* stream, int* dest, size_t count) {
    TrustedFile& f = trusted(stream);
    if (f.end - f.pos < 64) return 0;
    frame::NumberRun run{};  // nothing taken unless the kernel says so
    frame::kernels->numberRun(f.pos, f.end, count, dest, &run);
    f.pos += run.consumed;
    return run.taken;
}

int readCharUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    if (f.pos == f.end && (f.pos = f.refill()) == f.end) return -1;
    return *f.pos++;
}

int readIntUnchecked(FILE* stream, int lo, int hi, const char* what) {
    const int value = readIntUnchecked(stream);
    if (value < lo || value > hi)
        judgeError("%s: %s = %d, outside %d..%d", trusted(stream).name, what, value, lo, hi);
    return value;
}
