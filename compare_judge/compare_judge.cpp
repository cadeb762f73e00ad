// The standard comparator: the contestant's output against the jury's
// answer token by token, as the problem package format's default output
// comparison defines it, with its flags (case_sensitive,
// space_change_sensitive, float_absolute_tolerance E,
// float_relative_tolerance E, float_tolerance E), and reals decided on the
// digits written. A preset's build fixes its flags and its kind of token
// (integers, words, lines, reals, yesno), for the judging systems that
// pass none. Both files are read a block at a time and compared in
// place: no token is ever held whole, whatever its length.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "decimal.h"
#include "grammar.h"
#include "kernels.h"
#include "text_file.h"

namespace {

using frame::DecimalDigits;

// The format's white space, not the frame's four separators.
constexpr const frame::ByteClass& gapByte = frame::whiteSpace;

// What the program compares, from its settings.
enum class TokenKind { any, integers, lines, reals, yesno };

struct Flags {
    TokenKind kind = TokenKind::any;
    bool preset = false;  // a preset's build: a leading byte order mark of the output is dropped
    bool caseSensitive = false;
    bool spaceSensitive = false;
    const char* absoluteText = nullptr;  // a tolerance as the flags write it; null: not set
    const char* relativeText = nullptr;
    const char* absoluteFlag = nullptr;  // the flag that set it
    const char* relativeFlag = nullptr;
    char absoluteDigits[frame::boundDigits];
    char relativeDigits[frame::boundDigits];
    DecimalDigits absolute{absoluteDigits, frame::boundDigits, 0, false, false, 0, 0};
    DecimalDigits relative{relativeDigits, frame::boundDigits, 0, false, false, 0, 0};
    double absoluteValue = 0;  // their nearest doubles, for the fast test
    double relativeValue = 0;
    bool tolerance() const { return absoluteText != nullptr || relativeText != nullptr; }
};
Flags settings;

// The format's float grammar, [+-]?(\d*\.\d+|\d+\.|\d+)([Ee][+-]?\d+)?,
// one byte at a time, with what the verdicts need of a token on the way:
// its first bytes to show, its length, its digits (bounded), and whether
// it is an integer in canonical form.
enum ScanState : unsigned char {
    inStart, inSign, inWhole, inPointAfterWhole, inPointFirst, inFraction, inE, inESign, inEDigits, inBad
};
constexpr bool accepting[] = {false, false, true, true, false, true, false, false, true, false};

constexpr int shownBytes = 64;
constexpr long long exponentLimit = 1000000000000000LL;  // saturated: far past any real's range

struct TokenScan {
    long long length;
    unsigned char shown[shownBytes];
    ScanState state;
    unsigned char signByte;   // '+', '-' or 0
    unsigned char firstWhole; // the first digit before any point
    long long wholeDigits;
    long long exponent;
    bool exponentNegative;
    bool keepDigits;  // the digits are wanted (reals compared as numbers)
    bool grammar;     // the grammar is wanted at all
    DecimalDigits digits;
    // Where two long reals are alike past the digits kept, what decides
    // their difference is after what they share: the significant digits
    // seen, those of them fed while the other side's token was the same
    // (-1: the same so far), and the digits after those (a tail buffer
    // given, as the two sides have).
    long long seen;
    long long shared;
    DecimalDigits tail;

    void reset(bool wanted) {
        length = 0;
        state = inStart;
        signByte = 0;
        firstWhole = 0;
        wholeDigits = 0;
        exponent = 0;
        exponentNegative = false;
        keepDigits = wanted;
        grammar = wanted || settings.kind == TokenKind::integers || settings.kind == TokenKind::reals;
        digits.count = 0;
        digits.sticky = false;
        digits.negative = false;
        digits.point = 0;
        digits.leading = 0;
        seen = 0;
        shared = -1;
        tail.count = 0;
        tail.sticky = false;
        tail.negative = false;
        tail.point = 0;
        tail.leading = 0;
    }
    // The bytes fed so far were the other side's too.
    void diverge() {
        if (shared < 0) shared = seen;
    }
    // A digit kept: by its place in the number, and after what the two
    // sides share, by its place after the last digit shared.
    void keep(unsigned digit, bool beforePoint) {
        digits.digit(digit, beforePoint);
        seen += digits.count > 0;
        if (shared >= 0 && tail.digits != nullptr) tail.digit(digit, false);
    }

    // The bytes shown are kept, and only where a token's grammar counts
    // (reals, integers) is every byte scanned.
    void feed(const unsigned char* p, size_t n) {
        if (length < shownBytes) {
            const size_t room = static_cast<size_t>(shownBytes - length);
            memcpy(shown + length, p, n < room ? n : room);
        }
        length += static_cast<long long>(n);
        if (grammar)
            for (size_t i = 0; i < n; ++i) step(p[i]);
    }

