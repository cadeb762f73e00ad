// Two-satisfiability: literal 2v + s says "value v is s". Gate (a = b or
// c = d) gives the implications a != b -> c = d and c != d -> a = b. Values
// exist unless some value's two literals lie in one strongly connected
// component; then each value takes the literal whose component comes later
// in a topological order (Kosaraju's order, iterative).
#include <cstdio>
#include <vector>

int main() {
    int n, m;
    if (scanf("%d %d", &n, &m) != 2) return 1;
    const int nodes = 2 * m;
    std::vector<std::vector<int>> out(nodes), in(nodes);
    for (int j = 0; j < n; ++j) {
        int a, b, c, d;
        if (scanf("%d %d %d %d", &a, &b, &c, &d) != 4) return 1;
        const int x = 2 * (a - 1) + b, y = 2 * (c - 1) + d;
        out[x ^ 1].push_back(y), in[y].push_back(x ^ 1);
        out[y ^ 1].push_back(x), in[x].push_back(y ^ 1);
    }
    // First pass: the order in which nodes finish.
    std::vector<int> finished, next(nodes, 0);
    std::vector<char> seen(nodes, 0);
    for (int s = 0; s < nodes; ++s) {
        if (seen[s]) continue;
        std::vector<int> stack = {s};
        seen[s] = 1;
        while (!stack.empty()) {
            const int v = stack.back();
            if (next[v] < static_cast<int>(out[v].size())) {
                const int w = out[v][next[v]++];
                if (!seen[w]) seen[w] = 1, stack.push_back(w);
            } else {
                finished.push_back(v);
                stack.pop_back();
            }
        }
    }
    // Second pass, on the reversed graph in reverse finishing order: the
    // components, numbered in topological order of the graph.
    std::vector<int> component(nodes, -1);
    int components = 0;
    for (int k = nodes - 1; k >= 0; --k) {
        const int s = finished[k];
        if (component[s] >= 0) continue;
        std::vector<int> stack = {s};
        component[s] = components;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (int w : in[v])
                if (component[w] < 0) component[w] = components, stack.push_back(w);
        }
        ++components;
    }
    for (int v = 0; v < m; ++v)
        if (component[2 * v] == component[2 * v + 1]) {
            puts("IMPOSSIBLE");
            return 0;
        }
    for (int v = 0; v < m; ++v)
        printf("%d%c", component[2 * v + 1] > component[2 * v] ? 1 : 0, v + 1 < m ? ' ' : '\n');
}
