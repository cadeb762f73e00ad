// The floor a checker is measured against: reads each file named on the
// command line with read() in 64 KiB blocks, classifies every byte through a
// table as separator or not and counts the tokens, the least any check must
// do with its files.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: scan_floor FILE...\n", stderr);
        return 2;
    }
    static bool separator[256];
    separator[' '] = separator['\n'] = separator['\t'] = separator['\r'] = true;
    static unsigned char block[1 << 16];
    unsigned long long tokens = 0, bytes = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY);
        if (fd < 0) {
            perror(argv[i]);
            return 2;
        }
        bool inToken = false;
        for (;;) {
            const ssize_t got = read(fd, block, sizeof block);
            if (got <= 0) break;
            for (ssize_t k = 0; k < got; ++k) {
                const bool sep = separator[block[k]];
                tokens += !sep & !inToken;
                inToken = !sep;
            }
            bytes += static_cast<unsigned long long>(got);
        }
        close(fd);
    }
    printf("%llu bytes, %llu tokens\n", bytes, tokens);
    return 0;
}
