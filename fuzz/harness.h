// Runs a checker in-process on one fuzz input and hands back what it wrote
// and the status it ended with. The shipped programs end a verdict with
// exit(); the fuzz binaries are linked with --wrap=exit, so that exit()
// during a run jumps back here instead of ending the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct RunResult {
    int status;       // the exit status, or what main-like code returned
    std::string out;  // everything written to standard output
};

// Writes `output` to a file and calls run(path) with standard output
// captured; run returns a status or ends through exit().
RunResult runCaptured(const std::string& output, int (*run)(const char* outputPath));

// Writes a fixed trusted file once and returns its path.
const char* fixtureFile(const char* name, const std::string& content);

// The test input and jury's answer of fixed test i of a task, written once.
struct FixtureFiles {
    const char* input;
    const char* answer;
};
FixtureFiles fixtureFiles(const char* task, int i, const std::string& input,
                          const std::string& answer);

// Runs a frame checker (InputChecker::check) on fixed input and answer files.
RunResult runFrameChecker(const char* inputPath, const char* answerPath,
                          const std::string& output);

// Independent views of a contestant's output.
struct Token {
    std::string text;
    int line;  // line on which it starts
};
std::vector<Token> splitTokens(const std::string& output);
bool strictInt(const std::string& token, long long* value);  // -?(0|[1-9][0-9]*), 32-bit

// The frame's verdict shapes: "OK\n" with status 0, or one rejection line
// in the given header form with status 1.
bool isFrameVerdict(const RunResult& r, const char* header);

// Stops the fuzzer with a report when a property fails.
void require(bool ok, const char* property, const std::string& output, const RunResult& r);

// The first byte picks one of `fixtures` fixed tests; the rest is the output.
size_t pickFixture(const uint8_t* data, size_t size, size_t fixtures, std::string* output);
