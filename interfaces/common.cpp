/*
 * Keeps the name the program was started by and answers a lone --version or --help, ending the
 * process there; other command lines return to the caller.
 */
#include "common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interface.h"
#include "platform.h"

namespace {
// An array, since a string literal can't initialise the char* below.
char unnamed[] = "checker";
char* called = unnamed;
}  // namespace

namespace interfaces {

const char* calledName() { return platform::programName(called); }

// stream must be a FILE*; true means fprintf took the text, and flushing is left to the caller.
bool writeUsage(void* stream) {
    return fprintf(static_cast<FILE*>(stream), "usage: %s %s%s\n", calledName(), usageArguments,
                   checkerTakesFlags ? flagArguments : "") > 0;
}

void answerQuery(int argc, char** argv) {
    // Stored before any return, so later usage lines have it; without an argv[0] the default
    // stays.
    if (argc > 0 && argv[0] != nullptr) called = argv[0];
    if (argc != 2) return;
    bool written;
    if (strcmp(argv[1], "--version") == 0)
        written = printf("%s %s (%s interface)\n", checkerProgram, checkerVersion, name) > 0;
    else if (strcmp(argv[1], "--help") == 0)
        written = writeUsage(stdout);
    else
        return;
    // ferror too: a C library whose flush fails may still return 0.
    exit(written && fflush(stdout) == 0 && !ferror(stdout) ? 0 : 1);
}

bool writeWhole(int folder, const char* path, const char* text, const char* more,
                const char* last) {
    const char* const pieces[3] = {text, more, last};
    return platform::writeWhole(folder, path, pieces, 3);
}

}  // namespace interfaces
