// A coalition of parties: a majority, no party removable, and at least as
// many seats as the jury's.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "text_file.h"

int n;
GrowArray<int> input;  // element p-1: the seats of party p
int sum;
int k_Jury;
int sum_Jury;
int k_Contestant;
int sum_Contestant;
// Bit p - 1 set (bit (p - 1) % 64 of word (p - 1) / 64): party p chosen,
// beside its seats at element p - 1 of input. Tested and set in constant
// time and walked in ascending order, as an ordered set would be.
std::vector<uint64_t> chosen;

namespace {
bool isChosen(int p) { return chosen[(p - 1) >> 6] >> ((p - 1) & 63) & 1; }
void choose(int p) { chosen[(p - 1) >> 6] |= uint64_t{1} << ((p - 1) & 63); }

// The seats of the chosen parties and the fewest, in one ascending pass
// over the seat array in the parties' order, whatever the order they were
// named in (at random places, a cache miss a party at 10^7). The seats
// add up to at most INT_MAX.
int chosenSeats(int* least) {
    return static_cast<int>(selectedSum(input.data, chosen.data(), input.size, least));
}
}  // namespace

int InputChecker::check() {
    // listing: seats
    // Seats are not negative and add up to at most INT_MAX, so that no sum
    // below can overflow. The seats are kept as they are read: memory
    // follows the data, whatever n declares.
    n = readIntUnchecked(inputFile);
    if (n < 1) judgeError("test input: %d parties, at least 1 expected", n);
    // The seats checked as soon as they are read, in order: each group read
    // at once summed in one pass that the compiler vectorizes, each seat
    // taken as unsigned (a negative one then adds 2^31 or more: past any
    // room left below INT_MAX); party by party only in a group past that
    // room, to name the first party that breaks the rule.
    int total = 0, party = 0;
    readIntsUnchecked(inputFile, static_cast<size_t>(n), input, [&](const int* seats, size_t count) {
        uint64_t groupSum = 0;
        for (size_t i = 0; i < count; ++i) groupSum += static_cast<uint32_t>(seats[i]);
        if (groupSum > static_cast<uint64_t>(INT_MAX - total)) {
            int sum = total;
            for (size_t i = 0; i < count; ++i) {
                if (seats[i] < 0)
                    judgeError("test input: party %d has %d seats", party + static_cast<int>(i) + 1,
                               seats[i]);
                if (seats[i] > INT_MAX - sum)
                    judgeError("test input: more than %d seats in all", INT_MAX);
                sum += seats[i];
            }
        }
        total += static_cast<int>(groupSum);
        party += static_cast<int>(count);
    });
    sum = total;
    // listing end
    chosen.assign(n / 64 + 1, 0);

    // The jury's parties are noted in chosen to find a party named twice;
    // chosen is emptied before the contestant's are read.
    k_Jury = readIntUnchecked(correctFile);
    if (k_Jury < 1 || k_Jury > n)
        judgeError("jury's answer: %d parties, outside 1..%d", k_Jury, n);
    readIntsUnchecked(correctFile, static_cast<size_t>(k_Jury), [&](int p) {
        if (p < 1 || p > n) judgeError("jury's answer names party %d, outside 1..%d", p, n);
        if (isChosen(p)) judgeError("jury's answer names party %d twice", p);
        choose(p);
    });
    int least;
    sum_Jury = chosenSeats(&least);

    std::fill(chosen.begin(), chosen.end(), 0);
    // listing: parties
    // Each party is checked for a repeat as soon as it is read.
    k_Contestant = readInt(1, n);
    readInts(1, n, static_cast<size_t>(k_Contestant), [&](int p) {
        if (isChosen(p)) reject("Wrong answer: party %d selected twice.", p);
        choose(p);
    });
    // listing end
    sum_Contestant = chosenSeats(&least);

    const int half = sum / 2;
    if (sum_Contestant <= half) error("Wrong answer: coalition hasn't got majority.");
    // A party can be removed only if the one with the fewest seats can; then
    // the smallest such party, in ascending order, is the one reported.
    if (sum_Contestant - least > half) {
        for (size_t w = 0; w < chosen.size(); ++w) {
            for (uint64_t bits = chosen[w]; bits != 0; bits &= bits - 1) {
                const int p = static_cast<int>(w * 64 + __builtin_ctzll(bits)) + 1;
                if (sum_Contestant - input[p - 1] > half)
                    reject("Wrong answer: coalition redundant - party %d can be removed.", p);
            }
        }
    }
    if (sum_Contestant < sum_Jury)
        reject("Wrong answer: coalition not maximal - has %d seats but %d is possible.",
               sum_Contestant, sum_Jury);
    accept();
}
