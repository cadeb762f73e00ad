// The checker frame: one run's three streams, the verdict writers and the
// strict reader of the contestant's output. A checker program is this frame
// plus one definition of InputChecker::check().
#pragma once

#include <cstdio>

class TextFile {
public:
    FILE* inputFile;    // test input, trusted: readIntUnchecked only
    FILE* correctFile;  // jury's answer, trusted
    FILE* answerFile;   // contestant's output: the token reader only
    int lineNo;         // line of the most recently delivered token
    int tokenNo;        // tokens delivered from answerFile so far

    TextFile();
    ~TextFile();

    // Opens the three files; -1 when a path is empty or a file can't be
    // opened (the null handles tell which).
    int init(const char* inputPath, const char* answerPath, const char* correctPath);

    // Rejections: one line on standard output, then exit status 1.
    [[noreturn]] void error(char* message);
    [[noreturn]] void err(const char* expected, char* read);

    // Token reader. dest must hold at least 2 bytes. The overload with
    // length reports the token's whole length, NUL bytes included.
    int getToken(char* dest, int capacity);
    int getToken(char* dest, int capacity, int* length);
    int readInt(int lo, int hi);
    int readEof();
    char* token2str(int status, char* token);

private:
    int lineCursor;  // 1 + line feeds consumed from answerFile so far
    const unsigned char* readPos;  // the unread part of the current block
    const unsigned char* readEnd;
    bool refill(const unsigned char*& pos, const unsigned char*& end);
};

class InputChecker : public TextFile {
public:
    int check();
};

// One integer from a trusted stream, as the "%d" conversion reads it.
int readIntUnchecked(FILE* stream);

// Malformed trusted data (test input or jury's answer): not a verdict.
// Writes the message and a line feed to standard error and exits with
// judgeErrorStatus, which no verdict uses.
[[noreturn]] void judgeError(const char* format, ...) __attribute__((format(printf, 1, 2)));
constexpr int judgeErrorStatus = 3;

// "ERROR" or "WRONG\n": the message form, fixed by which of the two
// header objects the program links.
extern const char verdictHeader[];
