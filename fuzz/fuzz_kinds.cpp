// The readers of 64-bit integers, reals and words against plain models:
// strtoll for readLong (one call at a time, or readLongs in bulk), a hand-written grammar and strtod for readReal's
// value, exact decimal arithmetic on digit strings for the tolerance, and
// a byte loop for words in any case. The first byte picks the mode; the
// rest is the contestant's output, read in blocks of a few dozen bytes.
// The first rejection ends a run: every value before it must be the
// model's, and the rejection must be where the model puts it.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "harness.h"
#include "seams.h"
#include "text_file.h"

namespace {
// Null until the first call of LLVMFuzzerTestOneInput, which takes that as the sign that the
// fixture files are still to be made.
const char* input;
const char* answer;
// Made by the run function and deleted by LLVMFuzzerTestOneInput after runCaptured: a run that
// ends in exit() jumps out of the function that made the reader, so that function can't free it.
TextFile* reader;

struct LongRange { long long lo, hi; };
// Indexed by token number modulo 4 in both runLongs and checkLongs, which must stay in step, and
// by bulkRange in bulk mode. A fifth entry would need both moduli and the choice of pick changed.
const LongRange longRanges[] = {{LLONG_MIN, LLONG_MAX}, {0, 1}, {-5, 5}, {1000000000000LL, LLONG_MAX}};
// The jury's reals (the answer file, in order) and the bounds tried with each.
const char* const juryTexts[] = {"1", "0", "-2.5", "1e-7", "123456789.123456789", "1e300", "-0.001"};
// Paired by index with relatives. The last pair is 0 and 0, so only an exactly equal value passes;
// the third has both bounds set, and the larger resulting tolerance counts. Five pairs against
// seven jury values meet in every combination within 35 tokens.
const double absolutes[] = {1e-6, 0, 1e-9, 0.5, 0};
const double relatives[] = {0, 1e-6, 1e-9, 0, 0};
const char* const words[] = {"YES", "NO", "Yes"};

// Filled by the run and compared afterwards by the check. These are globals because runCaptured
// takes a plain function pointer, which can carry no state of its own.
std::vector<long long> longs;
int bulkRange;  // readLongs' range in bulk (in longRanges), or -1: readLong's, in turn
std::vector<double> reals;
// Calls of expectWord that returned; the rejecting call never gets as far as the increment.
int taken;

int runLongs(const char* outputPath) {
    reader = new TextFile;
    if (reader->init(input, outputPath, answer) != 0) return 99;
    // No output holds SIZE_MAX tokens, so the bulk call ends in a rejection, at the latest at the
    // end of the output. The loop below is for bulkRange -1.
    if (bulkRange >= 0)
        reader->readLongs(longRanges[bulkRange].lo, longRanges[bulkRange].hi, SIZE_MAX,
                          [](long long v) { longs.push_back(v); });
    // The value is stored only once readLong has returned, so the size of longs is the number of
    // tokens accepted before the rejection.
    for (int k = 0;; ++k) longs.push_back(reader->readLong(longRanges[k % 4].lo, longRanges[k % 4].hi));
}

int runReals(const char* outputPath) {
    reader = new TextFile;
    if (reader->init(input, outputPath, answer) != 0) return 99;
    static Real jury[7];
    // The answer file holds juryTexts in order, so jury[i] here is the same number as jury[i] in
    // checkReals.
    for (Real& j : jury) j = readRealUnchecked(reader->correctFile);
    for (int k = 0;; ++k) reals.push_back(reader->readRealNear(jury[k % 7], absolutes[k % 5], relatives[k % 5]));
}

int runWords(const char* outputPath) {
    reader = new TextFile;
    if (reader->init(input, outputPath, answer) != 0) return 99;
    for (;; ++taken) reader->expectWord(words[taken % 3], Letters::anyCase);
}

// A decimal as digits and a power of ten: value = digits * 10^exponent.
struct Decimal {
    // "-2.5" becomes negative, digits "25", exponent -1. Trailing zeros stay in digits, so one
    // value can have several forms; compare them only after aligned().
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    long long exponent = 0;
};

// readReal's grammar, by hand: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool realGrammar(std::string_view t, Decimal* d) {
    size_t i = 0;
    // "-0" comes out negative with empty digits; withinModel looks for empty digits so that the
    // sign of a zero doesn't matter.
    d->negative = i < t.size() && t[i] == '-';
    i += d->negative;
    auto digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    if (!digit(i)) return false;
    if (t[i] == '0' && digit(i + 1)) return false;
    // Digits from both sides of the point, without the point; fraction counts those after it and
    // is taken off the exponent at the end.
    std::string all;
    while (digit(i)) all += t[i++];
    long long fraction = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digit(i)) return false;
        while (digit(i)) all += t[i++], ++fraction;
    }
    long long e = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        if (!digit(i)) return false;
        while (digit(i)) {
            // Stops growing at 100000000, so e stays below 10^9 and can't overflow, while the
            // remaining digits are still consumed and checked against the grammar.
            if (e < 100000000) e = e * 10 + (t[i] - '0');
            ++i;
        }
        e = negative ? -e : e;
    }
    if (i != t.size()) return false;
    size_t first = all.find_first_not_of('0');
    d->digits = first == std::string::npos ? "" : all.substr(first);
    // "2.5e3" gives digits "25" and exponent 3 - 1 = 2, that is 2500. Dropping leading zeros
    // doesn't change the exponent.
    d->exponent = e - fraction;
    return true;
}

