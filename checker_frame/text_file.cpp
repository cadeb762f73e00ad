#include "text_file.h"

#include "interface.h"
#include "platform.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// Every file is read in large blocks into fixed buffers of the frame's own
// and taken from them byte by byte: no lock or library call per byte, no
// allocation, and the streams' own buffering is off so that nothing is
// copied twice. A NUL after a block's last byte stops a scan there; the
// contestant's block has 8 more bytes so that separators can be skipped a
// word at a time up to it.
// The buffers hold 64 KiB; how much of them a read fills is the linked
// readBlockSize (block_size.cpp: all of it; the fuzz targets link a few
// dozen bytes, so that every fuzzed file crosses many block ends). After a
// block, a NUL and 64 readable bytes: the kernels read ahead.
constexpr size_t blockSize = 1 << 16;
constexpr size_t padding = 65;
unsigned char answerBuffer[blockSize + padding];
const unsigned char noBytes[padding] = {0};  // the empty block before the first read

// The next block of a stream, NUL after its last byte; 0 at its end. A
// failing read must not pass for the end of a short file.
size_t readBlock(FILE* stream, unsigned char* buffer, const char* what) {
    const size_t got = fread(buffer, 1, readBlockSize, stream);
    if (got == 0 && ferror(stream)) judgeError("can't read the %s", what);
    buffer[got] = '\0';
    return got;
}

// A trusted file and the block of it being read.
struct TrustedFile {
    FILE* stream;
    const char* name;  // as messages name it
    const unsigned char* pos;
    const unsigned char* end;
    long long before;  // bytes of the file before the current block
    unsigned char block[blockSize + padding];

    void open(FILE* s, const char* fileName) {
        stream = s;
        name = fileName;
        pos = end = block;
        before = 0;
        block[0] = '\0';
    }
    // Takes the next block once the current one is used up, and returns
    // its start; at the end of the file that is also its end. Out of line:
    // the reading loop around it stays lean.
    __attribute__((noinline)) const unsigned char* refill() {
        before += end - block;
        end = block + readBlock(stream, block, name);
        return block;
    }
    long long byteNo(const unsigned char* p) const { return before + (p - block) + 1; }
};
TrustedFile trustedFiles[2];  // the test input and the jury's answer

// The failures, out of line and cold: nothing of them weighs on the
// reading loop.
[[noreturn]] __attribute__((noinline, cold)) void endedTrustedFile(const TrustedFile& f) {
    judgeError("%s: integer expected, found the end of the file after %lld bytes", f.name,
               f.before);
}
[[noreturn]] __attribute__((noinline, cold)) void brokenTrustedFile(const char* format,
                                                                   const TrustedFile& f,
                                                                   long long at) {
    judgeError(format, f.name, at);
}

TrustedFile& trusted(FILE* stream) {
    if (stream == trustedFiles[1].stream) return trustedFiles[1];
    return trustedFiles[0];
}

// White space as "%d" skips it: the C locale's isspace.
struct WhiteSpaceTable {
    bool at[256] = {};
    constexpr WhiteSpaceTable() {
        at[0x20] = at[0x09] = at[0x0a] = at[0x0b] = at[0x0c] = at[0x0d] = true;
    }
};
constexpr WhiteSpaceTable whiteSpace;

