// What the interfaces of the judging systems (kattis, cms, testlib) share:
// one exit status for every checker failure, which none of them takes for
// a verdict, and the message of a wrong call.
#pragma once

namespace interfaces {
constexpr int failureStatus = 3;
// Set by readCommandLine: the program as it was called.
extern const char* programName;
// The interface's command line after the program, for the usage message.
extern const char usageArguments[];
// Writes all of text to the file at path, or fails the check.
void writeWhole(int directory, const char* path, const char* text);
}  // namespace interfaces
