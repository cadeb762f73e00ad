// The pairing checker's exhaustive test alone: 20 glove types and an answer
// that passes every one of the 2^20 splits.
#include <benchmark/benchmark.h>

// From pairing_judge.cpp, built into this binary with its main renamed.
bool check(long long A, long long B, long long x, long long y, int t);
extern int n;
extern long long a[20], b[20];

static void exhaustiveTest(benchmark::State& state) {
    n = 20;
    for (int t = 0; t < n; ++t) a[t] = b[t] = 1;
    for (auto _ : state) {
        const bool guaranteed = check(10, 11, 0, 0, 0);
        if (!guaranteed) state.SkipWithError("10 11 must pass every split");
        benchmark::DoNotOptimize(guaranteed);
    }
}
BENCHMARK(exhaustiveTest)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
