// The vector kernels against their scalar twins, for the tests: every
// kernel of both sets on the bytes of a file, from every offset of the
// first window and for several counts wanted; any difference in what they
// take, consume or count is named. A table row's way to see a twin that
// declines what the other takes, which no verdict shows.
//
// kernel_twins INPUT OUTPUT ANSWER: the bytes are OUTPUT's, ANSWER holds
// "lo hi" for the plain numbers; INPUT is not read. Prints "the same" and
// exits 0, or the first difference and exits 1.
#include <cstdio>
#include <cstring>
#include <vector>

#include "kernels.h"

namespace {
const frame::Kernels* const sets[2] = {&frame::scalarKernels, &frame::avx2Kernels};

std::vector<unsigned char> contents(const char* path) {
    std::vector<unsigned char> bytes;
    if (FILE* f = fopen(path, "rb")) {
        unsigned char block[4096];
        size_t got;
        while ((got = fread(block, 1, sizeof block, f)) > 0)
            bytes.insert(bytes.end(), block, block + got);
        fclose(f);
    }
    return bytes;
}

int differ(const char* kernel, size_t from, size_t wanted) {
    printf("%s differs from offset %zu, %zu wanted\n", kernel, from, wanted);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    std::vector<unsigned char> bytes = contents(argv[2]);
    const size_t size = bytes.size();
    bytes.resize(size + 80, 0);  // a NUL after the bytes, and what the kernels may read past it
    int lo = 0, hi = 0;
    if (FILE* f = fopen(argv[3], "r")) {
        if (fscanf(f, "%d %d", &lo, &hi) != 2) lo = hi = 0;
        fclose(f);
    }
    const unsigned char* const p = bytes.data();
    const unsigned char* const end = p + size;
    for (size_t wanted : {1, 2, 3, 31, 32, 33, 255, 256, 100000}) {
        for (size_t from = 0; from < 64 && from <= size; ++from) {
            long long lines[2] = {0, 0};
            const unsigned char* stop[2];
            frame::BoolRun bools[2];
            frame::NumberRun numbers[2];
            frame::IntRun ints[2];
            static uint64_t words[2][2000];
            static int decoded[2][100000], tokens[2][256];
            static uint32_t feeds[2][256];
            const size_t plain = wanted > 256 ? 256 : wanted;
            for (int k = 0; k < 2; ++k) {
                memset(words[k], 0x5a, sizeof words[k]);
                stop[k] = sets[k]->skipSeparators(p + from, &lines[k]);
                bools[k] = {};
                sets[k]->boolRun(p + from, end, wanted, words[k], from % 64, &bools[k]);
                numbers[k] = {};
                sets[k]->numberRun(p + from, end, wanted, decoded[k], &numbers[k]);
                ints[k] = {};
                sets[k]->intRun(p + from, end, plain, lo, hi, tokens[k], feeds[k], &ints[k]);
            }
            if (stop[0] != stop[1] || lines[0] != lines[1])
                return differ("skipSeparators", from, wanted);
            if (memcmp(&bools[0], &bools[1], sizeof bools[0]) != 0 ||
                memcmp(words[0], words[1], sizeof words[0]) != 0)
                return differ("boolRun", from, wanted);
            if (numbers[0].taken != numbers[1].taken || numbers[0].consumed != numbers[1].consumed ||
                memcmp(decoded[0], decoded[1], sizeof(int) * numbers[0].taken) != 0)
                return differ("numberRun", from, wanted);
            if (ints[0].taken != ints[1].taken || ints[0].consumed != ints[1].consumed ||
                ints[0].feeds != ints[1].feeds ||
                memcmp(tokens[0], tokens[1], sizeof(int) * ints[0].taken) != 0 ||
                memcmp(feeds[0], feeds[1], sizeof(uint32_t) * ints[0].taken) != 0)
                return differ("intRun", from, wanted);
        }
    }
    puts("the same");
    return 0;
}
