"""Generated mutants (tests/mutants.py) that are not tried, reviewed one
by one: (file, the line's text, the site's column in it, the replacement,
the reason). EQUIVALENT: no behaviour changes. OUT_OF_REACH: behaviour
changes only where no table can go (a count of 2^31 tokens, say); each
reason says where. A listed mutant that is no longer generated (its line
changed) fails the check, so that the list is reviewed again."""
EQUIVALENT = [
    ("checker_frame/kernel_choice.cpp", "__builtin_cpu_init();", 0, ";",
     "the run-time library runs the same detection in a constructor of higher priority, "
     "before any static initialiser of the program; the call only makes the order certain"),
    ("checker_frame/kernels_avx2.cpp",
     "const __m256i lowWords = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);", 58, "1",
     "the high half of the permutation fills lanes 4-7, which the 128-bit store drops"),
    ("checker_frame/windows.h", "while (end - q >= 64 && taken < wanted) {", 18, "63",
     "with 63 bytes left the window's last byte is the NUL kept after the block: no "
     "separator, so no token before it is lone and the window takes only what it would "
     "take of the shorter rest, or declines"),
]

OUT_OF_REACH = [
]
