// The kernels with AVX2, 32 bytes at a time: the same results as their
// scalar twins (kernels_scalar.cpp). Each function is compiled for AVX2,
// BMI1 (a bit's clearing in one step, as the windows walk their masks) and
// POPCNT by its own attribute, so the file needs no compiler flag; it runs
// only where the processor has all three (kernel_choice.cpp). Nothing here
// uses pext or pdep, which are slow on many AMD processors.
#include <immintrin.h>

#include <climits>

#include "grammar.h"
#include "kernels.h"
#include "vector_windows.h"

namespace frame {
namespace {

#define AVX2 __attribute__((target("avx2,bmi,popcnt")))

// A class of bytes below 0x80 with low four bits all different, ' ' among
// them: a byte is in it when it equals the table's entry for its low four
// bits, one shuffle and one compare. Each member stands at its low nibble
// (in both 16-byte lanes), 0 elsewhere, which no byte with such a low nibble
// equals (NUL's is ' ''s); a byte with its high bit set shuffles to 0 and
// equals nothing either.
struct NibbleTable {
    alignas(32) unsigned char at[32] = {};
    constexpr explicit NibbleTable(const char* members) {
        for (const char* c = members; *c != '\0'; ++c)
            at[*c & 15] = at[16 + (*c & 15)] = static_cast<unsigned char>(*c);
    }
};
constexpr NibbleTable separatorTable(" \t\n\r");
constexpr NibbleTable spaceTable(" \t\n\v\f\r");  // white space as "%d" skips it

AVX2 __m256i inClass(const NibbleTable& table, __m256i v) {
    const __m256i entries = _mm256_load_si256(reinterpret_cast<const __m256i*>(table.at));
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(entries, v), v);
}
AVX2 __m256i separatorBytes(__m256i v) { return inClass(separatorTable, v); }
AVX2 __m256i spaceBytes(__m256i v) { return inClass(spaceTable, v); }

// '0'..'9': v - '0', unsigned, at most 9.
AVX2 __m256i digitBytes(__m256i v) {
    const __m256i offset = _mm256_sub_epi8(v, _mm256_set1_epi8('0'));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(offset, _mm256_set1_epi8(9)), offset);
}

AVX2 uint64_t bits(__m256i lo, __m256i hi) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(lo)) |
           uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(hi))} << 32;
}

AVX2 __m256i load(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

AVX2 const unsigned char* skipSeparatorsAvx2(const unsigned char* p, long long* line) {
    const __m256i lineFeed = _mm256_set1_epi8('\n');
    for (;;) {
        const __m256i v = load(p);
        const uint32_t separators = static_cast<uint32_t>(_mm256_movemask_epi8(separatorBytes(v)));
        const uint32_t feeds = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lineFeed)));
        if (separators != 0xffffffffu) {
            const int stop = __builtin_ctz(~separators);
            *line += __builtin_popcount(feeds & ((1u << stop) - 1));
            return p + stop;
        }
        *line += __builtin_popcount(feeds);
        p += 32;
    }
}

// For each byte of a pick mask (8 bits: 8 bytes of the window), the
// shuffle that moves the picked bytes to the front, in order.
struct PickTable {
    alignas(16) unsigned char at[256][16] = {};
    constexpr PickTable() {
        for (int mask = 0; mask < 256; ++mask) {
            int n = 0;
            for (int i = 0; i < 8; ++i)
                if (mask >> i & 1) at[mask][n++] = static_cast<unsigned char>(i);
            for (; n < 16; ++n) at[mask][n] = 0x80;  // a zero byte
        }
    }
};
constexpr PickTable pickTable;

// The bytes of v where a window of tokens 0 and 1 a byte apart has them:
// a digit 0 or 1 ((b | 1) == '1') at an even byte, a separator at an odd one.
AVX2 __m256i evenFits(__m256i v) {
    const __m256i digit =
        _mm256_cmpeq_epi8(_mm256_or_si256(v, _mm256_set1_epi8(1)), _mm256_set1_epi8('1'));
    return _mm256_blendv_epi8(separatorBytes(v), digit, _mm256_set1_epi16(0x00ff));
}