    void step(unsigned char c) {
        const unsigned digit = c - static_cast<unsigned>('0');
        const bool isDigit = digit <= 9;
        switch (state) {
        case inStart:
            if (c == '+' || c == '-') {
                signByte = c;
                digits.negative = c == '-';
                state = inSign;
                return;
            }
            [[fallthrough]];
        case inSign:
            if (isDigit) {
                firstWhole = c;
                wholeDigit(digit);
                state = inWhole;
            } else {
                state = c == '.' ? inPointFirst : inBad;
            }
            return;
        case inWhole:
            if (isDigit)
                wholeDigit(digit);
            else
                state = c == '.' ? inPointAfterWhole : (c | 0x20) == 'e' ? inE : inBad;
            return;
        case inPointAfterWhole:
        case inPointFirst:
        case inFraction:
            if (isDigit) {
                if (keepDigits) keep(digit, false);
                state = inFraction;
            } else {
                state = state != inPointFirst && (c | 0x20) == 'e' ? inE : inBad;
            }
            return;
        case inE:
            if (c == '+' || c == '-') {
                exponentNegative = c == '-';
                state = inESign;
                return;
            }
            [[fallthrough]];
        case inESign:
        case inEDigits:
            if (isDigit) {
                if (exponent < exponentLimit) exponent = exponent * 10 + digit;
                state = inEDigits;
            } else {
                state = inBad;
            }
            return;
        case inBad:
            return;
        }
    }

    void wholeDigit(unsigned digit) {
        ++wholeDigits;
        if (keepDigits) keep(digit, true);
    }

    bool real() const { return accepting[state]; }
    // -?(0|[1-9][0-9]*)
    bool canonicalInteger() const {
        return state == inWhole && signByte != '+' &&
               (wholeDigits == 1 ? !(firstWhole == '0' && signByte == '-') : firstWhole != '0');
    }
    // Its digits, inWhole: the exponent applied.
    void finish() {
        if (digits.count == 0) {
            digits.point = 0;
            return;
        }
        digits.scale(exponentNegative ? -exponent : exponent);
    }
    // The value of the digits after the shared ones, as a real of its own
    // (after finish): its first digit's place is the next after the last
    // digit shared, 10^(point - shared - 1).
    DecimalDigits tailValue() const {
        DecimalDigits t = tail;
        t.negative = digits.negative;
        t.point = t.count == 0 ? 0 : t.point + digits.point - shared;
        return t;
    }
};

// The digits a real's test can use: every one that can decide it (see
// withinDigits).
constexpr int juryDigits = 2000;
constexpr int contestantDigits = 4000;
char juryDigitStore[juryDigits], juryTailStore[juryDigits];
char contestantDigitStore[contestantDigits], contestantTailStore[contestantDigits];
TokenScan juryScan, outputScan;

// One of the two files: its current block and where it stands.
struct Side {
    Bytes b;
    bool ended;
    long long line;       // 1 + line feeds consumed
    long long tokens;     // tokens begun
    long long tokenLine;  // the line the last token began on
};
Side out, jury;  // the contestant's output, the jury's answer

InputChecker* reader;

bool more(Side& s) {
    if (s.ended) return false;
    const bool got = &s == &out ? reader->outputBytes(s.b) : trustedBytes(reader->correctFile, s.b);
    s.ended = !got;
    return got;
}

// At the side's next byte, true; false at its end.
inline bool ready(Side& s) { return s.b.pos != s.b.end || more(s); }

unsigned char folded(unsigned char c) {
    return settings.caseSensitive || c < 'A' || c > 'Z' ? c : static_cast<unsigned char>(c | 0x20);
}

// ---- messages --------------------------------------------------------

// A token's bytes as a message shows them: printable ASCII as it is, any
// other byte (and the backslash) escaped, at most shownBytes of them, then
// how long it was.
void showBytes(const unsigned char* p, long long length, long long known, char* text) {
    char* o = text;
    const long long n = length < known ? length : known;
    for (long long i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            *o++ = static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789abcdef";
            *o++ = '\\';
            *o++ = 'x';
            *o++ = hex[c >> 4];
            *o++ = hex[c & 15];
        }
    }
    *o = '\0';
    if (length > n) snprintf(o, 40, "... (%lld bytes)", length);
}
constexpr size_t shownText = shownBytes * 4 + 48;

void showToken(const TokenScan& t, char* text) { showBytes(t.shown, t.length, shownBytes, text); }

