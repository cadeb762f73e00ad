// A checker that reads the kinds of answer its test input names, one call
// each, and rejects with a trace of what each call returned: the readers of
// 64-bit integers, reals, words and lines, for the contestant's output and
// the trusted files, held by the rows of tests/kinds_cases.py to a plain
// model of each. Built for the tests only.
//
// Test input: commands, each a word and its arguments (numbers, reals,
// words), read with the trusted readers themselves:
//   int LO HI | long LO HI | longs LO HI N | longsum LO HI N | tlongsum N |
//   real LO HI MIN MAX EXP |
//   near ABS REL MIN MAX EXP (the jury's real from the answer) |
//   held ABS REL (near, its rejection held: traced "no", the check goes on) |
//   word CAP | expect WORD CASE | choice CASE N WORD... | line CAP |
//   token CAP | tlong | tlongin LO HI | treal | trealin LO HI | trealsum N | tword CAP |
//   tline CAP | untrusted | pe | ensure | accept
// CASE is exact or any; EXP 1 or 0. longsum and tlongsum read N numbers in
// bulk (the output's, the answer's) and trace one hash of them all:
// h = h * 1000003 + v, modulo 2^64, from 0; trealsum N the answer's next N
// reals, one at a time, each as its double's 64 bits, its sign, its count
// of digits, its exponent and each digit. A double is traced as its 64 bits in
// hex, the same on every platform.
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "text_file.h"

namespace {
char trace[1200];
size_t traced = 0;
char buffer[1025];

void add(const char* format, ...) __attribute__((format(PLATFORM_PRINTF, 1, 2)));
void add(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(trace + traced, sizeof trace - traced, format, args);
    va_end(args);
    traced += static_cast<size_t>(n);
    if (traced >= sizeof trace) traced = sizeof trace - 1;
}

void addDouble(double x) {
    uint64_t bits;
    memcpy(&bits, &x, sizeof bits);
    add(" %016llx", static_cast<unsigned long long>(bits));
}

Letters letters(FILE* f) {
    char word[8];
    readWordUnchecked(f, word, sizeof word);
    return strcmp(word, "any") == 0 ? Letters::anyCase : Letters::exact;
}

size_t capacity(FILE* f) { return static_cast<size_t>(readLongUnchecked(f, 0, 1025, "CAP")); }

RealFormat format(FILE* f) {
    RealFormat r;
    r.minDecimals = readIntUnchecked(f);
    r.maxDecimals = readIntUnchecked(f);
    r.exponent = readIntUnchecked(f) != 0;
    return r;
}

char words[8][32];
const char* choices[8];
}  // namespace

