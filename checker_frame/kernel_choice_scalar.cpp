#include "kernels.h"

// A build without vector paths: the scalar kernels, whatever the processor.
const frame::Kernels* frame::kernels = &frame::scalarKernels;
