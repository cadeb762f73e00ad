// compare_judge against a plain model of the package format's comparison:
// tokens and white space split by a loop of their own, letters folded
// where the flags say, and reals (the format's grammar, by std::regex)
// held to the tolerance in exact decimal arithmetic of the model's own
// (fixed point, 10^-150..10^150; a real outside it is left unjudged).
// The first byte picks the flags, the second the jury's answer's length;
// the answer and the output follow.
#include <algorithm>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "harness.h"

void setFrameFlags(char* const* flags, int count);

namespace {

bool white(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0d); }

// Tokens and the white space between them (gaps.size() == tokens.size() + 1).
void split(std::string_view s, std::vector<std::string>* tokens, std::vector<std::string>* gaps) {
    size_t i = 0;
    std::string gap;
    while (i < s.size()) {
        if (white(static_cast<unsigned char>(s[i]))) {
            gap += s[i++];
            continue;
        }
        gaps->push_back(gap);
        gap.clear();
        size_t k = i;
        while (k < s.size() && !white(static_cast<unsigned char>(s[k]))) ++k;
        tokens->emplace_back(s.substr(i, k - i));
        i = k;
    }
    gaps->push_back(gap);
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Fixed point: digit i is that of 10^(i - low).
constexpr int low = 150, width = 301;
struct Fixed {
    int sign = 1;
    std::vector<int> d = std::vector<int>(width, 0);
};

bool parse(const std::string& t, Fixed* x) {
    static const std::regex grammar(R"([+-]?(\d*\.\d+|\d+\.|\d+)([Ee][+-]?\d+)?)");
    if (!std::regex_match(t, grammar)) return false;
    size_t i = 0;
    if (t[i] == '+' || t[i] == '-') x->sign = t[i++] == '-' ? -1 : 1;
    std::string digits;
    long long point = -1;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (t[i] == '.')
            point = static_cast<long long>(digits.size());
        else
            digits += t[i];
    }
    if (point < 0) point = static_cast<long long>(digits.size());
    long long e = 0;
    if (i < t.size()) {
        ++i;
        const bool negative = t[i] == '-';
        if (t[i] == '+' || t[i] == '-') ++i;
        for (; i < t.size(); ++i) {
            e = e * 10 + (t[i] - '0');
            if (e > 100000) e = 100000;
        }
        if (negative) e = -e;
    }
    // digit k (0-based) of digits stands for 10^(point - 1 - k + e).
    for (size_t k = 0; k < digits.size(); ++k) {
        if (digits[k] == '0') continue;
        const long long at = point - 1 - static_cast<long long>(k) + e + low;
        if (at < 0 || at >= width) return false;  // outside the model's range
        x->d[static_cast<size_t>(at)] = digits[k] - '0';
    }
    return true;
}

// a - b, signed, with signs; compares magnitudes.
int compareMagnitude(const Fixed& a, const Fixed& b) {
    for (int i = width - 1; i >= 0; --i)
        if (a.d[i] != b.d[i]) return a.d[i] < b.d[i] ? -1 : 1;
    return 0;
}
Fixed subtract(const Fixed& a, const Fixed& b) {  // |a - b|
    Fixed r;
    const bool same = a.sign == b.sign || std::all_of(a.d.begin(), a.d.end(), [](int v) { return v == 0; }) ||
                      std::all_of(b.d.begin(), b.d.end(), [](int v) { return v == 0; });
    if (!same) {  // |a| + |b|
        int carry = 0;
        for (int i = 0; i < width; ++i) {
            const int s = a.d[i] + b.d[i] + carry;
            r.d[i] = s % 10;
            carry = s / 10;
        }
        return r;
    }
    const bool aLarger = compareMagnitude(a, b) >= 0;
    const Fixed& big = aLarger ? a : b;
    const Fixed& small = aLarger ? b : a;
    int borrow = 0;
    for (int i = 0; i < width; ++i) {
        int v = big.d[i] - small.d[i] - borrow;
        borrow = v < 0;
        r.d[i] = v + 10 * borrow;
    }
    return r;
}
// |x| * m * 10^shift, m a digit; *cut where digits fall out of the range.
Fixed scaled(const Fixed& x, int m, int shift, bool* cut) {
    Fixed r;
    int carry = 0;
    for (int i = 0; i < width; ++i) {
        const int at = i + shift;
        const int v = x.d[i] * m;
        if (at >= 0 && at < width)
            r.d[at] = v;
        else if (v != 0)
            *cut = true;
    }
    for (int i = 0; i < width; ++i) {
        const int s = r.d[i] + carry;
        r.d[i] = s % 10;
        carry = s / 10;
    }
    return r;
}

