#include "common.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "interface.h"

namespace {
const char* called = "checker";

bool writeAll(int fd, const char* text) {
    for (size_t left = strlen(text); left > 0;) {
        const ssize_t n = write(fd, text, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

namespace interfaces {

const char* calledName() {
    const char* const slash = strrchr(called, '/');
    return slash != nullptr ? slash + 1 : called;
}

bool writeUsage(void* stream) {
    return fprintf(static_cast<FILE*>(stream), "usage: %s %s\n", calledName(), usageArguments) > 0;
}

void answerQuery(int argc, char** argv) {
    if (argc > 0 && argv[0] != nullptr) called = argv[0];
    if (argc != 2) return;
    bool written;
    if (strcmp(argv[1], "--version") == 0)
        written = printf("%s %s (%s interface)\n", checkerProgram, checkerVersion, name) > 0;
    else if (strcmp(argv[1], "--help") == 0)
        written = writeUsage(stdout);
    else
        return;
    exit(written && fflush(stdout) == 0 ? 0 : 1);
}

bool writeWhole(int directory, const char* path, const char* text, const char* more,
                const char* last) {
    const int fd = openat(directory, path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, text) && writeAll(fd, more) && writeAll(fd, last);
    return close(fd) == 0 && written;
}

}  // namespace interfaces
