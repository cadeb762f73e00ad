// The gloves task: A left and B right gloves taken at random must guarantee
// a pair of one type, with A + B as small as the jury's. Standalone: its own
// driver, formatted input and bare messages without a line feed. How the
// verdict leaves the process is the judging system's interface, which the
// program links.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "interface.h"

std::string input, answer, correct;
FILE* f_input;
FILE* f_answer;
FILE* f_correct;
long long correctA, correctB;
long long answerA, answerB;
int n;
long long a[20], b[20];
long long sum_a, sum_b;

// Natively: a wrong call says nothing; it, a file that can't be opened and
// every other checker failure (broken trusted data, a read error, a verdict
// that can't be written) exit with 255, the exit value -1.
extern const NativeConventions nativeConventions = {nullptr, 255, 255};

static FILE* open(const std::string& fileName) {
    FILE* f = fopen(fileName.c_str(), "rb");  // the bytes as they are, on every platform
    if (f == nullptr) leaveCantOpen(fileName.c_str());
    return f;
}

// The message, without a line feed; "Incorrect output format" is the one
// about the output's form. A plain text, never a string of its own: a
// rejection never returns, so nothing it owned would be freed (where a
// harness runs the check in-process, that leaked with every rejection).
[[noreturn]] static void err(const char* message, Rejection kind = Rejection::wrong) {
    leaveRejected(message, kind);
}

// A read that failed is not a malformed file: it must not pass for one.
static void checkReadable(FILE* f, const char* file) {
    if (ferror(f)) {
        char message[100];
        snprintf(message, sizeof message, "can't read the %s", file);
        leaveFailure(message);
    }
}

// One trusted count as "%lld" reads it, or false where there is none or it
// lies outside the signed 64-bit range.
static bool readTrusted(FILE* f, const char* file, long long* value) {
    errno = 0;
    const bool read = fscanf(f, "%lld", value) == 1;
    if (!read) checkReadable(f, file);
    return read && errno != ERANGE;
}

// The glove counts of one side: readable, not negative, their total within
// the signed 64-bit range.
static long long readSide(long long* counts, const char* side) {
    long long total = 0;
    char message[100];
    for (int i = 0; i < n; ++i) {
        if (!readTrusted(f_input, "test input", &counts[i]) || counts[i] < 0) {
            snprintf(message, sizeof message,
                     "test input: the %s gloves of type %d are not a count", side, i + 1);
            leaveFailure(message);
        }
        if (__builtin_add_overflow(total, counts[i], &total)) {
            snprintf(message, sizeof message,
                     "test input: the %s gloves add up beyond the signed 64-bit range", side);
            leaveFailure(message);
        }
    }
    return total;
}

namespace {
// The splits of types from..from+count-1 between the two sides: for each,
// the left gloves of the types on the left (x) and the right gloves of those
// on the right (y). 2^count of them, count at most 10.
struct Split {
    long long x, y;
};
int splits(int from, int count, Split* out) {
    out[0] = {0, 0};
    int made = 1;
    for (int t = from; t < from + count; ++t, made *= 2)
        for (int k = 0; k < made; ++k) {
            out[made + k] = {out[k].x + a[t], out[k].y};
            out[k].y += b[t];
        }
    return made;
}
}  // namespace

// True when every split of types t.. between the two sides still leaves
// A > x or B > y (x and y counting what the types before t gave each side),
// that is, when the adversary can't avoid a pair. Met in the middle: the
// splits of the first half of the types against those of the second, sorted
// by x with the largest y from each x on, so that each first-half split
// finds at once whether some second-half split defeats A and B with it.
bool check(long long A, long long B, long long x, long long y, int t) {
    static Split first[1024], second[1024];
    const int half = (n - t) / 2;
    const int firsts = splits(t, half, first), seconds = splits(t + half, n - t - half, second);
    std::sort(second, second + seconds, [](const Split& p, const Split& q) { return p.x < q.x; });
    for (int k = seconds - 2; k >= 0; --k) second[k].y = std::max(second[k].y, second[k + 1].y);
    for (int k = 0; k < firsts; ++k) {
        // What the second half must still give each side to defeat A and B
        // (0 where this much is there already), compared without overflow.
        const long long haveX = x + first[k].x, haveY = y + first[k].y;
        const long long needX = A > haveX ? A - haveX : 0, needY = B > haveY ? B - haveY : 0;
        const Split* from = std::lower_bound(second, second + seconds, needX,
                                             [](const Split& p, long long v) { return p.x < v; });
        if (from != second + seconds && from->y >= needY) return false;
    }
    return true;
}

int main(int argc, char** argv) {
    // No exceptions: an allocation that fails is a checker failure.
    std::set_new_handler([] { leaveFailure("out of memory"); });
    CheckFiles files;
    if (!readCommandLine(argc, argv, &files)) leaveWrongCall();
    input = files.input;
    correct = files.answer;
    if (files.output != nullptr) answer = files.output;
    // Opened in the order of the command line; the first that fails is named.
    for (const int i : files.order) {
        if (i == 0)
            f_input = open(input);
        else if (i == 1)
            f_answer = files.output != nullptr ? open(answer) : stdin;
        else
            f_correct = open(correct);
    }

    long long juryTotal;
    if (!readTrusted(f_correct, "jury's answer", &correctA) ||
        !readTrusted(f_correct, "jury's answer", &correctB))
        leaveFailure("jury's answer: two integers expected");
    if (correctA < 0 || correctB < 0) leaveFailure("jury's answer: a negative number of gloves");
    if (__builtin_add_overflow(correctA, correctB, &juryTotal))
        leaveFailure("jury's answer: A + B beyond the signed 64-bit range");
    if (fscanf(f_answer, "%lld %lld", &answerA, &answerB) < 2) {
        checkReadable(f_answer, "contestant's output");
        err("Incorrect output format", Rejection::malformed);
    }

    // a and b hold 20 types; more, fewer than none or no number at all is a
    // broken test. Read wide, so that no count passes for another.
    long long types;
    if (!readTrusted(f_input, "test input", &types))
        leaveFailure("test input: the number of glove types expected");
    if (types < 0 || types > 20) {
        char message[100];
        snprintf(message, sizeof message, "test input declares %lld glove types, outside 0..20",
                 types);
        leaveFailure(message);
    }
    n = static_cast<int>(types);
    sum_a = readSide(a, "left");
    sum_b = readSide(b, "right");

    if (sum_a < answerA) err("An attempt to take more left gloves than there exist");
    if (sum_b < answerB) err("An attempt to take more right gloves than there exist");
    if (!check(answerA, answerB, 0, 0, 0)) err("Too little gloves of some type");
    // A contestant's total beyond 64 bits can't be the jury's.
    long long total;
    if (__builtin_add_overflow(answerA, answerB, &total) || total != juryTotal) {
        char buffer[100];
        snprintf(buffer, sizeof buffer, "Not minimal result (%lld, %lld)", answerA, answerB);
        err(buffer);
    }

    fclose(f_input);
    fclose(f_answer);
    fclose(f_correct);
    writeAcceptance("OK");
    leaveAccepted();
}
