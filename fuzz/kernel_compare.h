// The vector kernels against their scalar twins on the same bytes, each
// kernel called directly: shared by the fuzz target (fuzz_kernels) and the
// tests' table of layouts (tests/kernel_twins.cpp).
#pragma once

#include <cstdint>
#include <cstring>

#include "kernels.h"

// Every kernel of both sets from p + from, wanted numbers (intRun at most
// 256) in [lo, hi]; p..end must be followed by 80 readable bytes, the first
// a NUL. The name of the first kernel whose results differ, or nullptr.
// wanted + 64 values must fit the word arrays: at most 100,000.
inline const char* kernelDifference(const unsigned char* p, const unsigned char* end,
                                    size_t from, size_t wanted, int lo, int hi) {
    const frame::Kernels* const sets[2] = {&frame::scalarKernels, &frame::avx2Kernels};
    static uint64_t words[2][100000 / 64 + 3];
    static int decoded[2][100000], tokens[2][256];
    static uint32_t feeds[2][256];
    const size_t wordsUsed = (from % 64 + wanted) / 64 + 2;
    long long lines[2] = {0, 0};
    const unsigned char* stop[2];
    frame::BoolRun bools[2];
    frame::NumberRun numbers[2];
    frame::IntRun ints[2];
    for (int k = 0; k < 2; ++k) {
        memset(words[k], 0x5a, wordsUsed * sizeof(uint64_t));
        stop[k] = sets[k]->skipSeparators(p + from, &lines[k]);
        bools[k] = {};
        sets[k]->boolRun(p + from, end, wanted, words[k], from % 64, &bools[k]);
        numbers[k] = {};
        sets[k]->numberRun(p + from, end, wanted, decoded[k], &numbers[k]);
        ints[k] = {};
        sets[k]->intRun(p + from, end, wanted > 256 ? 256 : wanted, lo, hi, tokens[k], feeds[k],
                        &ints[k]);
    }
    if (stop[0] != stop[1] || lines[0] != lines[1]) return "skipSeparators";
    if (memcmp(&bools[0], &bools[1], sizeof bools[0]) != 0 ||
        memcmp(words[0], words[1], wordsUsed * sizeof(uint64_t)) != 0)
        return "boolRun";
    if (numbers[0].taken != numbers[1].taken || numbers[0].consumed != numbers[1].consumed ||
        memcmp(decoded[0], decoded[1], sizeof(int) * numbers[0].taken) != 0)
        return "numberRun";
    if (ints[0].taken != ints[1].taken || ints[0].consumed != ints[1].consumed ||
        ints[0].feeds != ints[1].feeds ||
        memcmp(tokens[0], tokens[1], sizeof(int) * ints[0].taken) != 0 ||
        memcmp(feeds[0], feeds[1], sizeof(uint32_t) * ints[0].taken) != 0)
        return "intRun";
    return nullptr;
}
