// coalition_judge: accepted exactly when an independent reading of the task
// accepts; a test input or jury's answer that breaks its format is a
// checker failure. A first byte below 0x80 picks a fixed test, the rest
// being the output; from 0x80 on, the rest holds a fuzzed test input, jury's
// answer and output.
#include <climits>
#include <set>
#include <vector>

#include "harness.h"
#include "text_file.h"

// The checker's globals, reset before each run.
extern int n, sum, k_Jury, sum_Jury, k_Contestant, sum_Contestant;
extern GrowArray<int> input;
extern std::vector<uint64_t> chosen;

namespace {
struct Fixture { std::vector<int> seats; std::vector<int> jury; };
const Fixture fixtures[] = {{{5, 3, 2}, {1, 2}}, {{3, 2, 2}, {2, 3}}, {{4, 3, 2, 1}, {1, 2}}};

std::string text(const std::vector<int>& v) {
    std::string s = std::to_string(v.size()) + "\n";
    for (int x : v) s += std::to_string(x) + " ";
    return s + "\n";
}

// The trusted files as the C library reads them, held to their format:
// true where they break it.
bool brokenTest(std::string_view inputText, std::string_view answerText, Fixture* f) {
    LibcReading in(inputText), jury(answerText);
    long long parties, seats, total = 0, count, p;
    if (!in.next(&parties) || parties < 1) return true;
    for (long long i = 0; i < parties; ++i) {
        if (!in.next(&seats) || seats < 0 || (total += seats) > INT_MAX) return true;
        f->seats.push_back(static_cast<int>(seats));
    }
    if (!jury.next(&count) || count < 1 || count > parties) return true;
    std::set<long long> named;
    for (long long i = 0; i < count; ++i) {
        if (!jury.next(&p) || p < 1 || p > parties || !named.insert(p).second) return true;
        f->jury.push_back(static_cast<int>(p));
    }
    return false;
}

bool acceptable(const Fixture& f, std::string_view out) {
    const std::vector<Token> tokens = splitTokens(out);
    const long long parties = static_cast<long long>(f.seats.size());
    std::vector<long long> p;
    for (const Token& t : tokens) {
        long long v;
        if (!strictInt(t.text, &v) || v < 1 || v > parties) return false;
        p.push_back(v);
    }
    if (p.empty() || p[0] + 1 != static_cast<long long>(p.size())) return false;
    std::set<long long> distinct(p.begin() + 1, p.end());
    if (distinct.size() != p.size() - 1) return false;
    long long total = 0, mine = 0, jury = 0;
    for (int s : f.seats) total += s;
    for (long long q : distinct) mine += f.seats[q - 1];
    for (int q : f.jury) jury += f.seats[q - 1];
    if (mine <= total / 2) return false;
    for (long long q : distinct)
        if (mine - f.seats[q - 1] > total / 2) return false;
    return mine >= jury;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FixtureFiles files[3];
    if (files[0].input == nullptr)
        for (int i = 0; i < 3; ++i)
            files[i] = fixtureFiles("coalition", i, text(fixtures[i].seats), text(fixtures[i].jury));
    std::string_view out;
    FixtureFiles test;
    Fixture fuzzed;
    const Fixture* f;
    const bool broken = pickTest(data, size, fixtures, files, brokenTest, &out, &test, &fuzzed, &f);
    RunResult r;
    if (!frameVerdict(test, out, broken, &r)) return 0;
    require((r.status == 0) == acceptable(*f, out),
            "accepted exactly when the coalition is right", out, r);
    return 0;
}
