// The trusted reader: the test input and the jury's answer, each read in
// blocks of its own, numbers exactly as "%d" reads them.
#include "text_file.h"

#include <charconv>
#include <cstring>

#include "decimal.h"
#include "frame_internal.h"
#include "grammar.h"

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
[[noreturn]] __attribute__((noinline, cold)) void brokenTrustedFile(int outOfRangeBits,
                                                                   const TrustedFile& f,
                                                                   long long at) {
    if (outOfRangeBits != 0)
        judgeError("%s: integer at byte %lld outside the signed %d-bit range", f.name, at,
                   outOfRangeBits);
    judgeError("%s: integer expected at byte %lld", f.name, at);
}

// A stream the frame did not open as a trusted file (the contestant's
// output, say) read as one: the checker's own fault, never a guess.
[[noreturn]] __attribute__((noinline, cold)) void notTrusted() {
    judgeError("a trusted read from a stream that is neither the test input nor the jury's answer");
}

TrustedFile& trusted(FILE* stream) {
    if (stream == trustedFiles[0].stream) return trustedFiles[0];
    if (stream == trustedFiles[1].stream) return trustedFiles[1];
    notTrusted();
}

using frame::whiteSpace;  // as "%d" skips it

}  // namespace

bool trustedBytes(FILE* stream, Bytes& bytes) {
    TrustedFile& f = trusted(stream);
    const unsigned char* const start = f.refill();
    f.pos = f.end;  // handed over whole
    bytes = {start, f.end};
    return start != f.end;
}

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
// bits: 32 or 64, the range of the number read.
__attribute__((noinline)) long long readTrustedNumber(TrustedFile& f, const unsigned char* p,
                                                      int bits) {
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
    if (digit > 9) brokenTrustedFile(0, f, at);
    const unsigned long long limit =
        (bits == 32 ? 2147483647ULL : 9223372036854775807ULL) + negative;
    unsigned long long magnitude = 0;
    for (;;) {
        while (digit <= 9) {
            // Compared before it is multiplied: 64 bits would wrap.
            if (magnitude > (limit - digit) / 10) brokenTrustedFile(bits, f, at);
            magnitude = magnitude * 10 + digit;
            digit = *++p - static_cast<unsigned>('0');
        }
        if (p != f.end || (p = f.refill()) == f.end) break;
        digit = *p - static_cast<unsigned>('0');
    }
    f.pos = p;
    return negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
}

}  // namespace

namespace {
// Where a number starts in a block, as "%d" finds it: white space
// skipped, then an optional sign (its first byte, for the general way),
// then where its digits start.
struct SignedStart {
    const unsigned char* start;
    const unsigned char* digits;
    bool negative;
};
inline SignedStart signedStart(const unsigned char* p) {
    while (whiteSpace.at[*p]) ++p;
    return {p, p + ((*p == '-') | (*p == '+')), *p == '-'};
}
}  // namespace

// The common case in place: a number of one to seven digits that ends
// inside the current block, taken eight bytes at once. Anything else goes
// the general way from the same byte.
int readIntUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    const SignedStart s = signedStart(f.pos);
    const unsigned char *const start = s.start, *const p = s.digits;
    const bool negative = s.negative;
    const frame::DigitRun run = frame::digitRun(p);  // within the block's 8 spare bytes
    if (run.count == 0 || run.count == 8 || p + run.count == f.end)
        return static_cast<int>(readTrustedNumber(f, start, 32));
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

// As readIntUnchecked, with numbers of up to nineteen digits in place.
long long readLongUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    const SignedStart s = signedStart(f.pos);
    const unsigned char *const start = s.start, *const p = s.digits;
    const bool negative = s.negative;
    const frame::LongRun run = frame::longRun(p);  // 24 bytes: within the block's padding
    if (run.count == 0 || run.count > 19 || p + run.count == f.end ||
        run.value > 9223372036854775807ULL + negative)
        return readTrustedNumber(f, start, 64);
    f.pos = p + run.count;
    return static_cast<long long>(negative ? 0 - run.value : run.value);
}

