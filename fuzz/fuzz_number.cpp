// number_judge: accepted exactly when the output is one strict integer equal
// to the jury's.
#include "harness.h"

namespace {
struct Fixture { const char* answer; long long value; };
// The last answer has no newline, so its number ends at the end of the file.
const Fixture fixtures[] = {{"42\n", 42}, {"-2147483648\n", -2147483648LL}, {"0", 0}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FixtureFiles files[3];
    if (files[0].input == nullptr)
        for (int i = 0; i < 3; ++i) files[i] = fixtureFiles("number", i, "6 7\n", fixtures[i].answer);
    std::string out;
    const size_t f = pickFixture(data, size, 3, &out);
    const RunResult r = runFrameChecker(files[f].input, files[f].answer, out);
    require(isFrameVerdict(r, "ERROR"), "one verdict line in the ERROR form", out, r);

    const std::vector<Token> tokens = splitTokens(out);
    long long v;
    // The order of the tests matters: tokens[0] exists only when there is one token, and v is set
    // only when strictInt succeeds. Against 42, both 042 and 42 42 are wrong, while spaces or
    // newlines around 42 do no harm.
    const bool right = tokens.size() == 1 && strictInt(tokens[0].text, &v) && v == fixtures[f].value;
    require((r.status == 0) == right, "accepted exactly when the one integer is the jury's", out, r);
    return 0;
}
