// CMS: program TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT (the answer before
// the output). The score on standard output (1.0 or 0.0), the message for
// the contestant on standard error as one line, exit 0 for either verdict.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common.h"
#include "interface.h"
#include "system.h"

namespace {
// The score first: a score that can't be written fails the check before
// anything reaches standard error.
void writeScore(const char* score) {
    if (fputs(score, stdout) < 0 || fflush(stdout) != 0) leaveFailure("can't write the verdict");
}

// CMS takes the first line of standard error as text it stores and shows:
// it must be UTF-8 without control characters (the current release refuses
// U+0000-U+001F and U+007F-U+00BF too), and CMS 1.5 formats it with '%'.
// So the line is printable ASCII: line feeds made spaces, every other byte
// outside ' '..'~', and '\' and '%', written as \xNN, which reads back
// without doubt. length bytes of text, then more.
bool writeLine(const char* text, size_t length, const char* more = "") {
    char line[512];
    size_t used = 0;
    bool written = true;
    const auto put = [&](unsigned char c) {
        if (used + 5 > sizeof line) {  // room for \xNN and the final line feed
            written &= fwrite(line, 1, used, stderr) == used;
            used = 0;
        }
        if (c == '\n') c = ' ';
        if (c >= 0x20 && c <= 0x7e && c != '\\' && c != '%') {
            line[used++] = static_cast<char>(c);
        } else {
            line[used++] = '\\';
            line[used++] = 'x';
            line[used++] = "0123456789ABCDEF"[c >> 4];
            line[used++] = "0123456789ABCDEF"[c & 15];
        }
    };
    for (size_t i = 0; i < length; ++i) put(static_cast<unsigned char>(text[i]));
    for (; *more != '\0'; ++more) put(static_cast<unsigned char>(*more));
    line[used++] = '\n';
    written &= fwrite(line, 1, used, stderr) == used;
    return written && fflush(stderr) == 0;
}
}  // namespace

const char interfaces::name[] = "cms";
const char interfaces::usageArguments[] = "TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT";
const char interfaces::flagArguments[] = "";  // CMS passes none
const int interfaces::failureStatus = 3;

void interfaces::writeFailure(const char* text, const char* more) {
    writeLine(text, strlen(text), more);
}

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    interfaces::answerQuery(argc, argv);
    if (argc != 4) return false;
    *files = {argv[1], argv[3], argv[2], {0, 2, 1}, nullptr, 0};
    return true;
}

void writeAcceptance(const char*) {}

void leaveAccepted() {
    writeScore("1.0\n");
    const char success[] = "translate:success";
    if (!writeLine(success, sizeof success - 1)) leaveFailure("can't write the verdict");
    exit(0);
}

// The text as one line, without its final line feed.
void leaveRejected(const char* text, Rejection) {
    writeScore("0.0\n");
    size_t length = strlen(text);
    if (length > 0 && text[length - 1] == '\n') --length;
    if (!writeLine(text, length)) leaveFailure("can't write the verdict");
    exit(0);
}
