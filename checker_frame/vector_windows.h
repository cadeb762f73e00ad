// What the readers' 64-byte windows hold, worked out from the window's
// masks: one text, compiled into each kernel set with that set's own masks
// (and decoding), so that the vector kernels and their scalar twins can't
// differ but in how they find the masks. Included by kernels_scalar.cpp and
// kernels_avx2.cpp only.
#pragma once

#include <cstdint>
#include <cstring>

#include "kernels.h"
#include "grammar.h"

namespace frame {
namespace windows {

// Bit i set where byte i of the window is one of the class.
struct TokenMasks {       // the contestant's output
    uint64_t separator;   // space, tab, CR, LF
    uint64_t digit;       // '0'..'9', or '1' alone (see below)
    uint64_t zero;        // '0'
    uint64_t lineFeed;    // LF
    uint64_t minus;       // '-'
};
struct NumberMasks {      // a trusted file
    uint64_t space;       // white space as "%d" skips it: space, \t \n \v \f \r
    uint64_t digit;       // '0'..'9'
    uint64_t sign;        // '+' or '-'
};

struct SameMasks {        // two blocks' windows side by side
    uint64_t differ;      // the bytes that differ
    uint64_t space;       // white space as the package format has it (in a's window)
    uint64_t lineFeed;    // LF (in a's)
    uint64_t digit;       // '0'..'9' (in a's)
    uint64_t zero;        // '0'
    uint64_t minus;       // '-'
};

#define WINDOW_INLINE __attribute__((always_inline)) inline

// Runs of digits found in windows, to decode together: where each starts.
// Each is one to eight digits followed by a byte that is no digit.
struct Runs {
    static constexpr int room = intRunRoom;
    const unsigned char* base;  // the first window's start
    uint32_t at[room + 7];      // from base (and eachPlace's spill)
    int count;
};

// each(i, place) for the places of the lowest count (at most 32) set bits
// of bits, i from 0: eight at a time, the last eight whole, so the number
// of runs in a window, which varies from window to window, costs no branch
// but one an eight. A slot past count gets a place of no run (the top bit
// keeps the count of trailing zeros defined once bits is used up): the
// arrays filled have 7 slots of spill past their room.
template <class Each>
WINDOW_INLINE void eachPlace(uint64_t bits, int count, Each each) {
    for (int i = 0; i < count; i += 8) {
        for (int k = 0; k < 8; ++k, bits &= bits - 1)
            each(i + k, __builtin_ctzll(bits | uint64_t{1} << 63));
    }
}

// K::places(bits, count, offset, at): the places of the lowest count (at
// most 32) set bits of bits, plus offset, into at; K::feedPlaces, and into
// feeds before each, feedsSoFar and the line feeds of lineFeed below it.
// The way of the scalar twins and the AVX2 kernels: eachPlace's.
struct EachPlace {
    static constexpr bool decodesWindows = false;  // the places are decoded after the windows
    WINDOW_INLINE static void places(uint64_t bits, int count, uint32_t offset, uint32_t* at) {
        eachPlace(bits, count, [&](int i, int place) { at[i] = offset + static_cast<uint32_t>(place); });
    }
    WINDOW_INLINE static void feedPlaces(uint64_t bits, int count, uint32_t offset,
                                         uint64_t lineFeed, uint32_t feedsSoFar, uint32_t* at,
                                         uint32_t* feeds) {
        eachPlace(bits, count, [&](int i, int place) {
            at[i] = offset + static_cast<uint32_t>(place);
            feeds[i] = feedsSoFar + static_cast<uint32_t>(
                                        __builtin_popcountll(lineFeed & ((uint64_t{1} << place) - 1)));
        });
    }
};

// The numbers of runs [from, count): K::decode's scalar twin.
WINDOW_INLINE void decodeRuns(const Runs& runs, int from, int* numbers) {
    for (int i = from; i < runs.count; ++i)
        numbers[i] = static_cast<int>(digitRun(runs.base + runs.at[i]).value);
}

// The end of the count-th (1 or more) run of the runs whose ends are set.
WINDOW_INLINE int endOf(uint64_t ends, int count) {
    if (count == __builtin_popcountll(ends)) return 63 - __builtin_clzll(ends);
    for (int i = 1; i < count; ++i) ends &= ends - 1;
    return __builtin_ctzll(ends);
}

// Bits 0, 2, 4, ... of x, gathered from bit 0 on, by halving steps.
WINDOW_INLINE uint64_t evenBits(uint64_t x) {
    x &= 0x5555555555555555ULL;
    x = (x ^ x >> 1) & 0x3333333333333333ULL;
    x = (x ^ x >> 2) & 0x0f0f0f0f0f0f0f0fULL;
    x = (x ^ x >> 4) & 0x00ff00ff00ff00ffULL;
    x = (x ^ x >> 8) & 0x0000ffff0000ffffULL;
    return (x ^ x >> 16) & 0x00000000ffffffffULL;
}

// A window of 32 tokens 0 and 1 a byte apart (a digit at every even byte,
// a separator at every odd one), as boolWindow takes it when 32 or more
// are wanted: all 32, the window consumed whole.
WINDOW_INLINE void evenWindowTaken(uint32_t values, uint64_t lineFeed, BoolWindow* w) {
    w->values = values;
    w->taken = 32;
    w->consumed = 64;
    w->feedsBefore = __builtin_popcountll(lineFeed & ((uint64_t{1} << 62) - 1));
    w->feeds = __builtin_popcountll(lineFeed);
}

// K supplies tokenMasks(p, &masks, onlyOne), with digit the '1's alone when
// onlyOne, and pick(p, bits): for the set bits of bits in order, whether p
// at that bit is '1', packed from bit 0.
template <class K>
WINDOW_INLINE void boolWindow(const unsigned char* p, size_t wanted, BoolWindow* w) {
    TokenMasks m;
    K::tokenMasks(p, &m, true);
    const uint64_t digits = m.zero | m.digit;
    // A digit alone between separators (or the window's start, which
    // follows a separator, or what the reader left of a cut token).
    const uint64_t lone = digits & m.separator >> 1 & ~(digits << 1);
    const uint64_t bad = ~(m.separator | lone);
    uint64_t take = bad == 0 ? lone : lone & ((uint64_t{1} << __builtin_ctzll(bad)) - 1);
    while (static_cast<size_t>(__builtin_popcountll(take)) > wanted)
        take &= ~(uint64_t{1} << (63 - __builtin_clzll(take)));
    if (take != 0) {
        const int last = 63 - __builtin_clzll(take);
        const int taken = __builtin_popcountll(take);
        // Tokens a byte apart, as in "0 1 0 1" or one a line: their values
        // are every other bit of the ones, gathered by halving steps.
        const int shift = __builtin_ctzll(take);
        if (take >> shift == 0x5555555555555555ULL >> (64 - 2 * taken)) {
            w->values = evenBits((m.digit & take) >> shift);  // the ones taken, and no others
        } else {
            w->values = K::pick(p, take);
        }
        w->taken = taken;
        w->consumed = last + 2;  // the separator after the last token too
        w->feedsBefore = __builtin_popcountll(m.lineFeed & ((uint64_t{1} << last) - 1));
        w->feeds = w->feedsBefore + (p[last + 1] == '\n');
    } else {
        w->values = 0;
        w->taken = 0;
        w->consumed = bad == 0 ? 64 : 0;  // separators alone, or the general way
        w->feedsBefore = 0;
        w->feeds = bad == 0 ? __builtin_popcountll(m.lineFeed) : 0;
    }
}

template <class K>
WINDOW_INLINE void boolRun(const unsigned char* p, const unsigned char* end, size_t wanted,
                           uint64_t* words, size_t at, BoolRun* run) {
    const unsigned char* q = p;
    size_t taken = 0;
    long long feeds = 0, before = 0;
    // The values gather in a word, stored when it is full (a window takes at
    // most 32): the word at at, its bits below at kept.
    uint64_t* word = words + at / 64;
    int used = static_cast<int>(at % 64);
    uint64_t gathered = *word & ((uint64_t{1} << used) - 1);
    while (end - q >= 64 && taken < wanted) {
        BoolWindow w;
        // The common window first, checked whole by K::evenWindow(p, &w)
        // (evenWindowTaken's, or false): no step of it waits on the last.
        if (wanted - taken < 32 || !K::evenWindow(q, &w)) boolWindow<K>(q, wanted - taken, &w);
        if (w.consumed == 0) break;
        if (w.taken > 0) {
            gathered |= w.values << used;
            used += w.taken;
            if (used >= 64) {  // then used was 32 or more before: the shift is below 64
                *word++ = gathered;
                used -= 64;
                gathered = w.values >> (w.taken - used);
            }
            taken += static_cast<size_t>(w.taken);
            before = feeds + w.feedsBefore;
        }
        feeds += w.feeds;
        q += w.consumed;
    }
    if (used > 0) *word = gathered | (*word & ~((uint64_t{1} << used) - 1));
    *run = {taken, static_cast<size_t>(q - p), feeds, before};
}

// K supplies numberMasks(p, &masks) and either decode(runs, numbers): the
// numbers of all the runs, as decodeRuns gives them; or, where
// K::decodesWindows, decodeWindow(p, starts, ends, count, numbers): the
// numbers of the window's runs that start at the lowest count set bits of
// starts (each ending at a set bit of ends), as decodeRuns gives them. A
// window's runs (at most wanted, and no more than 32: numbers of a window
// are apart) are added to runs, or decoded into numbers there and then.
template <class K>
WINDOW_INLINE void numberWindow(const unsigned char* p, size_t wanted, Runs* runs, int* numbers,
                                NumberWindow* w) {
    NumberMasks m;
    K::numberMasks(p, &m);
    const uint64_t starts = m.digit & ~(m.digit << 1);
    const uint64_t ends = m.digit & ~(m.digit >> 1);
    // The runs that end, with white space after them, before anything else
    // and before the first run of nine digits (which starts where nine
    // consecutive digits first begin).
    const uint64_t others = ~(m.space | m.digit);
    uint64_t nine = m.digit & m.digit >> 1;
    nine &= nine >> 2;
    nine &= nine >> 4;
    nine &= m.digit >> 8;
    const uint64_t stop = others | nine;
    const int first = stop == 0 ? 64 : __builtin_ctzll(stop);
    const uint64_t before = first <= 1 ? 0 : ~uint64_t{0} >> (65 - first);  // bits below first - 1
    const uint64_t taken = ends & before;
    int count = __builtin_popcountll(taken);
    if (static_cast<size_t>(count) > wanted) count = static_cast<int>(wanted);
    w->taken = count;
    if constexpr (K::decodesWindows) {
        K::decodeWindow(p, starts, ends, count, numbers);
    } else {
        K::places(starts, count, static_cast<uint32_t>(p - runs->base), runs->at + runs->count);
        runs->count += count;
    }
    w->after = count == 0 ? 0 : endOf(taken, count) + 1;  // after the last one's last digit
    // Every number of the window and its white space, or up to the last one.
    w->consumed = count == __builtin_popcountll(ends) && others == 0 ? 64 : w->after;
}

template <class K>
WINDOW_INLINE void numberRun(const unsigned char* p, const unsigned char* end, size_t wanted,
                             int* numbers, NumberRun* run) {
    const unsigned char* q = p;
    const unsigned char* last = p;  // after the last number's last digit
    size_t taken = 0;
    if constexpr (K::decodesWindows) {
        while (end - q >= 64 && taken < wanted) {
            NumberWindow w;
            numberWindow<K>(q, wanted - taken, nullptr, numbers + taken, &w);
            if (w.consumed == 0) break;
            if (w.taken > 0) last = q + w.after;
            taken += static_cast<size_t>(w.taken);
            q += w.consumed;
        }
    } else {
        bool more = true;
        while (more && taken < wanted) {
            Runs runs;
            runs.base = q;
            runs.count = 0;
            while (end - q >= 64 && taken + runs.count < wanted && runs.count <= Runs::room - 32) {
                NumberWindow w;
                numberWindow<K>(q, wanted - taken - runs.count, &runs, nullptr, &w);
                if (w.consumed == 0) break;
                if (w.taken > 0) last = q + w.after;
                q += w.consumed;
            }
            more = runs.count > Runs::room - 32;  // stopped for room alone
            K::decode(runs, numbers + taken);
            taken += static_cast<size_t>(runs.count);
        }
    }
    // Up to the last number, as "%d" stops: a "%c" read next gets the byte
    // after it, not what white space after it the windows went over.
    *run = {taken, static_cast<size_t>(last - p)};
}

// The contestant's tokens of a window that are plain numbers (kernels.h:
// IntRun), added to runs with the line feeds before each since runs.base;
// where K::decodesWindows, decoded there and then by
// K::decodeTokenWindow(p, starts, ends, count, lineFeed, feedsSoFar, lo,
// hi, numbers, feeds): the numbers of the runs at the lowest count set bits
// of starts (and of ends) into numbers, the line feeds before each into
// feeds, and the first outside [lo, hi] returned (count if none is), into
// *inRange. Returns starts.
struct TokenRuns : Runs {
    uint32_t feeds[room + 7];
};
template <class K>
WINDOW_INLINE uint64_t intWindow(const unsigned char* p, size_t wanted, long long feedsSoFar,
                                 TokenRuns* runs, int lo, int hi, int* numbers,
                                 uint32_t* numberFeeds, int* inRange, int* count, int* consumed,
                                 long long* feeds) {
    TokenMasks m;
    K::tokenMasks(p, &m, false);
    const uint64_t digit = m.digit;
    const uint64_t starts = digit & ~(digit << 1);
    const uint64_t ends = digit & ~(digit >> 1);
    // Where the plain numbers stop: a byte that is neither a separator nor a
    // digit (a sign, a letter: that token is the general way's), a number of
    // nine digits or more, a leading zero.
    uint64_t nine = digit & digit >> 1;
    nine &= nine >> 2;
    nine &= nine >> 4;
    nine &= digit >> 8;
    const uint64_t stop = ~(m.separator | digit) | nine | (starts & m.zero & digit >> 1);
    const int first = stop == 0 ? 64 : __builtin_ctzll(stop);
    const uint64_t before = first <= 1 ? 0 : ~uint64_t{0} >> (65 - first);  // bits below first - 1
    const uint64_t taken = ends & before;
    int n = __builtin_popcountll(taken);
    if (static_cast<size_t>(n) > wanted) n = static_cast<int>(wanted);
    *count = n;
    if constexpr (K::decodesWindows) {
        *inRange = K::decodeTokenWindow(p, starts, ends, n, m.lineFeed,
                                        static_cast<uint32_t>(feedsSoFar), lo, hi, numbers,
                                        numberFeeds);
    } else {
        K::feedPlaces(starts, n, static_cast<uint32_t>(p - runs->base), m.lineFeed,
                      static_cast<uint32_t>(feedsSoFar), runs->at + runs->count,
                      runs->feeds + runs->count);
        runs->count += n;
    }
    if (stop == 0 && n == __builtin_popcountll(ends)) {
        *consumed = 64;  // every token of the window, and its separators
        *feeds = __builtin_popcountll(m.lineFeed);
    } else if (n == 0) {
        *consumed = 0;
        *feeds = 0;
    } else {  // the last one's separator too
        const int last = endOf(taken, n);
        *consumed = last + 2;
        *feeds = __builtin_popcountll(m.lineFeed & (~uint64_t{0} >> (62 - last)));
    }
    return starts;
}

// The first of count numbers outside [lo, hi], or count.
WINDOW_INLINE int firstOutside(const int* numbers, int count, int lo, int hi) {
    const unsigned long long range = static_cast<unsigned long long>(static_cast<long long>(hi) - lo);
    for (int i = 0; i < count; ++i)
        if (static_cast<unsigned long long>(static_cast<long long>(numbers[i]) - lo) > range)
            return i;
    return count;
}

template <class K>
WINDOW_INLINE void intRun(const unsigned char* p, const unsigned char* end, size_t wanted, int lo,
                          int hi, int* numbers, uint32_t* feedsBefore, IntRun* run) {
    const unsigned char* q = p;
    long long feeds = 0;
    if constexpr (K::decodesWindows) {
        size_t taken = 0;
        while (end - q >= 64 && taken < wanted) {
            int in, count, consumed;
            long long windowFeeds;
            const uint64_t starts =
                intWindow<K>(q, wanted - taken, feeds, nullptr, lo, hi, numbers + taken,
                             feedsBefore + taken, &in, &count, &consumed, &windowFeeds);
            if (consumed == 0) break;
            // The first number outside the range ends the run before it.
            if (in < count) {
                uint64_t at = starts;
                for (int i = 0; i < in; ++i) at &= at - 1;
                *run = {taken + static_cast<size_t>(in),
                        static_cast<size_t>(q - p) + static_cast<size_t>(__builtin_ctzll(at)),
                        feedsBefore[taken + static_cast<size_t>(in)]};
                return;
            }
            taken += static_cast<size_t>(count);
            q += consumed;
            feeds += windowFeeds;
        }
        *run = {taken, static_cast<size_t>(q - p), feeds};
    } else {
        TokenRuns runs;
        runs.base = p;
        runs.count = 0;
        while (end - q >= 64 && static_cast<size_t>(runs.count) < wanted) {
            int count, consumed;
            long long windowFeeds;
            intWindow<K>(q, wanted - static_cast<size_t>(runs.count), feeds, &runs, lo, hi,
                         nullptr, nullptr, nullptr, &count, &consumed, &windowFeeds);
            if (consumed == 0) break;
            q += consumed;
            feeds += windowFeeds;
        }
        K::decode(runs, numbers);
        const int in = firstOutside(numbers, runs.count, lo, hi);
        memcpy(feedsBefore, runs.feeds, sizeof(uint32_t) * static_cast<size_t>(in));
        if (in < runs.count) {
            *run = {static_cast<size_t>(in), runs.at[in], runs.feeds[in]};
            return;
        }
        *run = {static_cast<size_t>(runs.count), static_cast<size_t>(q - p), feeds};
    }
}

// 64-bit numbers of a window (kernels.h: longTokenRun, longNumberRun): an
// optional sign and one to nineteen digits, each followed by white space,
// before anything else. strict: the contestant's tokens, readLong's grammar
// (the separators, '-' alone, no leading zero, no "-0"), with the line
// feeds before each; else a trusted file's numbers as "%lld" reads them
// (its white space, '+' or '-', leading zeros). Where each number's digits
// start and where they end are added to runs.
struct LongRuns : TokenRuns {
    uint32_t last[room + 7];  // each number's last digit, from base
};
template <class K, bool strict>
WINDOW_INLINE void longWindow(const unsigned char* p, size_t wanted, long long feedsSoFar,
                              LongRuns* runs, int* consumed, long long* feeds) {
    uint64_t space, digit, sign, zero = 0, lineFeed = 0;
    if (strict) {
        TokenMasks m;
        K::tokenMasks(p, &m, false);
        space = m.separator;
        digit = m.digit;
        sign = m.minus;
        zero = m.zero;
        lineFeed = m.lineFeed;
    } else {
        NumberMasks m;
        K::numberMasks(p, &m);
        space = m.space;
        digit = m.digit;
        sign = m.sign;
    }
    const uint64_t starts = digit & ~(digit << 1);
    const uint64_t ends = digit & ~(digit >> 1);
    // The window starts after white space (or where the reader stands).
    const uint64_t tokenStarts = ~space & ((space << 1) | 1);
    // Twenty digits in a row: too many for 64 bits in either grammar (a
    // trusted number's leading zeros then go the general way).
    const uint64_t two = digit & digit >> 1, four = two & two >> 2, eight = four & four >> 4;
    const uint64_t twenty = eight & eight >> 8 & four >> 16;
    // What a sign must be followed by: a digit, 1..9 in readLong's grammar
    // (a trusted file's windows have no zeros marked: any digit).
    const uint64_t lead = digit & ~zero;
    uint64_t stop = ~(space | digit | sign) | (sign & ~tokenStarts) | (sign & ~(lead >> 1)) | twenty;
    if (strict) stop |= starts & zero & digit >> 1;  // a leading zero
    const int first = stop == 0 ? 64 : __builtin_ctzll(stop);
    const uint64_t before = first <= 1 ? 0 : ~uint64_t{0} >> (65 - first);  // bits below first - 1
    const uint64_t taken = ends & before;
    int count = __builtin_popcountll(taken);
    if (static_cast<size_t>(count) > wanted) count = static_cast<int>(wanted);
    // Each taken number's digits start before its end, and no other run
    // of digits starts before the last one's end: the lowest starts.
    if (strict) {
        K::feedPlaces(starts, count, static_cast<uint32_t>(p - runs->base), lineFeed,
                      static_cast<uint32_t>(feedsSoFar), runs->at + runs->count,
                      runs->feeds + runs->count);
    } else {
        K::places(starts, count, static_cast<uint32_t>(p - runs->base), runs->at + runs->count);
    }
    K::places(taken, count, static_cast<uint32_t>(p - runs->base), runs->last + runs->count);
    runs->count += count;
    if (stop == 0 && count == __builtin_popcountll(ends)) {
        *consumed = 64;  // every number of the window, and its white space
        *feeds = __builtin_popcountll(lineFeed);
    } else if (count == 0) {
        *consumed = 0;
        *feeds = 0;
    } else {  // the last one's separator too (a trusted reader stops at its last digit)
        const int last = endOf(taken, count);
        *consumed = last + 2;
        *feeds = __builtin_popcountll(lineFeed & (~uint64_t{0} >> (62 - last)));
    }
}

// The magnitudes of longWindow's numbers (runs.at[i] to runs.last[i], one
// to nineteen digits), into magnitudes: each decoded eight digits at a
// time from its start and 8 and 16 bytes on (end is followed by 24
// readable bytes), put together in 64 bits. The way of the scalar twins
// and the AVX2 kernels.
template <class K>
WINDOW_INLINE void decodedMagnitudes(LongRuns& runs, uint64_t* magnitudes) {
    // 10^1 to 10^8: what the first digits' runs are scaled by (by 10^(count - 8),
    // then by 10^(count - 16)).
    static constexpr uint64_t scale[8] = {10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                          100000000};
    int high[Runs::room], middle[Runs::room], low[Runs::room];  // one per number decoded
    K::decode(runs, high);
    runs.base += 8;
    K::decode(runs, middle);
    runs.base += 8;
    K::decode(runs, low);
    runs.base -= 16;
    for (int i = 0; i < runs.count; ++i) {
        const int count = static_cast<int>(runs.last[i] - runs.at[i]) + 1;
        const uint64_t a = static_cast<uint64_t>(high[i]), b = static_cast<uint64_t>(middle[i]),
                       c = static_cast<uint64_t>(low[i]);
        magnitudes[i] = count <= 8    ? a
                        : count <= 16 ? a * scale[count - 9] + b
                                      : (a * 100000000 + b) * scale[count - 17] + c;
    }
}

// The numbers of longWindow's windows from p on while 64 bytes are left
// before end (which is followed by 24 readable bytes: K::longMagnitudes
// may read so far past a number's end), up to wanted (at most
// intRunRoom); in strict, the first outside [lo, hi] ends them before it.
// Their count, the bytes up to the last one's separator (in strict) or its
// last digit, and the line feeds before each and in all.
template <class K, bool strict>
WINDOW_INLINE void longRun(const unsigned char* p, const unsigned char* end, size_t wanted,
                           long long lo, long long hi, long long* numbers, uint32_t* feedsBefore,
                           size_t* taken, size_t* consumed, long long* feeds) {
    LongRuns runs;
    runs.base = p;
    runs.count = 0;
    const unsigned char* q = p;
    long long allFeeds = 0;
    while (end - q >= 64 && static_cast<size_t>(runs.count) < wanted) {
        int used;
        long long windowFeeds;
        longWindow<K, strict>(q, wanted - static_cast<size_t>(runs.count), allFeeds, &runs, &used,
                              &windowFeeds);
        if (used == 0) break;
        q += used;
        allFeeds += windowFeeds;
    }
    static_assert(Runs::room % 4 == 0, "the AVX-512 kernels' magnitudes come four at a time");
    uint64_t magnitudes[Runs::room];
    K::longMagnitudes(runs, magnitudes);
    const uint64_t range = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    size_t upTo = 0;  // after the last number's last digit
    for (int i = 0; i < runs.count; ++i) {
        // A sign is the byte before the digits (the first window's first
        // byte has none before it: the reader stands there, on a digit).
        // No branch: the signs of random numbers can't be foretold.
        const uint32_t at = runs.at[i];
        const uint64_t negative = runs.base[at - (at > 0)] == '-';
        const uint64_t magnitude = magnitudes[i];
        const uint64_t value = (magnitude ^ (0 - negative)) + negative;
        const bool fits = magnitude <= 9223372036854775807ULL + negative;
        if (!fits || (strict && value - static_cast<uint64_t>(lo) > range)) {
            // The contestant's from its sign on, the general way's; a
            // trusted file's up to the number before it.
            *taken = static_cast<size_t>(i);
            *consumed = strict ? runs.at[i] - negative : upTo;
            *feeds = strict ? runs.feeds[i] : 0;
            if (strict) memcpy(feedsBefore, runs.feeds, sizeof(uint32_t) * static_cast<size_t>(i));
            return;
        }
        numbers[i] = static_cast<long long>(value);
        upTo = runs.last[i] + 1;
    }
    if (strict) memcpy(feedsBefore, runs.feeds, sizeof(uint32_t) * static_cast<size_t>(runs.count));
    *taken = static_cast<size_t>(runs.count);
    *consumed = strict ? static_cast<size_t>(q - p) : upTo;
    *feeds = allFeeds;
}

// The values of one word's set bits, value i at bit i: added to *sum,
// the least kept in *least. What the scalar twin does for every word and
// the vector sets for the last, cut by the count.
inline void addSelected(const int* values, uint64_t bits, long long* sum, int* least) {
    for (; bits != 0; bits &= bits - 1) {
        const int v = values[__builtin_ctzll(bits)];
        *sum += v;
        if (v < *least) *least = v;
    }
}
// Bits below count - from of the word at from (a multiple of 64): the
// last word's share when the count cuts it.
inline uint64_t bitsBelow(const uint64_t* bits, size_t from, size_t count) {
    const size_t left = count - from;
    return left >= 64 ? bits[from / 64] : bits[from / 64] & ((uint64_t{1} << left) - 1);
}

// The comparator's run of bytes alike (kernels.h: SameRun): a window of 64
// at a time from the set's masks, and the last bytes one by one. With
// integers, what breaks a canonical integer counts as a difference: a
// byte neither digit, '-' nor white space; a '-' not at a token's start;
// after a '-', anything but 1..9; after a token's leading 0, anything but
// white space. Each is marked where it stands, after the token's start,
// so the run ends before that token.
template <class K>
WINDOW_INLINE void sameRun(const unsigned char* a, const unsigned char* b, size_t room,
                           bool afterGap, bool integers, SameRun* run) {
    *run = {0, 0, 0, 0};
    uint64_t before = afterGap;  // bit 0: the byte before is white space
    uint64_t minusBefore = 0, zeroBefore = 0;  // bit 0: the byte before is a '-', a leading 0
    long long tokens = 0, feeds = 0;
    bool plain = true;  // no byte different or white space yet
    size_t i = 0;
    for (; i + 64 <= room; i += 64) {
        SameMasks m;
        K::sameMasks(a + i, b + i, &m);
        const uint64_t previous = (m.space << 1) | before;
        uint64_t differ = m.differ;
        if (integers) {
            const uint64_t starts = ~m.space & previous;
            const uint64_t leadingZero = m.zero & starts;
            differ |= ~(m.digit | m.space | m.minus) | (m.minus & ~starts) |
                      (((m.minus << 1) | minusBefore) & ~(m.digit & ~m.zero)) |
                      (((leadingZero << 1) | zeroBefore) & ~m.space);
            minusBefore = m.minus >> 63;
            zeroBefore = leadingZero >> 63;
        }
        if (plain) {
            const uint64_t stops = differ | m.space;
            run->plain = stops == 0 ? i + 64 : i + static_cast<size_t>(__builtin_ctzll(stops));
            plain = stops == 0;
        }
        const uint64_t alike = differ == 0 ? ~uint64_t{0}
                                           : (uint64_t{1} << __builtin_ctzll(differ)) - 1;
        const uint64_t starts = ~m.space & previous & alike;
        const uint64_t ends = m.space & ~previous & alike;
        const uint64_t lineFeeds = m.lineFeed & alike;
        if (ends != 0) {
            const int last = 63 - __builtin_clzll(ends);
            const uint64_t below = (uint64_t{1} << last) - 1;
            run->consumed = i + static_cast<size_t>(last);
            run->tokens = tokens + __builtin_popcountll(starts & below);
            run->feeds = feeds + __builtin_popcountll(lineFeeds & below);
        }
        if (differ != 0) return;
        tokens += __builtin_popcountll(starts);
        feeds += __builtin_popcountll(lineFeeds);
        before = m.space >> 63;
    }
    for (; i < room && a[i] == b[i]; ++i) {
        const unsigned char c = a[i];
        const uint64_t space = isWhiteSpace(c);
        if (integers) {
            const bool start = !space && before;
            const bool digit = c >= '0' && c <= '9';
            if ((!digit && !space && c != '-') || (c == '-' && !start) ||
                (minusBefore && !(digit && c != '0')) || (zeroBefore && !space))
                return;
            minusBefore = c == '-';
            zeroBefore = c == '0' && start;
        }
        plain = plain && !space;
        if (plain) run->plain = i + 1;
        if (space && !before) {
            run->consumed = i;
            run->tokens = tokens;
            run->feeds = feeds;
        }
        tokens += !space && before;
        feeds += c == '\n';
        before = space;
    }
}

#undef WINDOW_INLINE

}  // namespace windows
}  // namespace frame
