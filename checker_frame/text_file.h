// The checker frame's API: what a checker's InputChecker::check() calls.
// A checker program is the frame plus one definition of check(); main
// (main.cpp) opens the three files and calls it. Each call's contract is
// stated here; how the calls do it is behind them (reader_inline.h for
// the inline fast paths, and one source file per concern: text_file.cpp,
// token_reader.cpp, trusted_reader.cpp, verdicts.cpp, memory.cpp).
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <type_traits>

#include "interface.h"
#include "platform.h"

template <class T>
struct GrowArray;

// The jury's real as its file writes it: the decimal value exactly (its
// significant digits, without leading or trailing zeros, and the power of
// ten of the last one) and the nearest double.
struct Real {
    static constexpr int most = 800;  // significant digits kept
    double value;
    bool negative;
    int count;           // significant digits; 0 for zero
    int exponent;        // the value is digits * 10^exponent
    char digits[most];   // '0'..'9', the first nonzero
};

// The stricter forms of a real a task may ask for, in one value: the
// digits after the point (none when there is no point) between
// minDecimals and maxDecimals, and an exponent allowed or not.
struct RealFormat {
    int minDecimals = 0;
    int maxDecimals = INT_MAX;
    bool exponent = true;
};

// How a word is compared: byte for byte, or with ASCII letters in any case
// (only A-Z and a-z fold; no locale).
enum class Letters { exact, anyCase };

// A file's bytes as they come, for a check that splits them its own way (a
// comparator with white space of its own): the unread bytes of a block,
// [pos, end), with a NUL at end and 64 readable bytes after it.
struct Bytes {
    const unsigned char* pos;
    const unsigned char* end;
};

class TextFile {
public:
    FILE* inputFile;    // the test input (trusted): readIntUnchecked only
    FILE* correctFile;  // the jury's answer (trusted): readIntUnchecked, readCharUnchecked
    FILE* answerFile;   // the contestant's output: the token reader only
    int lineNo;         // line of the most recently delivered token
    int tokenNo;        // tokens delivered from answerFile so far
    // What the command line gives after the files, for a program that
    // takes flags there (checkerTakesFlags); none for every other.
    char* const* flags;
    int flagCount;

    TextFile();
    ~TextFile();

    // Opens the three files; -1 when a path is empty or a file can't be
    // opened (the null handles tell which). A null answerPath takes the
    // contestant's output from standard input.
    int init(const char* inputPath, const char* answerPath, const char* correctPath);

    // Rejections of the contestant's output: the one line of the native
    // form (on standard output, exit status 1), handed to the program's
    // interface, which ends the process. L in the line is lineNo: the line
    // of the last token read (once readEof or accept has run, the output's
    // last token). reject formats the checker's own text ("Wrong answer:
    // ...") like printf, the format checked by the compiler; it must be a
    // literal, never anything read: a token goes in as an argument ("%s").
    // error takes a finished text; err the reader's expected and read
    // texts.
    [[noreturn]] void reject(const char* format, ...) __attribute__((format(PLATFORM_PRINTF, 2, 3)));
    [[noreturn]] void error(const char* message);
    // The kind of a rejection is said, never guessed from its text: a
    // well-formed value outside its range or tolerance is a wrong answer
    // (Rejection::wrong), a malformed token, the end of the output or
    // output left over the output's form (Rejection::malformed), which
    // testlib, ejudge and CMS tell apart. err without a kind is the form's.
    [[noreturn]] void err(const char* expected, const char* read);
    [[noreturn]] void err(const char* expected, const char* read, Rejection kind);
    // A rejection of the output's form in the task's own words (testlib's
    // quitf(_pe, ...)): as reject, but of the kind Rejection::malformed.
    [[noreturn]] void rejectFormat(const char* format, ...) __attribute__((format(PLATFORM_PRINTF, 2, 3)));
    // The acceptance: first confirms, as readEof does, that nothing but
    // separators is left (a check that called readEof sees no change), then
    // writes the verdict and ends the process. A check() that returns
    // instead, without a verdict, is a checker failure: never an exit 0.
    [[noreturn]] void accept();
    // Reads from the contestant's output before the trusted files are
    // done with, without letting a rejection there come before their
    // failures: read() runs with its first rejection held rather than
    // written (its text kept, the read stopped where it was made). True
    // when read() ran to its end; on false, the check reads what is left of
    // the trusted files, as it would have before read(), then calls
    // rejectHeld(), and makes no other rejection in between. A failure of
    // the checker in read() ends the check as ever.
    template <class Read>
    bool holdRejection(Read read) {
        return holding([](void* r) { (*static_cast<Read*>(r))(); }, &read);
    }
    [[noreturn]] void rejectHeld();

