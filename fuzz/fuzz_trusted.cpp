// The trusted reader against the C library's own reading of the same bytes:
// the same numbers while strtol reads an integer of 32 bits (of 64, for the
// 64-bit reader, one call at a time or in bulk), then a checker failure
// exactly where it reads none or one out of range. Reals: each one's digits
// as a plain loop over "%lf"'s decimal form finds them, its double as
// strtod reads the token, and a checker failure where the form breaks or a
// limit is passed. The first byte picks
// whether a byte is read first ("%c", as the assignment checker reads the
// jury's answer) and which reader; the rest is the file, read in blocks of a few dozen
// bytes (fuzz/block_size.cpp), so that its numbers cross block ends at
// every offset.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "text_file.h"

namespace {
const char* emptyFile;
FILE* trusted;  // the file under test, opened as the test input
bool byteFirst;
int mode;  // 0: readIntUnchecked; 1: readLongUnchecked; 2: readLongsUnchecked; 3: readRealUnchecked
int firstByte;
std::vector<long long> values;
std::vector<Real> reals;

int runTrusted(const char* outputPath) {
    static TextFile* reader = nullptr;
    delete reader;  // closes the last run's streams
    reader = new TextFile;
    if (reader->init(outputPath, emptyFile, emptyFile) != 0) return 99;
    trusted = reader->inputFile;
    if (byteFirst) firstByte = readCharUnchecked(trusted);
    // Each ends at the file's end at the latest.
    if (mode == 2) readLongsUnchecked(trusted, SIZE_MAX, [](long long v) { values.push_back(v); });
    if (mode == 3)
        for (;;) reals.push_back(readRealUnchecked(trusted));
    for (;;) values.push_back(mode == 0 ? readIntUnchecked(trusted) : readLongUnchecked(trusted));
}

// One real of "%lf"'s decimal form at pos, by hand: false where the reader
// must fail (no such real, or one past its limits), else the fields it
// must return, and pos after the real.
bool modelReal(const std::string& bytes, size_t* pos, Real* r) {
    size_t i = *pos;
    while (i < bytes.size() && strchr(" \t\n\v\f\r", bytes[i]) != nullptr && bytes[i] != '\0') ++i;
    const size_t start = i;
    r->negative = i < bytes.size() && bytes[i] == '-';
    if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+')) ++i;
    std::string digits;
    long long beforePoint = 0;
    for (; i < bytes.size() && isdigit(static_cast<unsigned char>(bytes[i])); ++i, ++beforePoint)
        digits += bytes[i];
    // "0x..." is hexadecimal, which the reader refuses.
    if (digits == "0" && i < bytes.size() && (bytes[i] == 'x' || bytes[i] == 'X')) return false;
    if (i < bytes.size() && bytes[i] == '.')
        for (++i; i < bytes.size() && isdigit(static_cast<unsigned char>(bytes[i])); ++i) digits += bytes[i];
    if (digits.empty()) return false;
    long long exponent = 0;
    if (i < bytes.size() && (bytes[i] == 'e' || bytes[i] == 'E')) {
        ++i;
        const bool below = i < bytes.size() && bytes[i] == '-';
        if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+')) ++i;
        if (i == bytes.size() || !isdigit(static_cast<unsigned char>(bytes[i]))) return false;
        for (; i < bytes.size() && isdigit(static_cast<unsigned char>(bytes[i])); ++i)
            if (exponent < 100000000) exponent = exponent * 10 + (bytes[i] - '0');
        exponent = below ? -exponent : exponent;
    }
    size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        r->count = 0;
        r->exponent = 0;
    } else {
        const size_t last = digits.find_last_not_of('0') + 1;
        if (last - first > static_cast<size_t>(Real::most)) return false;
        r->count = static_cast<int>(last - first);
        const long long power = beforePoint - static_cast<long long>(last) + exponent;
        if (power < -1100) return false;
        r->exponent = static_cast<int>(power);
        memcpy(r->digits, digits.data() + first, last - first);
    }
    const std::string token = bytes.substr(start, i - start);
    r->value = strtod(token.c_str(), nullptr);
    if (!std::isfinite(r->value)) return false;
    *pos = i;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (emptyFile == nullptr) emptyFile = fixtureFile("empty.txt", "");
    if (size == 0) return 0;
    byteFirst = data[0] & 1;
    mode = (data[0] >> 1) % 4;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    values.clear();
    reals.clear();
    const RunResult r = runCaptured(file, runTrusted);
    if (mode == 3) {
        const std::string bytes(file);
        size_t pos = 0, k = 0;
        if (byteFirst) require(firstByte == (bytes.empty() ? -1 : static_cast<unsigned char>(bytes[pos++])),
                               "the first byte as %c reads it", file, r);
        for (Real m; modelReal(bytes, &pos, &m); ++k) {
            require(k < reals.size(), "a real where the model reads one", file, r);
            const Real& got = reals[k];
            require(memcmp(&got.value, &m.value, sizeof m.value) == 0 && got.negative == m.negative &&
                        got.count == m.count && got.exponent == m.exponent &&
                        memcmp(got.digits, m.digits, static_cast<size_t>(m.count)) == 0,
                    "the real's digits, sign, exponent and double as the model reads them", file, r);
        }
        require(reals.size() == k, "no real where the model reads none", file, r);
        require(isTrustedFailure(r, judgeErrorStatus) && r.err.rfind("test input: ", 0) == 0,
                "a checker failure naming the test input where the model reads no real", file, r);
        return 0;
    }

    LibcReading libc(file, mode != 0);
    if (byteFirst) require(firstByte == libc.nextByte(), "the first byte as %c reads it", file, r);
    size_t k = 0;
    for (long long v; libc.next(&v); ++k)
        require(k < values.size() && values[k] == v, "the number strtol reads", file, r);
    require(values.size() == k, "no number where strtol reads none", file, r);
    require(isTrustedFailure(r, judgeErrorStatus) && r.err.rfind("test input: ", 0) == 0,
            "a checker failure naming the test input where strtol reads no integer", file, r);
    return 0;
}