// A directory opens for reading on Linux but reads as an error: it is a
// path that can't be opened as a file.
FILE* openForReading(const char* path) {
    FILE* f = fopen(path, "rb");
    struct stat st;
    if (f != nullptr && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    if (f != nullptr) setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

}  // namespace

TextFile::TextFile()
    : inputFile(nullptr), correctFile(nullptr), answerFile(nullptr),
      lineNo(1), tokenNo(0), lineCursor(1), readPos(noBytes), readEnd(noBytes) {}

TextFile::~TextFile() {
    if (inputFile != nullptr) fclose(inputFile);
    if (answerFile != nullptr) fclose(answerFile);
    if (correctFile != nullptr) fclose(correctFile);
}

int TextFile::init(const char* inputPath, const char* answerPath, const char* correctPath) {
    if (*inputPath == '\0' || (answerPath != nullptr && *answerPath == '\0') || *correctPath == '\0')
        return -1;
    inputFile = openForReading(inputPath);
    if (answerPath != nullptr) {
        answerFile = openForReading(answerPath);
    } else {
        answerFile = stdin;
        setvbuf(answerFile, nullptr, _IONBF, 0);
    }
    correctFile = openForReading(correctPath);
    trustedFiles[0].open(inputFile, "test input");
    trustedFiles[1].open(correctFile, "jury's answer");
    return inputFile != nullptr && answerFile != nullptr && correctFile != nullptr ? 0 : -1;
}

// The native form's texts: usage "no file names supplied", exit 1 for it and
// for a file that can't be opened, 3 for every other checker failure.
extern const NativeConventions nativeConventions = {"no file names supplied\n", 1,
                                                    judgeErrorStatus};

namespace {
// A rejection's whole text: the header, at most 1000 bytes of a checker's
// message, or 100 of the expected text and 1023 of the read one.
char verdictText[2048];
}  // namespace

void TextFile::error(const char* message) {
    snprintf(verdictText, sizeof verdictText, "%s[line:%d] %s\n", verdictHeader, lineNo, message);
    leaveRejected(verdictText, Rejection::wrong);
}

// A range text names a well-formed number outside its range: a wrong
// answer. "Int" and "EOF" name the output's form.
void TextFile::err(const char* expected, const char* read) {
    snprintf(verdictText, sizeof verdictText, "%s[line:%d,token:%d] expected: %s, read: %s\n",
             verdictHeader, lineNo, tokenNo, expected, read);
    const bool range = strncmp(expected, "Int[", 4) == 0;
    leaveRejected(verdictText, range ? Rejection::wrong : Rejection::malformed);
}

void TextFile::accept() { writeAcceptance("OK\n"); }

// The platform's memory (platform.cpp): on Linux, pages remapped as the
// array grows, never copied.
void* growArray(void* data, size_t bytes, size_t newBytes) {
    void* const grown = platform::growMemory(data, bytes, newBytes);
    if (grown == nullptr) judgeError("out of memory");
    return grown;
}

int TextFile::getToken(char* dest, int capacity) {
    int length;
    return getToken(dest, capacity, &length);
}

// Takes the next block of the contestant's output; false at its end.
bool TextFile::refill(const unsigned char*& pos, const unsigned char*& end) {
    const size_t got = readBlock(answerFile, answerBuffer, "contestant's output");
    if (got == 0) return false;
    pos = answerBuffer;
    end = answerBuffer + got;
    return true;
}

int TextFile::getToken(char* dest, int capacity, int* length) {
    // Locals in the loops: the compiler keeps them in registers.
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    long long line = lineCursor;
    for (;;) {
        pos = frame::skipSeparators(pos, line);
        if (pos != end) break;  // a token's first byte
        if (!refill(pos, end)) {
            readPos = readEnd = pos;
            lineCursor = line;
            dest[0] = '\0';
            *length = 0;
            return -1;
        }
    }
    lineNo = frame::shownCount(line);
    int n = 0;
    dest[n++] = static_cast<char>(*pos++);
    // At capacity-1 bytes the token is cut without reading another byte.
    while (n < capacity - 1 && (pos != end || refill(pos, end))) {
        const unsigned char c = *pos++;
        if (frame::isSeparator(c)) {  // consumed with the token
            line += c == '\n';
            break;
        }
        dest[n++] = static_cast<char>(c);
    }
    dest[n] = '\0';
    *length = n;
    tokenNo += tokenNo < INT_MAX;
    readPos = pos;
    readEnd = end;
    lineCursor = line;
    return 0;
}

// The general way of readInt: every token the fast path leaves, and every
// rejection, with its exact message.
int TextFile::readIntSlow(int lo, int hi) {
    char token[100];
    int length;
    if (getToken(token, sizeof token, &length) == -1) err("Int", token2str(-1, token));
    const unsigned char* const bytes = reinterpret_cast<unsigned char*>(token);
    const frame::IntScan scan = frame::scanInt(bytes);  // stops at the NUL after the token at the latest
    if (!scan.wellFormed || scan.stop != bytes + length) err("Int", token);
    if (scan.value < lo || scan.value > hi) {
        char range[100];
        snprintf(range, sizeof range, "Int[%d,%d]", lo, hi);
        err(range, token);
    }
    return static_cast<int>(scan.value);
}

int TextFile::readEof() {
    char token[100];
    if (getToken(token, sizeof token) == -1) return 0;
    err("EOF", token2str(0, token));
}

// A window of 64 bytes in view in the block at a time, as the kernels take
// it (kernels.h: lone 0 and 1 tokens before anything else): their values
// stored at once, their tokens counted, the line of the last one from the
// line feeds before it, and the separator after it consumed as readInt
// would. Whatever a window doesn't take, and every rejection, is readInt's,
// one value at a time.
void TextFile::readBits(uint64_t* words, size_t at, size_t count) {
    while (count > 0) {
        if (readEnd - readPos >= 64) {
            frame::BoolRun run{};  // nothing taken unless the kernel says so
            frame::kernels->boolRun(readPos, readEnd, count, words, at, &run);
            if (run.consumed > 0) {
                if (run.taken > 0) {
                    lineNo = frame::shownCount(lineCursor + run.feedsBefore);
                    tokenNo = static_cast<size_t>(INT_MAX - tokenNo) < run.taken
                                  ? INT_MAX : tokenNo + static_cast<int>(run.taken);
                    at += run.taken;
                    count -= run.taken;
                }
                lineCursor += run.feeds;
                readPos += run.consumed;
                continue;
            }
        }
        const uint64_t value = static_cast<uint64_t>(readInt(0, 1));
        words[at / 64] = (words[at / 64] & ~(uint64_t{1} << at % 64)) | value << at % 64;
        ++at;
        --count;
    }
}

char* TextFile::token2str(int status, char* token) {
    static char buf[1024];
    memset(buf, 0, sizeof buf);
    if (status == -1)
        strcpy(buf, "EOF");
    else if (status == 0)
        strncpy(buf, token, sizeof buf - 1);
    else
        strcpy(buf, "UNKNOWN");
    return buf;
}

namespace {

// What "%d" reads: white space, an optional sign, one or more digits, up to
// the first byte that is not a digit. Where that is not an integer of 32
// bits, the trusted file is broken. The general way, from p in f's block:
// byte by byte across blocks (the NUL after a block stops every scan at its
// end, where the next block is taken), with every failure.
__attribute__((noinline)) int readTrustedInt(TrustedFile& f, const unsigned char* p) {
    for (;;) {
        while (whiteSpace.at[*p]) ++p;
        if (p != f.end) break;
        if ((p = f.refill()) == f.end) endedTrustedFile(f);
    }
    const long long at = f.byteNo(p);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
        if (p == f.end) p = f.refill();
    }
    unsigned digit = *p - static_cast<unsigned>('0');
    if (digit > 9) brokenTrustedFile("%s: integer expected at byte %lld", f, at);
    const unsigned long long limit = 2147483647ULL + negative;
    unsigned long long magnitude = 0;
    for (;;) {
        while (digit <= 9) {
            magnitude = magnitude * 10 + digit;
            if (magnitude > limit)
                brokenTrustedFile("%s: integer at byte %lld outside the signed 32-bit range", f, at);
            digit = *++p - static_cast<unsigned>('0');
        }
        if (p != f.end || (p = f.refill()) == f.end) break;
        digit = *p - static_cast<unsigned>('0');
    }
    f.pos = p;
    return static_cast<int>(negative ? -static_cast<long long>(magnitude)
                                     : static_cast<long long>(magnitude));
}

}  // namespace