    // The token reader. Tokens are runs of bytes between separators (space,
    // tab, CR, LF only). getToken: the next token into dest, cut at
    // capacity - 1 bytes (capacity at least 2), NUL-terminated; 0, or -1
    // at the end of the output; the rest of a cut token is the next one.
    // The overload with length takes the token whole: its first capacity -
    // 1 bytes into dest, the rest consumed, and its whole length (NUL bytes
    // included, INT_MAX at most) into *length.
    int getToken(char* dest, int capacity);
    int getToken(char* dest, int capacity, int* length);
    // The next token as a strict integer (an optional '-', no '+', no
    // leading zero but "0", 32 bits) within [lo, hi]; anything else is
    // rejected here (expected: Int, or Int[lo,hi]). Inline: the common
    // case costs no call.
    int readInt(int lo, int hi);
    // count values of 0 or 1, read (and rejected) exactly as count calls
    // of readInt(0, 1) would read them, but in bulk: value i into bit at + i
    // of words (bit j of a word at bit j % 64 of word j / 64).
    void readBits(uint64_t* words, size_t at, size_t count);
    // The same into bits at .. at + count - 1 of a growing array of words,
    // which grows with the values read (never with count); its size is then
    // the words in use.
    void readBits(GrowArray<uint64_t>& words, size_t at, size_t count);
    // count integers in [lo, hi], read (and rejected) exactly as count
    // calls of readInt(lo, hi) would, but in bulk; each handed to take(int)
    // in order as soon as it is read, with lineNo and tokenNo those of its
    // token, so that a rejection by take() names the right one.
    template <class Take>
    void readInts(int lo, int hi, size_t count, Take take);
    // The next token as a strict integer of 64 bits (readInt's grammar:
    // every value from -2^63 to 2^63 - 1) within [lo, hi]; expected: Long,
    // or Long[lo,hi].
    long long readLong(long long lo, long long hi);
    // count of them, each handed to take(long long) as readInts does.
    template <class Take>
    void readLongs(long long lo, long long hi, size_t count, Take take);
    // The next token as a real: an optional '-', digits without a leading
    // zero but a lone 0 before the point, an optional fraction (a point and
    // at least one digit), an optional exponent (e or E, an optional sign,
    // digits). No '+' before it, no "1." or ".5", no nan, inf or hex:
    // expected Real. Within [lo, hi], decided on the decimal value written
    // (expected: Real[lo,hi], the bounds as the shortest decimals that read
    // back as them); format's forms checked too. Returns the nearest double.
    double readReal(double lo, double hi, RealFormat format = RealFormat());
    // The next token as a real in readReal's grammar, held to the jury's:
    // accepted when |c - j| <= absolute or |c - j| <= relative * |j|, a
    // bound of 0 or less not used (none used: c must equal j), decided
    // exactly on the decimal values (a bound is the shortest decimal that
    // reads back as the double given: 1e-6 is 10^-6), whatever the token's
    // length. A rejection names both values, both errors and the bounds.
    // Returns the contestant's value, the nearest double.
    double readRealNear(const Real& jury, double absolute, double relative,
                        RealFormat format = RealFormat());
    // The next token whole into dest (NUL-terminated; NUL bytes within it
    // kept), its length returned. At the end of the output, expected Word;
    // longer than capacity - 1 bytes, rejected by name (expected: Word of at
    // most N bytes), never cut.
    size_t readWord(char* dest, size_t capacity);
    // The next token must be word (compared as letters says), compared in
    // place in constant memory whatever the token's length; expected: word.
    void expectWord(const char* word, Letters letters = Letters::exact);
    // The next token must be one of words (count of them); which, from 0.
    // Anything else: expected the words joined by '|' (YES|NO).
    int readChoice(const char* const* words, int count, Letters letters = Letters::exact);
    // The contestant's output's next block, whole, into bytes; false at its
    // end. A check that reads the output so reads it only so (it may still
    // accept(), once it has read to the end).
    bool outputBytes(Bytes& bytes);
    // The rest of the current line into dest (NUL-terminated), its length
    // returned: the bytes up to the next line feed, a CR before it dropped.
    // Where the reader stands after a token: past the one separator that
    // ended it, so after a line's last token (ended by its line feed, or
    // by CR LF) the next line is read, and after a token ended by a space
    // what follows that space. At the end of the output, expected Line;
    // longer than capacity - 1 bytes, expected Line of at most N bytes.
    // A line counts as one token in the messages.
    size_t readLine(char* dest, size_t capacity);
    // Nothing but separators may follow: 0, or another token is rejected
    // (expected: EOF). Call it after the last read, on every accepting road.
    int readEof();
    // Whether only separators are left (true at the end of the output).
    // Consumes those separators and nothing else, so that a check can word
    // an output that ends too soon its own way ("Wrong answer: 3 numbers
    // expected, 2 read.") before the reader's "expected: Int, read: EOF".
    bool seekEof();
    // The read text of a rejection: "EOF" for status -1, else the token.
    char* token2str(int status, char* token);

private:
    long long lineCursor;  // 1 + line feeds consumed from answerFile so far
    const unsigned char* readPos;  // the unread part of the current block,
    const unsigned char* readEnd;  // with a NUL at readEnd
    bool refill(const unsigned char*& pos, const unsigned char*& end);
    // The next token whole, its bytes handed to piece() block by block as
    // they are read; piece returns false to stop reading (a rejection
    // follows). -1 at the end of the output. lineNo and tokenNo name it.
    void tookInPlace(const unsigned char* stop, long long line, unsigned char after);
    int cutToken(char* dest, int capacity, int* length);
    int streamToken(bool (*piece)(void*, const unsigned char*, size_t), void* context);
    long long readLongSlow(long long lo, long long hi);
    double readRealToken(const Real* jury, double absolute, double relative, double lo, double hi,
                         const RealFormat& format);
    bool realInPlace(const Real* jury, double absolute, double relative, double lo, double hi,
                     const RealFormat& format, double* taken);
    bool skipToToken(const unsigned char*& pos, const unsigned char*& end, long long& line);
    int readIntSlow(int lo, int hi);
    // readInts' and readLongs' road (reader_inline.h).
    template <class Number, class Run, class One, class Take>
    void readInBulk(size_t count, Run run, One one, Take take);
    bool holding(void (*read)(void*), void* context);
};

