// The gloves task: A left and B right gloves taken at random must guarantee
// a pair of one type, with A + B as small as the jury's. Standalone: its own
// driver, formatted input and bare messages without a line feed.
#include <cstdio>
#include <cstdlib>
#include <string>

std::string input, answer, correct;
FILE* f_input;
FILE* f_answer;
FILE* f_correct;
long long correctA, correctB;
long long answerA, answerB;
int n;
long long a[20], b[20];
long long sum_a, sum_b;

static FILE* open(const std::string& fileName) {
    FILE* f = fopen(fileName.c_str(), "r");
    if (f == nullptr) {
        fprintf(stderr, "can't open: %s\n", fileName.c_str());
        exit(-1);
    }
    return f;
}

[[noreturn]] static void err(std::string message) {
    fwrite(message.data(), 1, message.size(), stdout);
    exit(1);
}

// True when every split of types t.. between the two sides still leaves
// A > x or B > y, that is, when the adversary can't avoid a pair.
bool check(long long A, long long B, long long x, long long y, int t) {
    if (t == n) return A > x || B > y;
    if (!check(A, B, x + a[t], y, t + 1)) return false;
    return check(A, B, x, y + b[t], t + 1);
}

int main(int argc, char** argv) {
    if (argc != 4) return -1;
    input = argv[1];
    answer = argv[2];
    correct = argv[3];
    f_input = open(input);
    f_answer = open(answer);
    f_correct = open(correct);

    if (fscanf(f_correct, "%lld %lld", &correctA, &correctB) != 2) {
        // Trusted: a jury's answer that doesn't read leaves its numbers as they are.
    }
    if (fscanf(f_answer, "%lld %lld", &answerA, &answerB) < 2) err("Incorrect output format");

    if (fscanf(f_input, "%d", &n) != 1) n = 0;
    // a and b hold 20 types; more, or a negative count, is a broken test.
    if (n < 0 || n > 20) {
        fprintf(stderr, "test input declares %d glove types, outside 0..20\n", n);
        exit(-1);
    }
    for (int i = 0; i < n; ++i) {
        if (fscanf(f_input, "%lld", &a[i]) != 1) a[i] = 0;
        sum_a += a[i];
    }
    for (int i = 0; i < n; ++i) {
        if (fscanf(f_input, "%lld", &b[i]) != 1) b[i] = 0;
        sum_b += b[i];
    }

    if (sum_a < answerA) err("An attempt to take more left gloves than there exist");
    if (sum_b < answerB) err("An attempt to take more right gloves than there exist");
    if (!check(answerA, answerB, 0, 0, 0)) err("Too little gloves of some type");
    if (answerA + answerB != correctA + correctB) {
        char buffer[100];
        snprintf(buffer, sizeof buffer, "Not minimal result (%lld, %lld)", answerA, answerB);
        err(buffer);
    }

    fclose(f_input);
    fclose(f_answer);
    fclose(f_correct);
    fputs("OK", stdout);
    return 0;
}
