// number_judge: accepted exactly when the output is one strict integer equal
// to the jury's; a jury's answer without an integer of 32 bits is a checker
// failure. A first byte below 0x80 picks a fixed test, the rest being the
// output; from 0x80 on, the rest holds a fuzzed test input, jury's answer
// and output.
#include "harness.h"
#include "text_file.h"

namespace {
struct Fixture { const char* answer; long long value; };
const Fixture fixtures[] = {{"42\n", 42}, {"-2147483648\n", -2147483648LL}, {"0", 0}};

// The jury's answer as the C library reads it: broken without an integer
// of 32 bits.
bool brokenAnswer(std::string_view, std::string_view answer, Fixture* f) {
    return !LibcReading(answer).next(&f->value);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FixtureFiles files[3];
    if (files[0].input == nullptr)
        for (int i = 0; i < 3; ++i) files[i] = fixtureFiles("number", i, "6 7\n", fixtures[i].answer);
    std::string_view out;
    FixtureFiles test;
    Fixture fuzzed{};
    const Fixture* f;
    const bool broken = pickTest(data, size, fixtures, files, brokenAnswer, &out, &test, &fuzzed, &f);
    RunResult r;
    if (!frameVerdict(test, out, broken, &r)) return 0;
    const long long expected = f->value;
    const std::vector<Token> tokens = splitTokens(out);
    long long v;
    const bool right = tokens.size() == 1 && strictInt(tokens[0].text, &v) && v == expected;
    require((r.status == 0) == right, "accepted exactly when the one integer is the jury's", out, r);
    return 0;
}
