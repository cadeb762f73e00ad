#include <new>

#include "interface.h"
#include "frame_internal.h"
#include "text_file.h"

namespace {
// No exceptions: an allocation that fails ends the check as a failure of
// the checker, with a message, instead of an abort.
void outOfMemory() { judgeError("out of memory"); }
}  // namespace

// The command line, as the program's interface reads it, names the test
// input, the contestant's output and the jury's answer (natively: program,
// test input, contestant's output, jury's answer).
int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
    // Never destroyed: process exit closes the streams. Held by a static so
    // that it stays reachable until the end (a leak checker agrees).
    static InputChecker* checker = new InputChecker;
    CheckFiles files;
    if (!readCommandLine(argc, argv, &files)) leaveWrongCall();
    checker->flags = files.flags;
    checker->flagCount = files.flagCount;
    if (checker->init(files.input, files.output, files.answer) != 0) {
        // Name the first empty path, else the first that failed to open, in
        // the order of the command line.
        const char* const paths[3] = {files.input, files.output, files.answer};
        FILE* const streams[3] = {checker->inputFile, checker->answerFile, checker->correctFile};
        for (const int i : files.order)
            if (paths[i] != nullptr && paths[i][0] == '\0') leaveCantOpen(paths[i]);
        for (const int i : files.order)
            if (streams[i] == nullptr) leaveCantOpen(paths[i]);
    }
    checker->check();
    frame::returnedWithoutVerdict();  // every verdict ends the process
}