class InputChecker : public TextFile {
public:
    int check();
};

// Trusted streams (test input, jury's answer), each read in blocks of its
// own: one integer exactly as the "%d" conversion reads it, or one byte as
// "%c" does (-1 at the end of the file). A file that holds no integer of 32
// bits where one is read is broken: a checker failure naming the file.
int readIntUnchecked(FILE* stream);
int readCharUnchecked(FILE* stream);
// One integer as readIntUnchecked reads it, which the file's format puts
// in [lo, hi]: outside it, the file is broken, a checker failure naming
// the file, what the number is, its value and the range ("test input:
// n = 0, outside 1..100000").
int readIntUnchecked(FILE* stream, int lo, int hi, const char* what);
// The same of 64 bits, as "%lld" reads them.
long long readLongUnchecked(FILE* stream);
long long readLongUnchecked(FILE* stream, long long lo, long long hi, const char* what);
// One real as "%lf" reads it, finite and in decimal (an optional sign,
// digits with an optional point, "1." and ".5" too, an optional exponent),
// its decimal digits kept: at most Real::most significant ones, none below
// 10^-1100, its value below 2^1024. Anything else is a checker failure.
Real readRealUnchecked(FILE* stream);
Real readRealUnchecked(FILE* stream, double lo, double hi, const char* what);
// One word as "%s" reads it (white space skipped, then up to the next),
// into dest whole, NUL-terminated; its length. None, or one longer than
// capacity - 1 bytes: a checker failure.
size_t readWordUnchecked(FILE* stream, char* dest, size_t capacity);
// The rest of the current line, as fgets reads it but for the line feed
// (and a CR before it), which are consumed and not kept: after a number
// that ends a line, that line's empty rest. At the end of the file, or
// longer than capacity - 1 bytes: a checker failure.
size_t readLineUnchecked(FILE* stream, char* dest, size_t capacity);
// A comparator's road over what two files hold alike: from a and b on,
// within room of both, the bytes alike up to the start of the last gap
// among them (a byte of the package format's white space after a token's
// byte; afterGap: the byte before a is white space, or a is a file's
// first), how many bytes that is, and the tokens that begin and the line
// feeds among them. No such gap: nothing (0 bytes). plain: the bytes from
// a and b on alike and none of them white space. With integers, a byte
// that makes its token no integer in canonical form (-?(0|[1-9][0-9]*))
// ends the bytes alike as a difference does. By the vector unit where the
// processor has one.
struct AlikeRun {
    size_t bytes;
    long long tokens;
    long long lineFeeds;
    size_t plain;
};
AlikeRun alikeBytes(const unsigned char* a, const unsigned char* b, size_t room, bool afterGap,
                    bool integers = false);
