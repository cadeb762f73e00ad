// The floor a checker is measured against: reads each file named on the
// command line with read() in 64 KiB blocks and classifies every byte as
// separator or not with the widest vector unit the processor offers
// (AVX-512, else AVX2, else SSE2), counting the tokens: what reading and
// classifying the files costs the machine, the least any check must do
// with them.
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <immintrin.h>
#include <unistd.h>

namespace {
alignas(64) unsigned char block[1 << 16];

// Token starts in n bytes (a multiple of 32) at p, given whether the byte
// before was a separator; updates it.
__attribute__((target("avx2"))) uint64_t tokensAvx2(const unsigned char* p, size_t n,
                                                    bool& afterSeparator) {
    const __m256i space = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t');
    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n');
    uint64_t tokens = 0, carry = afterSeparator;
    for (size_t i = 0; i < n; i += 32) {
        const __m256i v = _mm256_load_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i sep = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(v, space), _mm256_cmpeq_epi8(v, tab)),
            _mm256_or_si256(_mm256_cmpeq_epi8(v, cr), _mm256_cmpeq_epi8(v, lf)));
        const uint64_t s = static_cast<uint32_t>(_mm256_movemask_epi8(sep));
        const uint64_t before = (s << 1 | carry) & 0xffffffffu;  // separator before each byte
        tokens += __builtin_popcountll(~s & before & 0xffffffffu);
        carry = s >> 31;
    }
    afterSeparator = carry;
    return tokens;
}

// The same, 64 bytes at a time (n a multiple of 64), the classes straight
// into masks.
__attribute__((target("avx512f,avx512bw"))) uint64_t tokensAvx512(const unsigned char* p, size_t n,
                                                                  bool& afterSeparator) {
    const __m512i space = _mm512_set1_epi8(' '), tab = _mm512_set1_epi8('\t');
    const __m512i cr = _mm512_set1_epi8('\r'), lf = _mm512_set1_epi8('\n');
    uint64_t tokens = 0, carry = afterSeparator;
    for (size_t i = 0; i < n; i += 64) {
        const __m512i v = _mm512_load_si512(p + i);
        const uint64_t s = _mm512_cmpeq_epi8_mask(v, space) | _mm512_cmpeq_epi8_mask(v, tab) |
                           _mm512_cmpeq_epi8_mask(v, cr) | _mm512_cmpeq_epi8_mask(v, lf);
        tokens += __builtin_popcountll(~s & (s << 1 | carry));
        carry = s >> 63;
    }
    afterSeparator = carry;
    return tokens;
}

uint64_t tokensSse2(const unsigned char* p, size_t n, bool& afterSeparator) {
    const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    uint64_t tokens = 0, carry = afterSeparator;
    for (size_t i = 0; i < n; i += 16) {
        const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i sep = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, tab)),
                                         _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        const uint64_t s = static_cast<uint32_t>(_mm_movemask_epi8(sep));
        const uint64_t before = (s << 1 | carry) & 0xffffu;
        tokens += __builtin_popcountll(~s & before & 0xffffu);
        carry = s >> 15;
    }
    afterSeparator = carry;
    return tokens;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("usage: simd_floor FILE...\n", stderr);
        return 2;
    }
    const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    const bool avx2 = __builtin_cpu_supports("avx2");
    uint64_t tokens = 0, bytes = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY);
        if (fd < 0) {
            perror(argv[i]);
            return 2;
        }
        bool afterSeparator = true;
        for (;;) {
            const ssize_t got = read(fd, block, sizeof block);
            if (got <= 0) break;
            size_t n = static_cast<size_t>(got);
            while (n % 64 != 0) block[n++] = ' ';  // the tail, padded with separators
            tokens += avx512 ? tokensAvx512(block, n, afterSeparator)
                      : avx2 ? tokensAvx2(block, n, afterSeparator)
                             : tokensSse2(block, n, afterSeparator);
            bytes += static_cast<uint64_t>(got);
        }
        close(fd);
    }
    printf("%llu bytes, %llu tokens (%s)\n", static_cast<unsigned long long>(bytes),
           static_cast<unsigned long long>(tokens), avx512 ? "AVX-512" : avx2 ? "AVX2" : "SSE2");
    return 0;
}
