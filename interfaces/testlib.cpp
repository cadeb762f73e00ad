// testlib's own statuses (Polygon, Codeforces): 0 accepted, 1 wrong answer,
// 2 presentation error, 3 checker failure.
#include "common.h"
#include "system.h"
#include "testlib_call.h"

const char interfaces::name[] = "testlib";
extern const interfaces::TestlibStatuses interfaces::testlibStatuses = {0, 1, 2};
const int interfaces::failureStatus = 3;
