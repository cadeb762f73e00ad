// Exact decimal arithmetic for the reals' tests: numbers in fixed point,
// digits from 10^-1500 to 10^659, in limbs of nine digits. Only a test that
// the double can't decide comes here, so plainness counts, not speed.
#include "decimal.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "text_file.h"

namespace frame {
namespace {

constexpr long long lowest = -1500;            // the power of ten of the last digit held
constexpr int limbDigits = 9;
constexpr int limbCount = 240;                 // 2160 digits: up to 10^659
constexpr long long highest = lowest + limbDigits * limbCount;  // the first power not held
constexpr uint32_t limbBase = 1000000000;
constexpr uint32_t powersOfTen[limbDigits] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};

struct Fixed {
    bool negative;
    uint32_t limb[limbCount];  // the lowest first
};

bool isZero(const Fixed& a) {
    for (const uint32_t l : a.limb)
        if (l != 0) return false;
    return true;
}

int compareMagnitudes(const Fixed& a, const Fixed& b) {
    for (int i = limbCount - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

int compare(const Fixed& a, const Fixed& b) {
    const bool an = a.negative && !isZero(a), bn = b.negative && !isZero(b);
    if (an != bn) return an ? -1 : 1;
    const int m = compareMagnitudes(a, b);
    return an ? -m : m;
}

// a + b (or a - b), signed. The sums here stay far below 10^659.
Fixed add(const Fixed& a, const Fixed& b, bool subtract) {
    const bool bNegative = b.negative != subtract;
    Fixed r{};
    if (a.negative == bNegative) {
        uint32_t carry = 0;
        for (int i = 0; i < limbCount; ++i) {
            uint32_t s = a.limb[i] + b.limb[i] + carry;
            carry = s >= limbBase;
            r.limb[i] = carry ? s - limbBase : s;
        }
        r.negative = a.negative;
        return r;
    }
    const bool aLarger = compareMagnitudes(a, b) >= 0;
    const Fixed& big = aLarger ? a : b;
    const Fixed& small = aLarger ? b : a;
    uint32_t borrow = 0;
    for (int i = 0; i < limbCount; ++i) {
        const uint32_t take = small.limb[i] + borrow;
        borrow = big.limb[i] < take;
        r.limb[i] = borrow ? big.limb[i] + limbBase - take : big.limb[i] - take;
    }
    r.negative = aLarger ? a.negative : bNegative;
    return r;
}

// The digits in fixed point. The digits below 10^lowest are cut off (*cut:
// any of them not 0, or the sticky rest); false where the number reaches
// 10^highest or beyond (its magnitude is then at least that).
bool toFixed(const DecimalDigits& d, Fixed& out, bool* cut) {
    out = Fixed{};
    out.negative = d.negative;
    *cut = d.sticky;
    if (d.count == 0) return true;
    if (d.point > highest) return false;
    for (int i = 0; i < d.count; ++i) {
        const long long position = d.point - 1 - i;
        const unsigned digit = static_cast<unsigned>(d.digits[i] - '0');
        if (position < lowest) {
            *cut |= digit != 0;
            continue;
        }
        const long long k = position - lowest;
        out.limb[k / limbDigits] += digit * powersOfTen[k % limbDigits];
    }
    return true;
}

// The digits of a (the first significant one first) into buffer, as
// DecimalDigits over it.
DecimalDigits fromFixed(const Fixed& a, char* buffer) {
    DecimalDigits d{buffer, limbDigits * limbCount, 0, false, a.negative, 0, 0};
    bool started = false;
    for (int i = limbCount - 1; i >= 0; --i)
        for (int k = limbDigits - 1; k >= 0; --k) {
            const unsigned digit = a.limb[i] / powersOfTen[k] % 10;
            if (!started && digit == 0) continue;
            if (!started) d.point = lowest + static_cast<long long>(i) * limbDigits + k + 1;
            started = true;
            d.digits[d.count++] = static_cast<char>('0' + digit);
        }
    return d;
}

// |j| * r: the integers of their digits multiplied, the point placed after.
DecimalDigits product(const DecimalDigits& j, const DecimalDigits& r, char* buffer, int room) {
    unsigned sums[Real::most + 40] = {};
    const int n = j.count + r.count;  // at most Real::most + 32 < room
    for (int a = j.count - 1; a >= 0; --a)
        for (int b = r.count - 1; b >= 0; --b)
            sums[a + b + 1] += static_cast<unsigned>((j.digits[a] - '0') * (r.digits[b] - '0'));
    for (int i = n - 1; i > 0; --i) {
        sums[i - 1] += sums[i] / 10;
        sums[i] %= 10;
    }
    DecimalDigits p{buffer, room, 0, false, false, j.point + r.point, 0};
    for (int i = 0; i < n; ++i) {
        if (p.count == 0 && sums[i] == 0) {
            --p.point;
            continue;
        }
        p.digits[p.count++] = static_cast<char>('0' + sums[i]);
    }
    if (p.count == 0) p.point = 0;
    return p;
}

// c in [lo, hi] (a null end: unbounded), c given as its fixed point (cut
// toward zero) and whether anything was cut, or as too large to hold.
bool inside(const DecimalDigits& c, const Fixed& held, bool cut, bool fits, const Fixed* lo,
            const Fixed* hi) {
    if (!fits) return c.negative ? lo == nullptr : hi == nullptr;
    // c = held + s or held - s, s in [0, 10^lowest), s > 0 exactly when cut.
    if (!c.negative) {
        if (lo != nullptr && compare(held, *lo) < 0) return false;
        if (hi != nullptr) {
            const int h = compare(held, *hi);
            if (h > 0 || (h == 0 && cut)) return false;
        }
        return true;
    }
    if (lo != nullptr) {
        const int l = compare(held, *lo);
        if (l < 0 || (l == 0 && cut)) return false;
    }
    return hi == nullptr || compare(held, *hi) <= 0;
}

}  // namespace

void shortestDigits(double x, DecimalDigits& out) {
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, x);
    out.count = 0;
    out.sticky = false;
    out.negative = false;
    out.point = 0;
    out.leading = 0;
    const char* p = text;
    if (*p == '-') {
        out.negative = true;
        ++p;
    }
    bool beforePoint = true;
    for (; p != written.ptr && *p != 'e'; ++p) {
        if (*p == '.')
            beforePoint = false;
        else
            out.digit(static_cast<unsigned>(*p - '0'), beforePoint);
    }
    if (p != written.ptr) {  // 'e', a sign, digits
        ++p;
        const bool negative = *p == '-';
        p += *p == '-' || *p == '+';
        long long e = 0;
        for (; p != written.ptr; ++p) e = e * 10 + (*p - '0');
        out.scale(negative ? -e : e);
    }
    if (out.count == 0) out.point = 0;
}

DecimalDigits digitsOf(const Real& r) {
    return DecimalDigits{const_cast<char*>(r.digits), Real::most, r.count, false, r.negative,
                         static_cast<long long>(r.count) + r.exponent, 0};
}

bool insideExactly(const DecimalDigits& c, const DecimalDigits* lo, const DecimalDigits* hi) {
    static Fixed held, low, high;
    bool cut, ignored;
    const bool fits = toFixed(c, held, &cut);
    if (lo != nullptr) toFixed(*lo, low, &ignored);
    if (hi != nullptr) toFixed(*hi, high, &ignored);
    return inside(c, held, cut, fits, lo != nullptr ? &low : nullptr,
                  hi != nullptr ? &high : nullptr);
}

bool withinExactly(const DecimalDigits& c, const Real& j, const DecimalDigits* absolute,
                   const DecimalDigits* relative) {
    static Fixed held, jury, bound, part, low, high;
    static char productDigits[Real::most + 40];
    bool cut, ignored;
    toFixed(digitsOf(j), jury, &ignored);
    bound = Fixed{};
    if (absolute != nullptr) toFixed(*absolute, bound, &ignored);
    if (relative != nullptr) {
        const DecimalDigits p = product(digitsOf(j), *relative, productDigits, sizeof productDigits);
        toFixed(p, part, &ignored);
        if (compareMagnitudes(part, bound) > 0) bound = part;
    }
    bound.negative = false;
    low = add(jury, bound, true);
    high = add(jury, bound, false);
    const bool fits = toFixed(c, held, &cut);
    return inside(c, held, cut, fits, &low, &high);
}

void formatDigits(const DecimalDigits& d, int most, char* out) {
    int n = d.count;
    while (n > 0 && d.digits[n - 1] == '0') --n;
    if (n == 0) {
        strcpy(out, d.negative ? "-0" : "0");
        return;
    }
    char* o = out;
    if (d.negative) *o++ = '-';
    const bool cut = n > most || d.sticky;
    const int shown = n < most ? n : most;
    const long long point = d.point;
    if (point > -6 && point <= 21 && (!cut || point <= shown)) {
        if (point <= 0) {
            *o++ = '0';
            *o++ = '.';
            for (long long i = point; i < 0; ++i) *o++ = '0';
            memcpy(o, d.digits, static_cast<size_t>(shown));
            o += shown;
        } else if (point >= shown) {
            memcpy(o, d.digits, static_cast<size_t>(shown));
            o += shown;
            for (long long i = shown; i < point; ++i) *o++ = '0';
        } else {
            memcpy(o, d.digits, static_cast<size_t>(point));
            o += point;
            *o++ = '.';
            memcpy(o, d.digits + point, static_cast<size_t>(shown - point));
            o += shown - point;
        }
        strcpy(o, cut ? "..." : "");
        return;
    }
    *o++ = d.digits[0];
    if (shown > 1) {
        *o++ = '.';
        memcpy(o, d.digits + 1, static_cast<size_t>(shown - 1));
        o += shown - 1;
    }
    snprintf(o, 32, "e%+lld%s", point - 1, cut ? "..." : "");
}

double absoluteError(const DecimalDigits& c, const Real& j, long long shift, char* out) {
    static Fixed held, jury;
    static char digits[limbDigits * limbCount];
    bool cut, ignored;
    toFixed(digitsOf(j), jury, &ignored);
    if (!toFixed(c, held, &cut)) {
        strcpy(out, "more than 1e+659");
        return 1e308 * 10;  // the double's infinity, as arithmetic makes it
    }
    Fixed difference = add(held, jury, true);
    difference.negative = false;
    DecimalDigits d = fromFixed(difference, digits);
    d.sticky = cut;  // c's digits past those held: the error is a little more
    formatDigits(d, 17, out);  // cut, not rounded: "..." says so
    d.point += shift;
    bool finite;
    return nearestDouble(d, &finite);
}

bool exactDouble(const DecimalDigits& d, double* value) {
    if (d.count > 15 || d.sticky) return false;
    return exactDouble(d.leading, d.count == 0 ? 0 : d.point - d.count, d.negative, value);
}

double nearestDouble(const DecimalDigits& d, bool* finite) {
    *finite = true;
    if (d.count == 0) return d.negative ? -0.0 : 0.0;
    if (d.point > 400) {
        *finite = false;
        return d.negative ? -1e308 * 10 : 1e308 * 10;
    }
    if (d.point < -400) return d.negative ? -0.0 : 0.0;
    // 780 digits and a sticky 1 decide the nearest double as all would.
    char text[820] = "0.";
    int n = 2;
    const int kept = d.count < 780 ? d.count : 780;
    memcpy(text + n, d.digits, static_cast<size_t>(kept));
    n += kept;
    bool rest = d.sticky;
    for (int i = kept; i < d.count; ++i) rest |= d.digits[i] != '0';
    if (rest) text[n++] = '1';
    text[n++] = 'e';
    n = static_cast<int>(std::to_chars(text + n, text + sizeof text, d.point).ptr - text);
    double value = 0;
    const std::from_chars_result r = std::from_chars(text, text + n, value);
    if (r.ec == std::errc::result_out_of_range) {
        if (d.point > 0) {
            *finite = false;
            value = 1e308 * 10;
        } else {
            value = 0;
        }
    }
    return d.negative ? -value : value;
}

// The comparator's exact test: reals of any exponent, as digit strings.
namespace {

// An exact decimal: +-0.d[0] d[1] ... d[count - 1] * 10^point, d[0] not 0;
// count 0 is zero. Digits are values 0..9.
struct Wide {
    bool negative;
    long long point;
    int count;
    unsigned char d[wideDigits];
};

void trim(Wide& w) {
    while (w.count > 0 && w.d[w.count - 1] == 0) --w.count;
    if (w.count == 0) {
        w.point = 0;
        w.negative = false;
    }
}

// The digits kept, and with up, one more unit in their last place (the
// other end of a cut real's interval), toward the larger magnitude.
void fromDigits(const DecimalDigits& x, bool up, Wide& w) {
    w.negative = x.negative;
    w.point = x.point;
    w.count = x.count;
    for (int i = 0; i < x.count; ++i) w.d[i] = static_cast<unsigned char>(x.digits[i] - '0');
    if (up && x.count > 0) {
        int i = x.count - 1;
        while (i >= 0 && w.d[i] == 9) w.d[i--] = 0;
        if (i >= 0) {
            ++w.d[i];
        } else {  // 99..9 + 1: 10..0
            w.d[0] = 1;
            w.count = 1;
            ++w.point;
        }
    }
    trim(w);
}

int compareMagnitudes(const Wide& a, const Wide& b) {
    if (a.count == 0 || b.count == 0) return (a.count != 0) - (b.count != 0);
    if (a.point != b.point) return a.point < b.point ? -1 : 1;
    const int n = a.count < b.count ? a.count : b.count;
    for (int i = 0; i < n; ++i)
        if (a.d[i] != b.d[i]) return a.d[i] < b.d[i] ? -1 : 1;
    return (a.count > n) - (b.count > n);  // trimmed: a longer one is larger
}

int compareWide(const Wide& a, const Wide& b) {
    const int sa = a.count == 0 ? 0 : a.negative ? -1 : 1;
    const int sb = b.count == 0 ? 0 : b.negative ? -1 : 1;
    if (sa != sb) return sa < sb ? -1 : 1;
    const int m = compareMagnitudes(a, b);
    return sa < 0 ? -m : m;
}

// A bound: v, and where the exact value's digits reach too far below v's
// to be held, the sign of what is left (v + tie * e, 0 < e below any digit
// a real compared with it keeps).
struct Bound {
    Wide v;
    int tie;
};

int compareWithBound(const Wide& c, const Bound& b) {
    const int k = compareWide(c, b.v);
    return k != 0 ? k : -b.tie;
}

// a * |b|, exactly (the callers' digits fit).
void multiply(const Wide& a, const Wide& b, Wide& out) {
    static unsigned sums[2 * wideDigits];
    const int n = a.count + b.count;
    out.negative = false;
    if (a.count == 0 || b.count == 0) {
        out.count = 0;
        out.point = 0;
        return;
    }
    for (int i = 0; i < n; ++i) sums[i] = 0;
    for (int x = a.count - 1; x >= 0; --x)
        for (int y = b.count - 1; y >= 0; --y) sums[x + y + 1] += a.d[x] * b.d[y];
    for (int i = n - 1; i > 0; --i) {
        sums[i - 1] += sums[i] / 10;
        sums[i] %= 10;
    }
    const int first = sums[0] == 0 ? 1 : 0;
    out.point = a.point + b.point - first;
    out.count = n - first;
    for (int i = 0; i < out.count; ++i) out.d[i] = static_cast<unsigned char>(sums[first + i]);
    trim(out);
}

// a + s * b exactly where the digits fit; else the smaller one's share is
// the bound's tie (it lies wholly below the larger one's last digit).
void addSigned(const Wide& a, const Wide& b, int s, Bound& out) {
    Wide& r = out.v;
    out.tie = 0;
    const bool bNegative = (b.negative != (s < 0)) && b.count != 0;
    if (b.count == 0) {
        r = a;
        return;
    }
    if (a.count == 0) {
        r = b;
        r.negative = bNegative;
        return;
    }
    const long long top = (a.point > b.point ? a.point : b.point) + 1;
    const long long low = a.point - a.count < b.point - b.count ? a.point - a.count
                                                                : b.point - b.count;
    if (top - low > wideDigits) {
        const bool aLarger = a.point > b.point;
        r = aLarger ? a : b;
        if (!aLarger) r.negative = bNegative;
        out.tie = (aLarger ? bNegative : a.negative) ? -1 : 1;
        return;
    }
    static int column[wideDigits + 1];
    const int width = static_cast<int>(top - low);
    for (int i = 0; i < width; ++i) column[i] = 0;
    // Column i holds the digit of 10^(top - 1 - i).
    const bool same = a.negative == bNegative;
    const int big = compareMagnitudes(a, b) >= 0 ? 0 : 1;
    const Wide* const pair[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        const Wide& w = *pair[k];
        const int sign = same || k == big ? 1 : -1;
        const int at = static_cast<int>(top - w.point);
        for (int i = 0; i < w.count; ++i) column[at + i] += sign * w.d[i];
    }
    for (int i = width - 1; i > 0; --i) {
        while (column[i] < 0) {
            column[i] += 10;
            --column[i - 1];
        }
        column[i - 1] += column[i] / 10;
        column[i] %= 10;
    }
    r.negative = same ? a.negative : (big == 0 ? a.negative : bNegative);
    int first = 0;
    while (first < width && column[first] == 0) ++first;
    r.point = top - first;
    r.count = width - first;
    for (int i = 0; i < r.count; ++i) r.d[i] = static_cast<unsigned char>(column[first + i]);
    trim(r);
}

// The tolerance about an exact j: the larger of absolute and relative *
// |j| (0 where neither is set).
void toleranceAt(const Wide& j, const Wide* absolute, const Wide* relative, Wide& bound) {
    static Wide part, magnitude;
    bound.count = 0;
    bound.point = 0;
    bound.negative = false;
    if (absolute != nullptr) bound = *absolute;
    if (relative != nullptr) {
        magnitude = j;
        magnitude.negative = false;
        multiply(magnitude, *relative, part);
        if (compareMagnitudes(part, bound) > 0) bound = part;
    }
    bound.negative = false;
}

// The ends of a real's interval: exact, or its digits and one more unit
// (ordered low, high whatever the sign).
void ends(const DecimalDigits& x, Wide& low, Wide& high) {
    fromDigits(x, false, low);
    if (!x.sticky) {
        high = low;
        return;
    }
    fromDigits(x, true, high);
    if (x.negative) {
        static Wide t;
        t = low;  // the larger magnitude is the lower end
        low = high;
        high = t;
    }
}

}  // namespace

Decided withinDigits(const DecimalDigits& c, const DecimalDigits& j,
                     const DecimalDigits* absolute, const DecimalDigits* relative) {
    static Wide cLow, cHigh, jLow, jHigh, abs, rel, least, most;
    static Bound yesLow, yesHigh, noLow, noHigh;
    if (absolute != nullptr) fromDigits(*absolute, false, abs);
    if (relative != nullptr) fromDigits(*relative, false, rel);
    const Wide* const a = absolute != nullptr ? &abs : nullptr;
    const Wide* const r = relative != nullptr ? &rel : nullptr;
    ends(c, cLow, cHigh);
    ends(j, jLow, jHigh);
    // j lies in [jLow, jHigh] (one point when it was not cut), c likewise
    // (strictly inside when cut); the tolerance grows with |j|, least at
    // the end nearer 0. Accepted for sure where c lies within the least
    // tolerance of every j; rejected for sure where outside the most of
    // any.
    const bool nearLow = !j.negative;
    toleranceAt(nearLow ? jLow : jHigh, a, r, least);
    toleranceAt(nearLow ? jHigh : jLow, a, r, most);
    addSigned(jHigh, least, -1, yesLow);
    addSigned(jLow, least, 1, yesHigh);
    addSigned(jLow, most, -1, noLow);
    addSigned(jHigh, most, 1, noHigh);
    if (compareWithBound(cLow, yesLow) >= 0 && compareWithBound(cHigh, yesHigh) <= 0)
        return Decided::yes;
    if (!c.sticky) {
        if (!j.sticky) return Decided::no;
        // j lies strictly inside its interval: at its ends' widest bounds
        // c is out already.
        if (compareWithBound(cLow, noLow) <= 0 || compareWithBound(cLow, noHigh) >= 0)
            return Decided::no;
        return Decided::unknown;
    }
    if (compareWithBound(cHigh, noLow) <= 0 || compareWithBound(cLow, noHigh) >= 0)
        return Decided::no;
    return Decided::unknown;
}

double errorDigits(const DecimalDigits& c, const DecimalDigits& j, long long shift, char* out) {
    static Wide cw, jw;
    static Bound difference;
    static char digits[wideDigits];
    fromDigits(c, false, cw);
    fromDigits(j, false, jw);
    addSigned(cw, jw, -1, difference);
    const Wide& v = difference.v;
    DecimalDigits d{digits, wideDigits, v.count, c.sticky || j.sticky || difference.tie != 0,
                    false, v.point, 0};
    for (int i = 0; i < v.count; ++i) digits[i] = static_cast<char>('0' + v.d[i]);
    formatDigits(d, 17, out);
    if (d.count == 0 && d.sticky) strcpy(out, "0...");  // above 0, past the digits kept
    // What was cut lies far below a double's digits (thousands of places
    // down): the digits held alone give its nearest double.
    d.sticky = false;
    d.point += shift;
    bool finite;
    return nearestDouble(d, &finite);
}

}  // namespace frame
