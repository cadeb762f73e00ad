#include "kernels.h"

// The vector kernels where the processor (and its system) has what they
// are compiled for (AVX2, BMI1, POPCNT), else their scalar twins: chosen
// once, as the program starts. Windows takes the scalar twins: GCC for
// Windows does not align the stack beyond 16 bytes, so a 256-bit value it
// spills there (as it may at -O0, or under another compiler's inlining)
// can fault, and a checker must never crash.
#if defined(_WIN32)
bool frame::vectorKernelsRun() { return false; }
#elif __has_include(<sys/platform/x86.h>)
// The C library's own record of the processor (glibc 2.33 on), made as it
// started: asking the processor again costs a few microseconds a question
// in a virtual machine (cpuid traps), a tenth of a tiny test's run.
// Its header is written for C: clang's C++ has no _Bool (g++ takes it).
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
bool frame::vectorKernelsRun() {
    return CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI1) && CPU_FEATURE_ACTIVE(POPCNT);
}
#else
bool frame::vectorKernelsRun() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
}
#endif

const frame::Kernels* frame::kernels =
    frame::vectorKernelsRun() ? &frame::avx2Kernels : &frame::scalarKernels;
