// A coalition of parties: a majority, no party removable, and at least as
// many seats as the jury's.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "text_file.h"

int n;
GrowArray<int> input;  // element p-1: the seats of party p
int sum;
int k_Jury;
int sum_Jury;
int k_Contestant;
int sum_Contestant;
// Bit p of word p / 64 set: party p chosen. Tested and set in constant time
// and walked in ascending order, as an ordered set would be.
std::vector<uint64_t> chosen;
char error_message[1000];

namespace {
bool isChosen(int p) { return chosen[p >> 6] >> (p & 63) & 1; }
void choose(int p) { chosen[p >> 6] |= uint64_t{1} << (p & 63); }
}  // namespace

int InputChecker::check() {
    // Seats are not negative and add up to at most INT_MAX, so that no sum
    // below can overflow. The seats are kept as they are read: memory
    // follows the data, whatever n declares.
    n = readIntUnchecked(inputFile);
    if (n < 1) judgeError("test input: %d parties, at least 1 expected", n);
    // Read in bulk into the array, as far as its room goes, then checked in
    // order before any later number is read.
    int total = 0;
    while (input.size < static_cast<size_t>(n)) {
        if (input.size == input.capacity) input.grow();
        int* const seats = input.data + input.size;
        const size_t room = std::min(input.capacity, static_cast<size_t>(n)) - input.size;
        size_t got = readSomeIntsUnchecked(inputFile, seats, room);
        if (got == 0) {
            seats[0] = readIntUnchecked(inputFile);
            got = 1;
        }
        for (size_t i = 0; i < got; ++i) {
            const int party = static_cast<int>(input.size + i) + 1;
            if (seats[i] < 0) judgeError("test input: party %d has %d seats", party, seats[i]);
            if (seats[i] > INT_MAX - total)
                judgeError("test input: more than %d seats in all", INT_MAX);
            total += seats[i];
        }
        input.size += got;
    }
    sum = total;
    chosen.assign(n / 64 + 1, 0);

    // The jury's parties are noted in chosen to find a party named twice;
    // chosen is emptied before the contestant's are read.
    k_Jury = readIntUnchecked(correctFile);
    if (k_Jury < 1 || k_Jury > n)
        judgeError("jury's answer: %d parties, outside 1..%d", k_Jury, n);
    int jury = 0;
    readIntsUnchecked(correctFile, static_cast<size_t>(k_Jury), [&](int p) {
        if (p < 1 || p > n) judgeError("jury's answer names party %d, outside 1..%d", p, n);
        if (isChosen(p)) judgeError("jury's answer names party %d twice", p);
        choose(p);
        jury += input[p - 1];
    });
    sum_Jury = jury;

    // Each party is checked for a repeat as soon as it is read.
    std::fill(chosen.begin(), chosen.end(), 0);
    k_Contestant = readInt(1, n);
    readInts(1, n, static_cast<size_t>(k_Contestant), [&](int p) {
        if (isChosen(p)) {
            snprintf(error_message, sizeof error_message,
                     "Wrong answer: party %d selected twice.", p);
            error(error_message);
        }
        choose(p);
    });
    // The seats in one ascending pass over the chosen parties, the seat
    // array read in order rather than at random places; and the fewest.
    int least = INT_MAX;
    for (size_t w = 0; w < chosen.size(); ++w) {
        for (uint64_t bits = chosen[w]; bits != 0; bits &= bits - 1) {
            const int seats = input[w * 64 + __builtin_ctzll(bits) - 1];
            sum_Contestant += seats;
            least = std::min(least, seats);
        }
    }

    const int half = sum / 2;
    if (sum_Contestant <= half) {
        strcpy(error_message, "Wrong answer: coalition hasn't got majority.");
        error(error_message);
    }
    // A party can be removed only if the one with the fewest seats can; then
    // the smallest such party, in ascending order, is the one reported.
    if (sum_Contestant - least > half) {
        for (size_t w = 0; w < chosen.size(); ++w) {
            for (uint64_t bits = chosen[w]; bits != 0; bits &= bits - 1) {
                const int p = static_cast<int>(w * 64 + __builtin_ctzll(bits));
                if (sum_Contestant - input[p - 1] > half) {
                    snprintf(error_message, sizeof error_message,
                             "Wrong answer: coalition redundant - party %d can be removed.", p);
                    error(error_message);
                }
            }
        }
    }
    if (sum_Contestant < sum_Jury) {
        snprintf(error_message, sizeof error_message,
                 "Wrong answer: coalition not maximal - has %d seats but %d is possible.",
                 sum_Contestant, sum_Jury);
        error(error_message);
    }

    readEof();
    accept();
    return 0;
}