// The contestant's rejection: where it stands in the output (its line and
// token) and the jury's line, in the reader's form.
[[noreturn]] void rejectAt(long long line, long long token, const char* expected,
                           const char* read, Rejection kind) {
    reader->lineNo = frame::shownCount(line);
    reader->tokenNo = frame::shownCount(token);
    reader->err(expected, read, kind);
}

[[noreturn]] void brokenJury(const char* what) {
    char shown[shownText];
    showToken(juryScan, shown);
    judgeError("jury's answer: token %lld (line %lld) is not %s: \"%s\"", jury.tokens,
               jury.tokenLine, what, shown);
}

// A rejection is made only once the jury's answer is known to be what the
// preset promises to the end: its broken token is the checker's failure
// and comes first.
void checkRestOfJury();

[[noreturn]] void rejectToken(const char* expectedNote, const char* readNote, Rejection kind) {
    checkRestOfJury();
    char expected[shownText + 200], read[shownText + 200], j[shownText], c[shownText];
    showToken(juryScan, j);
    showToken(outputScan, c);
    snprintf(expected, sizeof expected, "%s (line %lld of the jury's answer%s)", j, jury.tokenLine,
             expectedNote);
    snprintf(read, sizeof read, "%s%s", c, readNote);
    rejectAt(out.tokenLine, out.tokens, expected, read, kind);
}

// ---- flags -----------------------------------------------------------

// A flag's word or value as a message shows it (one a message).
const char* escaped(const char* text) {
    static char shown[shownText];
    showBytes(reinterpret_cast<const unsigned char*>(text), static_cast<long long>(strlen(text)),
              shownBytes, shown);
    return shown;
}

// A tolerance's value: a number in the float grammar, not negative, of at
// most boundDigits significant digits.
void readTolerance(const char* flag, const char* value, DecimalDigits& digits, double* nearest) {
    if (value == nullptr) judgeError("flags: %s needs a value", flag);
    static TokenScan scan;
    scan.digits = digits;
    scan.reset(true);
    const size_t n = strlen(value);
    scan.feed(reinterpret_cast<const unsigned char*>(value), n);
    scan.finish();
    // (An empty value is none: the scan never left its start.)
    if (!scan.real()) judgeError("flags: %s: \"%s\" is not a number", flag, escaped(value));
    if (scan.digits.negative && scan.digits.count > 0)
        judgeError("flags: %s: \"%s\" is negative", flag, escaped(value));
    if (scan.digits.sticky) judgeError("flags: %s: \"%s\" has more than %d significant digits", flag,
                   escaped(value), frame::boundDigits);
    digits = scan.digits;
    digits.negative = false;
    bool finite;
    *nearest = frame::nearestDouble(digits, &finite);
}

void setTolerance(const char* flag, const char* value, bool absolute, bool relative) {
    if ((absolute && settings.absoluteFlag != nullptr) || (relative && settings.relativeFlag != nullptr)) {
        const char* const other = absolute && settings.absoluteFlag != nullptr ? settings.absoluteFlag
                                                                           : settings.relativeFlag;
        if (strcmp(other, flag) == 0) judgeError("flags: %s given twice", flag);
        judgeError("flags: %s beside %s", flag, other);
    }
    if (absolute) {
        readTolerance(flag, value, settings.absolute, &settings.absoluteValue);
        settings.absoluteText = value;
        settings.absoluteFlag = flag;
    }
    if (relative) {
        readTolerance(flag, value, settings.relative, &settings.relativeValue);
        settings.relativeText = value;
        settings.relativeFlag = flag;
    }
}

// The flags, one word after another: fixed by the build (fixed, where a
// preset's kind may stand) or from the command line.
int takeFlag(char* const* words, int count, int at, bool fixed) {
    const char* const w = words[at];
    const char* const value = at + 1 < count ? words[at + 1] : nullptr;
    if (strcmp(w, "case_sensitive") == 0) {
        settings.caseSensitive = true;
    } else if (strcmp(w, "space_change_sensitive") == 0) {
        settings.spaceSensitive = true;
    } else if (strcmp(w, "float_absolute_tolerance") == 0) {
        setTolerance(w, value, true, false);
        return 2;
    } else if (strcmp(w, "float_relative_tolerance") == 0) {
        setTolerance(w, value, false, true);
        return 2;
    } else if (strcmp(w, "float_tolerance") == 0) {
        setTolerance(w, value, true, true);
        return 2;
    } else if (fixed && strcmp(w, "integers") == 0) {
        settings.kind = TokenKind::integers;
    } else if (fixed && strcmp(w, "words") == 0) {
        settings.kind = TokenKind::any;
    } else if (fixed && strcmp(w, "lines") == 0) {
        settings.kind = TokenKind::lines;
    } else if (fixed && strcmp(w, "reals") == 0) {
        settings.kind = TokenKind::reals;
    } else if (fixed && strcmp(w, "yesno") == 0) {
        settings.kind = TokenKind::yesno;
    } else {
        judgeError("flags: unknown flag \"%s\"", escaped(w));
    }
    if (fixed) settings.preset = true;
    return 1;
}

