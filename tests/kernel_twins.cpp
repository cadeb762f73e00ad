// The vector kernels against their scalar twins, for the tests: every
// kernel of each vector set this processor runs and of the scalar set on
// the bytes of a file, from every offset of the
// first window and for several counts wanted; any difference in what they
// take, consume or count is named. A table row's way to see a twin that
// declines what the other takes, which no verdict shows.
//
// kernel_twins INPUT OUTPUT ANSWER: the bytes are OUTPUT's, ANSWER holds
// "lo hi" for the plain numbers; INPUT is not read. Prints "the same" and
// exits 0, or the first difference and exits 1.
#include <cstdio>
#include <vector>

#include "kernel_compare.h"

namespace {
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
    const frame::Kernels* sets[2];
    int vectors;
    vectorSets(sets, &vectors);
    for (size_t wanted : {1, 2, 3, 31, 32, 33, 255, 256, 100000}) {
        for (size_t from = 0; from < 64 && from <= size; ++from) {
            const frame::Kernels* set;
            if (const char* differs =
                    kernelDifference(sets, vectors, p, p + size, from, wanted, lo, hi, &set)) {
                printf("%s %s differs from offset %zu, %zu wanted\n", set->name, differs, from,
                       wanted);
                return 1;
            }
        }
    }
    puts("the same");
    return 0;
}
