// What every interface shares: the program's identity, the calls that ask
// a program what it is, and whole-file writes for verdict files.
#pragma once

namespace interfaces {
// Each interface's own: its name (as the list names it) and its command
// line after the program, as the usage line shows it.
extern const char name[];
extern const char usageArguments[];
// What the usage line adds for a program that takes flags (checkerTakesFlags):
// their place where the interface passes them and doesn't name them yet.
extern const char flagArguments[];

// Answers a call with --version or --help as its only argument, on
// standard output, and exits 0; returns for every other call. Notes the
// program as it was called, for the usage line.
void answerQuery(int argc, char** argv);
// The base name the program was called by ("checker" when argv is empty).
const char* calledName();
// Writes "usage: NAME ARGUMENTS" and a line feed to stream (a FILE*).
bool writeUsage(void* stream);

// Writes text, then more and last, to the file at path, relative to the
// folder (platform::openFolder's, or platform::here), replacing what it
// held; false when that fails.
bool writeWhole(int folder, const char* path, const char* text, const char* more = "",
                const char* last = "");
}  // namespace interfaces