void readFlags(char* const* given, int givenCount) {
    static char fixedText[256];
    static char* fixedWords[16];
    int fixedCount = 0;
    snprintf(fixedText, sizeof fixedText, "%s", checkerFixedFlags);
    for (char* p = strtok(fixedText, " "); p != nullptr && fixedCount < 16; p = strtok(nullptr, " "))
        fixedWords[fixedCount++] = p;
    for (int i = 0; i < fixedCount;) i += takeFlag(fixedWords, fixedCount, i, true);
    for (int i = 0; i < givenCount;) i += takeFlag(given, givenCount, i, false);
}

// ---- white space -----------------------------------------------------

// Skips the white space before a side's next token (or its end), counting
// its line feeds.
void skipGap(Side& s) {
    while (ready(s)) {
        const unsigned char* p = s.b.pos;
        const unsigned char* const end = s.b.end;
        long long line = s.line;
        while (p != end && gapByte(*p)) line += *p++ == '\n';
        s.b.pos = p;
        s.line = line;
        if (p != end) return;
    }
}

// space_change_sensitive: the two gaps byte for byte, in step.
void compareGaps() {
    unsigned char seen[2][16];
    long long length = 0;
    for (;;) {
        const bool o = ready(out) && gapByte(*out.b.pos);
        const bool j = ready(jury) && gapByte(*jury.b.pos);
        if (o && j && *out.b.pos == *jury.b.pos) {
            if (length < 16) seen[0][length] = seen[1][length] = *out.b.pos;
            ++length;
            out.line += *out.b.pos++ == '\n';
            jury.line += *jury.b.pos++ == '\n';
            continue;
        }
        if (!o && !j) return;
        // They differ here: the gaps up to 16 bytes, the first difference
        // within them.
        const long long shownLength = length < 15 ? length : 15;
        if (o) seen[0][shownLength] = *out.b.pos;
        if (j) seen[1][shownLength] = *jury.b.pos;
        char expected[200], read[200], a[80], b[80];
        showBytes(seen[1], shownLength + j, 16, a);
        showBytes(seen[0], shownLength + o, 16, b);
        snprintf(expected, sizeof expected, "white space \"%s%s\" (line %lld of the jury's answer)",
                 a, j ? "..." : "", jury.line);
        snprintf(read, sizeof read, "white space \"%s%s\"", b, o ? "..." : "");
        checkRestOfJury();
        rejectAt(out.line, out.tokens, expected, read, Rejection::malformed);
    }
}

// ---- the same bytes ---------------------------------------------------

// Where both files hold the same bytes, every token in them is the same and
// so is the white space: a run of them is passed over at once (by the
// vector unit), up to the start of the last gap in it (a token it ends in
// may go on differently), its tokens and line feeds counted. The integers
// preset's run ends before a token that is no canonical integer (the
// general way then fails the jury's answer there); the other presets'
// tokens are each looked at.
void skipSame(bool afterGap) {
    const size_t room = static_cast<size_t>(out.b.end - out.b.pos) <
                                static_cast<size_t>(jury.b.end - jury.b.pos)
                            ? static_cast<size_t>(out.b.end - out.b.pos)
                            : static_cast<size_t>(jury.b.end - jury.b.pos);
    const AlikeRun run = alikeBytes(out.b.pos, jury.b.pos, room, afterGap,
                                    settings.kind == TokenKind::integers);
    out.b.pos += run.bytes;
    jury.b.pos += run.bytes;
    out.tokens += run.tokens;
    jury.tokens += run.tokens;
    out.line += run.lineFeeds;
    jury.line += run.lineFeeds;
}

// Eight bytes at once, for tokens alike: the high bit of each byte of w
// that is zero, or white space; the 0x20 bit of each capital A-Z where
// fold is 0x20 in every byte (0: letters compared as they are).
constexpr uint64_t lowBits = 0x0101010101010101ULL;
constexpr uint64_t highBits = 0x8080808080808080ULL;
inline uint64_t zeroBytes(uint64_t w) {
    return ~(((w & ~highBits) + ~highBits) | w) & highBits;
}
inline uint64_t gapBytes(uint64_t w) {
    const uint64_t low = w & ~highBits;
    const uint64_t from9 = low + (0x80 - 0x09) * lowBits;
    const uint64_t from14 = low + (0x80 - 0x0e) * lowBits;
    return (zeroBytes(w ^ (0x20 * lowBits)) | (from9 & ~from14 & ~w)) & highBits;
}
inline uint64_t capitals(uint64_t w, uint64_t fold) {
    const uint64_t low = w & ~highBits;
    const uint64_t fromA = low + (0x80 - 'A') * lowBits;
    const uint64_t pastZ = low + (0x80 - 'Z' - 1) * lowBits;
    return ((fromA & ~pastZ & ~w & highBits) >> 2) & fold;
}

