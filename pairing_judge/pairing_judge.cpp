// The gloves task: A left and B right gloves taken at random must guarantee
// a pair of one type, with A + B as small as the jury's. Standalone: its own
// driver, formatted input and bare messages without a line feed. How the
// verdict leaves the process is the judging system's interface, which the
// program links.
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
    FILE* f = fopen(fileName.c_str(), "r");
    if (f == nullptr) leaveCantOpen(fileName.c_str());
    return f;
}

// The message, without a line feed; "Incorrect output format" is the one
// about the output's form.
[[noreturn]] static void err(std::string message, Rejection kind = Rejection::wrong) {
    leaveRejected(message.c_str(), kind);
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

// True when every split of types t.. between the two sides still leaves
// A > x or B > y, that is, when the adversary can't avoid a pair.
bool check(long long A, long long B, long long x, long long y, int t) {
    if (t == n) return A > x || B > y;
    if (!check(A, B, x + a[t], y, t + 1)) return false;
    return check(A, B, x, y + b[t], t + 1);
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
