// assignment_judge: accepted exactly when the output is IMPOSSIBLE on a test
// the jury calls impossible, or m values of 0/1 that close every gate.
#include <utility>
#include <vector>

#include "harness.h"

extern int n, m;
extern std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> ch;
extern std::vector<int> value;

namespace {
// A gate is closed when value a equals b or value c equals d; a and c count from 1.
struct Gate { int a, b, c, d; };
// jury is the whole text of the answer file, and its first letter also tells acceptable() whether
// the claim IMPOSSIBLE is right.
struct Fixture { int m; std::vector<Gate> gates; const char* jury; };
// The first test has two right answers, 1 0 and 0 1, so a checker that merely compared with the
// jury's text would be caught. The second asks its single value to be both 1 and 0.
const Fixture fixtures[] = {
    {2, {{1, 1, 2, 1}, {1, 0, 2, 0}}, "1 0\n"},
    {1, {{1, 1, 1, 1}, {1, 0, 1, 0}}, "IMPOSSIBLE\n"},
    {3, {{1, 1, 2, 0}, {2, 1, 3, 1}, {3, 0, 1, 0}}, "1 0 0\n"},
};

std::string text(const Fixture& f) {
    std::string s = std::to_string(f.gates.size()) + " " + std::to_string(f.m) + "\n";
    for (const Gate& g : f.gates)
        s += std::to_string(g.a) + " " + std::to_string(g.b) + " " + std::to_string(g.c) + " " +
             std::to_string(g.d) + "\n";
    return s;
}

bool acceptable(const Fixture& f, const std::string& out) {
    const std::vector<Token> tokens = splitTokens(out);
    if (tokens.size() == 1 && tokens[0].text == "IMPOSSIBLE") return f.jury[0] == 'I';
    if (static_cast<int>(tokens.size()) != f.m) return false;
    std::vector<int> v;
    for (const Token& t : tokens) {
        // Comparing the whole token turns away 01 and +1, and leaves a single digit to convert.
        if (t.text != "0" && t.text != "1") return false;
        v.push_back(t.text[0] - '0');
    }
    // The count check above keeps both indexes inside v. On the first fixture, 1 1 closes the
    // first gate but not the second, where neither value is 0.
    for (const Gate& g : f.gates)
        if (v[g.a - 1] != g.b && v[g.c - 1] != g.d) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FixtureFiles files[3];
    if (files[0].input == nullptr)
        for (int i = 0; i < 3; ++i)
            files[i] = fixtureFiles("assignment", i, text(fixtures[i]), fixtures[i].jury);
    std::string out;
    const size_t f = pickFixture(data, size, 3, &out);
    // These globals outlive a run, since every run shares one process; values left over would mix
    // with the next test.
    n = m = 0;
    ch.clear();
    value.clear();
    const RunResult r = runFrameChecker(files[f].input, files[f].answer, out);
    require(isFrameVerdict(r, "ERROR"), "one verdict line in the ERROR form", out, r);
    require((r.status == 0) == acceptable(fixtures[f], out),
            "accepted exactly when the assignment or the claim is right", out, r);
    return 0;
}
