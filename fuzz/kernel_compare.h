// The vector kernels against their scalar twins on the same bytes, each
// kernel called directly: shared by the fuzz target (fuzz_kernels) and the
// tests' table of layouts (tests/kernel_twins.cpp).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "grammar.h"
#include "kernels.h"

// Room for count values of type T (at most 400,000 bytes) in buffer slot
// (0 to 23), ending where a page no access is allowed begins: a kernel that
// stores even one value past those it was asked for faults, though it
// would store it back as it was, or in a slot it never reads.
template <class T>
T* guarded(int slot, size_t count) {
    static unsigned char* region[24];
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    static const size_t bytes = (400000 + page - 1) / page * page;
    if (count > bytes / sizeof(T)) abort();
    if (region[slot] == nullptr) {
        void* const made = mmap(nullptr, bytes + page, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (made == MAP_FAILED || mprotect(static_cast<unsigned char*>(made) + bytes, page,
                                           PROT_NONE) != 0)
            abort();
        region[slot] = static_cast<unsigned char*>(made);
    }
    return reinterpret_cast<T*>(region[slot] + bytes) - count;
}

// The vector sets this processor runs (the AVX2 one first), count into *n.
inline void vectorSets(const frame::Kernels* sets[2], int* n) {
    *n = 0;
    if (frame::vectorKernelsRun()) sets[(*n)++] = &frame::avx2Kernels;
    if (frame::avx512KernelsRun()) sets[(*n)++] = &frame::avx512Kernels;
}

// Every kernel of the scalar set and of the count (at most 2) vector sets
// from p + from, wanted numbers (intRun at most 256) in [lo, hi] (the
// 64-bit kernels in the whole 64-bit range where that is the 32-bit one);
// p..end
// must be followed by 80 readable bytes, the first a NUL. The name of the
// first kernel whose results differ from the scalar one's, with the vector
// set's in *set, or nullptr. The scalar results are made once for all.
// wanted is at most 100,000. The values go to the words that hold bits
// from % 64 to from % 64 + wanted and no further (the first is read even when
// nothing is wanted).
inline const char* kernelDifference(const frame::Kernels* const* vectors, int count,
                                    const unsigned char* p, const unsigned char* end,
                                    size_t from, size_t wanted, int lo, int hi,
                                    const frame::Kernels** set) {
    const frame::Kernels* sets[3] = {&frame::scalarKernels};
    for (int k = 0; k < count; ++k) sets[k + 1] = vectors[k];
    const size_t wordsUsed = wanted == 0 ? 1 : (from % 64 + wanted + 63) / 64;
    const size_t intsWanted = wanted > 256 ? 256 : wanted;
    uint64_t* words[3];
    int* decoded[3];
    int* tokens[3];
    uint32_t* feeds[3];
    long long lines[3] = {0, 0, 0};
    const unsigned char* stop[3];
    frame::BoolRun bools[3];
    frame::NumberRun numbers[3];
    frame::IntRun ints[3], longTokens[3];
    frame::NumberRun longNumbers[3];
    long long* longs[3];
    uint32_t* longFeeds[3];
    long long* trustedLongs[3];
    frame::PlainDigits plain[3];
    const bool whole = lo == INT32_MIN && hi == INT32_MAX;
    const long long longLo = whole ? INT64_MIN : lo, longHi = whole ? INT64_MAX : hi;
    for (int k = 0; k <= count; ++k) {
        // Each buffer exactly as long as the numbers asked for.
        words[k] = guarded<uint64_t>(4 * k, wordsUsed);
        decoded[k] = guarded<int>(4 * k + 1, wanted);
        tokens[k] = guarded<int>(4 * k + 2, intsWanted);
        feeds[k] = guarded<uint32_t>(4 * k + 3, intsWanted);
        memset(words[k], 0x5a, wordsUsed * sizeof(uint64_t));
        stop[k] = sets[k]->skipSeparators(p + from, &lines[k]);
        bools[k] = {};
        sets[k]->boolRun(p + from, end, wanted, words[k], from % 64, &bools[k]);
        numbers[k] = {};
        sets[k]->numberRun(p + from, end, wanted, decoded[k], &numbers[k]);
        ints[k] = {};
        sets[k]->intRun(p + from, end, intsWanted, lo, hi, tokens[k], feeds[k], &ints[k]);
        // Slots 15 to 23: the 64-bit kernels' buffers.
        longs[k] = guarded<long long>(15 + 3 * k, intsWanted);
        longFeeds[k] = guarded<uint32_t>(16 + 3 * k, intsWanted);
        trustedLongs[k] = guarded<long long>(17 + 3 * k, intsWanted);
        longTokens[k] = {};
        sets[k]->longTokenRun(p + from, end, intsWanted, longLo, longHi, longs[k], longFeeds[k],
                              &longTokens[k]);
        longNumbers[k] = {};
        sets[k]->longNumberRun(p + from, end, intsWanted, trustedLongs[k], &longNumbers[k]);
        sets[k]->plainDigits(p + from, &plain[k]);
    }
    // selectedSum over wanted + from % 64 values (every count past a word's
    // and a vector's edge) and their bits, both made of the bytes from
    // p + from on, read round (values of any sign and size; bits as sparse
    // or, from an odd offset, as dense as the bytes' complements), each
    // exactly as long as the count needs.
    const size_t size = static_cast<size_t>(end - p);
    const size_t summed = wanted + from % 64;
    const size_t wordsOfBits = (summed + 63) / 64;
    int* const values = guarded<int>(12, summed);
    uint64_t* const selected = guarded<uint64_t>(13, wordsOfBits);
    const auto byte = [&](size_t i) -> uint64_t { return size == 0 ? 0 : p[(from + i) % size]; };
    for (size_t i = 0; i < summed; ++i)
        values[i] = static_cast<int>(static_cast<uint32_t>(byte(4 * i) | byte(4 * i + 1) << 8 |
                                                           byte(4 * i + 2) << 16 |
                                                           byte(4 * i + 3) << 24));
    for (size_t w = 0; w < wordsOfBits; ++w) {
        uint64_t bits = 0;
        for (size_t j = 0; j < 8; ++j) bits |= byte(8 * w + j + 3) << (8 * j);
        selected[w] = from % 2 == 1 ? ~bits : bits;
    }
    // sameRun (memcmp: its four fields fill it whole) from p + from against a copy of those bytes (ending where
    // they end: a read past room faults), alike or with one byte changed
    // where wanted says (a difference at every place of a window, across
    // the runs asked for).
    const size_t room = size - from;
    frame::SameRun same[3];
    if (room <= 400000) {
        unsigned char* const copy = guarded<unsigned char>(14, room);
        if (room > 0) memcpy(copy, p + from, room);
        if (room > 0 && wanted != 100000) copy[(wanted * 7 + from) % room] ^= 0x01;
        for (int k = 0; k <= count; ++k) {
            same[k] = {};
            sets[k]->sameRun(p + from, copy, room, from % 2 == 0, wanted % 2 == 1, &same[k]);
        }
    } else {
        for (int k = 0; k <= count; ++k) same[k] = {};
    }
    long long sums[3];
    int leasts[3];
    for (int k = 0; k <= count; ++k) sets[k]->selectedSum(values, selected, summed, &sums[k], &leasts[k]);
    for (int k = 1; k <= count; ++k) {
        *set = sets[k];
        if (sums[0] != sums[k] || leasts[0] != leasts[k]) return "selectedSum";
        if (memcmp(&same[0], &same[k], sizeof same[0]) != 0) return "sameRun";
        if (stop[0] != stop[k] || lines[0] != lines[k]) return "skipSeparators";
        if (memcmp(&bools[0], &bools[k], sizeof bools[0]) != 0 ||
            memcmp(words[0], words[k], wordsUsed * sizeof(uint64_t)) != 0)
            return "boolRun";
        if (numbers[0].taken != numbers[k].taken || numbers[0].consumed != numbers[k].consumed ||
            memcmp(decoded[0], decoded[k], sizeof(int) * numbers[0].taken) != 0)
            return "numberRun";
        if (ints[0].taken != ints[k].taken || ints[0].consumed != ints[k].consumed ||
            ints[0].feeds != ints[k].feeds ||
            memcmp(tokens[0], tokens[k], sizeof(int) * ints[0].taken) != 0 ||
            memcmp(feeds[0], feeds[k], sizeof(uint32_t) * ints[0].taken) != 0)
            return "intRun";
        if (memcmp(&longTokens[0], &longTokens[k], sizeof longTokens[0]) != 0 ||
            memcmp(longs[0], longs[k], sizeof(long long) * longTokens[0].taken) != 0 ||
            memcmp(longFeeds[0], longFeeds[k], sizeof(uint32_t) * longTokens[0].taken) != 0)
            return "longTokenRun";
        if (memcmp(&longNumbers[0], &longNumbers[k], sizeof longNumbers[0]) != 0 ||
            memcmp(trustedLongs[0], trustedLongs[k], sizeof(long long) * longNumbers[0].taken) != 0)
            return "longNumberRun";
        // Where taken: of the text, the digits it holds.
        const frame::PlainDigits &a = plain[0], &b = plain[k];
        if (a.stop != b.stop ||
            (a.stop != nullptr &&
             (a.whole != b.whole || a.decimals != b.decimals || a.point != b.point ||
              a.value != b.value ||
              memcmp(a.text, b.text, static_cast<size_t>(a.whole + a.decimals)) != 0)))
            return "plainDigits";
    }
    return nullptr;
}