struct Avx2 : windows::EachPlace {
    AVX2 static void tokenMasks(const unsigned char* p, windows::TokenMasks* m, bool onlyOne) {
        const __m256i lo = load(p), hi = load(p + 32);
        const __m256i zero = _mm256_set1_epi8('0'), one = _mm256_set1_epi8('1');
        const __m256i lineFeed = _mm256_set1_epi8('\n');
        m->separator = bits(separatorBytes(lo), separatorBytes(hi));
        m->digit = onlyOne ? bits(_mm256_cmpeq_epi8(lo, one), _mm256_cmpeq_epi8(hi, one))
                           : bits(digitBytes(lo), digitBytes(hi));
        m->zero = bits(_mm256_cmpeq_epi8(lo, zero), _mm256_cmpeq_epi8(hi, zero));
        m->lineFeed = bits(_mm256_cmpeq_epi8(lo, lineFeed), _mm256_cmpeq_epi8(hi, lineFeed));
        const __m256i minus = _mm256_set1_epi8('-');
        m->minus = bits(_mm256_cmpeq_epi8(lo, minus), _mm256_cmpeq_epi8(hi, minus));
    }
    AVX2 static void sameMasks(const unsigned char* a, const unsigned char* b,
                               windows::SameMasks* m) {
        const __m256i lo = load(a), hi = load(a + 32);
        const __m256i lineFeed = _mm256_set1_epi8('\n');
        m->differ = ~bits(_mm256_cmpeq_epi8(lo, load(b)), _mm256_cmpeq_epi8(hi, load(b + 32)));
        m->space = bits(spaceBytes(lo), spaceBytes(hi));
        m->lineFeed = bits(_mm256_cmpeq_epi8(lo, lineFeed), _mm256_cmpeq_epi8(hi, lineFeed));
        const __m256i zero = _mm256_set1_epi8('0'), minus = _mm256_set1_epi8('-');
        m->digit = bits(digitBytes(lo), digitBytes(hi));
        m->zero = bits(_mm256_cmpeq_epi8(lo, zero), _mm256_cmpeq_epi8(hi, zero));
        m->minus = bits(_mm256_cmpeq_epi8(lo, minus), _mm256_cmpeq_epi8(hi, minus));
    }
    AVX2 static void numberMasks(const unsigned char* p, windows::NumberMasks* m) {
        const __m256i lo = load(p), hi = load(p + 32);
        m->space = bits(spaceBytes(lo), spaceBytes(hi));
        m->digit = bits(digitBytes(lo), digitBytes(hi));
        const __m256i plus = _mm256_set1_epi8('+'), minus = _mm256_set1_epi8('-');
        m->sign = bits(_mm256_or_si256(_mm256_cmpeq_epi8(lo, plus), _mm256_cmpeq_epi8(lo, minus)),
                       _mm256_or_si256(_mm256_cmpeq_epi8(hi, plus), _mm256_cmpeq_epi8(hi, minus)));
    }
    // The even bytes packed in order (the pack works in 128-bit lanes, the
    // permutation puts them back) give the values.
    AVX2 static bool evenWindow(const unsigned char* p, BoolWindow* w) {
        const __m256i lo = load(p), hi = load(p + 32);
        const __m256i evenBytes = _mm256_set1_epi16(0x00ff), oneDigit = _mm256_set1_epi8('1');
        if (_mm256_movemask_epi8(_mm256_and_si256(evenFits(lo), evenFits(hi))) != -1) return false;
        const __m256i digits = _mm256_permute4x64_epi64(
            _mm256_packus_epi16(_mm256_and_si256(lo, evenBytes), _mm256_and_si256(hi, evenBytes)),
            0xd8);
        const uint32_t values =
            static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(digits, oneDigit)));
        const __m256i lineFeed = _mm256_set1_epi8('\n');
        windows::evenWindowTaken(values, bits(_mm256_cmpeq_epi8(lo, lineFeed), _mm256_cmpeq_epi8(hi, lineFeed)), w);
        return true;
    }
    // Eight bytes of the window at a time, moved to the front by a shuffle
    // from the table and compared with '1'.
    AVX2 static uint64_t pick(const unsigned char* p, uint64_t picked) {
        const __m128i oneDigit = _mm_set1_epi8('1');
        uint64_t values = 0;
        int n = 0;
        for (int chunk = 0; chunk < 8; ++chunk) {
            const unsigned mask = (picked >> (8 * chunk)) & 0xff;
            const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 8 * chunk));
            const __m128i shuffle =
                _mm_load_si128(reinterpret_cast<const __m128i*>(pickTable.at[mask]));
            const __m128i ones = _mm_cmpeq_epi8(_mm_shuffle_epi8(bytes, shuffle), oneDigit);
            values |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(ones))} << n;
            n += __builtin_popcount(mask);
        }
        return values;
    }
    // Eight numbers at a time, four a vector: each run's eight bytes in a
    // 64-bit lane; the bytes from the first that is no digit on counted
    // (their top bits: the lowest one's and all above it, as x | -x gives
    // them, summed by a sum of absolute differences), and the digits
    // shifted by as many bytes to the lane's top; then combined in pairs,
    // fours and eights by multiply-adds. The runs of even places in one
    // vector, of odd ones in the other: the two vectors' values, one in the
    // low and one in the high half of each lane, are the eight in order.
    // The rest as decodeRuns does.
    AVX2 static void decode(const windows::Runs& runs, int* numbers) {
        const __m256i zeroDigit = _mm256_set1_epi8('0'), topBits = _mm256_set1_epi8(-128);
        const __m256i pastNine = _mm256_set1_epi8(118);          // 9 + 118 = 127, 10 + 118 = 128
        const __m256i tens = _mm256_set1_epi16(0x010a);          // 10, 1 byte pairs
        const __m256i hundreds = _mm256_set1_epi32(0x00010064);  // 100, 1 word pairs
        const __m256i tenThousand = _mm256_set1_epi64x(10000);
        const auto lane = [&](int i) {
            long long w;
            memcpy(&w, runs.base + runs.at[i], sizeof w);
            return w;
        };
        const auto values = [&](__m256i bytes) AVX2 {
            const __m256i v = _mm256_sub_epi8(bytes, zeroDigit);
            const __m256i others = _mm256_and_si256(_mm256_adds_epu8(v, pastNine), topBits);
            const __m256i after = _mm256_and_si256(
                _mm256_or_si256(others, _mm256_sub_epi64(_mm256_setzero_si256(), others)), topBits);
            // 128 a byte after the digits: 8 bits a byte.
            const __m256i shift = _mm256_srli_epi64(_mm256_sad_epu8(after, _mm256_setzero_si256()), 4);
            __m256i d = _mm256_sllv_epi64(v, shift);
            d = _mm256_maddubs_epi16(d, tens);   // pairs: 16-bit lanes
            d = _mm256_madd_epi16(d, hundreds);  // fours: 32-bit lanes
            // Eights: the high four digits (the lane's low word) times 10000,
            // plus the low four; below 10^8, so the lane's low half.
            return _mm256_add_epi64(_mm256_mul_epu32(d, tenThousand), _mm256_srli_epi64(d, 32));
        };
        int i = 0;
        for (; i + 8 <= runs.count; i += 8) {
            const __m256i even = values(_mm256_set_epi64x(lane(i + 6), lane(i + 4), lane(i + 2), lane(i)));
            const __m256i odd = values(_mm256_set_epi64x(lane(i + 7), lane(i + 5), lane(i + 3), lane(i + 1)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(numbers + i),
                                _mm256_or_si256(even, _mm256_slli_epi64(odd, 32)));
        }
        windows::decodeRuns(runs, i, numbers);
    }
    AVX2 static void longMagnitudes(windows::LongRuns& runs, uint64_t* magnitudes) {
        windows::decodedMagnitudes<Avx2>(runs, magnitudes);
    }
};

