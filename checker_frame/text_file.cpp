#include "text_file.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// The contestant's output is read in large blocks into this fixed buffer and
// taken from it byte by byte: no lock per byte, no allocation, and the
// stream's own buffering is off so that nothing is copied twice. A NUL
// after the block's last byte stops a run of separators there, and 8 more
// bytes let the separator skip read whole words up to it.
constexpr size_t blockSize = 1 << 16;
unsigned char answerBuffer[blockSize + 9];
const unsigned char noBytes[9] = {0};  // the empty block before the first read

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
      lineNo(1), tokenNo(0), lineCursor(1), readPos(noBytes), readEnd(noBytes) {}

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
    const size_t got = fread(answerBuffer, 1, blockSize, answerFile);
    if (got == 0) {
        // A failing read must not pass for the end of a short output.
        if (ferror(answerFile)) judgeError("can't read the contestant's output");
        return false;
    }
    answerBuffer[got] = '\0';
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
