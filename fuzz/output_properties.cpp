// Any checker built on the frame, on fuzzed outputs, held to what the reader
// promises whatever the task:
// - one verdict: "OK" or one rejection line in the program's form;
// - a reader's rejection names what it read: the token of that number, on
//   that line, as an independent split of the output shows it, or the end
//   of the output after the last token;
// - separators are only separators: the output with every run of them
//   replaced by another with the same line feeds gets the same verdict,
//   byte for byte;
// - an accepted output followed by one more token is rejected at that
//   token, as output left over.
// The test is the task's sample: FUZZ_TEST_INPUT and FUZZ_JURY_ANSWER name
// its files (fuzz/run.py writes them from the task's table).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "harness.h"
#include "seams.h"
#include "text_file.h"

namespace {
FixtureFiles test;

RunResult check(std::string_view output) {
    return runFrameChecker(test.input, test.answer, output);
}

std::string fileText(const char* variable) {
    const char* const path = getenv(variable);
    if (path == nullptr) {
        fprintf(stderr, "%s is not set: the test's files come from fuzz/run.py\n", variable);
        exit(2);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool separator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Every run of separators laid out anew: a space, then each of its line
// feeds as "\t\r\n", then a space; the output's start gets a run too.
std::string respaced(std::string_view out) {
    std::string laid = "  ";
    for (size_t i = 0; i < out.size();) {
        if (!separator(out[i])) {
            laid += out[i++];
            continue;
        }
        laid += ' ';
        for (; i < out.size() && separator(out[i]); ++i)
            if (out[i] == '\n') laid += "\t\r\n";
        laid += ' ';
    }
    return laid;
}

// "[line:L,token:T] expected: E, read: R\n" after the header, or false.
struct ReaderRejection {
    long long line, token;
    std::string expected, read;
};
bool readerRejection(const std::string& s, ReaderRejection* v) {
    const std::string head = std::string(verdictHeader) + "[line:";
    if (s.compare(0, head.size(), head) != 0) return false;
    char* end;
    v->line = strtoll(s.c_str() + head.size(), &end, 10);
    if (strncmp(end, ",token:", 7) != 0) return false;
    v->token = strtoll(end + 7, &end, 10);
    if (strncmp(end, "] expected: ", 12) != 0) return false;
    const char* const from = end + 12;
    const std::string rest(from, s.c_str() + s.size() - 1);  // without the line feed
    const size_t comma = rest.find(", read: ");
    v->expected = rest.substr(0, comma);
    v->read = rest.substr(comma + 8);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    test.input = fixtureFile("sample_input.txt", fileText("FUZZ_TEST_INPUT"));
    test.answer = fixtureFile("sample_answer.txt", fileText("FUZZ_JURY_ANSWER"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view out(reinterpret_cast<const char*>(data), size);
    const RunResult r = check(out);
    require(isFrameVerdict(r, verdictHeader), "one verdict line in the program's form", out, r);

    const std::vector<Token> tokens = splitTokens(out);
    // No token long enough to be cut by a reader's buffer (10 bytes at the
    // least): the reader's token numbers are the split's.
    bool short_ = true;
    for (const Token& t : tokens) short_ &= t.text.size() < 10;
    const long long lastLine = tokens.empty() ? 1 : tokens.back().line;
    ReaderRejection v;
    if (short_ && r.status == 1 && readerRejection(r.out, &v)) {
        const long long count = static_cast<long long>(tokens.size());
        const bool atEnd = v.read == "EOF" && v.expected != "EOF" && v.token == count &&
                           v.line == lastLine;
        const bool named = v.token >= 1 && v.token <= count &&
                           v.read == tokens[v.token - 1].text.substr(
                                         0, tokens[v.token - 1].text.find('\0')) &&
                           v.line == tokens[v.token - 1].line;
        require(atEnd || named, "a reader's rejection names the token read, on its line", out, r);
    }

    const std::string laid = respaced(out);
    const RunResult again = check(laid);
    require(again.status == r.status && again.out == r.out && again.err == r.err,
            "other separators with the same line feeds, the same verdict", laid, again);

    if (r.status == 0 && short_) {
        const std::string more = std::string(out) + " x";
        const RunResult extra = check(more);
        long long line = 1;
        for (char c : out) line += c == '\n';
        const std::string want = std::string(verdictHeader) + "[line:" + std::to_string(line) +
                                 ",token:" + std::to_string(tokens.size() + 1) +
                                 "] expected: EOF, read: x\n";
        require(extra.status == 1 && extra.out == want,
                "an accepted output with a token more is rejected at it", more, extra);
    }
    return 0;
}
