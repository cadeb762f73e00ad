#include "text_file.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// The contestant's output is read in large blocks into this fixed buffer and
// taken from it byte by byte: no lock per byte, no allocation, and the
// stream's own buffering is off so that nothing is copied twice.
unsigned char answerBuffer[1 << 16];

// Only these four separate tokens; every other byte, NUL included, is part
// of a token. A table: one predictable branch per byte, however the
// separators are mixed.
struct SeparatorTable {
    bool at[256] = {};
    constexpr SeparatorTable() {
        at[' '] = at['\n'] = at['\t'] = at['\r'] = true;
    }
};
constexpr SeparatorTable separators;

inline bool isSeparator(unsigned char c) { return separators.at[c]; }

// A directory opens for reading on Linux but reads as an error: it is a
// path that can't be opened as a file.
FILE* openForReading(const char* path) {
    FILE* f = fopen(path, "r");
    struct stat st;
    if (f != nullptr && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    return f;
}

}  // namespace

TextFile::TextFile()
    : inputFile(nullptr), correctFile(nullptr), answerFile(nullptr),
      lineNo(1), tokenNo(0), lineCursor(1), readPos(nullptr), readEnd(nullptr) {}

TextFile::~TextFile() {
    if (inputFile != nullptr) fclose(inputFile);
    if (answerFile != nullptr) fclose(answerFile);
    if (correctFile != nullptr) fclose(correctFile);
}

int TextFile::init(const char* inputPath, const char* answerPath, const char* correctPath) {
    if (*inputPath == '\0' || *answerPath == '\0' || *correctPath == '\0') return -1;
    inputFile = openForReading(inputPath);
    answerFile = openForReading(answerPath);
    correctFile = openForReading(correctPath);
    if (answerFile != nullptr) setvbuf(answerFile, nullptr, _IONBF, 0);
    return inputFile != nullptr && answerFile != nullptr && correctFile != nullptr ? 0 : -1;
}

void TextFile::error(char* message) {
    printf("%s[line:%d] %s\n", verdictHeader, lineNo, message);
    exit(1);
}

void TextFile::err(const char* expected, char* read) {
    printf("%s[line:%d,token:%d] expected: %s, read: %s\n", verdictHeader, lineNo, tokenNo,
           expected, read);
    exit(1);
}

int TextFile::getToken(char* dest, int capacity) {
    int length;
    return getToken(dest, capacity, &length);
}

// Takes the next block of the contestant's output; false at its end.
bool TextFile::refill(const unsigned char*& pos, const unsigned char*& end) {
    const size_t got = fread(answerBuffer, 1, sizeof answerBuffer, answerFile);
    if (got == 0) {
        // A failing read must not pass for the end of a short output.
        if (ferror(answerFile)) judgeError("can't read the contestant's output");
        return false;
    }
    pos = answerBuffer;
    end = answerBuffer + got;
    return true;
}

int TextFile::getToken(char* dest, int capacity, int* length) {
    // Locals in the loops: the compiler keeps them in registers.
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    int line = lineCursor;
    unsigned char c;
    for (;;) {
        if (pos == end && !refill(pos, end)) {
            readPos = readEnd = pos;
            lineCursor = line;
            dest[0] = '\0';
            *length = 0;
            return -1;
        }
        c = *pos++;
        if (!isSeparator(c)) break;
        line += c == '\n';
    }
    lineNo = line;
    int n = 0;
    dest[n++] = static_cast<char>(c);
    // At capacity-1 bytes the token is cut without reading another byte.
    while (n < capacity - 1 && (pos != end || refill(pos, end))) {
        c = *pos++;
        if (isSeparator(c)) {  // consumed with the token
            line += c == '\n';
            break;
        }
        dest[n++] = static_cast<char>(c);
    }
    dest[n] = '\0';
    *length = n;
    ++tokenNo;
    readPos = pos;
    readEnd = end;
    lineCursor = line;
    return 0;
}

namespace {

// Strict integer syntax on a whole token: an optional '-', then at least one
// digit, no leading zero (0 only as the token "0"), magnitude at most
// 2147483647, or 2147483648 after '-'.
inline bool parseInt(const unsigned char* token, int length, long long* value) {
    const bool negative = length > 0 && token[0] == '-';
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    int i = negative ? 1 : 0;
    if (i == length) return false;
    long long magnitude = 0;
    for (; i < length; ++i) {
        const unsigned digit = token[i] - static_cast<unsigned>('0');
        if (digit > 9) return false;
        if (length > 1 && magnitude == 0 && digit == 0) return false;
        magnitude = magnitude * 10 + digit;
        if (magnitude > limit) return false;
    }
    *value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

int TextFile::readInt(int lo, int hi) {
    // Fast path: a token lying whole in the current block, ended by a
    // separator there, is parsed in place. Anything else, and every
    // rejection, takes the general path below, which reads the same bytes.
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    int line = lineCursor;
    while (pos != end && isSeparator(*pos)) {
        line += *pos == '\n';
        ++pos;
    }
    readPos = pos;  // skipping is the same on either path
    lineCursor = line;
    const unsigned char* stop = pos;
    while (stop != end && stop - pos < 12 && !isSeparator(*stop)) ++stop;
    long long value;
    if (stop != end && stop != pos && isSeparator(*stop) &&
        parseInt(pos, static_cast<int>(stop - pos), &value) && value >= lo && value <= hi) {
        lineNo = line;
        ++tokenNo;
        lineCursor = line + (*stop == '\n');
        readPos = stop + 1;
        return static_cast<int>(value);
    }

    char token[100];
    int length;
    if (getToken(token, sizeof token, &length) == -1) err("Int", token2str(-1, token));
    if (!parseInt(reinterpret_cast<unsigned char*>(token), length, &value)) err("Int", token);
    if (value < lo || value > hi) {
        char range[100];
        snprintf(range, sizeof range, "Int[%d,%d]", lo, hi);
        err(range, token);
    }
    return static_cast<int>(value);
}

int TextFile::readEof() {
    char token[100];
    if (getToken(token, sizeof token) == -1) return 0;
    err("EOF", token2str(0, token));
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

// An unreadable number reads as 0; the trusted files are expected to hold
// every number their format promises.
int readIntUnchecked(FILE* stream) {
    int value = 0;
    if (fscanf(stream, "%d", &value) != 1) value = 0;
    return value;
}

void judgeError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vfprintf(stderr, format, args);
    va_end(args);
    fputc('\n', stderr);
    exit(judgeErrorStatus);
}
