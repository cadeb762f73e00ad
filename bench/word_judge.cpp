// The bench's long token: the output must be YES in any case; a token of
// 1 GiB is rejected, compared in place, in bounded memory.
#include "text_file.h"

int InputChecker::check() {
    expectWord("YES", Letters::anyCase);
    accept();
}
