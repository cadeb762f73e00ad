/* The floor of a tiny check: a static C program that opens the three files
   named on its command line and exits. What starting a process and opening
   its files costs, and no more. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY);
        if (fd < 0) return 2;
        close(fd);
    }
    return 0;
}
