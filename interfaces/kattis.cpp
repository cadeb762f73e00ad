// Output validators of problem packages (DOMjudge, Kattis, BAPCtools):
// program TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < OUTPUT. The
// contestant's output is standard input, whatever it is (a file or a pipe:
// no path is needed, so an empty chroot will do). Accepted: exit 42;
// rejected: exit 43 with the verdict's text, exactly, in
// FEEDBACK_DIR/judgemessage.txt. A checker failure exits 3 with its reason
// on standard error and in FEEDBACK_DIR/judgeerror.txt.
#include <cstdio>
#include <cstdlib>

#include "common.h"
#include "interface.h"
#include "platform.h"
#include "system.h"

namespace {
int feedback = -1;  // FEEDBACK_DIR, opened once: a trailing '/' or none is the same
}  // namespace

const char interfaces::name[] = "kattis";
const char interfaces::usageArguments[] =
    "TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < CONTESTANT_OUTPUT";
const char interfaces::flagArguments[] = "";  // ARGUMENTS... names them
const int interfaces::failureStatus = 3;

// problemtools shows the files of the feedback directory and nothing of
// standard error; DOMjudge and BAPCtools read judgeerror.txt too. A file
// that can't be written there changes nothing else.
void interfaces::writeFailure(const char* text, const char* more) {
    fprintf(stderr, "%s%s\n", text, more);
    if (feedback >= 0) writeWhole(feedback, "judgeerror.txt", text, more, "\n");
}

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    interfaces::answerQuery(argc, argv);
    if (argc < 4) return false;
    feedback = platform::openFolder(argv[3]);
    if (feedback < 0) leaveCantOpen(argv[3]);
    // The package's validator flags follow FEEDBACK_DIR; a program that
    // takes none ignores them (BAPCtools passes some to every validator).
    *files = {argv[1], nullptr, argv[2], {0, 2, 1}, argv + 4, checkerTakesFlags ? argc - 4 : 0};
    return true;
}

void writeAcceptance(const char*) {}

void leaveAccepted() { exit(42); }

void leaveRejected(const char* text, Rejection) {
    if (!interfaces::writeWhole(feedback, "judgemessage.txt", text))
        leaveFailure("can't write the verdict");
    exit(43);
}