// A trusted file's next block, whole, into bytes; false at its end. A
// check that reads the file so reads it only so.
bool trustedBytes(FILE* stream, Bytes& bytes);
// Up to count integers into dest, as readIntUnchecked reads them, as far as
// they are plainly well formed (never failing: the rest is
// readIntUnchecked's); returns how many.
size_t readSomeIntsUnchecked(FILE* stream, int* dest, size_t count);
// count groups of Group integers, as calls of readIntUnchecked read them,
// each group handed to take(const int*) in order before any later number
// can fail the check: the bulk way for a run of trusted numbers that take()
// tests one group at a time (a gate's four numbers, say).
template <size_t Group, class Take>
void readIntGroupsUnchecked(FILE* stream, size_t groups, Take take);
// count integers, each handed to take(int): groups of one.
template <class Take>
void readIntsUnchecked(FILE* stream, size_t count, Take take);
// A counted list of count integers appended to a growing array, read in
// bulk straight into its room, which grows with the numbers read and never
// with count: a count that the file declares but its data doesn't back
// costs no memory (but for the array's first 2 MiB, which count may ask
// for: see expect). Each number is handed to check(int), in order, before
// any later number is read, so that check() can fail the file at the first
// number that breaks its format; array.size counts the number after that.
// A check(const int* numbers, size_t count) is handed each group read at
// once instead, in order, before any later number is read: a check of
// millions can then be a pass the compiler vectorizes, and go number by
// number only in a group that breaks the format.
template <class Check>
void readIntsUnchecked(FILE* stream, size_t count, GrowArray<int>& array, Check check);
void readIntsUnchecked(FILE* stream, size_t count, GrowArray<int>& array);
// The same of 64 bits: up to count numbers (and at most 256) into dest as
// readLongUnchecked reads them, as far as they are plainly well formed (the
// rest is readLongUnchecked's); and count of them, each handed to
// take(long long) before any later number can fail the check.
size_t readSomeLongsUnchecked(FILE* stream, long long* dest, size_t count);
template <class Take>
void readLongsUnchecked(FILE* stream, size_t count, Take take);

// The sum of the values whose bits are set (value i where bit i % 64 of
// word i / 64 is, for i below count), and the least of them into *least
// (INT_MAX when none is): one pass by the vector unit whatever the bits'
// density, where a walk from set bit to set bit branches on each. The
// seats of the parties chosen, say.
long long selectedSum(const int* values, const uint64_t* bits, size_t count, int* least);

// Malformed trusted data (test input or jury's answer), a read error or a
// verdict that can't be written: not a verdict. The message, one line, goes
// to standard error, and the process ends with the interface's failure
// status (natively judgeErrorStatus, which no verdict uses).
[[noreturn]] void judgeError(const char* format, ...) __attribute__((format(PLATFORM_PRINTF, 1, 2)));
constexpr int judgeErrorStatus = 3;
// A one-line check of trusted data (testlib's ensuref): where condition is
// false, a checker failure with the message.
void ensure(bool condition, const char* format, ...) __attribute__((format(PLATFORM_PRINTF, 2, 3)));

// A growable array of plain values for a checker's data. It grows with
// what has been read, so memory follows the data and never a count that a
// file declares; on Linux growing remaps pages instead of copying them,
// and large arrays are backed by huge pages where the kernel offers them,
// which spares most page faults. An allocation that fails is a checker
// failure.
void* growArray(void* data, size_t bytes, size_t newBytes);
template <class T>
struct GrowArray {
    static_assert(std::is_trivially_destructible_v<T>, "moved as bytes, never destroyed");
    T* data = nullptr;
    size_t size = 0;
    size_t capacity = 0;
    size_t expected = 0;

    // A hint, never a bound: count elements are likely (a trusted file
    // declares them). When they would fill 2 MiB or more, the array starts
    // at that size, in huge pages from its first element on, instead of
    // growing out of small pages, whose first 2 MiB would cost hundreds of
    // page faults. Memory still follows what is pushed, give or take 2 MiB.
    void expect(size_t count) { expected = count; }

    void grow() {
        const size_t first = expected >= platform::largeBytes / sizeof(T) ? platform::largeBytes
                                                                          : size_t{1} << 16;
        const size_t more = capacity == 0 ? first / sizeof(T) : 2 * capacity;
        data = static_cast<T*>(growArray(data, capacity * sizeof(T), more * sizeof(T)));
        capacity = more;
    }
    void push(const T& x) {
        if (size == capacity) grow();
        new (&data[size++]) T(x);
    }
    T& operator[](size_t i) { return data[i]; }
};

// The inline fast paths and templates declared above.
#include "reader_inline.h"