int InputChecker::check() {
    FILE* const in = inputFile;
    char command[16];
    for (;;) {
        readWordUnchecked(in, command, sizeof command);
        if (strcmp(command, "int") == 0) {
            const int lo = readIntUnchecked(in), hi = readIntUnchecked(in);
            add(" %d", readInt(lo, hi));
        } else if (strcmp(command, "long") == 0) {
            const long long lo = readLongUnchecked(in), hi = readLongUnchecked(in);
            add(" %lld", readLong(lo, hi));
        } else if (strcmp(command, "longs") == 0) {
            const long long lo = readLongUnchecked(in), hi = readLongUnchecked(in);
            readLongs(lo, hi, static_cast<size_t>(readIntUnchecked(in)),
                      [](long long v) { add(" %lld", v); });
        } else if (strcmp(command, "longsum") == 0 || strcmp(command, "tlongsum") == 0) {
            uint64_t hash = 0;
            const auto mix = [&](long long v) { hash = hash * 1000003 + static_cast<uint64_t>(v); };
            if (command[0] == 'l') {
                const long long lo = readLongUnchecked(in), hi = readLongUnchecked(in);
                readLongs(lo, hi, static_cast<size_t>(readIntUnchecked(in)), mix);
            } else {
                readLongsUnchecked(correctFile, static_cast<size_t>(readIntUnchecked(in)), mix);
            }
            add(" #%llu", static_cast<unsigned long long>(hash));
        } else if (strcmp(command, "real") == 0) {
            const double lo = readRealUnchecked(in).value, hi = readRealUnchecked(in).value;
            addDouble(readReal(lo, hi, format(in)));
        } else if (strcmp(command, "near") == 0) {
            const double absolute = readRealUnchecked(in).value;
            const double relative = readRealUnchecked(in).value;
            const RealFormat f = format(in);
            const Real jury = readRealUnchecked(correctFile);
            addDouble(readRealNear(jury, absolute, relative, f));
        } else if (strcmp(command, "held") == 0) {
            const double absolute = readRealUnchecked(in).value;
            const double relative = readRealUnchecked(in).value;
            const Real jury = readRealUnchecked(correctFile);
            double value = 0;
            if (holdRejection([&] { value = readRealNear(jury, absolute, relative); })) {
                add(" ok");
                addDouble(value);
            } else {
                add(" no");
            }
        } else if (strcmp(command, "word") == 0) {
            const size_t n = readWord(buffer, capacity(in));
            add(" [%s]%zu", buffer, n);
        } else if (strcmp(command, "expect") == 0) {
            readWordUnchecked(in, words[0], sizeof words[0]);
            expectWord(words[0], letters(in));
            add(" =");
        } else if (strcmp(command, "choice") == 0) {
            const Letters l = letters(in);
            const int n = readIntUnchecked(in, 1, 8, "N");
            for (int i = 0; i < n; ++i) {
                readWordUnchecked(in, words[i], sizeof words[i]);
                choices[i] = words[i];
            }
            add(" #%d", readChoice(choices, n, l));
        } else if (strcmp(command, "line") == 0) {
            const size_t n = readLine(buffer, capacity(in));
            add(" [%s]%zu", buffer, n);
        } else if (strcmp(command, "token") == 0) {
            int length = -5;
            const int status = getToken(buffer, static_cast<int>(capacity(in)), &length);
            add(" %d:[%s]%d", status, buffer, length);
        } else if (strcmp(command, "tlong") == 0) {
            add(" %lld", readLongUnchecked(correctFile));
        } else if (strcmp(command, "tlongin") == 0) {
            const long long lo = readLongUnchecked(in), hi = readLongUnchecked(in);
            add(" %lld", readLongUnchecked(correctFile, lo, hi, "x"));
        } else if (strcmp(command, "trealsum") == 0) {
            uint64_t hash = 0;
            const auto mix = [&](uint64_t v) { hash = hash * 1000003 + v; };
            for (int n = readIntUnchecked(in); n > 0; --n) {
                const Real r = readRealUnchecked(correctFile);
                uint64_t bits;
                memcpy(&bits, &r.value, sizeof bits);
                mix(bits);
                mix(r.negative);
                mix(static_cast<uint64_t>(r.count));
                mix(static_cast<uint64_t>(static_cast<long long>(r.exponent)));
                for (int i = 0; i < r.count; ++i) mix(static_cast<unsigned char>(r.digits[i]));
            }
            add(" #%llu", static_cast<unsigned long long>(hash));
        } else if (strcmp(command, "treal") == 0 || strcmp(command, "trealin") == 0) {
            Real r;
            if (command[5] == '\0') {
                r = readRealUnchecked(correctFile);
            } else {
                const double lo = readRealUnchecked(in).value, hi = readRealUnchecked(in).value;
                r = readRealUnchecked(correctFile, lo, hi, "x");
            }
            addDouble(r.value);
            add(" %s%.*se%d", r.negative ? "-" : "+", r.count < 40 ? r.count : 40, r.digits,
                r.exponent);
        } else if (strcmp(command, "tword") == 0) {
            const size_t n = readWordUnchecked(correctFile, buffer, capacity(in));
            add(" [%s]%zu", buffer, n);
        } else if (strcmp(command, "tline") == 0) {
            const size_t n = readLineUnchecked(correctFile, buffer, capacity(in));
            add(" [%s]%zu", buffer, n);
        } else if (strcmp(command, "untrusted") == 0) {
            add(" %d", readIntUnchecked(answerFile));
        } else if (strcmp(command, "pe") == 0) {
            rejectFormat("Wrong answer: in the task's own words, %d.", 7);
        } else if (strcmp(command, "ensure") == 0) {
            ensure(traced > 0, "jury's answer: ensured after %zu bytes of trace", traced);
            add(" ensured");
        } else if (strcmp(command, "accept") == 0) {
            accept();
        } else {
            reject("trace:%s", trace);
        }
    }
}
