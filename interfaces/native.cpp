// The native convention: program TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER;
// the verdict on standard output, exit 0 accepted, 1 rejected; failures on
// standard error with the program's own statuses.
#include <cstdio>
#include <cstdlib>

#include "common.h"
#include "interface.h"

namespace {
// The verdict's text has reached standard output, or the check failed.
void flushVerdict() {
    if (fflush(stdout) != 0 || ferror(stdout)) leaveFailure("can't write the verdict");
}
}  // namespace

const char interfaces::name[] = "native";
const char interfaces::usageArguments[] = "TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER";
const char interfaces::flagArguments[] = " [FLAGS...]";

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    interfaces::answerQuery(argc, argv);
    if (argc < 4 || (argc > 4 && !checkerTakesFlags)) return false;
    *files = {argv[1], argv[2], argv[3], {0, 1, 2}, argv + 4, argc - 4};
    return true;
}

void leaveWrongCall() {
    if (nativeConventions.usageText != nullptr) fputs(nativeConventions.usageText, stderr);
    exit(nativeConventions.usageStatus);
}

void leaveCantOpen(const char* path) {
    fprintf(stderr, "can't open: %s\n", path);
    exit(nativeConventions.usageStatus);
}

void leaveFailure(const char* message) {
    fprintf(stderr, "%s\n", message);
    exit(nativeConventions.failureStatus);
}

void writeAcceptance(const char* text) { fputs(text, stdout); }

void leaveAccepted() {
    flushVerdict();
    exit(0);
}

void leaveRejected(const char* text, Rejection) {
    fputs(text, stdout);
    flushVerdict();
    exit(1);
}