// As readSomeIntsUnchecked, with the kernel of 64-bit numbers.
size_t readSomeLongsUnchecked(FILE* stream, long long* dest, size_t count) {
    TrustedFile& f = trusted(stream);
    if (f.end - f.pos < 64) return 0;
    frame::NumberRun run{};  // nothing taken unless the kernel says so
    frame::kernels->longNumberRun(f.pos, f.end, count < frame::intRunRoom ? count : frame::intRunRoom,
                                  dest, &run);
    f.pos += run.consumed;
    return run.taken;
}

long long readLongUnchecked(FILE* stream, long long lo, long long hi, const char* what) {
    const long long value = readLongUnchecked(stream);
    if (value < lo || value > hi)
        judgeError("%s: %s = %lld, outside %lld..%lld", trusted(stream).name, what, value, lo, hi);
    return value;
}

namespace {

// A trusted file byte by byte across its blocks, for the readers that are
// not in bulk: the byte at the cursor, or -1 at the end of the file.
struct Cursor {
    TrustedFile& f;
    const unsigned char* p;
    int peek() {
        if (p == f.end && (p = f.refill()) == f.end) return -1;
        return *p;
    }
    void skipWhiteSpace() {
        while (peek() != -1 && whiteSpace.at[*p]) ++p;
    }
    long long at() const { return f.byteNo(p); }
    // White space skipped to what is read next, which must be there: its
    // byte number.
    long long startAfterWhiteSpace(const char* what) {
        skipWhiteSpace();
        if (peek() == -1)
            judgeError("%s: %s expected, found the end of the file after %lld bytes", f.name, what,
                       f.before);
        return at();
    }
};

unsigned digitAt(int c) { return static_cast<unsigned>(c - '0'); }

// The common real whole in the block: a sign, up to nineteen digits with
// a point among them or around them, then white space. Its Real
// as the general way makes it; anything else (a token at the block's end
// meets the NUL there) is left to the general way.
bool plainReal(TrustedFile& f, Real& r) {
    const unsigned char* p = f.pos;
    while (whiteSpace.at[*p]) ++p;  // the NUL after the block ends it
    const unsigned char* const sign = p;
    p += *p == '-' || *p == '+';
    // 16 bytes at p, or 49: the block's padding holds them.
    frame::PlainDigits plain;
    frame::kernels->plainDigits(p, &plain);
    p = plain.stop;
    const int count = plain.whole + plain.decimals;
    if (p == nullptr || p >= f.end || !whiteSpace.at[*p] || count == 0) return false;
    // The significant digits: between the leading and the trailing zeros.
    const int first = count - frame::decimalLength(plain.value);
    int last = count;
    for (uint64_t v = plain.value; v != 0 && v % 10 == 0; v /= 10) --last;
    // from_chars takes no '+': such a real of many digits is the general way's.
    if (!frame::exactDouble(plain.value, -plain.decimals, *sign == '-', &r.value) &&
        std::from_chars(reinterpret_cast<const char*>(sign), reinterpret_cast<const char*>(p),
                        r.value)
                .ec != std::errc())
        return false;
    r.negative = *sign == '-';
    r.count = last - first;
    r.exponent = r.count == 0 ? 0 : plain.whole - last;
    if (first == 0) {
        memcpy(r.digits, plain.text, sizeof plain.text);
    } else {  // zeros before the first significant digit ("0.05")
        unsigned char text[48] = {};
        memcpy(text, plain.text, sizeof plain.text);
        memcpy(r.digits, text + first, 24);
    }
    f.pos = p;
    return true;
}

}  // namespace

