// The token reader: the contestant's output, read strictly, one token or
// a window of 64 bytes at a time.
#include "text_file.h"

#include <cstdio>

#include "frame_internal.h"

namespace {
// The block of the contestant's output being read, after one byte that
// holds the last of the block before it: a line read after a token sees
// the separator that ended the token, wherever the block ended.
unsigned char answerStore[1 + frame::blockSize + frame::padding];
unsigned char* const answerBuffer = answerStore + 1;
}  // namespace

int TextFile::getToken(char* dest, int capacity) {
    int length;
    return cutToken(dest, capacity, &length);
}

// Takes the next block of the contestant's output; false at its end.
bool TextFile::refill(const unsigned char*& pos, const unsigned char*& end) {
    if (end != frame::noBytes) answerStore[0] = end[-1];
    const size_t got = frame::readBlock(answerFile, answerBuffer, "contestant's output");
    if (got == 0) return false;
    pos = answerBuffer;
    end = answerBuffer + got;
    return true;
}

// Skips separators across blocks up to a token's first byte: false at the
// end of the output, where everything is consumed.
__attribute__((always_inline)) inline bool TextFile::skipToToken(const unsigned char*& pos, const unsigned char*& end, long long& line) {
    for (;;) {
        pos = frame::skipSeparators(pos, line);
        if (pos != end) return true;
        if (!refill(pos, end)) {
            readPos = readEnd = pos;
            lineCursor = line;
            return false;
        }
    }
}

bool TextFile::outputBytes(Bytes& bytes) {
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    if (!refill(pos, end)) return false;
    readPos = readEnd = end;  // handed over whole
    bytes = {pos, end};
    return true;
}

AlikeRun alikeBytes(const unsigned char* a, const unsigned char* b, size_t room, bool afterGap,
                    bool integers) {
    frame::SameRun run;
    frame::kernels->sameRun(a, b, room, afterGap, integers, &run);
    return {run.consumed, run.tokens, run.feeds, run.plain};
}

bool TextFile::seekEof() {
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    long long line = lineCursor;
    if (!skipToToken(pos, end, line)) return true;
    readPos = pos;
    readEnd = end;
    lineCursor = line;
    return false;
}

// The next token, cut at capacity - 1 bytes: the rest of it is left.
int TextFile::cutToken(char* dest, int capacity, int* length) {
    // Locals in the loops: the compiler keeps them in registers.
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    long long line = lineCursor;
    if (!skipToToken(pos, end, line)) {
        dest[0] = '\0';
        *length = 0;
        return -1;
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
    tokenNo += tokenNo < INT_MAX;
    readPos = pos;
    readEnd = end;
    lineCursor = line;
    *length = n;
    return 0;
}

// A token cut at the buffer's end is taken whole all the same: the rest
// consumed, its whole length counted.
int TextFile::getToken(char* dest, int capacity, int* length) {
    if (cutToken(dest, capacity, length) == -1) return -1;
    const int n = *length;
    if (n == capacity - 1 && (readPos != readEnd || refill(readPos, readEnd))) {
        struct Count {
            long long bytes;
        } rest{0};
        if (!frame::isSeparator(*readPos)) {
            --tokenNo;  // the same token, counted once
            streamToken(
                [](void* c, const unsigned char*, size_t bytes) {
                    static_cast<Count*>(c)->bytes += static_cast<long long>(bytes);
                    return true;
                },
                &rest);  // from where the token goes on: its line, shown again
        } else {
            lineCursor += *readPos == '\n';
            ++readPos;
        }
        *length = frame::shownCount(n + rest.bytes);
    }
    return 0;
}

int TextFile::streamToken(bool (*piece)(void*, const unsigned char*, size_t), void* context) {
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    long long line = lineCursor;
    if (!skipToToken(pos, end, line)) return -1;
    lineNo = frame::shownCount(line);
    tokenNo += tokenNo < INT_MAX;
    for (;;) {
        const unsigned char* q = pos;
        while (q != end && !frame::isSeparator(*q)) ++q;
        if (!piece(context, pos, static_cast<size_t>(q - pos))) {
            pos = q;
            break;
        }
        if (q != end) {  // the separator, consumed with the token
            line += *q == '\n';
            pos = q + 1;
            break;
        }
        pos = q;
        if (!refill(pos, end)) break;  // the output's end ends the token
    }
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
        err(range, token, Rejection::wrong);
    }
    return static_cast<int>(scan.value);
}

// The general way of readLong, as readInt's.
long long TextFile::readLongSlow(long long lo, long long hi) {
    char token[100];
    int length;
    if (getToken(token, sizeof token, &length) == -1) err("Long", token2str(-1, token));
    long long value;
    if (!frame::scanLong(reinterpret_cast<unsigned char*>(token), length, &value))
        err("Long", token);
    if (value < lo || value > hi) {
        char range[100];
        snprintf(range, sizeof range, "Long[%lld,%lld]", lo, hi);
        err(range, token, Rejection::wrong);
    }
    return value;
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

void TextFile::readBits(GrowArray<uint64_t>& words, size_t at, size_t count) {
    const size_t last = at + count;
    while (at < last) {
        while (at >= 64 * words.capacity) words.grow();  // at may lie past the room
        const size_t upTo = last < 64 * words.capacity ? last : 64 * words.capacity;
        readBits(words.data, at, upTo - at);
        at = upTo;
        words.size = (at + 63) / 64;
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
