// The readers' inner loops that a vector unit speeds up, each as a kernel:
// vector versions (kernels_avx2.cpp, kernels_avx512.cpp) beside their
// scalar twin (kernels_scalar.cpp), with the same results byte for byte. Which set the
// readers use is chosen once, at start, by what the processor offers
// (kernel_choice.cpp; a build without vector paths links
// kernel_choice_scalar.cpp instead).
#pragma once

#include <cstddef>
#include <cstdint>

namespace frame {

struct PlainDigits;  // grammar.h

// What a window of 64 bytes of the contestant's output gave readBools: the
// lone 0 and 1 tokens before the first byte that is neither a separator nor
// such a token, at most the number wanted (a token that reaches the
// window's last byte is left for the next window). A window of separators
// alone is consumed whole.
struct BoolWindow {
    uint64_t values;   // the tokens' values, the first in bit 0
    int taken;         // tokens taken
    int consumed;      // bytes of the window consumed: after the last token, its separator too
    int feedsBefore;   // line feeds before the last token taken
    int feeds;         // line feeds in the bytes consumed
};
// What readBits took from windows one after another, while each took
// something and 64 bytes were left, up to the number wanted.
struct BoolRun {
    size_t taken;            // tokens taken, their values stored
    size_t consumed;         // bytes consumed
    long long feeds;         // line feeds in them
    long long feedsBefore;   // line feeds before the last token taken
};

// What a window of 64 bytes of a trusted file gave readSomeIntsUnchecked:
// the numbers of at most eight digits before the first byte that is
// neither white space ("%d"'s) nor a digit, each followed by white space,
// at most the number wanted, up to the first number of nine digits or more.
struct NumberWindow {
    int taken;         // numbers taken, into the ints given
    int consumed;      // bytes of the window consumed: all 64 if nothing else is in it
    int after;         // bytes up to the last number taken, its last digit included
};
// What readSomeIntsUnchecked took from windows one after another, while
// each took something and 64 bytes were left, up to the number wanted.
struct NumberRun {
    size_t taken;      // numbers taken
    size_t consumed;   // bytes consumed: up to the last number's last digit
};

// What readInts took from windows of the contestant's output one after
// another, up to the number wanted: the strict integers of one to eight
// digits (no sign, no leading zero but in "0") within the range asked,
// each followed by a separator, before anything else; the separator after
// the last one consumed with it.
struct IntRun {
    size_t taken;     // numbers taken, and before each, the line feeds since p
    size_t consumed;  // bytes consumed
    long long feeds;  // line feeds in them
};

// The most numbers one intRun call takes: the size of its buffers, and of
// its caller's.
constexpr int intRunRoom = 256;

// What two blocks' bytes alike from a and b on gave the comparator: up to
// the start of the last gap among them (a byte of the package format's
// white space, space and \t \n \v \f \r, after a token's byte), the bytes
// before it, the tokens that begin among them and their line feeds. Where
// no gap begins there, nothing: consumed 0. plain: the bytes from a on
// alike and none of them white space (a token's alike part). With
// integers, a byte that makes its token no integer in canonical form
// (-?(0|[1-9][0-9]*)) ends the bytes alike as a difference does.
struct SameRun {
    size_t consumed;
    long long tokens;
    long long feeds;
    size_t plain;
};

struct Kernels {
    const char* name;
    // The first byte at or after p that is no separator, the line feeds
    // before it added to *line. A NUL (as after a block's end) stops it;
    // reads up to 63 bytes past where it stops.
    const unsigned char* (*skipSeparators)(const unsigned char* p, long long* line);
    // The windows from p on, before end; the values into words from bit at
    // (bit i of a word at bit i % 64 of word i / 64).
    void (*boolRun)(const unsigned char* p, const unsigned char* end, size_t wanted,
                    uint64_t* words, size_t at, BoolRun* run);
    // The windows from p on, before end, which is followed by at least 8
    // readable bytes; numbers has room for the number wanted.
    void (*numberRun)(const unsigned char* p, const unsigned char* end, size_t wanted,
                      int* numbers, NumberRun* run);
    // The windows from p on, before end (followed by at least 8 readable
    // bytes), up to wanted (at most intRunRoom) numbers in [lo, hi]; for each, its
    // value and the line feeds before it since p.
    void (*intRun)(const unsigned char* p, const unsigned char* end, size_t wanted, int lo, int hi,
                   int* numbers, uint32_t* feedsBefore, IntRun* run);
    // readLong's numbers as intRun takes readInt's: an optional '-' and one
    // to nineteen digits (no leading zero, no "-0"), in [lo, hi]; end is
    // followed by at least 24 readable bytes.
    void (*longTokenRun)(const unsigned char* p, const unsigned char* end, size_t wanted,
                         long long lo, long long hi, long long* numbers, uint32_t* feedsBefore,
                         IntRun* run);
    // A trusted file's numbers as numberRun takes them, as "%lld" reads
    // them: an optional sign and one to nineteen digits, each followed by
    // white space, up to wanted (at most intRunRoom); end is followed by at
    // least 24 readable bytes.
    void (*longNumberRun)(const unsigned char* p, const unsigned char* end, size_t wanted,
                          long long* numbers, NumberRun* run);
    // The sum and the least of values[i] for the i below count whose bit
    // (bit i % 64 of word i / 64) is set; the least INT_MAX when none is.
    // Reads the words that hold bits 0 to count - 1, and of values only
    // what lies below count.
    void (*selectedSum)(const int* values, const uint64_t* bits, size_t count, long long* sum,
                        int* least);
    // The bytes alike at a and at b, within room of both (read no further),
    // as SameRun says; afterGap: the byte before a is white space (or a is
    // a file's first).
    void (*sameRun)(const unsigned char* a, const unsigned char* b, size_t room, bool afterGap,
                    bool integers, SameRun* run);
    // A plain real's digits at p: grammar.h's plainDigits where it ends
    // within the 16 bytes at p, else its longPlainDigits (up to nineteen
    // digits; reads 49 bytes at p). Of text, only the first whole +
    // decimals bytes are its result; where stop is null, only stop.
    void (*plainDigits)(const unsigned char* p, PlainDigits* out);
};

extern const Kernels scalarKernels;
extern const Kernels avx2Kernels;
extern const Kernels avx512Kernels;
// The set the readers use, chosen when the program starts.
extern const Kernels* kernels;
// Whether this processor runs the AVX2 kernels, and the AVX-512 ones (a
// build with them only).
bool vectorKernelsRun();
bool avx512KernelsRun();

}  // namespace frame
