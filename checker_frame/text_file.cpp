// The three files of a check: opened once, at start, and read in blocks.
#include "text_file.h"

#include <sys/stat.h>

#include "frame_internal.h"

const unsigned char frame::noBytes[frame::padding] = {0};

size_t frame::readBlock(FILE* stream, unsigned char* buffer, const char* what) {
    const size_t got = fread(buffer, 1, readBlockSize, stream);
    if (got == 0 && ferror(stream)) judgeError("can't read the %s", what);
    buffer[got] = '\0';
    return got;
}

namespace {

// A directory opens for reading on Linux but reads as an error: it is a
// path that can't be opened as a file.
FILE* openForReading(const char* path) {
    FILE* f = fopen(path, "rb");
    struct stat st;
    if (f != nullptr && fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    if (f != nullptr) setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

}  // namespace

TextFile::TextFile()
    : inputFile(nullptr), correctFile(nullptr), answerFile(nullptr),
      lineNo(1), tokenNo(0), flags(nullptr), flagCount(0), lineCursor(1), readPos(frame::noBytes), readEnd(frame::noBytes) {}

TextFile::~TextFile() {
    if (inputFile != nullptr) fclose(inputFile);
    if (answerFile != nullptr) fclose(answerFile);
    if (correctFile != nullptr) fclose(correctFile);
}

int TextFile::init(const char* inputPath, const char* answerPath, const char* correctPath) {
    if (*inputPath == '\0' || (answerPath != nullptr && *answerPath == '\0') || *correctPath == '\0')
        return -1;
    inputFile = openForReading(inputPath);
    if (answerPath != nullptr) {
        answerFile = openForReading(answerPath);
    } else {
        answerFile = stdin;
        setvbuf(answerFile, nullptr, _IONBF, 0);
    }
    correctFile = openForReading(correctPath);
    frame::openTrusted(inputFile, correctFile);
    return inputFile != nullptr && answerFile != nullptr && correctFile != nullptr ? 0 : -1;
}
