#include "harness.h"

#include <csetjmp>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>


namespace {
bool inRun = false;
jmp_buf backToHarness;
std::string folder;

const std::string& workFolder() {
    if (folder.empty()) {
        char pattern[] = "/tmp/checker-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) abort();
        folder = pattern;
    }
    return folder;
}

void writeFile(const std::string& path, const std::string& content) {
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr || fwrite(content.data(), 1, content.size(), f) != content.size()) abort();
    fclose(f);
}
}  // namespace

extern "C" [[noreturn]] void __real_exit(int status);
extern "C" [[noreturn]] void __wrap_exit(int status) {
    if (inRun) longjmp(backToHarness, (status & 0xff) + 1);
    __real_exit(status);
}

const char* fixtureFile(const char* name, const std::string& content) {
    static std::deque<std::string> paths;  // grows without moving: the pointers stay valid
    paths.push_back(workFolder() + "/" + name);
    writeFile(paths.back(), content);
    return paths.back().c_str();
}

FixtureFiles fixtureFiles(const char* task, int i, const std::string& input,
                          const std::string& answer) {
    const std::string stem = std::string(task) + std::to_string(i);
    return {fixtureFile((stem + "_input.txt").c_str(), input),
            fixtureFile((stem + "_answer.txt").c_str(), answer)};
}

RunResult runCaptured(const std::string& output, int (*run)(const char*)) {
    static const std::string outputPath = workFolder() + "/output.txt";
    writeFile(outputPath, output);

    char* buffer = nullptr;
    size_t size = 0;
    FILE* capture = open_memstream(&buffer, &size);
    FILE* savedStdout = stdout;
    stdout = capture;
    RunResult result;
    inRun = true;
    const int jumped = setjmp(backToHarness);
    if (jumped == 0)
        result.status = run(outputPath.c_str()) & 0xff;
    else
        result.status = jumped - 1;
    inRun = false;
    stdout = savedStdout;
    fclose(capture);
    result.out.assign(buffer, size);
    free(buffer);
    return result;
}

std::vector<Token> splitTokens(const std::string& output) {
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < output.size()) {
        if (separator(output[i])) {
            if (output[i] == '\n') ++line;
            ++i;
            continue;
        }
        size_t j = i;
        while (j < output.size() && !separator(output[j])) ++j;
        tokens.push_back({output.substr(i, j - i), line});
        i = j;
    }
    return tokens;
}

bool strictInt(const std::string& t, long long* value) {
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    const size_t digits = t.size() - i;
    if (digits == 0 || digits > 10) return false;
    if (t[i] == '0' && t.size() != 1) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
    }
    if (t[0] == '-') v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return false;
    *value = v;
    return true;
}

namespace {
// Consumes "[0-9]+" from s at i.
bool digits(const std::string& s, size_t& i) {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
}
bool literal(const std::string& s, size_t& i, const char* text) {
    const size_t n = strlen(text);
    if (s.compare(i, n, text) != 0) return false;
    i += n;
    return true;
}
}  // namespace

bool isFrameVerdict(const RunResult& r, const char* header) {
    if (r.status == 0) return r.out == "OK\n";
    if (r.status != 1) return false;
    const std::string& s = r.out;
    size_t i = 0;
    if (!literal(s, i, header) || !literal(s, i, "[line:") || !digits(s, i)) return false;
    if (literal(s, i, ",token:")) {
        if (!digits(s, i) || !literal(s, i, "] expected: ")) return false;
        if (!(literal(s, i, "EOF, read: ") || literal(s, i, "Int, read: ") ||
              literal(s, i, "Int["))) return false;
    } else if (!literal(s, i, "] Wrong answer: ")) {
        return false;
    }
    // One line: the only line feed is the last byte.
    return !s.empty() && s.back() == '\n' && s.find('\n', i) == s.size() - 1;
}

void require(bool ok, const char* property, const std::string& output, const RunResult& r) {
    if (ok) return;
    fprintf(stderr, "property failed: %s\nstatus %d\nstdout (%zu bytes): ", property, r.status,
            r.out.size());
    fwrite(r.out.data(), 1, r.out.size(), stderr);
    fprintf(stderr, "\noutput (%zu bytes)\n", output.size());
    abort();
}

size_t pickFixture(const uint8_t* data, size_t size, size_t fixtures, std::string* output) {
    if (size == 0) {
        output->clear();
        return 0;
    }
    output->assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    return data[0] % fixtures;
}
