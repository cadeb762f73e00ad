// The testlib convention (Polygon, Codeforces and others): program
// TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]. Exit 0 accepted,
// 1 wrong answer, 2 presentation error (the output's form), 3 checker
// failure; the verdict's text is the comment, on standard error or in
// RESULT_FILE when one is named.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>

#include "interface.h"
#include "system.h"

namespace {
const char* resultFile = nullptr;

void comment(const char* text) {
    if (resultFile != nullptr)
        interfaces::writeWhole(AT_FDCWD, resultFile, text);
    else if (fputs(text, stderr) < 0 || fflush(stderr) != 0)
        leaveFailure("can't write the verdict");
}
}  // namespace

const char interfaces::usageArguments[] = "TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]";

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    if (argc > 0) interfaces::programName = argv[0];
    if (argc != 4 && argc != 5) return false;
    if (argc == 5) resultFile = argv[4];
    *files = {argv[1], argv[2], argv[3], {0, 1, 2}};
    return true;
}

void writeAcceptance(const char* text) { comment(text); }

void leaveAccepted() { exit(0); }

void leaveRejected(const char* text, Rejection kind) {
    comment(text);
    exit(kind == Rejection::malformed ? 2 : 1);
}
