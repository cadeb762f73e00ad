// The kernels with AVX-512, a whole 64-byte window at a time: the same
// results as their scalar twins (kernels_scalar.cpp). A window's classes
// are one compare each, straight into a mask; the places of its runs are
// packed by one compress, and its picked bytes likewise. Each function is
// compiled for what it uses by its own attribute, so the file needs no
// compiler flag; it runs only where the processor has all of it
// (kernel_choice.cpp): AVX-512 F, BW, VL, VBMI (the byte permute), VBMI2
// (the byte compress) and VPOPCNTDQ, with BMI1 and POPCNT (Ice Lake and
// Zen 4 on).
#include <immintrin.h>

#include <algorithm>
#include <climits>

#include "kernels.h"
#include "vector_windows.h"

namespace frame {
// A namespace of its own: the one-file sources put this file in one unit
// with kernels_avx2.cpp, whose helpers have the same names.
namespace avx512 {
namespace {

#define AVX512 \
    __attribute__((target("avx2,avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,avx512vpopcntdq,bmi,popcnt")))

// A class of bytes below 0x80 with low four bits all different, as in
// kernels_avx2.cpp: each member at its low nibble in each 16-byte lane.
struct NibbleTable {
    alignas(64) unsigned char at[64] = {};
    constexpr explicit NibbleTable(const char* members) {
        for (const char* c = members; *c != '\0'; ++c)
            for (int lane = 0; lane < 64; lane += 16)
                at[lane + (*c & 15)] = static_cast<unsigned char>(*c);
    }
};
constexpr NibbleTable separatorTable(" \t\n\r");
constexpr NibbleTable spaceTable(" \t\n\v\f\r");  // white space as "%d" skips it

// 0, 1, ..., 63: the places a compress packs.
struct Places {
    alignas(64) unsigned char at[64] = {};
    constexpr Places() {
        for (int i = 0; i < 64; ++i) at[i] = static_cast<unsigned char>(i);
    }
};
constexpr Places placeTable;

AVX512 __m512i load(const unsigned char* p) { return _mm512_loadu_si512(p); }

AVX512 uint64_t inClass(const NibbleTable& table, __m512i v) {
    const __m512i entries = _mm512_load_si512(table.at);
    return _mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(entries, v), v);
}
// '0'..'9': v - '0', unsigned, at most 9.
AVX512 uint64_t digits(__m512i v) {
    return _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, _mm512_set1_epi8('0')), _mm512_set1_epi8(9));
}
AVX512 uint64_t equal(__m512i v, char c) { return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(c)); }

AVX512 const unsigned char* skipSeparatorsAvx512(const unsigned char* p, long long* line) {
    for (;;) {
        const __m512i v = load(p);
        const uint64_t separators = inClass(separatorTable, v);
        const uint64_t feeds = equal(v, '\n');
        if (separators != ~uint64_t{0}) {
            const int stop = __builtin_ctzll(~separators);
            *line += __builtin_popcountll(feeds & ((uint64_t{1} << stop) - 1));
            return p + stop;
        }
        *line += __builtin_popcountll(feeds);
        p += 64;
    }
}

// The mask of the lowest n (0 to 16) of 16 lanes.
AVX512 __mmask16 lowLanes16(int n) { return static_cast<__mmask16>((1u << n) - 1); }
AVX512 __mmask8 lowLanes8(int n) { return static_cast<__mmask8>((1u << n) - 1); }