AVX2 void boolRunAvx2(const unsigned char* p, const unsigned char* end, size_t wanted,
                      uint64_t* words, size_t at, BoolRun* run) {
    windows::boolRun<Avx2>(p, end, wanted, words, at, run);
}

AVX2 void numberRunAvx2(const unsigned char* p, const unsigned char* end, size_t wanted,
                        int* numbers, NumberRun* run) {
    windows::numberRun<Avx2>(p, end, wanted, numbers, run);
}

AVX2 void longTokenRunAvx2(const unsigned char* p, const unsigned char* end, size_t wanted,
                           long long lo, long long hi, long long* numbers, uint32_t* feedsBefore,
                           IntRun* run) {
    windows::longRun<Avx2, true>(p, end, wanted, lo, hi, numbers, feedsBefore, &run->taken,
                              &run->consumed, &run->feeds);
}

AVX2 void longNumberRunAvx2(const unsigned char* p, const unsigned char* end, size_t wanted,
                            long long* numbers, NumberRun* run) {
    long long feeds;
    windows::longRun<Avx2, false>(p, end, wanted, {}, {}, numbers, nullptr, &run->taken,
                               &run->consumed, &feeds);
}

AVX2 void intRunAvx2(const unsigned char* p, const unsigned char* end, size_t wanted, int lo,
                     int hi, int* numbers, uint32_t* feedsBefore, IntRun* run) {
    windows::intRun<Avx2>(p, end, wanted, lo, hi, numbers, feedsBefore, run);
}

