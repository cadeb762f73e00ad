// A and B fail exactly when some split of the types, the left gloves of
// one part (x of them) and the right gloves of the other (y), has A <= x and
// B <= y. So for each A, the least B is one more than the largest y of a
// split with x >= A; the answer is the least A + B over A = 0 and each
// split's x + 1, with A and B within the gloves there are.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 1;
    std::vector<long long> left(n), right(n);
    long long allLeft = 0, allRight = 0;
    for (long long& x : left) scanf("%lld", &x), allLeft += x;
    for (long long& y : right) scanf("%lld", &y), allRight += y;
    std::vector<std::pair<long long, long long>> splits;  // (x, y)
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        long long x = 0, y = 0;
        for (int t = 0; t < n; ++t) (mask >> t & 1 ? x : y) += mask >> t & 1 ? left[t] : right[t];
        splits.push_back({x, y});
    }
    // By x, largest first. Before a group of equal x = X, `most` is the
    // largest y of the splits with x > X, those that A = X + 1 must beat.
    std::sort(splits.rbegin(), splits.rend());
    long long bestA = -1, bestB = 0, most = -1;
    auto consider = [&](long long A, long long B) {
        if (A <= allLeft && B <= allRight && (bestA < 0 || A + B < bestA + bestB))
            bestA = A, bestB = B;
    };
    for (size_t k = 0; k < splits.size(); ++k) {
        if (k == 0 || splits[k].first != splits[k - 1].first)
            consider(splits[k].first + 1, most + 1);
        most = std::max(most, splits[k].second);
    }
    consider(0, most + 1);
    printf("%lld %lld\n", bestA, bestB);
}
