// The kernels' scalar twins: what any processor runs, and what the vector
// kernels must equal.
#include <cstring>

#include "kernels.h"
#include "grammar.h"
#include "vector_windows.h"

namespace frame {
namespace {

// Eight bytes as one word: the high bit of each byte of the result is set
// exactly where that byte of w equals c.
uint64_t bytesEqual(uint64_t w, unsigned char c) {
    // XOR turns a byte equal to c into zero. Adding 0x7f to a byte's low seven bits then sets its
    // high bit unless those bits were all zero, and the sum is at most 0xfe, so nothing carries
    // into the next byte. An equal byte gives 0x7f, inverted 0x80; a byte that differs by 0x01
    // gives 0xff, inverted 0.
    constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7fULL;
    const uint64_t x = w ^ (0x0101010101010101ULL * c);
    return ~(((x & low7) + low7) | x | low7);
}

// Eight bytes at a time while all eight are separators, then byte by byte.
const unsigned char* skipSeparatorsScalar(const unsigned char* p, long long* line) {
    constexpr uint64_t allBytes = 0x8080808080808080ULL;
    for (;;) {
        uint64_t w;
        // memcpy because p may have any alignment. All eight bytes are read even when the run ends
        // at the first, so p needs readable bytes beyond the run.
        memcpy(&w, p, sizeof w);
        const uint64_t feeds = bytesEqual(w, '\n');
        // A word that isn't all separators is left before line or p moves, so the byte loop below
        // starts at its first byte and no line feed is counted twice.
        if ((feeds | bytesEqual(w, ' ') | bytesEqual(w, '\t') | bytesEqual(w, '\r')) != allBytes)
            break;
        *line += __builtin_popcountll(feeds);
        p += 8;
    }
    while (isSeparator(*p)) {
        *line += *p == '\n';
        ++p;
    }
    return p;
}

// The byte-at-a-time steps that the templates in windows:: are instantiated with. In the masks,
// bit i stands for byte i of a 64-byte window, so 64 bytes must be readable at each pointer.
struct Scalar : windows::EachPlace {
    static void tokenMasks(const unsigned char* p, windows::TokenMasks* m, bool onlyOne) {
        *m = {};
        for (int i = 0; i < 64; ++i) {
            const uint64_t bit = uint64_t{1} << i;
            if (isSeparator(p[i])) m->separator |= bit;
            // With onlyOne, digit marks just the '1's and is disjoint from zero; without it, a '0'
            // sets both masks.
            if (onlyOne ? p[i] == '1' : p[i] >= '0' && p[i] <= '9') m->digit |= bit;
            if (p[i] == '0') m->zero |= bit;
            if (p[i] == '\n') m->lineFeed |= bit;
            if (p[i] == '-') m->minus |= bit;
        }
    }
    static void numberMasks(const unsigned char* p, windows::NumberMasks* m) {
        *m = {};
        for (int i = 0; i < 64; ++i) {
            const uint64_t bit = uint64_t{1} << i;
            // The range from '\t' to '\r' also takes in vertical tab and form feed.
            if (p[i] == ' ' || (p[i] >= '\t' && p[i] <= '\r')) m->space |= bit;
            if (p[i] >= '0' && p[i] <= '9') m->digit |= bit;
            if (p[i] == '+' || p[i] == '-') m->sign |= bit;
        }
    }
    static void sameMasks(const unsigned char* a, const unsigned char* b, windows::SameMasks* m) {
        *m = {};
        for (int i = 0; i < 64; ++i) {
            const uint64_t bit = uint64_t{1} << i;
            // Only differ looks at b. The other masks describe a, and hold for b just where differ
            // is clear.
            if (a[i] != b[i]) m->differ |= bit;
            if (isWhiteSpace(a[i])) m->space |= bit;
            if (a[i] == '\n') m->lineFeed |= bit;
            if (a[i] >= '0' && a[i] <= '9') m->digit |= bit;
            if (a[i] == '0') m->zero |= bit;
            if (a[i] == '-') m->minus |= bit;
        }
    }
    static bool evenWindow(const unsigned char* p, BoolWindow* w) {
        windows::TokenMasks m;
        tokenMasks(p, &m, true);
        constexpr uint64_t even = 0x5555555555555555ULL;
        // Takes the window only if a single '0' or '1' stands at each even place and a separator
        // at each odd one, as in "1 0 1 ...": 32 values. On false, w is left untouched.
        if (m.separator != ~even || (m.zero | m.digit) != even) return false;
        windows::evenWindowTaken(static_cast<uint32_t>(windows::evenBits(m.digit)), m.lineFeed, w);
        return true;
    }
    static uint64_t pick(const unsigned char* p, uint64_t picked) {
        uint64_t values = 0;
        // Packs the chosen places, lowest first: picked 0b10100 with p[2] '0' and p[4] '1' gives
        // 0b10. The test for zero also guards __builtin_ctzll, which is undefined for 0.
        for (int n = 0; picked != 0; picked &= picked - 1, ++n)
            values |= uint64_t{p[__builtin_ctzll(picked)] == '1'} << n;
        return values;
    }
    static void decode(const windows::Runs& runs, int* numbers) {
        windows::decodeRuns(runs, 0, numbers);
    }
    static void longMagnitudes(windows::LongRuns& runs, uint64_t* magnitudes) {
        windows::decodedMagnitudes<Scalar>(runs, magnitudes);
    }
};

void boolRunScalar(const unsigned char* p, const unsigned char* end, size_t wanted,
                   uint64_t* words, size_t at, BoolRun* run) {
    windows::boolRun<Scalar>(p, end, wanted, words, at, run);
}

void numberRunScalar(const unsigned char* p, const unsigned char* end, size_t wanted,
                     int* numbers, NumberRun* run) {
    windows::numberRun<Scalar>(p, end, wanted, numbers, run);
}

void longTokenRunScalar(const unsigned char* p, const unsigned char* end, size_t wanted,
                        long long lo, long long hi, long long* numbers, uint32_t* feedsBefore,
                        IntRun* run) {
    windows::longRun<Scalar, true>(p, end, wanted, lo, hi, numbers, feedsBefore, &run->taken,
                              &run->consumed, &run->feeds);
}

void longNumberRunScalar(const unsigned char* p, const unsigned char* end, size_t wanted,
                         long long* numbers, NumberRun* run) {
    // Receives the line feed count, which goes no further here. With nullptr for feedsBefore, the
    // false form of longRun must not write through it.
    long long feeds;
    windows::longRun<Scalar, false>(p, end, wanted, {}, {}, numbers, nullptr, &run->taken,
                               &run->consumed, &feeds);
}

void intRunScalar(const unsigned char* p, const unsigned char* end, size_t wanted, int lo, int hi,
                  int* numbers, uint32_t* feedsBefore, IntRun* run) {
    windows::intRun<Scalar>(p, end, wanted, lo, hi, numbers, feedsBefore, run);
}

void selectedSumScalar(const int* values, const uint64_t* bits, size_t count, long long* sum,
                       int* least) {
    *sum = 0;
    *least = INT_MAX;
    // One word of bits covers 64 values: a count of 100 takes two rounds, the second with 36
    // values left. A count of 0 leaves the sum 0 and least INT_MAX.
    for (size_t i = 0; i < count; i += 64)
        windows::addSelected(values + i, windows::bitsBelow(bits, i, count), sum, least);
}

void sameRunScalar(const unsigned char* a, const unsigned char* b, size_t room, bool afterGap,
                   bool integers, SameRun* run) {
    windows::sameRun<Scalar>(a, b, room, afterGap, integers, run);
}

void plainDigitsScalar(const unsigned char* p, PlainDigits* out) {
    plainDigits(p, *out);
    // A null stop means the first call didn't settle the number, so the longer form reads the same
    // bytes again from p.
    if (out->stop == nullptr) longPlainDigits(p, *out);
}

}  // namespace

// Filled by position, so the order must follow the fields of Kernels, not the order of the
// definitions above: intRunScalar comes before longTokenRunScalar here.
extern const Kernels scalarKernels = {"scalar", skipSeparatorsScalar, boolRunScalar,
                                      numberRunScalar, intRunScalar, longTokenRunScalar,
                                      longNumberRunScalar, selectedSumScalar,
                                      sameRunScalar, plainDigitsScalar};

}  // namespace frame
