#include "kernels.h"

// The widest vector kernels whose needs the processor (and its system)
// meets: the AVX-512 ones (AVX-512 F, BW, VL, VBMI, VBMI2 and VPOPCNTDQ, BMI1,
// POPCNT), else the AVX2 ones (AVX2, BMI1, POPCNT), else their scalar
// twins: chosen once, as the program starts. Windows takes the scalar
// twins: GCC for Windows does not align the stack beyond 16 bytes, so a
// vector value it spills there (as it may at -O0, or under another
// compiler's inlining) can fault, and a checker must never crash.
#if defined(_WIN32)
bool frame::vectorKernelsRun() { return false; }
bool frame::avx512KernelsRun() { return false; }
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
bool frame::avx512KernelsRun() {
    return vectorKernelsRun() && CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512BW) &&
           CPU_FEATURE_ACTIVE(AVX512VL) && CPU_FEATURE_ACTIVE(AVX512_VBMI) &&
           CPU_FEATURE_ACTIVE(AVX512_VBMI2) &&
           CPU_FEATURE_ACTIVE(AVX512_VPOPCNTDQ);
}
#else
bool frame::vectorKernelsRun() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
}
bool frame::avx512KernelsRun() {
    return vectorKernelsRun() && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512vpopcntdq");
}
#endif

const frame::Kernels* frame::kernels = frame::avx512KernelsRun() ? &frame::avx512Kernels
                                       : frame::vectorKernelsRun() ? &frame::avx2Kernels
                                                                   : &frame::scalarKernels;
