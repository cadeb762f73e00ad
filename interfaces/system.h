// What the interfaces of the judging systems (all but native) share: one
// exit status for every checker failure, which none of them takes for a
// verdict, and a one-line message for it where the system looks.
#pragma once

namespace interfaces {
// Each system interface's own.
extern const int failureStatus;
// Writes the failure's message, text then more, as one line where the
// system shows it (standard error, and the system's own file if it has one).
void writeFailure(const char* text, const char* more);
}  // namespace interfaces
