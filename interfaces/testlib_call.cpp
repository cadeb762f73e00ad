// The testlib convention (Polygon, Codeforces, ejudge and others): program
// TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]. The verdict's text
// is the comment, on standard error or in RESULT_FILE when one is named;
// the exit statuses are those of the system (testlib.cpp or ejudge.cpp).
#include <cstdio>
#include <cstdlib>

#include "common.h"
#include "interface.h"
#include "platform.h"
#include "system.h"
#include "testlib_call.h"

namespace {
const char* resultFile = nullptr;

void comment(const char* text) {
    const bool written = resultFile != nullptr
                             ? interfaces::writeWhole(platform::here, resultFile, text)
                             : fputs(text, stderr) >= 0 && fflush(stderr) == 0;
    if (!written) leaveFailure("can't write the verdict");
}
}  // namespace

const char interfaces::usageArguments[] = "TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]";
const char interfaces::flagArguments[] = "";  // the convention passes none

void interfaces::writeFailure(const char* text, const char* more) {
    fprintf(stderr, "%s%s\n", text, more);
}

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    interfaces::answerQuery(argc, argv);
    if (argc != 4 && argc != 5) return false;
    if (argc == 5) resultFile = argv[4];
    *files = {argv[1], argv[2], argv[3], {0, 1, 2}, nullptr, 0};
    return true;
}

void writeAcceptance(const char* text) { comment(text); }

void leaveAccepted() { exit(interfaces::testlibStatuses.accepted); }

void leaveRejected(const char* text, Rejection kind) {
    comment(text);
    exit(kind == Rejection::malformed ? interfaces::testlibStatuses.malformed
                                      : interfaces::testlibStatuses.wrong);
}