// ---- tokens ----------------------------------------------------------

// Both sides at a token: both read to their ends in step, compared byte
// for byte as they come (letters folded unless case-sensitive), and
// scanned for the verdicts. True when they are the same bytes.
bool compareTokens(bool wantDigits) {
    out.tokenLine = out.line;
    jury.tokenLine = jury.line;
    ++out.tokens;
    ++jury.tokens;
    outputScan.reset(wantDigits);
    juryScan.reset(wantDigits);
    bool same = true, inOut = true, inJury = true;
    for (;;) {
        inOut = inOut && ready(out) && !gapByte(*out.b.pos);
        inJury = inJury && ready(jury) && !gapByte(*jury.b.pos);
        if (!inOut && !inJury) return same;
        if (inOut != inJury && same) {
            same = false;
            outputScan.diverge();
            juryScan.diverge();
        }
        if (same) {
            const unsigned char* const o = out.b.pos;
            const unsigned char* const j = jury.b.pos;
            const size_t room = static_cast<size_t>(out.b.end - o) < static_cast<size_t>(jury.b.end - j)
                                    ? static_cast<size_t>(out.b.end - o)
                                    : static_cast<size_t>(jury.b.end - j);
            size_t i = 0;
            // Eight bytes at once while they are alike and no white space.
            const uint64_t fold = settings.caseSensitive ? 0 : 0x20 * lowBits;
            for (; i + 8 <= room && i < 256; i += 8) {
                uint64_t a, b;
                memcpy(&a, o + i, 8);
                memcpy(&b, j + i, 8);
                if (((a | capitals(a, fold)) != (b | capitals(b, fold))) || gapBytes(a) != 0) break;
            }
            // A long token: the rest of its alike bytes by the vector unit.
            if (i >= 256 && i + 8 <= room) i += alikeBytes(o + i, j + i, room - i, false).plain;
            while (i < room && !gapByte(o[i]) && folded(o[i]) == folded(j[i])) ++i;
            if (i < room && !(gapByte(o[i]) && gapByte(j[i]))) {
                // A difference, or one token ending before the other.
                same = gapByte(o[i]) == gapByte(j[i]) && folded(o[i]) == folded(j[i]);
            }
            outputScan.feed(o, i);
            juryScan.feed(j, i);
            if (!same) {  // alike up to here
                outputScan.diverge();
                juryScan.diverge();
            }
            out.b.pos += i;
            jury.b.pos += i;
            if (i < room && gapByte(o[i]) && gapByte(j[i])) continue;  // both end here
            if (i == room || same) continue;
        }
        for (Side* s : {&out, &jury}) {
            const bool in = s == &out ? inOut : inJury;
            if (!in) continue;
            const unsigned char* p = s->b.pos;
            while (p != s->b.end && !gapByte(*p)) ++p;
            (s == &out ? outputScan : juryScan).feed(s->b.pos, static_cast<size_t>(p - s->b.pos));
            s->b.pos = p;
        }
    }
}

// The jury's token alone, for the rest of its answer after a rejection.
void scanJuryToken() {
    jury.tokenLine = jury.line;
    ++jury.tokens;
    juryScan.reset(false);
    while (ready(jury) && !gapByte(*jury.b.pos)) {
        const unsigned char* p = jury.b.pos;
        while (p != jury.b.end && !gapByte(*p)) ++p;
        juryScan.feed(jury.b.pos, static_cast<size_t>(p - jury.b.pos));
        jury.b.pos = p;
    }
}

