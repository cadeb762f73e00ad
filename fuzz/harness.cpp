/*
 * Runs a checker inside the fuzzing process as if it were a program of its own, and gives the
 * targets the means to judge the result. Calls to fopen are answered from registered memory files,
 * and a call to exit during a run jumps back to runCaptured, which returns the status with the
 * text written to stdout and stderr. The remaining functions split the fuzzer's bytes into files,
 * read output independently of the checkers, and test the form of a verdict. The captured streams,
 * the jump target and the file registry are shared by all runs, so runs must follow one another
 * and not nest.
 */
#include "harness.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>


namespace {
bool inRun = false;
jmp_buf backToHarness;

// A standard stream captured into memory for one run. One memory stream
// serves every run: it is rewound before and measured after.
struct Capture {
    // A reference to the global stream variable itself, so that assigning to it redirects code
    // that writes through stdout or stderr.
    FILE*& stream;
    FILE* saved;
    FILE* memory;
    char* buffer = nullptr;
    size_t size = 0;
    explicit Capture(FILE*& s) : stream(s), saved(s), memory(open_memstream(&buffer, &size)) {}
    void start() {
        // Rewinding does not shorten the memory: bytes of a longer earlier run stay behind the new
        // ones.
        fseek(memory, 0, SEEK_SET);
        stream = memory;
    }
    std::string finish() {
        // The flush brings buffer and size up to date, and the buffer may have moved as it grew.
        // The position, not size, gives this run's length: after a run of 40 bytes, one of 3
        // yields 3.
        fflush(memory);
        stream = saved;
        return std::string(buffer, static_cast<size_t>(ftell(memory)));
    }
};
}  // namespace

extern "C" [[noreturn]] void __real_exit(int status);
// The __wrap_ and __real_ names are those of the linker's --wrap option, which sends calls to exit
// here.
extern "C" [[noreturn]] void __wrap_exit(int status) {
    // The status is shifted by one because setjmp itself returns 0 the first time: exit(0) arrives
    // as 1 and exit(3) as 4. The mask keeps the low 8 bits, as a process status does.
    if (inRun) longjmp(backToHarness, (status & 0xff) + 1);
    __real_exit(status);
}

namespace {
// A static inside a function exists from its first use, so a MemoryFile may be constructed during
// static initialization. The list holds bare pointers: a registered file must keep its address.
std::deque<MemoryFile*>& memoryFiles() {
    static std::deque<MemoryFile*> files;
    return files;
}
}  // namespace

MemoryFile::MemoryFile(const char* name) : path_(std::string("/in-memory/") + name) {
    memoryFiles().push_back(this);
}

extern "C" FILE* __real_fopen(const char* path, const char* mode);
extern "C" FILE* __wrap_fopen(const char* path, const char* mode) {
    for (MemoryFile* f : memoryFiles())
        if (strcmp(f->path(), path) == 0) {
            // The stream works directly on the string's bytes, so the content must not change
            // while it is being read.
            std::string& bytes = f->content();
            return fmemopen(bytes.data(), bytes.size(), mode);
        }
    return __real_fopen(path, mode);
}

// Names must differ, since fopen takes the first registered file with a matching path.
const char* fixtureFile(const char* name, const std::string& content) {
    static std::deque<MemoryFile> files;  // grows without moving: the paths stay valid
    files.emplace_back(name);
    files.back().write(content);
    return files.back().path();
}

FixtureFiles fixtureFiles(const char* task, int i, const std::string& input,
                          const std::string& answer) {
    const std::string stem = std::string(task) + std::to_string(i);
    return {fixtureFile((stem + "_input.txt").c_str(), input),
            fixtureFile((stem + "_answer.txt").c_str(), answer)};
}

RunResult runCaptured(std::string_view output, int (*run)(const char*)) {
    static MemoryFile outputFile("output.txt");
    // Both are built on the first call and remember the streams of that moment as the ones to
    // restore.
    static Capture out(stdout), err(stderr);
    outputFile.write(output);
    out.start();
    err.start();
    RunResult result;
    inRun = true;
    // The jump is valid only while this function is active, which is why inRun is cleared before
    // it returns.
    const int jumped = setjmp(backToHarness);
    if (jumped == 0)
        result.status = run(outputFile.path()) & 0xff;
    else
        result.status = jumped - 1;
    inRun = false;
    result.out = out.finish();
    result.err = err.finish();
    return result;
}

