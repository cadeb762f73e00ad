#include "system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "interface.h"

namespace interfaces {
const char* programName = "checker";

void writeWhole(int directory, const char* path, const char* text) {
    const int fd = openat(directory, path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    size_t left = strlen(text);
    bool written = fd >= 0;
    while (written && left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) {
            text += n;
            left -= static_cast<size_t>(n);
        }
    }
    if (fd >= 0 && close(fd) != 0) written = false;
    if (!written) leaveFailure("can't write the verdict");
}
}  // namespace interfaces

void leaveWrongCall() {
    const char* const slash = strrchr(interfaces::programName, '/');
    const char* const name = slash != nullptr ? slash + 1 : interfaces::programName;
    fprintf(stderr, "usage: %s %s\n", name, interfaces::usageArguments);
    exit(interfaces::failureStatus);
}

void leaveCantOpen(const char* path) {
    fprintf(stderr, "can't open: %s\n", path);
    exit(interfaces::failureStatus);
}

void leaveFailure(const char* message) {
    fprintf(stderr, "%s\n", message);
    exit(interfaces::failureStatus);
}
