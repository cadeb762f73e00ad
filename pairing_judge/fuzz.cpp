// pairing_judge: one of its messages, and never an acceptance that a plain
// enumeration of the splits rejects; a broken jury's answer, or a broken
// test input behind a well-formed output, is a checker failure (255). A
// first byte below 0x80 picks a fixed test, the rest being the output; from
// 0x80 on, the rest holds a fuzzed test input, jury's answer and output.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"

// The program's main and globals, built into this binary under another name.
int checker_main(int argc, char** argv);
extern FILE* f_input;
extern FILE* f_answer;
extern FILE* f_correct;
extern long long correctA, correctB, answerA, answerB, sum_a, sum_b;
extern long long a[20], b[20];
extern int n;

namespace {
struct Fixture { std::vector<long long> left, right; long long juryA, juryB; };
const Fixture fixtures[] = {
    {{2}, {3}, 1, 1},
    {{1, 1}, {1, 1}, 2, 1},
    {{3, 1, 2}, {1, 2, 2}, 4, 3},
};
// Fuzzed tests of more types are run, but the enumeration below is left
// out for them: it would cost milliseconds a run.
constexpr size_t enumeratedTypes = 12;
FixtureFiles files[3];
FixtureFiles current;

int runPairing(const char* outputPath) {
    char* argv[] = {const_cast<char*>("pairing_judge"), const_cast<char*>(current.input),
                    const_cast<char*>(outputPath), const_cast<char*>(current.answer), nullptr};
    return checker_main(4, argv);
}

// "%lld" as the C library reads it: white space, a sign, digits.
bool readNumber(std::string_view s, size_t& i, long long* v) {
    while (i < s.size() && isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size() || !isdigit(static_cast<unsigned char>(s[i]))) return false;
    unsigned long long magnitude = 0;
    bool over = false;
    for (; i < s.size() && isdigit(static_cast<unsigned char>(s[i])); ++i) {
        if (magnitude > (ULLONG_MAX - 9) / 10) over = true;
        magnitude = magnitude * 10 + (s[i] - '0');
    }
    if (!negative) *v = over || magnitude > LLONG_MAX ? LLONG_MAX : static_cast<long long>(magnitude);
    else *v = over || magnitude > 1ULL + LLONG_MAX ? LLONG_MIN : static_cast<long long>(0 - magnitude);
    return true;
}

// The jury's answer held to its format: two integers of 0 or more, their
// sum in 64 bits.
bool readJury(std::string_view text, Fixture* f) {
    LibcReading jury(text, true);
    long long total;
    return jury.next(&f->juryA) && jury.next(&f->juryB) && f->juryA >= 0 && f->juryB >= 0 &&
           !__builtin_add_overflow(f->juryA, f->juryB, &total);
}

// The test input held to its format: 0 to 20 types, counts of 0 or more,
// each side's total in 64 bits.
bool readGloves(std::string_view text, Fixture* f) {
    LibcReading in(text, true);
    long long types;
    if (!in.next(&types) || types < 0 || types > 20) return false;
    for (std::vector<long long>* side : {&f->left, &f->right}) {
        long long total = 0, count;
        for (long long t = 0; t < types; ++t) {
            if (!in.next(&count) || count < 0 || __builtin_add_overflow(total, count, &total))
                return false;
            side->push_back(count);
        }
    }
    return true;
}

struct Broken { bool jury, test; };
Broken brokenFiles(std::string_view input, std::string_view answer, Fixture* f) {
    const bool jury = !readJury(answer, f);
    return {jury, !readGloves(input, f)};
}

bool acceptable(const Fixture& f, std::string_view out) {
    size_t i = 0;
    long long A, B;
    if (!readNumber(out, i, &A) || !readNumber(out, i, &B)) return false;
    long long left = 0, right = 0;
    for (long long x : f.left) left += x;
    for (long long y : f.right) right += y;
    if (A > left || B > right) return false;
    const size_t types = f.left.size();
    for (unsigned mask = 0; mask < (1u << types); ++mask) {
        long long x = 0, y = 0;
        for (size_t t = 0; t < types; ++t) (mask >> t & 1 ? x : y) += (mask >> t & 1 ? f.left[t] : f.right[t]);
        if (A <= x && B <= y) return false;
    }
    long long total;
    return !__builtin_add_overflow(A, B, &total) && total == f.juryA + f.juryB;
}

bool isPairingVerdict(const RunResult& r) {
    static const char* const rejections[] = {
        "Incorrect output format", "An attempt to take more left gloves than there exist",
        "An attempt to take more right gloves than there exist", "Too little gloves of some type"};
    if (!r.err.empty()) return false;
    if (r.status == 0) return r.out == "OK";
    if (r.status != 1) return false;
    for (const char* m : rejections)
        if (r.out == m) return true;
    return r.out.rfind("Not minimal result (", 0) == 0 && r.out.back() == ')' &&
           r.out.find('\n') == std::string::npos;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (files[0].input == nullptr) {
        for (int k = 0; k < 3; ++k) {
            const Fixture& f = fixtures[k];
            std::string in = std::to_string(f.left.size()) + "\n";
            for (long long x : f.left) in += std::to_string(x) + " ";
            in += "\n";
            for (long long y : f.right) in += std::to_string(y) + " ";
            files[k] = fixtureFiles("pairing", k, in + "\n",
                                    std::to_string(f.juryA) + " " + std::to_string(f.juryB) + "\n");
        }
    }
    std::string_view out;
    Fixture fuzzed;
    const Fixture* f;
    const Broken broken = pickTest(data, size, fixtures, files, brokenFiles, &out, &current,
                                   &fuzzed, &f);
    const bool brokenJury = broken.jury, brokenTest = broken.test;
    n = 0;
    correctA = correctB = answerA = answerB = sum_a = sum_b = 0;
    memset(a, 0, sizeof a);
    memset(b, 0, sizeof b);
    f_input = f_answer = f_correct = nullptr;
    const RunResult r = runCaptured(out, runPairing);
    if (r.status != 0) {  // ended through exit(): the files are still open
        for (FILE* file : {f_input, f_answer, f_correct})
            if (file != nullptr) fclose(file);
    }
    size_t i = 0;
    long long A, B;
    const bool twoNumbers = readNumber(out, i, &A) && readNumber(out, i, &B);
    if (brokenJury || (brokenTest && twoNumbers)) {
        require(isTrustedFailure(r, 255), "broken trusted data fails the check", out, r);
        return 0;
    }
    if (brokenTest) {
        require(r.status == 1 && r.out == "Incorrect output format",
                "a malformed output is judged before the test input is read", out, r);
        return 0;
    }
    require(isPairingVerdict(r), "one of the pairing messages", out, r);
    if (f->left.size() <= enumeratedTypes)
        require((r.status == 0) == acceptable(*f, out),
                "accepted exactly when every split gives a pair and the total is the jury's",
                out, r);
    return 0;
}