// The tolerances the first byte picks: absolute, relative, both; each value
// as a digit and a power of ten.
struct Value { const char* text; int digit; int power; };
const Value values[] = {{"0", 0, 0}, {"1e-6", 1, -6}, {"0.5", 5, -1}, {"1", 1, 0}, {"2e3", 2, 3}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static const char* input = fixtureFile("compare_input", "");
    static MemoryFile answer("compare_answer");
    const unsigned mode = data[0];
    const size_t answerSize = data[1] < size - 2 ? data[1] : size - 2;
    const std::string_view jury(reinterpret_cast<const char*>(data) + 2, answerSize);
    const std::string_view out(reinterpret_cast<const char*>(data) + 2 + answerSize,
                               size - 2 - answerSize);
    const bool caseSensitive = mode & 1, spaceSensitive = mode & 2;
    const int tolerance = (mode >> 2) & 3;  // none, absolute, relative, both
    const Value& v = values[(mode >> 4) % 5];
    std::vector<std::string> words;
    if (caseSensitive) words.push_back("case_sensitive");
    if (spaceSensitive) words.push_back("space_change_sensitive");
    if (tolerance != 0) {
        words.push_back(tolerance == 1 ? "float_absolute_tolerance"
                        : tolerance == 2 ? "float_relative_tolerance"
                                         : "float_tolerance");
        words.push_back(v.text);
    }
    std::vector<char*> flags;
    for (std::string& w : words) flags.push_back(w.data());
    setFrameFlags(flags.data(), static_cast<int>(flags.size()));
    answer.write(jury);
    const RunResult r = runFrameChecker(input, answer.path(), out);
    setFrameFlags(nullptr, 0);

    std::vector<std::string> jt, jg, ct, cg;
    split(jury, &jt, &jg);
    split(out, &ct, &cg);
    bool right = jt.size() == ct.size() && (!spaceSensitive || jg == cg);
    bool judged = true;
    static const std::regex grammar(R"([+-]?(\d*\.\d+|\d+\.|\d+)([Ee][+-]?\d+)?)");
    for (size_t i = 0; right && i < jt.size(); ++i) {
        Fixed j, c;
        if (tolerance != 0 && std::regex_match(jt[i], grammar)) {
            if (!parse(jt[i], &j) || (std::regex_match(ct[i], grammar) && !parse(ct[i], &c))) {
                judged = false;  // outside the model's range
                break;
            }
            if (!std::regex_match(ct[i], grammar)) {
                right = false;
                continue;
            }
            const Fixed difference = subtract(c, j);
            Fixed bound, one;  // the larger of the two the flags set
            one.d[low] = 1;
            bool cut = false;
            if (tolerance & 1) bound = scaled(one, v.digit, v.power, &cut);
            if (tolerance & 2) {
                const Fixed part = scaled(j, v.digit, v.power, &cut);
                if (compareMagnitude(part, bound) > 0) bound = part;
            }
            if (cut) {
                judged = false;
                break;
            }
            right = compareMagnitude(difference, bound) <= 0;
        } else {
            right = caseSensitive ? jt[i] == ct[i] : lower(jt[i]) == lower(ct[i]);
        }
    }
    require(r.status == 0 || r.status == 1, "a verdict, never a failure", out, r);
    if (judged) require((r.status == 0) == right, "accepted exactly as the model says", out, r);
    return 0;
}
