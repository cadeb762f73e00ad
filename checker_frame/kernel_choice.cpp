#include "kernels.h"

// The vector kernels where the processor (and its system) has AVX2, else
// their scalar twins: chosen once, as the program starts.
const frame::Kernels* frame::kernels = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &frame::avx2Kernels : &frame::scalarKernels;
}();
