// The vector kernels against their scalar twins on the same bytes: each
// kernel called directly, and the readers that use them run once with each
// set: the same values, positions, line and token counts, and the same
// first rejection, byte for byte. The first byte picks the mode and the
// numbers asked for; the rest is the bytes. Each vector set the processor
// runs (AVX2, AVX-512) is compared; where it runs none there is nothing to
// compare.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "kernel_compare.h"
#include "kernels.h"
#include "text_file.h"

namespace {
const char* emptyFile;
int mode, lo, hi;
size_t wanted;

struct Seen {
    std::vector<long long> values;  // values read, then lineNo and tokenNo after each
    RunResult run;
};

// Each kernel on the bytes, from every offset of the first window.
void compareKernels(std::string_view bytes, const RunResult& none) {
    std::string buffer(bytes);
    buffer.append(80, '\0');  // a NUL after the bytes, and what the kernels may read past it
    const unsigned char* const p = reinterpret_cast<const unsigned char*>(buffer.data());
    const unsigned char* const end = p + bytes.size();
    const frame::Kernels* vectors[2];
    int count;
    vectorSets(vectors, &count);
    for (size_t from = 0; from < 64 && from <= bytes.size(); ++from) {
        const frame::Kernels* set;
        const char* const differs =
            kernelDifference(vectors, count, p, end, from, wanted, lo, hi, &set);
        require(differs == nullptr, differs != nullptr ? differs : "", bytes, none);
    }
}

Seen* seen;
TextFile* reader;

void note(long long value) {
    seen->values.push_back(value);
    seen->values.push_back(reader->lineNo);
    seen->values.push_back(reader->tokenNo);
}

// The readers as the checkers use them, ending at the first rejection or
// at the end of what is wanted (then readEof).
int runReaders(const char* path) {
    reader = new TextFile;
    const bool trusted = mode == 3;
    if (reader->init(trusted ? path : emptyFile, trusted ? emptyFile : path, emptyFile) != 0)
        return 99;
    if (mode == 0) {
        std::vector<uint64_t> words(wanted / 64 + 2, 0);
        reader->readBits(words.data(), 3, wanted);
        for (uint64_t w : words) note(static_cast<long long>(w));
    } else if (mode == 1) {
        reader->readInts(lo, hi, wanted, [](int v) { note(v); });
    } else if (mode == 2) {
        for (size_t i = 0; i < wanted; ++i) note(reader->readInt(lo, hi));
    } else {
        readIntGroupsUnchecked<2>(reader->inputFile, wanted / 2 + 1, [](const int* two) {
            seen->values.push_back(two[0]);
            seen->values.push_back(two[1]);
        });
        return 0;
    }
    return reader->readEof() == 0 ? 0 : 97;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (emptyFile == nullptr) emptyFile = fixtureFile("empty.txt", "");
    if (size < 3 || !frame::vectorKernelsRun()) return 0;
    mode = data[0] & 3;
    wanted = data[1];
    const int ranges[][2] = {{INT_MIN, INT_MAX}, {0, 1}, {1, 1000}, {5, 99999999}};
    lo = ranges[data[2] & 3][0];
    hi = ranges[data[2] & 3][1];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
    const RunResult none{0, "", ""};
    compareKernels(bytes, none);

    // The readers with the scalar set, then with each vector set.
    const frame::Kernels* sets[3] = {&frame::scalarKernels};
    int count;
    vectorSets(sets + 1, &count);
    Seen results[3];
    const frame::Kernels* const chosen = frame::kernels;
    for (int k = 0; k <= count; ++k) {
        frame::kernels = sets[k];
        seen = &results[k];
        results[k].run = runCaptured(bytes, runReaders);
        delete reader;
        reader = nullptr;
    }
    frame::kernels = chosen;
    for (int k = 1; k <= count; ++k)
        require(results[0].values == results[k].values &&
                    results[0].run.status == results[k].run.status &&
                    results[0].run.out == results[k].run.out && results[0].run.err == results[k].run.err,
                "the readers read the same with every kernel set", bytes, results[k].run);
    return 0;
}