// "%lf"'s decimal reals, finite, with every digit kept.
Real readRealUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    Real r;
    if (plainReal(f, r)) return r;
    Cursor c{f, f.pos};
    const long long at = c.startAfterWhiteSpace("real");
    frame::DecimalDigits d{r.digits, Real::most, 0, false, false, 0, 0};
    d.negative = c.peek() == '-';
    if (c.peek() == '-' || c.peek() == '+') ++c.p;
    int digits = 0;
    bool onlyZero = false;
    for (int ch; digitAt(ch = c.peek()) <= 9; ++c.p, ++digits) {
        d.digit(digitAt(ch), true);
        onlyZero = digits == 0 && ch == '0';
    }
    if (onlyZero && (c.peek() == 'x' || c.peek() == 'X'))
        judgeError("%s: a hexadecimal real at byte %lld", f.name, at);
    if (c.peek() == '.') {
        ++c.p;
        for (int ch; digitAt(ch = c.peek()) <= 9; ++c.p, ++digits) d.digit(digitAt(ch), false);
    }
    if (digits == 0) {
        const int ch = c.peek();
        if (ch == 'i' || ch == 'I' || ch == 'n' || ch == 'N')
            judgeError("%s: the real at byte %lld is not finite", f.name, at);
        judgeError("%s: real expected at byte %lld", f.name, at);
    }
    if (c.peek() == 'e' || c.peek() == 'E') {
        ++c.p;
        const bool negative = c.peek() == '-';
        if (c.peek() == '-' || c.peek() == '+') ++c.p;
        if (digitAt(c.peek()) > 9)
            judgeError("%s: the real at byte %lld has an exponent without digits", f.name, at);
        long long exponent = 0;
        for (int ch; digitAt(ch = c.peek()) <= 9; ++c.p)
            if (exponent < 1000000000000000LL) exponent = exponent * 10 + digitAt(ch);
        d.scale(negative ? -exponent : exponent);
    }
    f.pos = c.p;
    if (d.sticky)
        judgeError("%s: the real at byte %lld has more than %d significant digits", f.name, at,
                   Real::most);
    bool finite = true;
    if (!frame::exactDouble(d, &r.value)) r.value = frame::nearestDouble(d, &finite);
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    if (!finite) judgeError("%s: the real at byte %lld is beyond the double's range", f.name, at);
    r.negative = d.negative;
    r.count = d.count;
    r.exponent = d.count == 0 ? 0 : static_cast<int>(d.point - d.count);
    if (d.count > 0 && d.point - d.count < -1100)
        judgeError("%s: the real at byte %lld has digits below 10^-1100", f.name, at);
    return r;
}

Real readRealUnchecked(FILE* stream, double lo, double hi, const char* what) {
    const Real r = readRealUnchecked(stream);
    // Sure in double but where the value is a bound's own: there the digits decide.
    const frame::Shortest low(lo), high(hi);
    const bool in = r.value == lo || r.value == hi
                        ? frame::insideExactly(frame::digitsOf(r), &low.digits, &high.digits)
                        : r.value > lo && r.value < hi;
    if (!in) {
        char text[60];
        frame::formatDigits(frame::digitsOf(r), 17, text);
        char l[40], h[40];
        frame::formatDigits(low.digits, 17, l);
        frame::formatDigits(high.digits, 17, h);
        judgeError("%s: %s = %s, outside %s..%s", trusted(stream).name, what, text, l, h);
    }
    return r;
}

size_t readWordUnchecked(FILE* stream, char* dest, size_t capacity) {
    frame::needRoom(capacity, "readWordUnchecked");
    TrustedFile& f = trusted(stream);
    Cursor c{f, f.pos};
    const long long at = c.startAfterWhiteSpace("word");
    size_t n = 0;
    for (int ch; (ch = c.peek()) != -1 && !whiteSpace.at[ch]; ++c.p) {
        if (n == capacity - 1)
            judgeError("%s: the word at byte %lld is longer than %zu bytes", f.name, at, n);
        dest[n++] = static_cast<char>(ch);
    }
    dest[n] = '\0';
    f.pos = c.p;
    return n;
}

size_t readLineUnchecked(FILE* stream, char* dest, size_t capacity) {
    frame::needRoom(capacity, "readLineUnchecked");
    TrustedFile& f = trusted(stream);
    Cursor c{f, f.pos};
    if (c.peek() == -1)
        judgeError("%s: line expected, found the end of the file after %lld bytes", f.name,
                   f.before);
    const long long at = c.at();
    size_t n = 0;
    const auto put = [&](char ch) {
        if (n == capacity - 1)
            judgeError("%s: the line at byte %lld is longer than %zu bytes", f.name, at, n);
        dest[n++] = ch;
    };
    bool cr = false;  // a CR held back: the line's, unless a line feed or the end follows
    for (int ch; (ch = c.peek()) != -1;) {
        ++c.p;
        if (ch == '\n') break;
        if (cr) put('\r');
        cr = ch == '\r';
        if (!cr) put(static_cast<char>(ch));
    }
    dest[n] = '\0';
    f.pos = c.p;
    return n;
}
