// coalition_judge: accepted exactly when an independent reading of the task
// accepts.
#include <set>
#include <vector>

#include "harness.h"

// The checker's globals, reset before each run.
extern int n, sum, k_Jury, sum_Jury, k_Contestant, sum_Contestant;
extern std::vector<int> input;
extern std::set<int> chosen;

namespace {
// seats[i] belongs to party i + 1, while jury holds party numbers, not seats.
struct Fixture { std::vector<int> seats; std::vector<int> jury; };
const Fixture fixtures[] = {{{5, 3, 2}, {1, 2}}, {{3, 2, 2}, {2, 3}}, {{4, 3, 2, 1}, {1, 2}}};

// One form serves both files: the count, then the list.
std::string text(const std::vector<int>& v) {
    std::string s = std::to_string(v.size()) + "\n";
    for (int x : v) s += std::to_string(x) + " ";
    return s + "\n";
}

bool acceptable(const Fixture& f, const std::string& out) {
    const std::vector<Token> tokens = splitTokens(out);
    const long long parties = static_cast<long long>(f.seats.size());
    std::vector<long long> p;
    for (const Token& t : tokens) {
        long long v;
        // The leading count is held to the same range as the party numbers. That rules out an
        // empty coalition and keeps seats[q - 1] within bounds below.
        if (!strictInt(t.text, &v) || v < 1 || v > parties) return false;
        p.push_back(v);
    }
    if (p.empty() || p[0] + 1 != static_cast<long long>(p.size())) return false;
    // Members start at p[1], after the count; a repeated party makes the set smaller than the
    // list.
    std::set<long long> distinct(p.begin() + 1, p.end());
    if (distinct.size() != p.size() - 1) return false;
    long long total = 0, mine = 0, jury = 0;
    for (int s : f.seats) total += s;
    for (long long q : distinct) mine += f.seats[q - 1];
    for (int q : f.jury) jury += f.seats[q - 1];
    // A strict majority is needed: of 7 seats, total / 2 is 3, so 4 is the least that passes.
    if (mine <= total / 2) return false;
    // No member may be spare. With seats 5, 3, 2 the half is 5: parties 1 and 2 hold 8 and drop to
    // 3 or 5 when one leaves, so they pass; all three hold 10 and keep 8 without party 3, so they
    // fail.
    for (long long q : distinct)
        if (mine - f.seats[q - 1] > total / 2) return false;
    // Parties 1 and 3 of that test pass everything above with 7 seats, but the jury has 8.
    return mine >= jury;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FixtureFiles files[3];
    if (files[0].input == nullptr)
        for (int i = 0; i < 3; ++i)
            files[i] = fixtureFiles("coalition", i, text(fixtures[i].seats), text(fixtures[i].jury));
    std::string out;
    const size_t f = pickFixture(data, size, 3, &out);
    n = sum = k_Jury = sum_Jury = k_Contestant = sum_Contestant = 0;
    input.clear();
    chosen.clear();
    const RunResult r = runFrameChecker(files[f].input, files[f].answer, out);
    require(isFrameVerdict(r, "ERROR"), "one verdict line in the ERROR form", out, r);
    require((r.status == 0) == acceptable(fixtures[f], out),
            "accepted exactly when the coalition is right", out, r);
    return 0;
}
