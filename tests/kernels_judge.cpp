// A checker that rejects every output with the name of the kernel set its
// readers run: the choice made at start (the vector kernels where the
// processor has AVX2 and the build has them, else the scalar twins) is
// seen, not only its speed. Built for the tests only.
#include "text_file.h"

int InputChecker::check() { reject("Wrong answer: %s kernels.", frame::kernels->name); }
