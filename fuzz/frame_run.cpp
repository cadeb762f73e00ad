// Runs a frame checker the way main does, but deletes it afterwards so
// that its streams are closed between runs, and puts the task's globals
// back as they were before the first run (task_state.cpp): the one way a
// run's state is reset, for every target that runs a frame checker.
#include "harness.h"
#include "interface.h"
#include "frame_internal.h"
#include "text_file.h"

void saveTaskState();
void taskRunStarts();
void restoreTaskState();

namespace {
InputChecker* checker = nullptr;
const char* frameInput;
const char* frameAnswer;
char* const* frameFlags = nullptr;
int frameFlagCount = 0;

int runFrame(const char* outputPath) {
    checker = new InputChecker;
    checker->flags = frameFlags;  // as main hands them over from the command line
    checker->flagCount = frameFlagCount;
    if (checker->init(frameInput, outputPath, frameAnswer) != 0) return 99;
    checker->check();
    frame::returnedWithoutVerdict();
}
}  // namespace

// The flags after the files for the runs that follow, for a program that
// takes them.
void setFrameFlags(char* const* flags, int count) {
    frameFlags = flags;
    frameFlagCount = count;
}

RunResult runFrameChecker(const char* inputPath, const char* answerPath, std::string_view output) {
    static const bool saved = (saveTaskState(), true);  // before the first run only
    (void)saved;
    frameInput = inputPath;
    frameAnswer = answerPath;
    taskRunStarts();
    RunResult r = runCaptured(output, runFrame);
    delete checker;  // closes the streams, whichever way the run ended
    checker = nullptr;
    restoreTaskState();
    return r;
}

bool frameVerdict(const FixtureFiles& test, std::string_view output, bool broken, RunResult* r) {
    *r = runFrameChecker(test.input, test.answer, output);
    if (broken) {
        require(isTrustedFailure(*r, judgeErrorStatus), "broken trusted data fails the check",
                output, *r);
        return false;
    }
    require(isFrameVerdict(*r, verdictHeader), "one verdict line in the program's form", output, *r);
    return true;
}