// Eight values a step, whatever the bits: each lane's bit made a mask by
// one compare, the values outside it zeroed for the sum (in 64-bit lanes)
// and made INT_MAX for the least.
AVX2 void selectedSumAvx2(const int* values, const uint64_t* bits, size_t count, long long* sum,
                          int* least) {
    const __m256i lanes = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    const __m256i most = _mm256_set1_epi32(INT_MAX);
    __m256i sums = _mm256_setzero_si256(), leasts = most;
    size_t i = 0;
    for (; i + 64 <= count; i += 64) {
        const uint64_t word = bits[i / 64];
        // 8 KiB ahead, as the AVX-512 kernel asks (kernels_avx512.cpp).
        for (int k = 0; k < 4; ++k)
            _mm_prefetch(reinterpret_cast<const char*>(values + i + 2048 + 16 * k), _MM_HINT_T0);
        for (int k = 0; k < 8; ++k) {
            const __m256i byte = _mm256_set1_epi32(static_cast<int>(word >> (8 * k) & 0xff));
            const __m256i in = _mm256_cmpeq_epi32(_mm256_and_si256(byte, lanes), lanes);
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + i + 8 * k));
            const __m256i taken = _mm256_and_si256(v, in);
            sums = _mm256_add_epi64(sums, _mm256_cvtepi32_epi64(_mm256_castsi256_si128(taken)));
            sums = _mm256_add_epi64(sums, _mm256_cvtepi32_epi64(_mm256_extracti128_si256(taken, 1)));
            leasts = _mm256_min_epi32(leasts, _mm256_blendv_epi8(most, v, in));
        }
    }
    alignas(32) long long s[4];
    alignas(32) int l[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(s), sums);
    _mm256_store_si256(reinterpret_cast<__m256i*>(l), leasts);
    *sum = s[0] + s[1] + s[2] + s[3];
    *least = INT_MAX;
    for (const int v : l)
        if (v < *least) *least = v;
    if (i < count) windows::addSelected(values + i, windows::bitsBelow(bits, i, count), sum, least);
}

AVX2 void sameRunAvx2(const unsigned char* a, const unsigned char* b, size_t room, bool afterGap,
                      bool integers, SameRun* run) {
    windows::sameRun<Avx2>(a, b, room, afterGap, integers, run);
}


}  // namespace

// The short reals' scan in one 16-byte vector: the non-digits' mask at
// once; the digits in a row (the point taken out) and right-aligned by
// one shuffle each, then combined in pairs, fours and eights by
// multiply-adds. A real longer than the 16 bytes: by runs of eight, as
// the scalar twin. The AVX-512 set runs it too.
AVX2 void plainDigitsAvx2(const unsigned char* p, PlainDigits* out) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i d = _mm_sub_epi8(x, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
    // Bit 16: the byte past the window, an end not seen.
    const unsigned nonDigits = (~static_cast<unsigned>(_mm_movemask_epi8(digit)) & 0xffff) | 0x10000;
    const int k = __builtin_ctz(nonDigits);
    const bool point = k < 16 && p[k] == '.';
    const int end = point ? __builtin_ctz(nonDigits & (nonDigits - 1)) : k;
    if (end == 16) {
        longPlainDigits(p, *out);
        return;
    }
    const int n = end - point;
    const __m128i iota = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // Byte j of the digits in a row is byte j of x before the point, j + 1
    // from it on (subtracting the compare's -1 adds one); without a point,
    // from k on there is no digit to move.
    const __m128i pastPoint = _mm_set1_epi8(static_cast<char>(k - 1));
    const __m128i inRow = _mm_sub_epi8(iota, _mm_cmpgt_epi8(iota, pastPoint));
    // Right-aligned: byte j holds digit j - (16 - n); a negative index
    // shuffles in a zero.
    const __m128i aligned = _mm_sub_epi8(iota, _mm_set1_epi8(static_cast<char>(16 - n)));
    const __m128i from = _mm_sub_epi8(aligned, _mm_cmpgt_epi8(aligned, pastPoint));
    const __m128i digits = _mm_shuffle_epi8(d, from);
    const __m128i pairs = _mm_maddubs_epi16(digits, _mm_set1_epi16(0x010a));
    const __m128i fours = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));
    const __m128i eights = _mm_madd_epi16(_mm_packus_epi32(fours, fours), _mm_set1_epi32(0x00012710));
    out->stop = p + end;
    out->whole = k;
    out->decimals = n - k;
    out->point = point;
    out->value = static_cast<uint64_t>(static_cast<uint32_t>(_mm_cvtsi128_si32(eights))) * 100000000 +
                 static_cast<uint32_t>(_mm_extract_epi32(eights, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out->text), _mm_shuffle_epi8(x, inRow));
}

#undef AVX2

extern const Kernels avx2Kernels = {"AVX2", skipSeparatorsAvx2, boolRunAvx2, numberRunAvx2,
                                    intRunAvx2, longTokenRunAvx2, longNumberRunAvx2,
                                    selectedSumAvx2, sameRunAvx2, plainDigitsAvx2};

}  // namespace frame
