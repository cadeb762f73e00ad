// The platform's few calls (platform.h): one section per platform, chosen
// here and nowhere else.
#include "platform.h"

#if !defined(_WIN32)
// ---- Linux and the other POSIX systems

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// A large array lies on a 2 MiB boundary, so that the kernel can back it
// with huge pages (asked for, not required): a few page faults where small
// pages would take hundreds. Growing remaps the pages already there, in
// place where it can, and never copies them.
void* platform::growMemory(void* data, size_t bytes, size_t newBytes) {
    constexpr size_t hugePage = largeBytes;
    const int anywhere = MAP_PRIVATE | MAP_ANONYMOUS;
    void* grown = MAP_FAILED;
    if (newBytes < hugePage) {
        grown = data == nullptr ? mmap(nullptr, newBytes, PROT_READ | PROT_WRITE, anywhere, -1, 0)
                                : mremap(data, bytes, newBytes, MREMAP_MAYMOVE);
    } else if (data != nullptr &&
               (grown = mremap(data, bytes, newBytes, 0)) != MAP_FAILED) {  // in place
    } else {
        char* const room = static_cast<char*>(
            mmap(nullptr, newBytes + hugePage, PROT_READ | PROT_WRITE, anywhere, -1, 0));
        if (room != MAP_FAILED) {
            char* const aligned = reinterpret_cast<char*>(
                (reinterpret_cast<uintptr_t>(room) + hugePage - 1) & ~(hugePage - 1));
            if (aligned != room) munmap(room, static_cast<size_t>(aligned - room));
            munmap(aligned + newBytes, static_cast<size_t>(room + hugePage - aligned));
            grown = aligned;
            if (data != nullptr &&
                mremap(data, bytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED, aligned) == MAP_FAILED)
                grown = MAP_FAILED;
        }
    }
    if (grown == MAP_FAILED) return nullptr;
    madvise(grown, newBytes, MADV_HUGEPAGE);
    return grown;
}

const char* platform::programName(char* path) {
    const char* const slash = strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

int platform::openFolder(const char* path) {
    return open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

namespace {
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

bool platform::writeWhole(int folder, const char* name, const char* const* pieces, int count) {
    const int fd = openat(folder == here ? AT_FDCWD : folder, name,
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = true;
    for (int i = 0; i < count && written; ++i) written = writeAll(fd, pieces[i]);
    return close(fd) == 0 && written;
}

#endif

#if defined(_WIN32)
// ---- Windows (MinGW-w64)

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace {
// The standard streams in binary mode before anything reads or writes
// them: text mode would add a CR before every line feed of a verdict and
// end the contestant's output at its first 0x1A byte. (No Windows build
// reads standard input today: only the kattis interface takes the output
// there, and it is built for Linux alone; stdin's mode is set all the same,
// so that one built for Windows reads the same bytes, and no row can
// reach that line until one is.)
const bool binaryStreams = [] {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();

// The folders opened, by number: a check opens one at most.
const char* folders[4];
int foldersOpen = 0;
}  // namespace

// No pages to remap: the C library's realloc, which moves what it must.
void* platform::growMemory(void* data, size_t, size_t newBytes) {
    return realloc(data, newBytes);
}

const char* platform::programName(char* path) {
    char* start = path;
    for (char* p = path; *p != '\0'; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') start = p + 1;
    const size_t length = strlen(start);
    if (length > 4 && _stricmp(start + length - 4, ".exe") == 0) start[length - 4] = '\0';
    return start;
}

int platform::openFolder(const char* path) {
    struct _stat st;
    if (foldersOpen == 4 || _stat(path, &st) != 0 || (st.st_mode & _S_IFDIR) == 0) return -1;
    folders[foldersOpen] = path;
    return foldersOpen++;
}

bool platform::writeWhole(int folder, const char* name, const char* const* pieces, int count) {
    char path[4096];
    const char* full = name;
    if (folder != here) {
        const char* const base = folders[folder];
        const size_t length = strlen(base);
        const bool separated = length > 0 && (base[length - 1] == '/' || base[length - 1] == '\\');
        if (snprintf(path, sizeof path, "%s%s%s", base, separated ? "" : "/", name) >=
            static_cast<int>(sizeof path))
            return false;
        full = path;
    }
    // The C library's own calls, not a FILE: its fclose reports no write
    // that failed when it flushed.
    const int fd = _open(full, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    bool written = true;
    for (int i = 0; i < count && written; ++i) {
        const char* text = pieces[i];
        for (size_t left = strlen(text); left > 0 && written;) {
            const int chunk = left < (1u << 30) ? static_cast<int>(left) : 1 << 30;
            const int n = _write(fd, text, static_cast<unsigned>(chunk));
            if (n < 0 && errno == EINTR) continue;
            written = n > 0;
            if (written) {
                text += n;
                left -= static_cast<size_t>(n);
            }
        }
    }
    return (_close(fd) == 0) & written;
}

#endif
