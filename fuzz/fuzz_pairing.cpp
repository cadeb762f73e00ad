// pairing_judge: one of its messages, and never an acceptance that a plain
// enumeration of the splits rejects.
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "harness.h"

// The program's main and globals, built into this binary under another name.
int pairing_main(int argc, char** argv);
extern FILE* f_input;
extern FILE* f_answer;
extern FILE* f_correct;
extern long long correctA, correctB, answerA, answerB, sum_a, sum_b;
extern long long a[20], b[20];
extern int n;

namespace {
// left[t] and right[t] count the gloves of one type; juryA and juryB are the numbers to take from
// each side.
struct Fixture { std::vector<long long> left, right; long long juryA, juryB; };
const Fixture fixtures[] = {
    {{2}, {3}, 1, 1},
    {{1, 1}, {1, 1}, 2, 1},
    {{3, 1, 2}, {1, 2, 2}, 4, 3},
};
FixtureFiles files[3];
// runCaptured hands its callback the output path alone, so the test's other two paths reach
// runPairing through this variable.
FixtureFiles current;

int runPairing(const char* outputPath) {
    // The arguments go in the order input, output, answer, with the null pointer that ends argv
    // not counted in argc.
    char* argv[] = {const_cast<char*>("pairing_judge"), const_cast<char*>(current.input),
                    const_cast<char*>(outputPath), const_cast<char*>(current.answer), nullptr};
    return pairing_main(4, argv);
}

// "%lld" as the C library reads it: white space, a sign, digits.
bool readNumber(const std::string& s, size_t& i, long long* v) {
    while (i < s.size() && isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    // A sign is consumed whichever it is; a sign with no digit after it then fails.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size() || !isdigit(static_cast<unsigned char>(s[i]))) return false;
    unsigned long long magnitude = 0;
    bool over = false;
    for (; i < s.size() && isdigit(static_cast<unsigned char>(s[i])); ++i) {
        // The limit is tested before the multiplication, with room for a last digit of 9. Once
        // set, over stays set, so the wrapped magnitude no longer matters.
        if (magnitude > (ULLONG_MAX - 9) / 10) over = true;
        magnitude = magnitude * 10 + (s[i] - '0');
    }
    // Numbers out of range saturate. The negative side has one more value: a magnitude of 2^63 is
    // still exact there.
    if (!negative) *v = over || magnitude > LLONG_MAX ? LLONG_MAX : static_cast<long long>(magnitude);
    else *v = over || magnitude > 1ULL + LLONG_MAX ? LLONG_MIN : static_cast<long long>(0 - magnitude);
    return true;
}

// i carries over from the first number to the second, and whatever follows the second is ignored.
bool acceptable(const Fixture& f, const std::string& out) {
    size_t i = 0;
    long long A, B;
    if (!readNumber(out, i, &A) || !readNumber(out, i, &B)) return false;
    long long left = 0, right = 0;
    for (long long x : f.left) left += x;
    for (long long y : f.right) right += y;
    if (A > left || B > right) return false;
    const size_t types = f.left.size();
    // Each mask is a worst case: the types in it give all their left gloves, the others all their
    // right ones, so x and y are the most that can be taken without a pair. On the third fixture 5
    // 2 has the right total, but types 1 and 3 give x = 5 and type 2 gives y = 2, so no pair is
    // certain.
    for (unsigned mask = 0; mask < (1u << types); ++mask) {
        long long x = 0, y = 0;
        for (size_t t = 0; t < types; ++t) (mask >> t & 1 ? x : y) += (mask >> t & 1 ? f.left[t] : f.right[t]);
        // Zero and negative numbers fail here too: the empty mask has x = 0 and y = right, which
        // covers any A up to 0, and the full mask does the same for B.
        if (A <= x && B <= y) return false;
    }
    return A + B == f.juryA + f.juryB;
}

// The messages are compared whole and carry no newline; only the last kind has text that varies,
// between its parentheses.
bool isPairingVerdict(const RunResult& r) {
    static const char* const rejections[] = {
        "Incorrect output format", "An attempt to take more left gloves than there exist",
        "An attempt to take more right gloves than there exist", "Too little gloves of some type"};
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
    std::string out;
    const size_t k = pickFixture(data, size, 3, &out);
    current = files[k];
    n = 0;
    correctA = correctB = answerA = answerB = sum_a = sum_b = 0;
    memset(a, 0, sizeof a);
    memset(b, 0, sizeof b);
    // Null marks a file that this run has not opened, so the loop below closes neither that nor a
    // stream closed after an earlier run.
    f_input = f_answer = f_correct = nullptr;
    const RunResult r = runCaptured(out, runPairing);
    if (r.status != 0) {  // ended through exit(): the files are still open
        for (FILE* f : {f_input, f_answer, f_correct})
            if (f != nullptr) fclose(f);
    }
    require(isPairingVerdict(r), "one of the pairing messages", out, r);
    // This holds in one direction only: a rejection needs a known message, but is not checked
    // against acceptable().
    require(r.status != 0 || acceptable(fixtures[k], out),
            "accepted only when every split gives a pair and the total is the jury's", out, r);
    return 0;
}
