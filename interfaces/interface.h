// How a check meets the judging system that runs it: how the command line
// names the files, where the contestant's output comes from, and how each
// outcome (accepted, rejected with a text, checker failure) leaves the
// process. There is one definition of these per judging system's
// convention, and a program is built with one of them by the object it
// links (the one list of them: CMakeLists.txt's checker_interface lines). The checkers know none
// of them; they hand over the texts their native form writes.
#pragma once

// Which program this is: its name and the project's version, set by the
// build in a small object of each program's own.
extern const char checkerProgram[];
extern const char checkerVersion[];
// Whether the program takes flags after its files on the command line
// (where its interface passes any), and the flags its build fixes (a
// comparator's preset; "" for none), one word after another.
extern const bool checkerTakesFlags;
extern const char checkerFixedFlags[];

// The files of a check as the command line names them; output is null when
// the contestant's output is standard input. order lists the three (0 input,
// 1 output, 2 answer) as they stand on the command line, for messages that
// name the first one that can't be opened.
// flags: what follows the files, for a program that takes flags (none
// else: a call with more is wrong natively, ignored where the judging
// system passes arguments of its own).
struct CheckFiles {
    const char* input;
    const char* output;
    const char* answer;
    int order[3];
    char* const* flags;
    int flagCount;
};

// A program's own conventions, which the native interface keeps; each
// program defines them once.
struct NativeConventions {
    const char* usageText;  // written to standard error on a wrong call; null: nothing
    int usageStatus;        // exit status of a wrong call or of a file that can't be opened
    int failureStatus;      // exit status of every other checker failure
};
extern const NativeConventions nativeConventions;

// What a rejection is, for the systems that tell them apart: the output's
// form (a malformed token, the end of the output or output left over), or
// the answer itself.
enum class Rejection { malformed, wrong };

// Reads the command line into files; false when it is not the interface's.
// --version or --help as the only argument is answered here, and the
// process ends.
bool readCommandLine(int argc, char** argv, CheckFiles* files);

// Checker failures: a wrong call, a file that can't be opened (named by
// path), or anything else (message: one line, without its line feed). None
// of them is a verdict.
[[noreturn]] void leaveWrongCall();
[[noreturn]] void leaveCantOpen(const char* path);
[[noreturn]] void leaveFailure(const char* message);

// Verdicts. text is exactly what the native program writes on standard
// output. An acceptance is written when it is reached and leaves when the
// check has ended; a rejection leaves at once. A verdict that can't be
// written is a checker failure.
void writeAcceptance(const char* text);
[[noreturn]] void leaveAccepted();
[[noreturn]] void leaveRejected(const char* text, Rejection kind);