struct Avx512 {
    AVX512 static void tokenMasks(const unsigned char* p, windows::TokenMasks* m, bool onlyOne) {
        const __m512i v = load(p);
        m->separator = inClass(separatorTable, v);
        m->digit = onlyOne ? equal(v, '1') : digits(v);
        m->zero = equal(v, '0');
        m->lineFeed = equal(v, '\n');
        m->minus = equal(v, '-');
    }
    AVX512 static void sameMasks(const unsigned char* a, const unsigned char* b,
                                 windows::SameMasks* m) {
        const __m512i v = load(a);
        m->differ = _mm512_cmpneq_epi8_mask(v, load(b));
        m->space = inClass(spaceTable, v);
        m->lineFeed = equal(v, '\n');
        m->digit = digits(v);
        m->zero = equal(v, '0');
        m->minus = equal(v, '-');
    }
    AVX512 static void numberMasks(const unsigned char* p, windows::NumberMasks* m) {
        const __m512i v = load(p);
        m->space = inClass(spaceTable, v);
        m->digit = digits(v);
        m->sign = equal(v, '+') | equal(v, '-');
    }
    // A digit 0 or 1 ((b | 1) == '1') at every even byte and a separator at
    // every odd one; the values are the even bytes (each 16-bit lane's low
    // one, narrowed in order) compared with '1'.
    AVX512 static bool evenWindow(const unsigned char* p, BoolWindow* w) {
        const __m512i v = load(p);
        constexpr uint64_t even = 0x5555555555555555ULL;
        const uint64_t digit = _mm512_cmpeq_epi8_mask(_mm512_or_si512(v, _mm512_set1_epi8(1)),
                                                      _mm512_set1_epi8('1'));
        if (((digit & even) | (inClass(separatorTable, v) & ~even)) != ~uint64_t{0}) return false;
        const uint32_t values = _mm256_cmpeq_epi8_mask(_mm512_maskz_cvtepi16_epi8(0xffffffff, v),
                                                       _mm256_set1_epi8('1'));
        windows::evenWindowTaken(values, equal(v, '\n'), w);
        return true;
    }
    // The picked bytes packed in order (zeros after them), compared with '1'.
    AVX512 static uint64_t pick(const unsigned char* p, uint64_t picked) {
        return _mm512_cmpeq_epi8_mask(_mm512_maskz_compress_epi8(picked, load(p)),
                                      _mm512_set1_epi8('1'));
    }
    // The places of the lowest count (at most 32) set bits, packed as
    // bytes by one compress, widened and stored by masked stores: nothing
    // past count is written. The packed bytes stay in registers (a load
    // of part of a wide store just made waits for it).
    AVX512 static __m512i packedPlaces(uint64_t bits) {
        return _mm512_maskz_compress_epi8(bits, _mm512_load_si512(placeTable.at));
    }
    // The packed places 0 to 15, and 16 to 31. (The masked extract: GCC
    // 12's unmasked one, and the cast built on it, warn of an undefined
    // value of their own.)
    AVX512 static __m128i lowerPlaces(__m512i packed) {
        return _mm512_maskz_extracti32x4_epi32(0xf, packed, 0);
    }
    AVX512 static __m128i upperPlaces(__m512i packed) {
        return _mm512_maskz_extracti32x4_epi32(0xf, packed, 1);
    }
    AVX512 static __m512i widened(__m128i places) {
        return _mm512_maskz_cvtepu8_epi32(0xffff, places);
    }
    AVX512 static __m256i widened8(__m128i bytes) { return _mm256_maskz_cvtepu8_epi32(0xff, bytes); }
    AVX512 static __m256i narrowed(__m512i v) { return _mm512_maskz_cvtepi64_epi32(0xff, v); }
    AVX512 static void places(uint64_t bits, int count, uint32_t offset, uint32_t* at) {
        const __m512i packed = packedPlaces(bits);
        const __m512i base = _mm512_set1_epi32(static_cast<int>(offset));
        _mm512_mask_storeu_epi32(at, lowLanes16(count < 16 ? count : 16),
                                 _mm512_add_epi32(widened(lowerPlaces(packed)), base));
        if (count > 16)
            _mm512_mask_storeu_epi32(at + 16, lowLanes16(count - 16),
                                     _mm512_add_epi32(widened(upperPlaces(packed)), base));
    }
    // The line feeds of lineFeed below eight places (the low 8 bytes of
    // bytes), as 64-bit masks below them counted lane by lane.
    AVX512 static __m256i feedsBelow(__m128i bytes, uint64_t lineFeed) {
        const __m512i one = _mm512_set1_epi64(1);
        const __m512i place = _mm512_maskz_cvtepu8_epi64(0xff, bytes);
        const __m512i below = _mm512_sub_epi64(_mm512_maskz_sllv_epi64(0xff, one, place), one);
        return narrowed(_mm512_popcnt_epi64(
            _mm512_and_si512(below, _mm512_set1_epi64(static_cast<long long>(lineFeed)))));
    }
    // And before each place, feedsSoFar and the line feeds of the window
    // below it: eight places at a time.
    AVX512 static void feedPlaces(uint64_t bits, int count, uint32_t offset, uint64_t lineFeed,
                                  uint32_t feedsSoFar, uint32_t* at, uint32_t* feeds) {
        const __m512i packed = packedPlaces(bits);
        const __m256i base = _mm256_set1_epi32(static_cast<int>(offset));
        const __m256i before = _mm256_set1_epi32(static_cast<int>(feedsSoFar));
        // Places i to i + 7, the low 8 bytes of bytes.
        const auto eight = [&](int i, __m128i bytes) AVX512 {
            const __mmask8 lanes = lowLanes8(count - i < 8 ? count - i : 8);
            const __m256i place = _mm256_maskz_cvtepu8_epi32(0xff, bytes);
            _mm256_mask_storeu_epi32(at + i, lanes, _mm256_add_epi32(place, base));
            _mm256_mask_storeu_epi32(feeds + i, lanes,
                                     _mm256_add_epi32(feedsBelow(bytes, lineFeed), before));
        };
        const __m128i lower = lowerPlaces(packed);
        if (count > 0) eight(0, lower);
        if (count > 8) eight(8, _mm_srli_si128(lower, 8));
        if (count > 16) {
            const __m128i upper = upperPlaces(packed);
            eight(16, upper);
            if (count > 24) eight(24, _mm_srli_si128(upper, 8));
        }
    }
    // Eight numbers from the eight bytes from each one's start, a 64-bit
    // lane each: the bytes from the first that is no digit on are shifted
    // out, the digits right-aligned and combined by multiply-adds.
    AVX512 static __m256i eightNumbers(__m512i bytes) {
        const __m512i topBits = _mm512_set1_epi8(-128);
        const __m512i pastNine = _mm512_set1_epi8(118);  // 9 + 118 = 127, 10 + 118 = 128
        const __m512i v = _mm512_sub_epi8(bytes, _mm512_set1_epi8('0'));
        const __m512i others = _mm512_and_si512(_mm512_adds_epu8(v, pastNine), topBits);
        const __m512i after = _mm512_and_si512(
            _mm512_or_si512(others, _mm512_sub_epi64(_mm512_setzero_si512(), others)), topBits);
        const __m512i shift =
            _mm512_maskz_srli_epi64(0xff, _mm512_sad_epu8(after, _mm512_setzero_si512()), 4);
        __m512i d = _mm512_maskz_sllv_epi64(0xff, v, shift);
        d = _mm512_maddubs_epi16(d, _mm512_set1_epi16(0x010a));       // 10, 1 byte pairs
        d = _mm512_madd_epi16(d, _mm512_set1_epi32(0x00010064));      // 100, 1 word pairs
        d = _mm512_add_epi64(_mm512_maskz_mul_epu32(0xff, d, _mm512_set1_epi64(10000)),
                             _mm512_maskz_srli_epi64(0xff, d, 32));
        return _mm512_maskz_cvtepi64_epi32(0xff, d);
    }
    // The numbers are decoded window by window, with no places stored:
    // each run's eight bytes from its start are picked from the window by
    // one byte permute (a place past the window's end wraps to its start,
    // after the run's end: shifted out), eight runs a vector, and only
    // count numbers stored. (The zero-masked permutes: GCC 12's unmasked
    // one warns as the extracts do.)
    static constexpr bool decodesWindows = true;
    // Byte 8j + k of the g-th vector's indices: run 8g + j's place, plus k.
    AVX512 static __m512i runBytes(__m512i packed, int g) {
        const __m512i run = _mm512_set_epi64(0x0707070707070707, 0x0606060606060606,
                                             0x0505050505050505, 0x0404040404040404,
                                             0x0303030303030303, 0x0202020202020202,
                                             0x0101010101010101, 0);
        const __m512i runs = _mm512_add_epi8(run, _mm512_set1_epi8(static_cast<char>(g)));
        return _mm512_add_epi8(_mm512_maskz_permutexvar_epi8(~uint64_t{0}, runs, packed),
                               _mm512_set1_epi64(0x0706050403020100));
    }
    // The numbers of the runs at the lowest count set bits of starts (their
    // ends at those of ends); where feeds is not null, before each
    // feedsSoFar and the line feeds of the window below it, and the first
    // outside [lo, hi] (count if none is) found by a compare a vector. A
    // window whose runs are all one digit long (starts and ends alike: 0/1
    // tables, small counts) has its digits packed by one compress.
    AVX512 static __attribute__((always_inline)) int windowNumbers(
        const unsigned char* p, uint64_t starts, uint64_t ends, int count, uint64_t lineFeed,
        uint32_t feedsSoFar, int lo, int hi, int* numbers, uint32_t* feeds) {
        if (count == 0) return 0;
        const __m512i window = load(p);
        const __m512i packed = packedPlaces(starts);
        const __m256i before = _mm256_set1_epi32(static_cast<int>(feedsSoFar));
        const __m256i low = _mm256_set1_epi32(lo), high = _mm256_set1_epi32(hi);
        uint32_t outside = 0;
        // Runs g to g + 7: their numbers v, their places the low 8 bytes of places.
        const auto put = [&](int g, __m128i places, __m256i v) AVX512 {
            const __mmask8 lanes = lowLanes8(count - g < 8 ? count - g : 8);
            _mm256_mask_storeu_epi32(numbers + g, lanes, v);
            if (feeds == nullptr) return;
            _mm256_mask_storeu_epi32(feeds + g, lanes,
                                     _mm256_add_epi32(feedsBelow(places, lineFeed), before));
            outside |= static_cast<uint32_t>(_mm256_mask_cmplt_epi32_mask(lanes, v, low) |
                                             _mm256_mask_cmpgt_epi32_mask(lanes, v, high))
                       << g;
        };
        const __m128i lower = lowerPlaces(packed), upper = upperPlaces(packed);
        if (starts == ends) {
            const __m512i digits =
                _mm512_maskz_compress_epi8(starts, _mm512_sub_epi8(window, _mm512_set1_epi8('0')));
            const __m128i lowerDigits = lowerPlaces(digits), upperDigits = upperPlaces(digits);
            put(0, lower, widened8(lowerDigits));
            if (count > 8) put(8, _mm_srli_si128(lower, 8), widened8(_mm_srli_si128(lowerDigits, 8)));
            if (count > 16) put(16, upper, widened8(upperDigits));
            if (count > 24) put(24, _mm_srli_si128(upper, 8), widened8(_mm_srli_si128(upperDigits, 8)));
        } else {
            const auto run = [&](int g) AVX512 {
                return eightNumbers(
                    _mm512_maskz_permutexvar_epi8(~uint64_t{0}, runBytes(packed, g), window));
            };
            put(0, lower, run(0));
            if (count > 8) put(8, _mm_srli_si128(lower, 8), run(8));
            if (count > 16) put(16, upper, run(16));
            if (count > 24) put(24, _mm_srli_si128(upper, 8), run(24));
        }
        return outside == 0 ? count : __builtin_ctz(outside);
    }
    AVX512 static void decodeWindow(const unsigned char* p, uint64_t starts, uint64_t ends,
                                    int count, int* numbers) {
        windowNumbers(p, starts, ends, count, 0, 0, 0, 0, numbers, nullptr);
    }
    AVX512 static int decodeTokenWindow(const unsigned char* p, uint64_t starts, uint64_t ends,
                                        int count, uint64_t lineFeed, uint32_t feedsSoFar, int lo,
                                        int hi, int* numbers, uint32_t* feeds) {
        return windowNumbers(p, starts, ends, count, lineFeed, feedsSoFar, lo, hi, numbers, feeds);
    }
    // The 64-bit numbers' magnitudes, four at a time: each number's digits
    // right-aligned in 32 bytes by a masked load that ends at its last
    // digit (the bytes before its first are masked off, never read, and
    // stand as '0's), two numbers a vector; decoded as decode does, to four
    // groups of eight digits, g0 (0: at most nineteen digits) to g3; then
    // g0 * 10^8 + g1 and g2 * 10^8 + g3 (the high three digits and the low
    // sixteen) put together as high * 10^16 + low. No bytes past a number
    // read, none wasted on digits not there.
    AVX512 static __m256i rightAligned(const windows::LongRuns& runs, int i) {
        const uint32_t last = runs.last[i];
        const int count = static_cast<int>(last - runs.at[i]) + 1;
        const uintptr_t from = reinterpret_cast<uintptr_t>(runs.base) + last - 31;
        return _mm256_mask_loadu_epi8(_mm256_set1_epi8('0'), ~0u << (32 - count),
                                      reinterpret_cast<const void*>(from));
    }
    AVX512 static __m512i halves(__m256i a, __m256i b) {
        const __m512i tens = _mm512_set1_epi16(0x010a);          // 10, 1 byte pairs
        const __m512i hundreds = _mm512_set1_epi32(0x00010064);  // 100, 1 word pairs
        const __m512i first = _mm512_maskz_broadcast_i64x4(0x0f, a);
        const __m512i both = _mm512_mask_broadcast_i64x4(first, 0xf0, b);
        __m512i d = _mm512_sub_epi8(both, _mm512_set1_epi8('0'));
        d = _mm512_madd_epi16(_mm512_maddubs_epi16(d, tens), hundreds);
        // (The zero-masked forms: GCC's unmasked ones start from an undefined
        // value, which its warnings take for an uninitialized one.)
        d = _mm512_add_epi64(_mm512_maskz_mul_epu32(0xff, d, _mm512_set1_epi64(10000)),
                             _mm512_maskz_srli_epi64(0xff, d, 32));
        return _mm512_add_epi64(_mm512_maskz_mul_epu32(0xff, d, _mm512_set1_epi64(100000000)),
                                _mm512_bsrli_epi128(d, 8));
    }
    AVX512 static void longMagnitudes(const windows::LongRuns& runs, uint64_t* magnitudes) {
        // 10^16 = 0x2386f26fc10000: its high and low 32 bits, each factor of
        // a 32-bit product.
        const __m256i e16Low = _mm256_set1_epi64x(0x6fc10000);
        const __m256i e16High = _mm256_set1_epi64x(0x2386f2);
        // Each number's high and low part, lanes 0 and 2 of its half.
        const __m512i picked = _mm512_set_epi64(14, 10, 6, 2, 12, 8, 4, 0);
        const int last = runs.count - 1;
        for (int i = 0; i < runs.count; i += 4) {
            const auto at = [&](int k) { return std::min(i + k, last); };
            const __m512i first = halves(rightAligned(runs, i), rightAligned(runs, at(1)));
            const __m512i second = halves(rightAligned(runs, at(2)), rightAligned(runs, at(3)));
            const __m512i parts = _mm512_permutex2var_epi64(first, picked, second);
            const __m256i high = _mm512_maskz_extracti64x4_epi64(0x0f, parts, 0);
            const __m256i low = _mm512_maskz_extracti64x4_epi64(0x0f, parts, 1);
            const __m256i top = _mm256_slli_epi64(_mm256_mul_epu32(high, e16High), 32);
            const __m256i scaled = _mm256_add_epi64(_mm256_mul_epu32(high, e16Low), top);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(magnitudes + i),
                                _mm256_add_epi64(low, scaled));
        }
    }
};

