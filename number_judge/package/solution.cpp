/*
 * Prints the product of two integers, or exits with 1 when either is missing.
 */
#include <cstdio>

int main() {
    long long a, b;
    if (scanf("%lld %lld", &a, &b) != 2) return 1;
    printf("%lld\n", a * b);
}
