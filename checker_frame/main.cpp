#include <new>

#include "text_file.h"

namespace {
// No exceptions: an allocation that fails ends the check as a failure of
// the checker, with a message, instead of an abort.
void outOfMemory() { judgeError("out of memory"); }
}  // namespace

// The command line is: program, test input, contestant's output, jury's answer.
int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
    // Never destroyed: process exit closes the streams. Held by a static so
    // that it stays reachable until the end (a leak checker agrees).
    static InputChecker* checker = new InputChecker;
    if (argc != 4) {
        fputs("no file names supplied\n", stderr);
        return 1;
    }
    if (checker->init(argv[1], argv[2], argv[3]) != 0) {
        // Name the first empty path, else the first that failed to open.
        const char* culprit = nullptr;
        for (int i = 1; i <= 3 && culprit == nullptr; ++i)
            if (argv[i][0] == '\0') culprit = argv[i];
        if (culprit == nullptr)
            culprit = checker->inputFile == nullptr    ? argv[1]
                      : checker->answerFile == nullptr ? argv[2]
                                                       : argv[3];
        fprintf(stderr, "can't open: %s\n", culprit);
        return 1;
    }
    checker->check();
    exitWithVerdict(0);
}
