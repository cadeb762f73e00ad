// The baseline: reads a file with read() in 64 KiB blocks and classifies
// every byte as separator or not, the least any checker must do with it.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: raw_read FILE\n", stderr);
        return 2;
    }
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        perror(argv[1]);
        return 2;
    }
    static bool separator[256];
    separator[' '] = separator['\n'] = separator['\t'] = separator['\r'] = true;
    static unsigned char block[1 << 16];
    unsigned long long separators = 0, bytes = 0;
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) separators += separator[block[i]];
        bytes += static_cast<unsigned long long>(got);
    }
    close(fd);
    printf("%llu bytes, %llu separators\n", bytes, separators);
    return 0;
}
