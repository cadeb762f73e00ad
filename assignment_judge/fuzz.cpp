// assignment_judge: accepted exactly when the output is IMPOSSIBLE on a test
// the jury calls impossible, or m values of 0/1 that close every gate; a
// test input or jury's answer that breaks its format is a checker failure.
// A first byte below 0x80 picks a fixed test, the rest being the output;
// from 0x80 on, the rest holds a fuzzed test input, jury's answer and output.
#include <string>
#include <utility>
#include <vector>

#include "harness.h"
#include "text_file.h"

extern int n, m;
extern GrowArray<uint64_t> value;

namespace {
struct Gate { long long a, b, c, d; };
struct Fixture { long long m; std::vector<Gate> gates; std::string jury; };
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

// The trusted files as the C library reads them, held to their format:
// true where they break it.
bool brokenTest(std::string_view inputText, std::string_view answerText, Fixture* f) {
    LibcReading in(inputText);
    long long gates;
    if (!in.next(&gates) || !in.next(&f->m) || gates < 0 || f->m < 1) return true;
    for (long long j = 0; j < gates; ++j) {
        Gate g;
        if (!in.next(&g.a) || !in.next(&g.b) || !in.next(&g.c) || !in.next(&g.d)) return true;
        if (g.a < 1 || g.a > f->m || g.c < 1 || g.c > f->m || (g.b | g.d) & ~1LL) return true;
        f->gates.push_back(g);
    }
    f->jury = std::string(answerText);
    return answerText.empty();
}

bool acceptable(const Fixture& f, std::string_view out) {
    const std::vector<Token> tokens = splitTokens(out);
    if (tokens.size() == 1 && tokens[0].text == "IMPOSSIBLE") return f.jury[0] == 'I';
    if (static_cast<long long>(tokens.size()) != f.m) return false;
    std::vector<int> v;
    for (const Token& t : tokens) {
        if (t.text != "0" && t.text != "1") return false;
        v.push_back(t.text[0] - '0');
    }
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
    std::string_view out;
    FixtureFiles test;
    Fixture fuzzed;
    const Fixture* f;
    const bool broken = pickTest(data, size, fixtures, files, brokenTest, &out, &test, &fuzzed, &f);
    RunResult r;
    if (!frameVerdict(test, out, broken, &r)) return 0;
    require((r.status == 0) == acceptable(*f, out),
            "accepted exactly when the assignment or the claim is right", out, r);
    return 0;
}
