// peak_rss [--vm] FILE PROGRAM ARGS...: runs PROGRAM and writes its peak
// resident memory in KiB to FILE; with --vm, its peak address space
// (VmPeak) instead, read while the program is held at its exit. A small
// launcher of our own, so that the figure is the program's and not that of
// a large parent it was forked from.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// VmPeak of a process, in KiB, from /proc; -1 if it can't be read.
long peakAddressSpace(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* f = fopen(path, "r");
    if (f == nullptr) return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f) != nullptr)
        if (sscanf(line, "VmPeak: %ld kB", &kib) == 1) break;
    fclose(f);
    return kib;
}
}  // namespace

int main(int argc, char** argv) {
    const bool vm = argc > 1 && strcmp(argv[1], "--vm") == 0;
    if (vm) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        fputs("usage: peak_rss [--vm] FILE PROGRAM [ARGS...]\n", stderr);
        return 125;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (vm) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);  // stops at the exec
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    long figure = -1;
    if (vm) {
        // Held at its exec, then at its exit, where its memory is still there.
        if (pid < 0 || waitpid(pid, &status, 0) != pid) return 125;
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
        ptrace(PTRACE_CONT, pid, nullptr, nullptr);
        while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
            int signal = WSTOPSIG(status);
            if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                figure = peakAddressSpace(pid);
                signal = 0;
            }
            ptrace(PTRACE_CONT, pid, nullptr, signal);
        }
    } else {
        struct rusage usage;
        if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 125;
        figure = usage.ru_maxrss;
    }
    FILE* f = fopen(argv[1], "w");
    if (f == nullptr) return 125;
    fprintf(f, "%ld\n", figure);
    fclose(f);
    if (WIFSIGNALED(status)) {  // end the same way, so the caller sees the signal
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    return WEXITSTATUS(status);
}
