// The grammar every reader shares: which bytes separate tokens, how line
// and token numbers are shown, and the strict integer's digits, scanned
// eight bytes at once. Included by the kernels and the readers alike; not
// part of the API a checker calls.
#pragma once

#include <climits>
#include <cstdint>
#include <cstring>

namespace frame {

// A set of bytes as a table: one predictable branch per byte, however the
// bytes are mixed. A reader that splits tokens takes its set as one.
struct ByteClass {
    bool at[256] = {};
    constexpr explicit ByteClass(const char* bytes) {
        for (; *bytes != '\0'; ++bytes) at[static_cast<unsigned char>(*bytes)] = true;
    }
    bool operator()(unsigned char c) const { return at[c]; }
};

// Only these four separate the contestant's tokens; every other byte, NUL
// included, is part of a token.
inline constexpr ByteClass separators(" \n\t\r");
inline bool isSeparator(unsigned char c) { return separators.at[c]; }
// White space as the C locale's isspace has it ("%d" skips it), and as the
// problem package format splits tokens in its default output comparison.
inline constexpr ByteClass whiteSpace(" \f\n\r\t\v");
inline bool isWhiteSpace(unsigned char c) { return whiteSpace.at[c]; }

// Line and token numbers stop at INT_MAX rather than overflow: an output of
// 2 GiB of line feeds is the contestant's to write.
inline int shownCount(long long n) { return n < INT_MAX ? static_cast<int>(n) : INT_MAX; }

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
// The bytes of w that are no digit: their high bits set, the others clear.
inline uint64_t nonDigitBytes(uint64_t w) {
    const uint64_t low7 = w & 0x7f7f7f7f7f7f7f7fULL;
    return (w | (low7 + 0x4646464646464646ULL) |
            ~((low7 | 0x8080808080808080ULL) - 0x3030303030303030ULL)) &
           0x8080808080808080ULL;
}
inline DigitRun digitRun(const unsigned char* p) {
    uint64_t w;
    memcpy(&w, p, sizeof w);
    const uint64_t nonDigits = nonDigitBytes(w);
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

// 10^0 to 10^19, every power of ten below 2^64: the readers' plain reals
// scale their digits before the point past those after it.
inline constexpr uint64_t powersOfTen[20] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
                                             1000000ULL, 10000000ULL, 100000000ULL,
                                             1000000000ULL, 10000000000ULL, 100000000000ULL,
                                             1000000000000ULL, 10000000000000ULL,
                                             100000000000000ULL, 1000000000000000ULL,
                                             10000000000000000ULL, 100000000000000000ULL,
                                             1000000000000000000ULL, 10000000000000000000ULL};

// The run of digits at p as up to three runs of eight bytes: how many (0
// to 24) and, where they are at most 19, the number they make. Reads 24
// bytes at p.
struct LongRun {
    int count;
    uint64_t value;
};
inline LongRun longRun(const unsigned char* p) {
    static constexpr uint64_t scale[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                          100000000};
    const DigitRun a = digitRun(p);
    if (a.count < 8) return {a.count, a.value};
    const DigitRun b = digitRun(p + 8);
    if (b.count < 8) return {8 + b.count, a.value * scale[b.count] + b.value};
    const DigitRun c = digitRun(p + 16);  // 19 digits: below 10^19 < 2^64
    return {16 + c.count, (a.value * 100000000 + b.value) * scale[c.count] + c.value};
}

// A short real's digits at p (after its sign): digits with at most one
// point among or around them, ended within the 16 bytes at p by any other
// byte (p needs 16 readable bytes). Both words' masks are taken once and the
// point taken out of the bytes, so the digits on both sides of it make one
// number in at most two steps of eight. stop is null where the form does
// not end within the 16 bytes (a longer way reads it); each reader checks
// its own grammar on the rest (digits on both sides, leading zeros, what
// may follow). Into r field by field (where stop is null, nothing else).
struct PlainDigits {
    const unsigned char* stop;  // the byte after the digits and the point
    int whole;                  // digits before the point (all, without one)
    int decimals;               // digits after it
    bool point;
    uint64_t value;             // every digit, as one integer
    uint64_t text[3];           // the digits in a row, the point taken out
};
inline int firstByteOf(uint64_t mask) { return __builtin_ctzll(mask) >> 3; }
inline void plainDigits(const unsigned char* p, PlainDigits& r) {
    uint64_t a, b;
    memcpy(&a, p, sizeof a);
    memcpy(&b, p + 8, sizeof b);
    uint64_t na = nonDigitBytes(a), nb = nonDigitBytes(b);
    r.stop = nullptr;
    if ((na | nb) == 0) return;  // sixteen digits and no end in sight
    const int k = na != 0 ? firstByteOf(na) : 8 + firstByteOf(nb);
    int n = k;
    const bool point = p[k] == '.';
    if (point) {
        // The bytes after the point one place down; the last byte's place,
        // past the window, taken as a non-digit (an end not seen).
        constexpr uint64_t top = 0x8000000000000000ULL;
        if (k < 8) {
            const uint64_t below = (1ULL << (8 * k)) - 1;
            a = (a & below) | ((a >> 8) & ~below) | (b << 56);
            na = ((na >> 8) & ~below) | (nb << 56);
            b >>= 8;
            nb = (nb >> 8) | top;
        } else {
            const uint64_t below = (1ULL << (8 * (k - 8))) - 1;
            b = (b & below) | ((b >> 8) & ~below);
            nb = ((nb >> 8) & ~below) | top;
        }
        n = na != 0 ? firstByteOf(na) : 8 + firstByteOf(nb);
        if (n == 15) return;  // the end, if any, lies past the window
    }
    r.stop = p + n + point;
    r.whole = k;
    r.decimals = n - k;
    r.point = point;
    r.value = n == 0 ? 0
              : n <= 8 ? digitsValue(a, n)
                       : digitsValue(a, 8) * powersOfTen[n - 8] + digitsValue(b, n - 8);
    r.text[0] = a;
    r.text[1] = b;
}

// The same where the scan's 16 bytes don't hold the real: up to nineteen
// digits, the point among or around them, by runs of eight (reads 49
// bytes at p); stop is where the digits end, whatever follows. Null for
// more digits (and the rest not set). Into r field by field: a copy of a
// whole one made on the stack would be read back before its stores landed.
inline void longPlainDigits(const unsigned char* p, PlainDigits& r) {
    const LongRun whole = longRun(p);
    const unsigned char* q = p + whole.count;
    LongRun fraction{0, 0};
    const bool point = *q == '.';
    if (point) {
        fraction = longRun(q + 1);
        q += 1 + fraction.count;
    }
    if (whole.count + fraction.count > 19) {
        r.stop = nullptr;
        return;
    }
    r.stop = q;
    r.whole = whole.count;
    r.decimals = fraction.count;
    r.point = point;
    r.value = whole.value * powersOfTen[fraction.count] + fraction.value;  // below 10^19
    // The digits in a row, word by word from the bytes themselves: those
    // before the point from p, the rest one byte on.
    for (int i = 0; i < 3; ++i) {
        uint64_t before, after;
        memcpy(&before, p + 8 * i, sizeof before);
        memcpy(&after, p + 8 * i + 1, sizeof after);
        const int kept = whole.count - 8 * i;  // bytes of this word before the point
        const uint64_t low = kept >= 8 ? ~0ULL : kept <= 0 ? 0 : (1ULL << (8 * kept)) - 1;
        r.text[i] = (before & low) | (after & ~low);  // without a point, low holds every digit
    }
}

// How many decimal digits v has (0 for 0).
inline int decimalLength(uint64_t v) {
    const int estimate = ((64 - __builtin_clzll(v | 1)) * 1233) >> 12;
    return estimate + (v >= powersOfTen[estimate]);  // estimate at most 19
}

// The strict integer of 64 bits, readInt's grammar over a whole token of
// length bytes: an optional '-', digits, no leading zero (0 only as the
// token "0"), from -2^63 to 2^63 - 1. False for anything else.
inline bool scanLong(const unsigned char* p, size_t length, long long* value) {
    const bool negative = length > 0 && *p == '-';
    const unsigned char* digits = p + negative;
    const size_t count = length - negative;
    if (count == 0 || count > 19 || (*digits == '0' && (count > 1 || negative))) return false;
    unsigned long long magnitude = 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned digit = digits[i] - static_cast<unsigned>('0');
        if (digit > 9) return false;
        magnitude = magnitude * 10 + digit;  // 19 digits: below 10^19 < 2^64
    }
    if (magnitude > 9223372036854775807ULL + negative) return false;
    *value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

}  // namespace frame
