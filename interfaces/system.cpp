/*
 * Ends a run that has no verdict: the message goes out through the linked interface's writeFailure
 * first, because exit never returns.
 */
#include "system.h"

#include <cstdio>
#include <cstdlib>

#include "common.h"
#include "interface.h"

void leaveWrongCall() {
    char line[4096];
    // A usage line too long for the buffer is cut to 4095 bytes.
    snprintf(line, sizeof line, "usage: %s %s", interfaces::calledName(),
             interfaces::usageArguments);
    interfaces::writeFailure(line, "");
    exit(interfaces::failureStatus);
}

void leaveCantOpen(const char* path) {
    interfaces::writeFailure("can't open: ", path);
    exit(interfaces::failureStatus);
}

void leaveFailure(const char* message) {
    interfaces::writeFailure(message, "");
    exit(interfaces::failureStatus);
}
