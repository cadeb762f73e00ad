#include "kernels.h"

// The vector kernels where the processor (and its system) has what they
// are compiled for (AVX2, BMI1, POPCNT), else their scalar twins: chosen
// once, as the program starts. Windows takes the scalar twins: GCC for
// Windows does not align the stack beyond 16 bytes, so a 256-bit value it
// spills there (as it may at -O0, or under another compiler's inlining)
// can fault, and a checker must never crash.
bool frame::vectorKernelsRun() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("popcnt");
}

#if defined(_WIN32)
const frame::Kernels* frame::kernels = &frame::scalarKernels;
#else
const frame::Kernels* frame::kernels =
    frame::vectorKernelsRun() ? &frame::avx2Kernels : &frame::scalarKernels;
#endif
