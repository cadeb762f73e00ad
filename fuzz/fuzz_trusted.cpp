// The trusted reader against the C library's own reading of the same bytes:
// the same numbers while strtol reads an integer of 32 bits (of 64, for the
// 64-bit reader, one call at a time or in bulk), then a checker failure
// exactly where it reads none or one out of range. The first byte picks
// whether a byte is read first ("%c", as the assignment checker reads the
// jury's answer) and which reader; the rest is the file, read in blocks of a few dozen
// bytes (fuzz/block_size.cpp), so that its numbers cross block ends at
// every offset.
#include <vector>

#include "harness.h"
#include "text_file.h"

namespace {
const char* emptyFile;
FILE* trusted;  // the file under test, opened as the test input
bool byteFirst;
int mode;  // 0: readIntUnchecked; 1: readLongUnchecked; 2: readLongsUnchecked
int firstByte;
std::vector<long long> values;

int runTrusted(const char* outputPath) {
    static TextFile* reader = nullptr;
    delete reader;  // closes the last run's streams
    reader = new TextFile;
    if (reader->init(outputPath, emptyFile, emptyFile) != 0) return 99;
    trusted = reader->inputFile;
    if (byteFirst) firstByte = readCharUnchecked(trusted);
    // Each ends at the file's end at the latest.
    if (mode == 2) readLongsUnchecked(trusted, SIZE_MAX, [](long long v) { values.push_back(v); });
    for (;;) values.push_back(mode == 0 ? readIntUnchecked(trusted) : readLongUnchecked(trusted));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (emptyFile == nullptr) emptyFile = fixtureFile("empty.txt", "");
    if (size == 0) return 0;
    byteFirst = data[0] & 1;
    mode = (data[0] >> 1) % 3;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    values.clear();
    const RunResult r = runCaptured(file, runTrusted);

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