AVX512 void boolRunAvx512(const unsigned char* p, const unsigned char* end, size_t wanted,
                          uint64_t* words, size_t at, BoolRun* run) {
    windows::boolRun<Avx512>(p, end, wanted, words, at, run);
}

// The window loops of the runs decoded window by window are flattened: the
// decoding is too long for the compiler to inline it of itself, and a call
// a window costs the loop its registers.
#define FLAT __attribute__((flatten))

AVX512 FLAT void numberRunAvx512(const unsigned char* p, const unsigned char* end, size_t wanted,
                                 int* numbers, NumberRun* run) {
    windows::numberRun<Avx512>(p, end, wanted, numbers, run);
}

AVX512 void longTokenRunAvx512(const unsigned char* p, const unsigned char* end, size_t wanted,
                               long long lo, long long hi, long long* numbers, uint32_t* feedsBefore,
                               IntRun* run) {
    windows::longRun<Avx512, true>(p, end, wanted, lo, hi, numbers, feedsBefore, &run->taken,
                              &run->consumed, &run->feeds);
}

AVX512 void longNumberRunAvx512(const unsigned char* p, const unsigned char* end, size_t wanted,
                                long long* numbers, NumberRun* run) {
    long long feeds;
    windows::longRun<Avx512, false>(p, end, wanted, {}, {}, numbers, nullptr, &run->taken,
                               &run->consumed, &feeds);
}