bool yesOrNo(const TokenScan& t, int* which) {
    if (t.length != 2 && t.length != 3) return false;
    char w[4] = {};
    for (int i = 0; i < t.length; ++i) {
        const unsigned char c = t.shown[i];
        w[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
    }
    if (strcmp(w, "yes") == 0) *which = 1;
    else if (strcmp(w, "no") == 0) *which = 0;
    else return false;
    return true;
}

// The jury's token as the preset promises it, or the checker's failure.
void checkJuryToken() {
    int which;
    if (settings.kind == TokenKind::integers && !juryScan.canonicalInteger())
        brokenJury("an integer in canonical form");
    if (settings.kind == TokenKind::reals && !juryScan.real()) brokenJury("a real");
    if (settings.kind == TokenKind::yesno && !yesOrNo(juryScan, &which)) brokenJury("YES or NO");
}

void checkRestOfJury() {
    static bool checking = false;
    if (checking || (settings.kind != TokenKind::integers && settings.kind != TokenKind::reals &&
                     settings.kind != TokenKind::yesno))
        return;
    checking = true;
    for (;;) {
        skipGap(jury);
        if (!ready(jury)) return;
        scanJuryToken();
        checkJuryToken();
    }
}

// The bounds as the message names them.
void boundsText(char* text, size_t room) {
    if (settings.absoluteText != nullptr && settings.relativeText != nullptr)
        snprintf(text, room, "; absolute error at most %s or relative error at most %s",
                 settings.absoluteText, settings.relativeText);
    else if (settings.absoluteText != nullptr)
        snprintf(text, room, "; absolute error at most %s", settings.absoluteText);
    else
        snprintf(text, room, "; relative error at most %s", settings.relativeText);
}

// Whether |c - j| is within the tolerance for sure, in double: cv and jv
// within two units in their last place of the reals, the difference and
// the bounds within a few more; slack covers all of them, the relative
// margin the bounds' roundings many times. 1: within, 0: outside, -1: too
// near to tell. Only a sure answer is taken, so no FPU changes a verdict.
int inDouble(double cv, double jv) {
    // fabs: no branch on the values, which no predictor foresees.
    const double d = std::fabs(cv - jv);
    const double jMagnitude = std::fabs(jv);
    const double slack = 1e-15 * (std::fabs(cv) + jMagnitude + d);
    const double rel = settings.relativeValue * jMagnitude;
    const double bound = settings.absoluteValue > rel ? settings.absoluteValue : rel;
    if (d + slack < bound * (1 - 1e-12) && bound > 1e-290) return 1;
    if (d - slack > bound * (1 + 1e-12) && d - slack > 1e-290) return 0;
    return -1;
}

// Two reals alike past the digits kept, with the same point: the same
// sign and digits at the same places up to where they part, so
// their difference is that of what follows (the tails), whose absolute
// test is then exact. The relative one needs the jury's real whole: it is
// not taken on the tails (a tail off the absolute bound stays unknown).
bool byTails;  // the last test was decided on the tails
frame::Decided withinByTails() {
    const TokenScan &c = outputScan, &j = juryScan;
    // A digit shared: the sign before it too.
    if (c.shared < 1 || c.shared != j.shared || c.digits.point != j.digits.point ||
        settings.absoluteText == nullptr)
        return frame::Decided::unknown;
    const frame::Decided decided =
        frame::withinDigits(c.tailValue(), j.tailValue(), &settings.absolute, nullptr);
    if (decided == frame::Decided::no && settings.relativeText != nullptr)
        return frame::Decided::unknown;
    byTails = decided != frame::Decided::unknown;
    return decided;
}

// Two reals, the contestant's and the jury's, within the tolerance: in
// double where its rounding can't change the answer, else exactly. Each
// real's nearest double: in one operation where that is exact, else from
// its digits (sixteen and more, "%.17e"'s), far cheaper than the exact test.
bool withinTolerance() {
    byTails = false;
    DecimalDigits& c = outputScan.digits;
    DecimalDigits& j = juryScan.digits;
    // Past the double's range a nearest double is infinite, and the test
    // in double unsure (its slack infinite).
    double cv, jv;
    bool finite;
    if (!frame::exactDouble(c, &cv)) cv = frame::nearestDouble(c, &finite);
    if (!frame::exactDouble(j, &jv)) jv = frame::nearestDouble(j, &finite);
    const int sure = inDouble(cv, jv);
    if (sure >= 0) return sure == 1;
    frame::Decided decided =
        frame::withinDigits(c, j, settings.absoluteText != nullptr ? &settings.absolute : nullptr,
                            settings.relativeText != nullptr ? &settings.relative : nullptr);
    if (decided == frame::Decided::unknown) decided = withinByTails();
    if (decided == frame::Decided::unknown)
        judgeError("jury's answer: token %lld (line %lld): a real whose digits past those kept"
                   " (%d of the jury's, %d of the contestant's) decide the tolerance",
                   jury.tokens, jury.tokenLine, juryDigits, contestantDigits);
    return decided == frame::Decided::yes;
}

// The errors of a real off the tolerance: the absolute one exactly (17
// digits), the relative one as the shortest decimal of the two's ratio in
// double, both scaled beside the jury's real first, so that neither leaves
// the double's range where their ratio doesn't.
[[noreturn]] void rejectReal() {
    char bounds[2 * frame::boundDigits + 100], errors[200], absolute[64], relative[64];
    boundsText(bounds, sizeof bounds);
    DecimalDigits j = juryScan.digits;
    const long long shift = -j.point;
    // Decided on the tails: their difference is the two reals' whole.
    const double a = byTails ? frame::errorDigits(outputScan.tailValue(), juryScan.tailValue(), shift,
                                                  absolute)
                             : frame::errorDigits(outputScan.digits, j, shift, absolute);
    if (strcmp(absolute, "0...") == 0) {
        snprintf(errors, sizeof errors, " (absolute error above 0, past the %d digits kept)",
                 contestantDigits);
    } else if (j.count == 0) {
        snprintf(errors, sizeof errors, " (absolute error %s)", absolute);
    } else {
        j.point = 0;
        j.negative = false;
        bool finite;
        const double ratio = a / frame::nearestDouble(j, &finite);
        // Past the double's range: said so, not shown as inf or 0.
        // (A rejection's absolute error is never 0.)
        if (!std::isfinite(ratio) || ratio == 0) {
            snprintf(errors, sizeof errors, " (absolute error %s, relative error %s)", absolute,
                     ratio == 0 ? "below 1e-308" : "above 1e+308");
            rejectToken(bounds, errors, Rejection::wrong);
        }
        // The shortest digits that read back as the ratio.
        char text[40];
        const std::to_chars_result written =
            std::to_chars(text, text + sizeof text, ratio, std::chars_format::scientific);
        static char digits[32];
        static TokenScan scan;
        scan.digits = {digits, 32, 0, false, false, 0, 0};
        scan.reset(true);
        scan.feed(reinterpret_cast<const unsigned char*>(text),
                  static_cast<size_t>(written.ptr - text));
        scan.finish();
        frame::formatDigits(scan.digits, 17, relative);
        snprintf(errors, sizeof errors, " (absolute error %s, relative error %s)", absolute,
                 relative);
    }
    rejectToken(bounds, errors, Rejection::wrong);
}

// A short real of plain digits (an optional sign, digits with an optional
// point, at most nineteen: "%.17g" writes seventeen), whole in the block
// at p and ended there by white space: its digits as an integer, the power
// of ten of the last and where it ends. False for anything else, which the
// general way reads.
bool plainReal(const unsigned char* p, const unsigned char* end, uint64_t* digits,
               long long* exponent, bool* negative, const unsigned char** stop) {
    *negative = *p == '-';
    p += *p == '-' || *p == '+';
    // 16 bytes at once, else runs of eight (the block's padding holds them;
    // its NUL ends them).
    frame::PlainDigits plain;
    frame::kernels->plainDigits(p, &plain);
    p = plain.stop;
    if (p == nullptr || p >= end || !gapByte(*p) || plain.whole + plain.decimals == 0) return false;
    *digits = plain.value;
    *exponent = -plain.decimals;
    *stop = p;
    return true;
}

// The common case of a tolerance: two short plain reals, whole in their
// blocks, within it for sure in double: taken where they lie. Anything
// else, a rejection included, goes the general way over the same bytes.
bool realsInPlace() {
    uint64_t cd, jd;
    long long ce, je;
    bool cn, jn;
    const unsigned char *cStop, *jStop;
    double cv, jv;
    if (!plainReal(out.b.pos, out.b.end, &cd, &ce, &cn, &cStop) ||
        !plainReal(jury.b.pos, jury.b.end, &jd, &je, &jn, &jStop))
        return false;
    // Near doubles will do: inDouble's slack holds a few units in their
    // last place, which the digits' conversion (past 2^53) and one product
    // add at most (an FPU of more bits less), so a multiplication stands
    // in for the exact division.
    static constexpr double tenths[20] = {1e0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,
                                          1e-7, 1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13,
                                          1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19};
    cv = static_cast<double>(cd) * tenths[-ce];
    jv = static_cast<double>(jd) * tenths[-je];
    if (inDouble(cn ? -cv : cv, jn ? -jv : jv) != 1) return false;
    out.b.pos = cStop;
    jury.b.pos = jStop;
    ++out.tokens;
    ++jury.tokens;
    return true;
}

void compareTokenPair() {
    const bool numbers = settings.tolerance();
    if (numbers && (settings.kind == TokenKind::any || settings.kind == TokenKind::lines ||
                    settings.kind == TokenKind::reals) &&
        realsInPlace()) {
        // And the pairs after it, while each side has one byte of white
        // space and then such a real (and the gaps need no comparing):
        // the main loop's road for each token skipped.
        if (settings.spaceSensitive || settings.kind == TokenKind::lines) return;
        while (out.b.end - out.b.pos >= 2 && jury.b.end - jury.b.pos >= 2 &&
               gapByte(out.b.pos[0]) && !gapByte(out.b.pos[1]) && gapByte(jury.b.pos[0]) &&
               !gapByte(jury.b.pos[1])) {
            const long long outLine = out.line + (out.b.pos[0] == '\n');
            const long long juryLine = jury.line + (jury.b.pos[0] == '\n');
            ++out.b.pos;
            ++jury.b.pos;
            out.line = outLine;
            jury.line = juryLine;
            if (!realsInPlace()) return;
        }
        return;
    }
    const bool same = compareTokens(numbers);
    checkJuryToken();
    int juryWhich = 0, outputWhich = 0;
    switch (settings.kind) {
    case TokenKind::integers:
        if (!outputScan.canonicalInteger())
            rejectToken("", " (not an integer in canonical form)", Rejection::malformed);
        if (!same) rejectToken("", "", Rejection::wrong);
        return;
    case TokenKind::yesno:
        yesOrNo(juryScan, &juryWhich);
        if (!yesOrNo(outputScan, &outputWhich))
            rejectToken("", " (neither YES nor NO)", Rejection::malformed);
        if (juryWhich != outputWhich) rejectToken("", "", Rejection::wrong);
        return;
    case TokenKind::reals:
        if (same) return;
        if (!outputScan.real()) rejectToken("", " (not a real)", Rejection::malformed);
        break;
    case TokenKind::any:
    case TokenKind::lines:
        if (same) return;
        if (!numbers || !juryScan.real()) rejectToken("", "", Rejection::wrong);
        if (!outputScan.real()) rejectToken("", " (not a number)", Rejection::wrong);
        break;
    }
    outputScan.finish();
    juryScan.finish();
    if (!withinTolerance()) rejectReal();
}

}  // namespace

