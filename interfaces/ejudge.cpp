// ejudge's statuses, as testlib's ejudge mode writes them: 0 accepted,
// 5 wrong answer, 4 presentation error, 6 checker failure.
#include "common.h"
#include "system.h"
#include "testlib_call.h"

const char interfaces::name[] = "ejudge";
extern const interfaces::TestlibStatuses interfaces::testlibStatuses = {0, 5, 4};
const int interfaces::failureStatus = 6;