// The tokens are views into output, which must outlive them. Only these four characters separate;
// a NUL byte is part of a token. A token's line is counted from 1.
std::vector<Token> splitTokens(std::string_view output) {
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

// Accepts an optional minus and digits without leading zeros, within 32 bits. value is written
// only on success.
bool strictInt(std::string_view t, long long* value) {
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    const size_t digits = t.size() - i;
    // Ten digits are enough for 32 bits and keep v far from overflow; 4294967296 gets through here
    // and fails the range test.
    if (digits == 0 || digits > 10) return false;
    // Only the single character 0 may start with a zero, so 007 and -0 are both refused.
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

bool LibcReading::next(long long* value) {
    const char* const start = bytes_.c_str() + pos_;
    char* end;
    // strtoll sets errno on failure but does not clear it, so an old ERANGE would be taken for a
    // new one.
    errno = 0;
    const long long v = strtoll(start, &end, 10);
    if (end == start || errno == ERANGE) return false;
    if (!wide_ && (v < INT_MIN || v > INT_MAX)) return false;
    // The position moves only on success; a failed read leaves it where it was.
    pos_ += static_cast<size_t>(end - start);
    *value = v;
    return true;
}

int LibcReading::nextByte() {
    // The cast keeps a byte of 0xff at 255, apart from the -1 that means the end.
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1;
}

// The first two bytes ask for the lengths of input and answer, and the output gets the rest. Each
// length is cut to what remains: of 12 bytes starting with 4 and 200, the input gets 4, the answer
// 6 and the output none.
ThreeFiles splitThree(const uint8_t* data, size_t size) {
    const char* const bytes = reinterpret_cast<const char*>(data);
    size_t inputSize = size > 0 ? data[0] : 0, answerSize = size > 1 ? data[1] : 0;
    size_t at = size < 2 ? size : 2;
    inputSize = std::min(inputSize, size - at);
    const std::string_view input(bytes + at, inputSize);
    at += inputSize;
    answerSize = std::min(answerSize, size - at);
    const std::string_view answer(bytes + at, answerSize);
    at += answerSize;
    return {input, answer, std::string_view(bytes + at, size - at)};
}

FixtureFiles fuzzedTrustedFiles(const ThreeFiles& files) {
    // The same two files are rewritten on every call, so a call replaces the contents behind the
    // paths returned before.
    static MemoryFile input("input.txt"), answer("answer.txt");
    input.write(files.input);
    answer.write(files.answer);
    return {input.path(), answer.path()};
}

namespace {
// Consumes "[0-9]+" from s at i.
bool digits(const std::string& s, size_t& i) {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > start;
}
// i moves only on a match, so callers can try alternatives one after another at the same place.
bool literal(const std::string& s, size_t& i, const char* text) {
    const size_t n = strlen(text);
    if (s.compare(i, n, text) != 0) return false;
    i += n;
    return true;
}
bool oneLine(const std::string& s, size_t from) {
    // The first newline from that position must also be the last character, so a second line
    // fails.
    return !s.empty() && s.back() == '\n' && s.find('\n', from) == s.size() - 1;
}
}  // namespace

bool isFrameVerdict(const RunResult& r, const char* header) {
    if (!r.err.empty()) return false;
    if (r.status == 0) return r.out == "OK\n";
    // Other statuses fail here, among them the 99 that a run returns when init does not succeed.
    if (r.status != 1) return false;
    const std::string& s = r.out;
    size_t i = 0;
    if (!literal(s, i, header) || !literal(s, i, "[line:") || !digits(s, i)) return false;
    // Two forms may follow the line number: a token number with what was expected, as in
    // [line:2,token:3] expected: Int, read: x, or Wrong answer without a token number.
    if (literal(s, i, ",token:")) {
        if (!digits(s, i) || !literal(s, i, "] expected: ")) return false;
        if (!(literal(s, i, "EOF, read: ") || literal(s, i, "Int, read: ") ||
              literal(s, i, "Int["))) return false;
    } else if (!literal(s, i, "] Wrong answer: ")) {
        return false;
    }
    return oneLine(s, i);
}

bool isTrustedFailure(const RunResult& r, int status) {
    size_t i = 0;
    const bool named = literal(r.err, i, "test input") || literal(r.err, i, "jury's answer");
    return r.status == status && r.out.empty() && named && oneLine(r.err, 0);
}

void require(bool ok, const char* property, std::string_view output, const RunResult& r) {
    if (ok) return;
    fprintf(stderr, "property failed: %s\nstatus %d\nstdout (%zu bytes): ", property, r.status,
            r.out.size());
    // fwrite with the known length shows the text past a NUL byte, where %s would stop.
    fwrite(r.out.data(), 1, r.out.size(), stderr);
    fprintf(stderr, "\nstderr: ");
    fwrite(r.err.data(), 1, r.err.size(), stderr);
    fprintf(stderr, "\noutput (%zu bytes)\n", output.size());
    // An abort is what makes the fuzzer report the input and keep it.
    abort();
}

size_t pickFixture(const uint8_t* data, size_t size, size_t fixtures, std::string_view* output) {
    if (size == 0) {
        *output = std::string_view();
        return 0;
    }
    *output = std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte only chooses: 7 with three fixtures picks number 1. fixtures must not be 0.
    return data[0] % fixtures;
}
