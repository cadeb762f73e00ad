// A checker that makes, as the test input's first number asks, one use of
// the frame's calls for a task's author, right or wrong: the traps a
// checker can fall into (returning without a verdict, forgetting readEof),
// a contestant's token in a rejection's text, and the calls that read
// trusted numbers in a range, a counted list into a growing array, bits
// into one, the end of the output without a token, and a long text of the
// task's own. Built for the tests
// only; each ends in a verdict that shows what it read.
#include <climits>
#include <cstdint>

#include "text_file.h"

namespace {
GrowArray<int> numbers;
GrowArray<uint64_t> bits;

// A growing array holds its size in its room: a reader that wrote past it
// says so, whether or not the memory there faulted.
template <class T>
const char* roomless(const GrowArray<T>& array) {
    return array.size <= array.capacity ? "" : ", past its room";
}
}  // namespace

int InputChecker::check() {
    switch (readIntUnchecked(inputFile)) {
    case 1:  // a check that forgets accept(): no verdict
        readInt(INT_MIN, INT_MAX);
        readEof();
        return 0;
    case 2:  // one that forgets readEof(): accept() looks for output left over
        readInt(INT_MIN, INT_MAX);
        accept();
    case 3: {  // a contestant's token in the task's own text, as an argument
        char token[100];
        getToken(token, sizeof token);
        reject("Wrong answer: %s is no number.", token);
    }
    case 4: {  // trusted numbers in a range read from the test input
        const int lo = readIntUnchecked(inputFile), hi = readIntUnchecked(inputFile);
        const int x = readIntUnchecked(inputFile, lo, hi, "x");
        const int y = readIntUnchecked(correctFile, lo, hi, "y");
        reject("Wrong answer: x = %d, y = %d.", x, y);
    }
    case 5: {  // numbers up to the end of the output, however it ends
        int count = 0, lines = 0;  // lines: lineNo after each seekEof, which keeps it
        while (!seekEof()) {
            lines += lineNo;
            readInt(INT_MIN, INT_MAX);
            ++count;
        }
        lines += lineNo;
        reject("Wrong answer: %d numbers, token %d, lines %d, and then the end.", count, tokenNo,
               lines);
    }
    case 6: {  // a counted list into a growing array, each number checked
        const int count = readIntUnchecked(inputFile);
        long long sum = 0;
        readIntsUnchecked(inputFile, static_cast<size_t>(count), numbers, [&](int v) {
            if (v < 0) judgeError("test input: %d after %lld", v, sum);
            sum += v;
        });
        const int next = readCharUnchecked(inputFile);
        reject("Wrong answer: %zu numbers, sum %lld, last %d, then byte %d%s.", numbers.size, sum,
               numbers.size > 0 ? numbers[numbers.size - 1] : -1, next, roomless(numbers));
    }
    case 7: {  // the same without a check, after a first number of its own
        numbers.push(readIntUnchecked(inputFile));
        const int count = readIntUnchecked(inputFile);
        readIntsUnchecked(inputFile, static_cast<size_t>(count), numbers);
        long long sum = 0;
        for (size_t i = 0; i < numbers.size; ++i) sum += numbers[i] * static_cast<long long>(i);
        reject("Wrong answer: %zu numbers, weighted sum %lld%s.", numbers.size, sum,
               roomless(numbers));
    }
    case 8: {  // 0/1 values into a growing array of words from bit at on
        const int at = readIntUnchecked(inputFile), count = readIntUnchecked(inputFile);
        if (at > 0) bits.push(0);
        readBits(bits, static_cast<size_t>(at), static_cast<size_t>(count));
        // FNV-1a over the bits read, zeros in their place before them, a
        // word at a time: what lies outside them is the platform's memory.
        const size_t from = static_cast<size_t>(at), end = from + static_cast<size_t>(count);
        uint64_t digest = 14695981039346656037ULL;
        for (size_t i = 0; i < bits.size; ++i) {
            uint64_t word = 0;
            for (size_t b = 0; b < 64; ++b)
                if (64 * i + b >= from && 64 * i + b < end) word |= bits[i] & uint64_t{1} << b;
            digest = (digest ^ word) * 1099511628211ULL;
        }
        reject("Wrong answer: %zu words, digest %016llx%s.", bits.size,
               static_cast<unsigned long long>(digest), roomless(bits));
    }
    case 9:  // a task's text of a given length: reject() keeps 999 bytes of it
        reject("Wrong answer: %0*d", readIntUnchecked(inputFile), 7);
    }
    judgeError("test input: no such call");
}
