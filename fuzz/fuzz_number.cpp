// number_judge: accepted exactly when the output is one strict integer equal
// to the jury's.
#include "harness.h"

namespace {
struct Fixture { const char* answer; long long value; };
const Fixture fixtures[] = {{"42\n", 42}, {"-2147483648\n", -2147483648LL}, {"0", 0}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* input = fixtureFile("number_input.txt", "6 7\n");
    static const char* answers[3] = {fixtureFile("number_answer0.txt", fixtures[0].answer),
                                     fixtureFile("number_answer1.txt", fixtures[1].answer),
                                     fixtureFile("number_answer2.txt", fixtures[2].answer)};
    std::string out;
    const size_t f = pickFixture(data, size, 3, &out);
    const RunResult r = runFrameChecker(input, answers[f], out);
    require(isFrameVerdict(r, "ERROR"), "one verdict line in the ERROR form", out, r);

    const std::vector<Token> tokens = splitTokens(out);
    long long v;
    const bool right = tokens.size() == 1 && strictInt(tokens[0].text, &v) && v == fixtures[f].value;
    require((r.status == 0) == right, "accepted exactly when the one integer is the jury's", out, r);
    return 0;
}