// The common case in place: a number of one to seven digits that ends
// inside the current block, taken eight bytes at once. Anything else goes
// the general way from the same byte.
int readIntUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    const unsigned char* p = f.pos;
    while (whiteSpace.at[*p]) ++p;
    const unsigned char* const start = p;
    const bool negative = *p == '-';
    p += (*p == '-') | (*p == '+');
    const frame::DigitRun run = frame::digitRun(p);  // within the block's 8 spare bytes
    if (run.count == 0 || run.count == 8 || p + run.count == f.end) return readTrustedInt(f, start);
    f.pos = p + run.count;
    const int value = static_cast<int>(run.value);
    return negative ? -value : value;
}

// A window of 64 bytes in view in the block at a time, as the kernels take
// it (kernels.h: numbers of at most eight digits before anything else):
// the numbers' places come from the window's masks, not from the number
// before, and they are decoded several at once. What a window doesn't
// take ends the bulk read.
size_t readSomeIntsUnchecked(FILE* stream, int* dest, size_t count) {
    TrustedFile& f = trusted(stream);
    if (f.end - f.pos < 64) return 0;
    frame::NumberRun run{};  // nothing taken unless the kernel says so
    frame::kernels->numberRun(f.pos, f.end, count, dest, &run);
    f.pos += run.consumed;
    return run.taken;
}

int readCharUnchecked(FILE* stream) {
    TrustedFile& f = trusted(stream);
    if (f.pos == f.end && (f.pos = f.refill()) == f.end) return -1;
    return *f.pos++;
}

void judgeError(const char* format, ...) {
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    leaveFailure(message);
}