AVX512 FLAT void intRunAvx512(const unsigned char* p, const unsigned char* end, size_t wanted,
                              int lo, int hi, int* numbers, uint32_t* feedsBefore, IntRun* run) {
    windows::intRun<Avx512>(p, end, wanted, lo, hi, numbers, feedsBefore, run);
}

// A line asked for ahead of its use (never a fault, wherever it points).
AVX512 void prefetch(const int* p) { _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0); }

// Sixteen values a step: a lane's bit is its mask, so that a value not
// selected is not even loaded; the sum in 64-bit lanes, eight at a time,
// in four sums and four leasts (one chain of additions waited on each).
// The values 8 KiB ahead are asked for as each step starts: the masked
// loads alone, a line of them often skipped, left the array of millions
// waited on from the outer caches (a tenth of coalition's run).
AVX512 void selectedSumAvx512(const int* values, const uint64_t* bits, size_t count,
                              long long* sum, int* least) {
    __m512i sums[4], leasts[4];
    for (int k = 0; k < 4; ++k) {
        sums[k] = _mm512_setzero_si512();
        leasts[k] = _mm512_set1_epi32(INT_MAX);
    }
    size_t i = 0;
    for (; i + 64 <= count; i += 64) {
        const uint64_t word = bits[i / 64];
        for (int k = 0; k < 4; ++k) prefetch(values + i + 2048 + 16 * k);
        for (int k = 0; k < 4; ++k) {
            const __mmask16 in = static_cast<__mmask16>(word >> (16 * k));
            const __m512i v = _mm512_maskz_loadu_epi32(in, values + i + 16 * k);
            leasts[k] = _mm512_mask_min_epi32(leasts[k], in, leasts[k], v);
            sums[k] = _mm512_add_epi64(
                sums[k], _mm512_maskz_cvtepi32_epi64(0xff, _mm512_maskz_extracti64x4_epi64(0xf, v, 0)));
            sums[k] = _mm512_add_epi64(
                sums[k], _mm512_maskz_cvtepi32_epi64(0xff, _mm512_maskz_extracti64x4_epi64(0xf, v, 1)));
        }
    }
    alignas(64) long long s[8];
    alignas(64) int l[16];
    const auto leastOf = [&](__m512i a, __m512i b) AVX512 {
        return _mm512_maskz_min_epi32(0xffff, a, b);
    };
    _mm512_store_si512(s, _mm512_add_epi64(_mm512_add_epi64(sums[0], sums[1]),
                                           _mm512_add_epi64(sums[2], sums[3])));
    _mm512_store_si512(l, leastOf(leastOf(leasts[0], leasts[1]), leastOf(leasts[2], leasts[3])));
    *sum = 0;
    for (const long long v : s) *sum += v;
    *least = INT_MAX;
    for (const int v : l)
        if (v < *least) *least = v;
    if (i < count) windows::addSelected(values + i, windows::bitsBelow(bits, i, count), sum, least);
}

AVX512 void sameRunAvx512(const unsigned char* a, const unsigned char* b, size_t room,
                          bool afterGap, bool integers, SameRun* run) {
    windows::sameRun<Avx512>(a, b, room, afterGap, integers, run);
}

#undef FLAT
#undef AVX512

}  // namespace
}  // namespace avx512

// The short reals' scan takes 16 bytes: the AVX2 set's (kernels_avx2.cpp).
void plainDigitsAvx2(const unsigned char* p, PlainDigits* out);

extern const Kernels avx512Kernels = {"AVX-512", avx512::skipSeparatorsAvx512,
                                      avx512::boolRunAvx512, avx512::numberRunAvx512,
                                      avx512::intRunAvx512, avx512::longTokenRunAvx512,
                                      avx512::longNumberRunAvx512, avx512::selectedSumAvx512,
                                      avx512::sameRunAvx512, plainDigitsAvx2};

}  // namespace frame
