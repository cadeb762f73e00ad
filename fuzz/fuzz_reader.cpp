// The token reader against a model of its rules. The first byte picks the
// mode: getToken with changing capacities, or readInt with changing ranges
// until the output ends; the rest is the contestant's output, read in
// blocks of a few dozen bytes (fuzz/block_size.cpp), so that its tokens
// cross block ends at every offset.
#include <climits>
#include <cstring>

#include "harness.h"
#include "seams.h"
#include "text_file.h"

namespace {
const char* input;
const char* answer;
TextFile* reader;

struct Range { int lo, hi; };
const Range ranges[] = {{INT_MIN, INT_MAX}, {0, 1}, {1, 3}, {-5, 5}, {100, 1000}};
const int capacities[] = {2, 3, 10, 50, 100};

struct Got { std::string text; int status, line, tokenNo, length; };
std::vector<Got> got;
std::vector<long long> values;

int runTokens(const char* outputPath) {
    reader = new TextFile;
    if (reader->init(input, outputPath, answer) != 0) return 99;
    for (int k = 0;; ++k) {
        char buf[100];
        memset(buf, 'Z', sizeof buf);
        int length = -1;
        const int cap = capacities[k % 5];
        // Even calls cut a token at the buffer (its rest the next token),
        // odd ones take it whole and say its whole length.
        int status;
        if (k % 2 == 0) {
            status = reader->getToken(buf, cap);
            // Its length: where the last NUL stands (the bytes after it
            // are never written; a token's own NULs come before).
            length = cap - 1;
            while (length > 0 && buf[length] != '\0') --length;
        } else {
            status = reader->getToken(buf, cap, &length);
        }
        const int kept = length < cap - 1 ? length : cap - 1;
        if (length < 0 || buf[kept] != '\0') return 98;
        got.push_back({std::string(buf, kept), status, reader->lineNo, reader->tokenNo, length});
        if (status == -1) break;
    }
    return reader->readEof() == 0 ? 0 : 97;
}

int runInts(const char* outputPath) {
    reader = new TextFile;
    if (reader->init(input, outputPath, answer) != 0) return 99;
    for (int k = 0;; ++k) values.push_back(reader->readInt(ranges[k % 5].lo, ranges[k % 5].hi));
}

// getToken's rule on a string: skip separators, then at most cap-1 bytes
// (the rest of a longer token the next one), or with the length, the whole
// token (its first cap-1 bytes kept); a separator that ends a token is
// consumed with it.
void checkTokens(std::string_view out, const RunResult& r) {
    require(r.status == 0 && r.out.empty(), "getToken run ends with readEof() == 0", out, r);
    auto sep = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t i = 0;
    int feeds = 0, lastLine = 1, count = 0;
    for (size_t k = 0; k < got.size(); ++k) {
        const size_t cap = capacities[k % 5];
        while (i < out.size() && sep(out[i])) feeds += out[i++] == '\n';
        if (i == out.size()) {
            require(got[k].status == -1 && got[k].text.empty() && k + 1 == got.size(),
                    "end of output gives -1 once", out, r);
            require(got[k].line == lastLine && got[k].tokenNo == count,
                    "end of output keeps lineNo and tokenNo", out, r);
            return;
        }
        const size_t start = i;
        lastLine = 1 + feeds;
        const bool whole = k % 2 == 1;
        while (i < out.size() && !sep(out[i]) && (whole || i - start < cap - 1)) ++i;
        const size_t length = i - start;
        const std::string_view want = out.substr(start, std::min(length, cap - 1));
        if ((whole || length < cap - 1) && i < out.size()) feeds += out[i++] == '\n';
        ++count;
        require(got[k].status == 0 && got[k].text == want, "token text", out, r);
        require(!whole || got[k].length == static_cast<int>(length),
                "the length overload's whole length", out, r);
        require(got[k].tokenNo == count, "tokenNo counts tokens", out, r);
        require(got[k].line == lastLine, "lineNo is the token's first line", out, r);
    }
    require(false, "getToken reached the end", out, r);
}

// readInt's rule: strict syntax, then the range; the first failure is the
// verdict, written exactly.
void checkInts(std::string_view out, const RunResult& r) {
    std::vector<Token> tokens = splitTokens(out);
    size_t k = 0;
    std::string expected, read;
    int line = 1, tokenNo = 0;
    for (;; ++k) {
        if (k == tokens.size()) {
            expected = "Int";
            read = "EOF";
            tokenNo = static_cast<int>(k);
            line = k == 0 ? 1 : tokens[k - 1].line;
            break;
        }
        const std::string_view t = tokens[k].text.substr(0, 99);  // the reader's buffer
        line = tokens[k].line;
        tokenNo = static_cast<int>(k + 1);
        long long v;
        const Range range = ranges[k % 5];
        read = std::string(t.substr(0, t.find('\0')));  // message texts end at a NUL
        if (t.size() != tokens[k].text.size() || !strictInt(t, &v)) {
            expected = "Int";
            break;
        }
        if (v < range.lo || v > range.hi) {
            expected = "Int[" + std::to_string(range.lo) + "," + std::to_string(range.hi) + "]";
            break;
        }
        require(k < values.size() && values[k] == v, "readInt returns the value", out, r);
    }
    require(values.size() == k, "readInt returns exactly the valid tokens", out, r);
    const std::string want = std::string(verdictHeader) + "[line:" + std::to_string(line) +
                             ",token:" + std::to_string(tokenNo) + "] expected: " + expected +
                             ", read: " + read + "\n";
    require(r.status == 1 && r.out == want, "readInt's rejection, byte for byte", out, r);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (input == nullptr) {
        const FixtureFiles files = fixtureFiles("reader", 0, "", "");
        input = files.input;
        answer = files.answer;
    }
    const bool ints = size > 0 && (data[0] & 1);
    const std::string_view out = size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)
                                          : std::string_view();
    got.clear();
    values.clear();
    const RunResult r = runCaptured(out, ints ? runInts : runTokens);
    delete reader;
    reader = nullptr;
    if (ints)
        checkInts(out, r);
    else
        checkTokens(out, r);
    return 0;
}
