// Output validators of problem packages (DOMjudge, Kattis, BAPCtools):
// program TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < OUTPUT. The
// contestant's output is standard input, whatever it is (a file or a pipe:
// no path is needed, so an empty chroot will do). Accepted: exit 42;
// rejected: exit 43 with the verdict's text, exactly, in
// FEEDBACK_DIR/judgemessage.txt.
#include <cstdlib>
#include <fcntl.h>

#include "interface.h"
#include "system.h"

namespace {
int feedback = -1;  // FEEDBACK_DIR, opened once: a trailing '/' or none is the same
}  // namespace

const char interfaces::usageArguments[] =
    "TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < CONTESTANT_OUTPUT";

bool readCommandLine(int argc, char** argv, CheckFiles* files) {
    if (argc > 0) interfaces::programName = argv[0];
    if (argc < 4) return false;
    feedback = open(argv[3], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (feedback < 0) leaveCantOpen(argv[3]);
    *files = {argv[1], nullptr, argv[2], {0, 2, 1}};
    return true;
}

void writeAcceptance(const char*) {}

void leaveAccepted() { exit(42); }

void leaveRejected(const char* text, Rejection) {
    interfaces::writeWhole(feedback, "judgemessage.txt", text);
    exit(43);
}
