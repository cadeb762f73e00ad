// CMS: program TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT (the answer before
// the output). The score on standard output (1.0 or 0.0), the message for
// the contestant on standard error as one line, exit 0 for either verdict.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interface.h"
#include "system.h"

namespace {
// The score first: a score that can't be written fails the check before
// anything reaches standard error.
void writeScore(const char* score) {
    if (fputs(score, stdout) < 0 || fflush(stdout) != 0) leaveFailure("can't write the verdict");
}
}  // namespace

const char interfaces::usageArguments[] = "TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT";

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    if (argc > 0) interfaces::programName = argv[0];
    if (argc != 4) return false;
    *files = {argv[1], argv[3], argv[2], {0, 2, 1}};
    return true;
}

void writeAcceptance(const char*) {}

void leaveAccepted() {
    writeScore("1.0\n");
    fputs("translate:success\n", stderr);
    exit(0);
}

// The text as one line: its line feeds made spaces, one at the end.
void leaveRejected(const char* text, Rejection) {
    writeScore("0.0\n");
    size_t length = strlen(text);
    if (length > 0 && text[length - 1] == '\n') --length;
    for (size_t i = 0; i < length; ++i) fputc(text[i] == '\n' ? ' ' : text[i], stderr);
    fputc('\n', stderr);
    exit(0);
}
