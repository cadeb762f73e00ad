// A real within a tolerance: a convex hull's area, right to 1e-6 absolute
// or relative, decided on the digits written (1.000001 against 1 passes).
#include "text_file.h"

int InputChecker::check() {
    const Real area = readRealUnchecked(correctFile, 0, 1e18, "the area");
    readRealNear(area, 1e-6, 1e-6);
    accept();
}
