/*
 * Prints the mean of n integers.
 */
#include <cstdio>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 1;
    long long sum = 0;
    for (int i = 0; i < n; ++i) {
        long long x;
        if (scanf("%lld", &x) != 1) return 1;
        sum += x;
    }
    // The cast avoids integer division: sum 3 over n 2 prints 1.500000000.
    printf("%.9f\n", static_cast<double>(sum) / n);
}
