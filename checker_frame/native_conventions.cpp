#include "interface.h"
#include "text_file.h"

// The frame's programs' own texts, natively: usage "no file names
// supplied", exit 1 for it and for a file that can't be opened, 3 for
// every other checker failure. (pairing_judge defines its own.)
extern const NativeConventions nativeConventions = {"no file names supplied\n", 1,
                                                    judgeErrorStatus};
