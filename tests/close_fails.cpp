// Linked into a test program with -Wl,--wrap=close: close() of a file named
// CLOSE_FAILS_FOR closes it and reports a write error (EIO), as NFS and
// quota-limited file systems may report one only then. Lets a row show
// that a verdict file whose close fails is a checker failure, like a write
// that fails, in static programs as in dynamic ones. Linux only; built for
// the tests.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int __real_close(int fd);
extern "C" int __wrap_close(int fd) {
    const char* const name = getenv("CLOSE_FAILS_FOR");
    if (name != nullptr) {
        char link[64], target[4096];
        snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = readlink(link, target, sizeof target - 1);
        if (n > 0) {
            target[n] = '\0';
            const char* const slash = strrchr(target, '/');
            if (strcmp(slash != nullptr ? slash + 1 : target, name) == 0) {
                __real_close(fd);
                errno = EIO;
                return -1;
            }
        }
    }
    return __real_close(fd);
}