// |a| compared with |b| as decimals; both aligned to the smaller exponent.
std::string aligned(const Decimal& a, long long to) {
    // Needs to <= a.exponent for a nonzero a: a negative difference would turn into a huge size_t.
    // With digits "25", exponent 2 and to = -1 the result is "25000". Zero returns first, as its
    // exponent takes no part in choosing to.
    return a.digits.empty() ? "" : a.digits + std::string(static_cast<size_t>(a.exponent - to), '0');
}
// Leading zeros go first, since subtractDigits and multiplyDigits can leave them. Then the longer
// string is the larger number, and at equal length text order is numeric order: "0099" against
// "100" compares lengths 2 and 3 and gives -1.
int compareDigits(const std::string& x, const std::string& y) {
    const size_t fx = x.find_first_not_of('0'), fy = y.find_first_not_of('0');
    const std::string a = fx == std::string::npos ? "" : x.substr(fx);
    const std::string b = fy == std::string::npos ? "" : y.substr(fy);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}
// Adds from the last digit, an exhausted or empty operand counting as zeros. The carry in the loop
// condition writes the extra leading digit: "99" + "1" gives "100".
std::string addDigits(const std::string& x, const std::string& y) {
    std::string r;
    int carry = 0;
    for (size_t i = 0; i < x.size() || i < y.size() || carry; ++i) {
        const int s = (i < x.size() ? x[x.size() - 1 - i] - '0' : 0) +
                      (i < y.size() ? y[y.size() - 1 - i] - '0' : 0) + carry;
        r.insert(r.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return r;
}
// A borrow left after the first digit would be lost, hence the precondition. The result keeps x's
// length: "100" - "99" gives "001".
std::string subtractDigits(const std::string& x, const std::string& y) {  // x >= y
    std::string r = x;
    int borrow = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        int d = r[r.size() - 1 - i] - '0' - borrow - (i < y.size() ? y[y.size() - 1 - i] - '0' : 0);
        borrow = d < 0;
        r[r.size() - 1 - i] = static_cast<char>('0' + (d + 10) % 10);
    }
    return r;
}
// Products are summed by column and carried in a second pass; column 0 receives carries only, so
// the result may start with a zero. "25" * "4" has columns 0, 8, 20, which carry to "100". An
// empty operand, meaning zero, returns before s.size() - 1 could wrap.
std::string multiplyDigits(const std::string& x, const std::string& y) {
    if (x.empty() || y.empty()) return "";
    std::vector<int> s(x.size() + y.size());
    for (size_t i = 0; i < x.size(); ++i)
        for (size_t j = 0; j < y.size(); ++j) s[i + j + 1] += (x[i] - '0') * (y[j] - '0');
    for (size_t i = s.size() - 1; i > 0; --i) s[i - 1] += s[i] / 10, s[i] %= 10;
    std::string r;
    for (const int d : s) r += static_cast<char>('0' + d);
    return r;
}
// Gives the bound as the decimal it was written as, not the binary value's long expansion: 1e-6
// prints as "1e-06" at p = 1, reads back equal, and becomes digits "1", exponent -6. Seventeen
// digits identify any finite double, so the loop always finds one.
Decimal shortest(double x) {
    char text[64];
    snprintf(text, sizeof text, "%.17g", x);
    // The shortest that reads back: fewer digits while they still do.
    for (int p = 1; p <= 17; ++p) {
        snprintf(text, sizeof text, "%.*e", p - 1, x);
        if (strtod(text, nullptr) == x) break;
    }
    Decimal d;
    realGrammar(std::string_view(text).substr(text[0] == '-' ? 0 : 0), &d);
    return d;
}

// The exact verdict, or -1 where the numbers' digits are too far apart for
// this model's strings (it then says nothing).
int withinModel(const Decimal& c, const Decimal& j, double absolute, double relative) {
    const Decimal a = absolute > 0 ? shortest(absolute) : Decimal();
    const Decimal r = relative > 0 ? shortest(relative) : Decimal();
    Decimal rj;  // r * |j|
    rj.digits = multiplyDigits(r.digits, j.digits);
    rj.exponent = r.exponent + j.exponent;
    // low is the smallest exponent and high the position just above the top digit, over the
    // nonzero numbers; a zero's exponent says nothing about its size.
    long long low = LLONG_MAX, high = LLONG_MIN;
    const Decimal* const all[] = {&c, &j, &a, &rj};
    for (const Decimal* d : all)
        if (!d->digits.empty()) {
            low = std::min(low, d->exponent);
            high = std::max(high, d->exponent + static_cast<long long>(d->digits.size()));
        }
    if (low == LLONG_MAX) return 1;  // all zero
    // Every aligned string is then at most 3000 digits long. Without this, a token such as
    // 1e900000000 would ask for a string of that many zeros.
    if (high - low > 3000) return -1;
    const std::string cs = aligned(c, low), js = aligned(j, low);
    std::string difference;
    // Same signs: the distance is the larger magnitude minus the smaller. Opposite signs: the sum.
    // A zero goes with the first case whatever its sign.
    if (c.negative == j.negative || cs.empty() || js.empty())
        difference = compareDigits(cs, js) >= 0 ? subtractDigits(cs, js) : subtractDigits(js, cs);
    else
        difference = addDigits(cs, js);
    const std::string bound = compareDigits(aligned(a, low), aligned(rj, low)) >= 0 ? aligned(a, low)
                                                                                  : aligned(rj, low);
    // The limit itself passes. For 1.000001 against 1 with absolute 1e-6, low is -6, the
    // difference is "0000001" and the bound "1", so they compare equal.
    return compareDigits(difference, bound) <= 0;
}

std::string rejectionHead(int line, int tokenNo) {
    return std::string(verdictHeader) + "[line:" + std::to_string(line) + ",token:" +
           std::to_string(tokenNo) + "] expected: ";
}

void checkLongs(std::string_view out, const RunResult& r) {
    const std::vector<Token> tokens = splitTokens(out);
    size_t k = 0;
    std::string want;
    for (;; ++k) {
        if (k == tokens.size()) {
            want = rejectionHead(k == 0 ? 1 : tokens[k - 1].line, static_cast<int>(k)) + "Long, read: EOF\n";
            break;
        }
        const std::string text(tokens[k].text);
        // The message shows at most the first 99 bytes, and only up to a NUL; the syntax test
        // below still uses the whole token.
        const std::string shown = text.substr(0, 99).substr(0, text.substr(0, 99).find('\0'));
        const std::string head = rejectionHead(tokens[k].line, static_cast<int>(k + 1));
        // strtoll reads the value; the grammar is strict: no '+', no
        // leading zero, no "-0", nothing after the digits.
        errno = 0;
        char* end;
        const long long v = strtoll(text.c_str(), &end, 10);
        const bool digitsOnly = text.find_first_not_of("-0123456789") == std::string::npos;
        // strtoll would skip leading white space and stop at a NUL inside the token; digitsOnly
        // and the comparison of end with the full size refuse those. A lone "-" converts nothing,
        // so end stays at the start and fails too.
        const bool strict = digitsOnly && end == text.c_str() + text.size() && !text.empty() &&
                            text[0] != '+' && !(text[0] == '0' && text.size() > 1) &&
                            text.rfind("-0", 0) != 0 && text.find('-', 1) == std::string::npos;
        // A well-formed number too big for 64 bits is reported as plain "Long", without a range.
        if (!strict || errno == ERANGE) {
            want = head + "Long, read: " + shown + "\n";
            break;
        }
        const LongRange range = longRanges[bulkRange >= 0 ? bulkRange : k % 4];
        if (v < range.lo || v > range.hi) {
            want = head + "Long[" + std::to_string(range.lo) + "," + std::to_string(range.hi) +
                   "], read: " + shown + "\n";
            break;
        }
        require(k < longs.size() && longs[k] == v, "readLong returns strtoll's value", out, r);
    }
    // Also catches values delivered beyond the rejected token, which the comparison in the loop
    // never looks at.
    require(longs.size() == k, "readLong returns exactly the valid tokens", out, r);
    require(r.status == 1 && r.out == want, "readLong's rejection, byte for byte", out, r);
}

void checkReals(std::string_view out, const RunResult& r) {
    const std::vector<Token> tokens = splitTokens(out);
    Decimal jury[7];
    for (int i = 0; i < 7; ++i) realGrammar(juryTexts[i], &jury[i]);
    size_t k = 0;
    for (; k < tokens.size(); ++k) {
        const std::string text(tokens[k].text);
        const std::string head = rejectionHead(tokens[k].line, static_cast<int>(k + 1));
        Decimal c;
        if (!realGrammar(text, &c)) {
            const std::string shown = text.substr(0, 99).substr(0, text.substr(0, 99).find('\0'));
            require(r.status == 1 && r.out == head + "Real, read: " + shown + "\n",
                    "a token outside the grammar: expected Real", out, r);
            break;
        }
        const int within = withinModel(c, jury[k % 7], absolutes[k % 5], relatives[k % 5]);
        // Whether the reader took this token is unknown, so neither the later values nor the
        // ending can be predicted.
        if (within == -1) return;  // beyond the model: what came before was checked
        if (within == 0) {
            require(r.status == 1 && r.out.rfind(head, 0) == 0 && k == reals.size(),
                    "a real off the tolerance is rejected there", out, r);
            return;
        }
        require(k < reals.size(), "a real within the tolerance is taken", out, r);
        const double value = strtod(text.c_str(), nullptr);
        // Compares bytes because == would treat -0.0 and 0.0 as the same.
        require(memcmp(&value, &reals[k], sizeof value) == 0, "readRealNear returns strtod's value",
                out, r);
    }
    if (k == tokens.size())
        require(r.status == 1 && r.out == rejectionHead(k == 0 ? 1 : tokens[k - 1].line,
                                                        static_cast<int>(k)) + "Real, read: EOF\n",
                "the end of the output: expected Real", out, r);
}

void checkWords(std::string_view out, const RunResult& r) {
    const std::vector<Token> tokens = splitTokens(out);
    size_t k = 0;
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (; k < tokens.size(); ++k) {
        const std::string_view t = tokens[k].text, w = words[k % 3];
        bool same = t.size() == w.size();
        for (size_t i = 0; same && i < t.size(); ++i) same = fold(t[i]) == fold(w[i]);
        if (!same) break;
    }
    require(static_cast<size_t>(taken) == k, "expectWord takes the words equal in any case", out, r);
    // A wrong token counts itself, the end of the output doesn't: "yes maybe" is rejected at token
    // 2, "yes" alone at token 1.
    require(r.status == 1 && r.out.rfind(rejectionHead(k < tokens.size() ? tokens[k].line
                                                       : k == 0 ? 1 : tokens[k - 1].line,
                                                       static_cast<int>(k + (k < tokens.size()))), 0) == 0,
            "expectWord rejects at the first other token", out, r);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (input == nullptr) {
        std::string juries;
        for (const char* j : juryTexts) juries += std::string(j) + "\n";
        const FixtureFiles files = fixtureFiles("kinds", 0, "", juries);
        input = files.input;
        answer = files.answer;
    }
    // 0: readLong, 1: reals, 2: words, 3 to 6: readLongs in each range.
    const int pick = size > 0 ? data[0] % 7 : 0;
    // A first byte of 12 gives pick 5, so mode 0 with bulkRange 2, the range -5 to 5.
    const int mode = pick >= 3 ? 0 : pick;
    bulkRange = pick >= 3 ? pick - 3 : -1;
    const std::string_view out = size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)
                                          : std::string_view();
    // The process runs many inputs, so results of the previous one must go before the run appends
    // to them.
    longs.clear();
    reals.clear();
    taken = 0;
    const RunResult r = runCaptured(out, mode == 0 ? runLongs : mode == 1 ? runReals : runWords);
    delete reader;
    reader = nullptr;
    if (mode == 0)
        checkLongs(out, r);
    else if (mode == 1)
        checkReals(out, r);
    else
        checkWords(out, r);
    return 0;
}
