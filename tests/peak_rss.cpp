// peak_rss FILE PROGRAM ARGS...: runs PROGRAM and writes its peak resident
// memory in KiB to FILE. A small launcher of our own, so that the figure is
// the program's and not that of a large parent it was forked from.
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fputs("usage: peak_rss FILE PROGRAM [ARGS...]\n", stderr);
        return 125;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return 125;
    FILE* f = fopen(argv[1], "w");
    if (f == nullptr) return 125;
    fprintf(f, "%ld\n", usage.ru_maxrss);
    fclose(f);
    if (WIFSIGNALED(status)) {  // end the same way, so the caller sees the signal
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    return WEXITSTATUS(status);
}
