// A checker that hands the contestant's output straight to one kernel of
// the set its readers run and rejects with what the kernel took: rows hold
// what a window's rules give (tests/takes_cases.py), so a kernel that takes
// less than the rules let it, which no verdict shows (the readers' general
// way reads the rest, only slower), fails its row. Built for the tests only.
//
// Test input: "KIND WANTED LO HI"; KIND 0 boolRun, 1 numberRun, 2 intRun,
// 3 longTokenRun, 4 longNumberRun (LO and HI 64-bit); 5 the reals' scan
// (plainDigits) at every byte of the output, which the readers run before
// their kernels' turn; 6 its longer way alone, for up to nineteen digits
// (frame::longPlainDigits), and 7 its 16 bytes' way alone (the scalar
// frame::plainDigits, whose declines the longer way hides), the same way.
// The output is at most 64 KiB, read from its first byte.
#include <cstdint>
#include <cstdio>

#include "grammar.h"
#include "kernels.h"
#include "text_file.h"

namespace {
constexpr size_t most = size_t{1} << 16;
unsigned char bytes[most + 80];  // a NUL after the bytes, and what a kernel may read past it
uint64_t words[most / 64 + 2];
int numbers[most];
uint32_t feeds[frame::intRunRoom];
long long longs[frame::intRunRoom];

// The values in order, as one number.
uint64_t digest(const int* values, size_t count) {
    uint64_t h = 0;
    for (size_t i = 0; i < count; ++i) h = h * 31 + static_cast<uint32_t>(values[i]);
    return h;
}
}  // namespace

int InputChecker::check() {
    const int kind = readIntUnchecked(inputFile);
    const size_t wanted = static_cast<size_t>(readIntUnchecked(inputFile));
    const long long lo = readLongUnchecked(inputFile), hi = readLongUnchecked(inputFile);
    size_t size = 0, got;
    while (size < most && (got = fread(bytes + size, 1, most - size, answerFile)) > 0) size += got;
    const unsigned char* const end = bytes + size;
    if (kind == 0) {
        frame::BoolRun run{};
        frame::kernels->boolRun(bytes, end, wanted, words, 0, &run);
        for (size_t i = 0; i < run.taken; ++i) numbers[i] = static_cast<int>(words[i / 64] >> (i % 64) & 1);
        reject("Wrong answer: bools taken %zu, consumed %zu, feeds %lld, before %lld, values %016llx.",
               run.taken, run.consumed, run.feeds, run.feedsBefore,
               static_cast<unsigned long long>(digest(numbers, run.taken)));
    }
    if (kind == 1) {
        frame::NumberRun run{};
        frame::kernels->numberRun(bytes, end, wanted, numbers, &run);
        reject("Wrong answer: numbers taken %zu, consumed %zu, values %016llx.", run.taken,
               run.consumed, static_cast<unsigned long long>(digest(numbers, run.taken)));
    }
    if (kind >= 5 && kind <= 7) {
        // What the scan takes at each place, as one number: where it stops
        // (0: declined), its digits on both sides of the point and the
        // digits it lays in a row.
        uint64_t h = 0;
        size_t taken = 0;
        for (const unsigned char* p = bytes; p < end; ++p) {
            frame::PlainDigits d;
            if (kind == 5)
                frame::kernels->plainDigits(p, &d);
            else if (kind == 6)
                frame::longPlainDigits(p, d);
            else
                frame::plainDigits(p, d);
            h = h * 31 + (d.stop == nullptr ? 0 : static_cast<uint64_t>(d.stop - p));
            if (d.stop == nullptr) continue;  // nothing else set
            const int n = d.whole + d.decimals;
            unsigned char text[24];
            memcpy(text, d.text, sizeof text);
            ++taken;
            h = ((h * 31 + static_cast<uint64_t>(d.whole)) * 31 + static_cast<uint64_t>(d.decimals)) * 31 + d.point;
            h = h * 31 + d.value;
            for (int i = 0; i < n; ++i) h = h * 31 + text[i];
        }
        reject("Wrong answer: plain reals taken at %zu of %zu places, values %016llx.", taken,
               static_cast<size_t>(end - bytes), static_cast<unsigned long long>(h));
    }
    if (kind == 3 || kind == 4) {
        uint64_t values = 0, before = 0;
        frame::IntRun run{};
        if (kind == 3) {
            frame::kernels->longTokenRun(bytes, end, wanted, lo, hi, longs, feeds, &run);
        } else {
            frame::NumberRun trusted{};
            frame::kernels->longNumberRun(bytes, end, wanted, longs, &trusted);
            run = {trusted.taken, trusted.consumed, 0};
        }
        for (size_t i = 0; i < run.taken; ++i) {
            values = values * 31 + static_cast<uint64_t>(longs[i]);
            before = before * 31 + (kind == 3 ? feeds[i] : 0);
        }
        reject("Wrong answer: longs taken %zu, consumed %zu, feeds %lld, values %016llx, before %016llx.",
               run.taken, run.consumed, run.feeds, static_cast<unsigned long long>(values),
               static_cast<unsigned long long>(before));
    }
    frame::IntRun run{};
    frame::kernels->intRun(bytes, end, wanted, static_cast<int>(lo), static_cast<int>(hi), numbers,
                           feeds, &run);
    for (size_t i = 0; i < run.taken; ++i) words[i] = feeds[i];
    uint64_t before = 0;
    for (size_t i = 0; i < run.taken; ++i) before = before * 31 + words[i];
    reject("Wrong answer: ints taken %zu, consumed %zu, feeds %lld, values %016llx, before %016llx.",
           run.taken, run.consumed, run.feeds,
           static_cast<unsigned long long>(digest(numbers, run.taken)),
           static_cast<unsigned long long>(before));
}
