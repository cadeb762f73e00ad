// Words and lines of the contestant's output: compared or copied in place,
// block by block, in constant memory whatever their length; a token or a
// line longer than the caller's room is rejected by name, never cut.
#include <cstring>

#include "frame_internal.h"
#include "text_file.h"

namespace {

unsigned char folded(unsigned char c, Letters letters) {
    return letters == Letters::anyCase && c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32)
                                                                : c;
}

// What a message shows of a token or a line: its first 99 bytes.
struct Shown {
    int length;
    char text[100];
    void add(const unsigned char* p, size_t n) {
        const size_t room = static_cast<size_t>(99 - length);
        const size_t copied = n < room ? n : room;
        memcpy(text + length, p, copied);
        length += static_cast<int>(copied);
        text[length] = '\0';
    }
    bool full() const { return length == 99; }
};

struct WordCopy {
    char* dest;
    size_t room;  // bytes dest takes
    size_t length;
    Shown shown;
};

struct WordMatch {
    const unsigned char* const* words;
    const size_t* lengths;
    int count;
    Letters letters;
    uint64_t alive;  // bit i: the token so far is a prefix of word i
    size_t length;
    Shown shown;
};

bool matchPiece(void* context, const unsigned char* p, size_t n) {
    WordMatch& m = *static_cast<WordMatch*>(context);
    m.shown.add(p, n);
    for (size_t k = 0; k < n && m.alive != 0; ++k) {
        const unsigned char c = folded(p[k], m.letters);
        for (int i = 0; i < m.count; ++i)
            if (m.lengths[i] <= m.length + k || folded(m.words[i][m.length + k], m.letters) != c)
                m.alive &= ~(uint64_t{1} << i);
    }
    m.length += n;
    return m.alive != 0 || !m.shown.full();
}

}  // namespace

void frame::needRoom(size_t capacity, const char* call) {
    if (capacity == 0) judgeError("%s given a buffer of 0 bytes: no room for its NUL", call);
}

size_t TextFile::readWord(char* dest, size_t capacity) {
    frame::needRoom(capacity, "readWord");
    WordCopy w{dest, capacity - 1, 0, {0, ""}};
    const int status = streamToken(
        [](void* context, const unsigned char* p, size_t n) {
            WordCopy& c = *static_cast<WordCopy*>(context);
            c.shown.add(p, n);
            if (c.length + n <= c.room) memcpy(c.dest + c.length, p, n);
            c.length += n;
            return c.length <= c.room || !c.shown.full();
        },
        &w);
    if (status == -1) err("Word", "EOF");
    if (w.length > w.room) {
        char expected[100];
        snprintf(expected, sizeof expected, "Word of at most %zu bytes", w.room);
        err(expected, w.shown.text);
    }
    dest[w.length] = '\0';
    return w.length;
}

// One word is a choice of one.
void TextFile::expectWord(const char* word, Letters letters) {
    readChoice(&word, 1, letters);
}

int TextFile::readChoice(const char* const* words, int count, Letters letters) {
    size_t lengths[64];
    const int used = count < 64 ? count : 64;
    for (int i = 0; i < used; ++i) lengths[i] = strlen(words[i]);
    WordMatch m{reinterpret_cast<const unsigned char* const*>(words), lengths, used, letters,
                used == 64 ? ~uint64_t{0} : (uint64_t{1} << used) - 1, 0, {0, ""}};
    const int status = streamToken(matchPiece, &m);
    for (int i = 0; status == 0 && i < used; ++i)
        if ((m.alive >> i & 1) != 0 && lengths[i] == m.length) return i;
    // The expected text, the words joined by '|', made only for the rejection.
    char expected[100] = "";
    size_t at = 0;
    for (int i = 0; i < used; ++i) {
        at += static_cast<size_t>(snprintf(expected + at, sizeof expected - at, i ? "|%s" : "%s",
                                           words[i]));
        if (at >= sizeof expected) at = sizeof expected - 1;
    }
    if (status == -1) err(expected, "EOF");
    err(expected, m.shown.text, count == 1 ? Rejection::wrong : Rejection::malformed);
}

size_t TextFile::readLine(char* dest, size_t capacity) {
    frame::needRoom(capacity, "readLine");
    const unsigned char* pos = readPos;
    const unsigned char* end = readEnd;
    long long line = lineCursor;
    // After a token ended by CR, the LF after it ends the same line.
    if (pos != frame::noBytes && pos[-1] == '\r') {
        if (pos == end) refill(pos, end);
        if (pos != end && *pos == '\n') {
            ++pos;
            ++line;
        }
    }
    if (pos == end && !refill(pos, end)) {
        readPos = readEnd = pos;
        lineCursor = line;
        err("Line", "EOF");
    }
    lineNo = frame::shownCount(line);
    tokenNo += tokenNo < INT_MAX;
    const size_t room = capacity - 1;
    size_t length = 0;
    Shown shown{0, ""};
    bool ended = false;
    for (;;) {
        const unsigned char* feed =
            static_cast<const unsigned char*>(memchr(pos, '\n', static_cast<size_t>(end - pos)));
        const unsigned char* stop = feed != nullptr ? feed : end;
        const size_t n = static_cast<size_t>(stop - pos);
        shown.add(pos, n);
        if (length + n <= room + 1) memcpy(dest + length, pos, n);  // one more: a CR to drop
        length += n;
        pos = stop;
        if (feed != nullptr) {
            ++pos;
            ++line;
            ended = true;
            break;
        }
        if (length > room + 1 && shown.full()) break;
        if (!refill(pos, end)) break;
    }
    readPos = pos;
    readEnd = end;
    lineCursor = line;
    // A CR before the line feed (or the output's end) is not the line's.
    const bool cr = length > 0 && length <= room + 1 && dest[length - 1] == '\r';
    if (cr && (ended || pos == end)) --length;
    if (length > room) {
        char expected[100];
        snprintf(expected, sizeof expected, "Line of at most %zu bytes", room);
        err(expected, shown.text);
    }
    dest[length] = '\0';
    return length;
}
