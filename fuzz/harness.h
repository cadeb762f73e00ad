// Runs a checker in-process on one fuzz input and hands back what it wrote
// and the status it ended with. The shipped programs end a verdict with
// exit(); the fuzz binaries are linked with --wrap=exit, so that exit()
// during a run jumps back here instead of ending the fuzzer. Every file of
// a run is held in memory: the binaries are linked with --wrap=fopen too,
// and the checker's fopen of such a file's path opens the bytes in memory
// (fmemopen), without a system call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RunResult {
    int status;       // the exit status, or what main-like code returned
    std::string out;  // everything written to standard output
    std::string err;  // everything written to standard error
};

// A file in memory, rewritten for each run; the checker opens it through
// path() as it would open any file.
class MemoryFile {
public:
    explicit MemoryFile(const char* name);
    void write(std::string_view content) { content_.assign(content); }
    const char* path() const { return path_.c_str(); }
    std::string& content() { return content_; }

private:
    std::string path_;
    std::string content_;
};

// Writes `output` to the run's output file and calls run(path) with
// standard output and standard error captured; run returns a status or ends
// through exit().
RunResult runCaptured(std::string_view output, int (*run)(const char* outputPath));

// A fixed trusted file, written once; its path stays valid.
const char* fixtureFile(const char* name, const std::string& content);

// The test input and jury's answer of fixed test i of a task, written once.
struct FixtureFiles {
    const char* input;
    const char* answer;
};
FixtureFiles fixtureFiles(const char* task, int i, const std::string& input,
                          const std::string& answer);

// Runs a frame checker (InputChecker::check) on the given input and answer
// files.
RunResult runFrameChecker(const char* inputPath, const char* answerPath, std::string_view output);
// The same, held to what every frame checker owes: a checker failure naming
// a trusted file exactly when the trusted files are broken, and otherwise
// one verdict line in the ERROR form. True when a verdict was given, for
// the task's own properties to be checked.
bool frameVerdict(const FixtureFiles& test, std::string_view output, bool broken, RunResult* r);

// Independent views of a contestant's output.
struct Token {
    std::string_view text;  // into the output, which outlives it
    int line;               // line on which it starts
};
std::vector<Token> splitTokens(std::string_view output);
bool strictInt(std::string_view token, long long* value);  // -?(0|[1-9][0-9]*), 32-bit

// A trusted file as the C library reads it: each number is what strtol
// reads from the current position, an integer where "%d" (or "%lld" when
// wide) would read one within range, and nothing otherwise.
class LibcReading {
public:
    explicit LibcReading(std::string_view bytes, bool wide = false) : bytes_(bytes), wide_(wide) {}
    bool next(long long* value);  // false: no integer, or out of range
    int nextByte();               // as "%c": the next byte, -1 at the end

private:
    std::string bytes_;  // NUL-terminated, as strtol needs
    size_t pos_ = 0;
    bool wide_;
};

// A fuzz input split into the three files of a check: two length bytes,
// then the test input, the jury's answer and the rest as the output.
struct ThreeFiles {
    std::string_view input, answer, output;
};
ThreeFiles splitThree(const uint8_t* data, size_t size);
// The run's trusted files for a fuzzed test input and jury's answer.
FixtureFiles fuzzedTrustedFiles(const ThreeFiles& files);

// The first byte picks one of `fixtures` fixed tests; the rest is the output.
size_t pickFixture(const uint8_t* data, size_t size, size_t fixtures, std::string_view* output);

// The test a fuzz input picks. From a first byte of 0x80 on, the rest
// holds a fuzzed test input, jury's answer and output: they become the
// run's files, and readTest(input, answer, &fuzzed), the independent
// reading of the trusted files, says whether they are broken (what it
// returns is handed back). Below 0x80, the byte picks one of the fixed
// tests and the rest is the output; a default value is handed back.
template <class Fixture, size_t N, class ReadTest>
auto pickTest(const uint8_t* data, size_t size, const Fixture (&fixtures)[N],
              const FixtureFiles (&files)[N], ReadTest readTest, std::string_view* output,
              FixtureFiles* test, Fixture* fuzzed, const Fixture** fixture) {
    if (size > 0 && data[0] >= 0x80) {
        const ThreeFiles three = splitThree(data + 1, size - 1);
        *output = three.output;
        *test = fuzzedTrustedFiles(three);
        *fixture = fuzzed;
        return readTest(three.input, three.answer, fuzzed);
    }
    const size_t k = pickFixture(data, size, N, output);
    *test = files[k];
    *fixture = &fixtures[k];
    return decltype(readTest(std::string_view(), std::string_view(), fuzzed))();
}

// The frame's verdict shapes: "OK\n" with status 0, or one rejection line
// in the given header form with status 1.
bool isFrameVerdict(const RunResult& r, const char* header);
// A checker failure: status `status`, nothing on standard output, one line
// on standard error that starts with one of the trusted files' names.
bool isTrustedFailure(const RunResult& r, int status);

// Stops the fuzzer with a report when a property fails.
void require(bool ok, const char* property, std::string_view output, const RunResult& r);