int InputChecker::check() {
    reader = this;
    outputScan.digits = {contestantDigitStore, contestantDigits, 0, false, false, 0, 0};
    juryScan.digits = {juryDigitStore, juryDigits, 0, false, false, 0, 0};
    outputScan.tail = {contestantTailStore, contestantDigits, 0, false, false, 0, 0};
    juryScan.tail = {juryTailStore, juryDigits, 0, false, false, 0, 0};
    readFlags(flags, checkerTakesFlags ? flagCount : 0);
    out.line = jury.line = 1;
    // A preset drops one byte order mark before the output, as Windows
    // editors write it.
    if (settings.preset && ready(out) && out.b.end - out.b.pos >= 3 &&
        memcmp(out.b.pos, "\xef\xbb\xbf", 3) == 0)
        out.b.pos += 3;
    const bool passSame = settings.kind == TokenKind::any || settings.kind == TokenKind::lines ||
                          settings.kind == TokenKind::integers;
    // Where the files stop being alike token after token (reals off in
    // their last digits, say), the run is looked for less and less often:
    // after a miss, not for the next `wait` tokens, twice as many after
    // each miss in a row (up to 1024), at once again after a hit.
    long long wait = 0, idle = 0;
    for (;;) {
        if (passSame && idle-- <= 0 && ready(out) && ready(jury)) {
            const long long before = out.tokens;
            skipSame(out.tokens == 0);
            if (out.tokens != before) {
                wait = 0;
            } else {
                wait = wait == 0 ? 1 : wait < 1024 ? 2 * wait : 1024;
            }
            idle = wait;
        }
        const long long outLines = out.line, juryLines = jury.line;
        if (settings.spaceSensitive) {
            compareGaps();
        } else {
            skipGap(out);
            skipGap(jury);
        }
        const bool outToken = ready(out), juryToken = ready(jury);
        if (!outToken && !juryToken) accept();
        if (!outToken) {
            char expected[shownText + 80], j[shownText];
            scanJuryToken();
            checkJuryToken();
            showToken(juryScan, j);
            snprintf(expected, sizeof expected, "%s (line %lld of the jury's answer)", j,
                     jury.tokenLine);
            checkRestOfJury();
            rejectAt(out.line, out.tokens, expected, "EOF", Rejection::malformed);
        }
        if (!juryToken) {
            char read[shownText];
            juryScan.reset(false);
            compareTokens(false);
            showToken(outputScan, read);
            rejectAt(out.tokenLine, out.tokens, "EOF", read, Rejection::malformed);
        }
        // Lines: as many line ends before each token in both, but after
        // the last (trailing blank lines are no lines).
        if (settings.kind == TokenKind::lines && out.line - outLines != jury.line - juryLines) {
            const long long o = out.line - outLines, j = jury.line - juryLines;
            char expected[120], read[120];
            snprintf(expected, sizeof expected, "%lld line end%s before token %lld (line %lld of"
                     " the jury's answer)", j, j == 1 ? "" : "s", jury.tokens + 1, jury.line);
            snprintf(read, sizeof read, "%lld", o);
            checkRestOfJury();
            rejectAt(out.line, out.tokens + 1, expected, read, Rejection::wrong);
        }
        compareTokenPair();
    }
}
