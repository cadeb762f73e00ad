// The largest minimal majority: with the parties by seats, largest first,
// and party i the smallest of the coalition, the others are a subset of the
// parties before it whose seats T satisfy T <= half < T + s_i (a majority
// that any member's removal loses, since i is the smallest). The largest
// such T + s_i over all i, found by a table of reachable sums.
#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
    int n;
    if (scanf("%d", &n) != 1) return 1;
    std::vector<int> seats(n), order(n);
    int total = 0;
    for (int i = 0; i < n; ++i) {
        if (scanf("%d", &seats[i]) != 1) return 1;
        total += seats[i];
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) { return seats[a] > seats[b]; });
    const int half = total / 2;
    // reach[i][t]: some subset of the first i parties (in order) has t seats.
    std::vector<std::vector<char>> reach(n + 1, std::vector<char>(half + 1, 0));
    reach[0][0] = 1;
    for (int i = 0; i < n; ++i)
        for (int t = 0; t <= half; ++t)
            reach[i + 1][t] = reach[i][t] || (t >= seats[order[i]] && reach[i][t - seats[order[i]]]);
    int best = -1, bestI = -1, bestT = -1;
    for (int i = 0; i < n; ++i)
        for (int t = half; t >= 0 && t + seats[order[i]] > half; --t)
            if (reach[i][t]) {
                if (t + seats[order[i]] > best) best = t + seats[order[i]], bestI = i, bestT = t;
                break;
            }
    std::vector<int> chosen = {order[bestI]};
    for (int i = bestI, t = bestT; i > 0; --i)
        if (!reach[i - 1][t]) {  // party i-1 is needed for t
            t -= seats[order[i - 1]];
            chosen.push_back(order[i - 1]);
        }
    printf("%zu\n", chosen.size());
    for (size_t k = 0; k < chosen.size(); ++k) printf("%d%c", chosen[k] + 1, k + 1 < chosen.size() ? ' ' : '\n');
}
