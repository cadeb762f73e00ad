// The verdicts' exit statuses of a system that calls checkers the testlib
// way; each such system's interface defines them (testlib.cpp, ejudge.cpp),
// and its failure status.
#pragma once

namespace interfaces {
struct TestlibStatuses {
    int accepted;
    int wrong;      // a wrong answer: the task's own tests, a value out of range
    int malformed;  // the output's form: a malformed token, missing or extra output
};
extern const TestlibStatuses testlibStatuses;
}  // namespace interfaces
