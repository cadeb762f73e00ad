// A coalition of parties: a majority, no party removable, and at least as
// many seats as the jury's.
#include <cstring>
#include <set>
#include <vector>

#include "text_file.h"

int n;
std::vector<int> input;  // element p-1: the seats of party p
int sum;
int k_Jury;
int sum_Jury;
int k_Contestant;
int sum_Contestant;
std::set<int> chosen;
char error_message[1000];

int InputChecker::check() {
    sum = 0;
    n = readIntUnchecked(inputFile);
    for (int i = 0; i < n; ++i) {
        const int seats = readIntUnchecked(inputFile);
        sum += seats;
        input.push_back(seats);
    }

    k_Jury = readIntUnchecked(correctFile);
    for (int i = 0; i < k_Jury; ++i) {
        const int p = readIntUnchecked(correctFile);
        if (p < 1 || p > n) judgeError("jury's answer names party %d, outside 1..%d", p, n);
        sum_Jury += input[p - 1];
    }

    // Each party is checked as soon as it is read.
    chosen.clear();
    k_Contestant = readInt(1, n);
    for (int i = 0; i < k_Contestant; ++i) {
        const int p = readInt(1, n);
        if (!chosen.insert(p).second) {
            snprintf(error_message, sizeof error_message,
                     "Wrong answer: party %d selected twice.", p);
            error(error_message);
        }
        sum_Contestant += input[p - 1];
    }

    const int half = sum / 2;
    if (sum_Contestant <= half) {
        strcpy(error_message, "Wrong answer: coalition hasn't got majority.");
        error(error_message);
    }
    for (const int p : chosen) {
        if (sum_Contestant - input[p - 1] > half) {
            snprintf(error_message, sizeof error_message,
                     "Wrong answer: coalition redundant - party %d can be removed.", p);
            error(error_message);
        }
    }
    if (sum_Contestant < sum_Jury) {
        snprintf(error_message, sizeof error_message,
                 "Wrong answer: coalition not maximal - has %d seats but %d is possible.",
                 sum_Contestant, sum_Jury);
        error(error_message);
    }

    readEof();
    fputs("OK\n", stdout);
    return 0;
}
