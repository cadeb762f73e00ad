#include "text_file.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// The contestant's output is read through a larger buffer than the
// default block size: fewer read calls on large outputs, and no allocation.
char answerBuffer[1 << 16];

// Only these four separate tokens; every other byte, NUL included, is part
// of a token.
inline bool isSeparator(int c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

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
      lineNo(1), tokenNo(0), lineCursor(1) {}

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
    if (answerFile != nullptr) setvbuf(answerFile, answerBuffer, _IOFBF, sizeof answerBuffer);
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

int TextFile::getToken(char* dest, int capacity, int* length) {
    dest[0] = '\0';
    *length = 0;
    int c;
    do {
        c = getc_unlocked(answerFile);
        if (c == '\n') ++lineCursor;
    } while (isSeparator(c));
    if (c == EOF) {
        // A failing read must not pass for the end of a short output.
        if (ferror(answerFile)) judgeError("can't read the contestant's output");
        return -1;
    }
    lineNo = lineCursor;
    int n = 0;
    dest[n++] = static_cast<char>(c);
    while (n < capacity - 1) {
        c = getc_unlocked(answerFile);
        if (isSeparator(c)) {
            if (c == '\n') ++lineCursor;
            break;
        }
        if (c == EOF) {
            if (ferror(answerFile)) judgeError("can't read the contestant's output");
            break;
        }
        dest[n++] = static_cast<char>(c);
    }
    dest[n] = '\0';
    *length = n;
    ++tokenNo;
    return 0;
}

int TextFile::readInt(int lo, int hi) {
    char token[100];
    int length;
    if (getToken(token, sizeof token, &length) == -1) err("Int", token2str(-1, token));

    // Strict syntax: an optional '-', then digits with no leading zero.
    const bool negative = token[0] == '-';
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    int i = negative ? 1 : 0;
    if (i == length) err("Int", token);
    long long magnitude = 0;
    for (; i < length; ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') err("Int", token);
        if (c == '0' && magnitude == 0 && length > 1) err("Int", token);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) err("Int", token);
    }
    const long long value = negative ? -magnitude : magnitude;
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
