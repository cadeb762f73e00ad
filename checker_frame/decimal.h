// Reals decided on the decimal digits written, never on a binary rounding:
// a real's significant digits as they are read (in bounded memory, however
// long its token), and the exact tests of a tolerance and of a range, used
// where a test in double can't be sure. Internal to the frame.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>

struct Real;

namespace frame {

// A real's digits as read: value = 0.d1 d2 d3 ... * 10^point, with d1 the
// first significant digit. The first `capacity` significant digits are
// kept; sticky says whether any later digit is not 0. count 0: the value
// is zero (whatever its sign).
struct DecimalDigits {
    char* digits;
    int capacity;
    int count;           // significant digits kept (trailing zeros among them)
    bool sticky;         // a nonzero digit past those kept
    bool negative;
    long long point;     // see above; saturated far beyond any real's range
    uint64_t leading;    // the first 19 significant digits (or fewer) as an integer

    // Every digit of the number in order, and whether it stands before the
    // point; zeros before the first significant one change only point.
    void digit(unsigned d, bool beforePoint) {
        if (count == 0 && d == 0) {
            point -= !beforePoint;
            return;
        }
        if (count < 19) leading = leading * 10 + d;
        if (count < capacity)
            digits[count++] = static_cast<char>('0' + d);
        else
            sticky |= d != 0;
        point += beforePoint;
    }
    // The exponent written after the digits (saturated), once they are all in.
    void scale(long long exponent) { point += exponent; }
};

// The most significant digits a contestant's real keeps: every digit that
// can decide a test against a jury's real, a bound or a range end.
constexpr int contestantDigits = 2200;

// The shortest decimal that reads back as x (finite, as std::to_chars
// writes it) into digits (capacity 32).
void shortestDigits(double x, DecimalDigits& out);
// The same with its room: a bound's or a range end's digits.
struct Shortest {
    char text[32];
    DecimalDigits digits;
    explicit Shortest(double x) : digits{text, 32, 0, false, false, 0, 0} { shortestDigits(x, digits); }
    Shortest(const Shortest&) = delete;
    Shortest& operator=(const Shortest&) = delete;
};

// Whether the real c lies within [lo, hi] (either may be a null pointer:
// unbounded on that side), exactly. The ends' digits lie within
// 10^-1500..10^640 (the callers' reals, bounds and products do).
bool insideExactly(const DecimalDigits& c, const DecimalDigits* lo, const DecimalDigits* hi);

// Whether |c - j| <= absolute or |c - j| <= relative * |j| exactly; a null
// bound is not used (neither: c must equal j).
bool withinExactly(const DecimalDigits& c, const Real& j, const DecimalDigits* absolute,
                   const DecimalDigits* relative);

// The real's digits as a reader reads them: at most `most` significant
// digits, in plain notation where that is short, else with an exponent;
// "..." after it where digits were left out. Into out (at least most + 32 bytes).
void formatDigits(const DecimalDigits& d, int most, char* out);

// |c - j| to 17 significant digits (a lower bound where c's digits go past
// those kept), formatted as formatDigits does; the nearest double of
// |c - j| * 10^shift too (a shift that puts it beside the jury's real keeps
// their ratio within the double's range where it lies there itself).
double absoluteError(const DecimalDigits& c, const Real& j, long long shift, char* out);

// The comparator's test, where the jury's real is a token of its own as
// long as the contestant's: whether j - T <= c <= j + T, T the larger of
// absolute and relative * |j| (a null bound not used; none: c == j), on
// the digits exactly, whatever the exponents' sizes. Either real may be
// cut (sticky); unknown only where the digits cut could decide: where
// |c - j| lies within the cut's reach of T (a contestant's real of
// thousands of digits against a bound whose digits go further, or two
// reals alike in every digit kept, at a bound below their last one).
// The bounds' digits: at most boundDigits; c's kept: at most
// wideDigits - boundDigits - j's.
enum class Decided { no, yes, unknown };
inline constexpr int wideDigits = 8000;
inline constexpr int boundDigits = 100;
Decided withinDigits(const DecimalDigits& c, const DecimalDigits& j,
                     const DecimalDigits* absolute, const DecimalDigits* relative);
// |c - j| into out as formatDigits writes it (17 significant digits,
// "..." where cut or where a real's digits were), and the nearest double
// of |c - j| * 10^shift (a shift that puts it beside another real keeps a
// ratio of the two within the double's range).
double errorDigits(const DecimalDigits& c, const DecimalDigits& j, long long shift, char* out);

// A Real's digits seen as DecimalDigits (no copy).
DecimalDigits digitsOf(const Real& r);

// The nearest double to the digits (the kept ones and the sticky rest);
// *finite false where it lies beyond the double's range.
double nearestDouble(const DecimalDigits& d, bool* finite);
// The same where one operation of the double's own arithmetic makes it
// exactly (at most 15 digits, a power of ten up to 10^22, and an FPU that
// rounds each operation to double): true with *value, else false.
bool exactDouble(const DecimalDigits& d, double* value);
// The same of digits * 10^exponent (digits below 10^15). Inline: the
// readers' common reals take it once a token.
inline bool exactDouble(uint64_t digits, long long exponent, bool negative, double* value) {
    // An FPU that keeps more bits (x87) would round twice: from_chars then.
    if (FLT_EVAL_METHOD != 0) return false;
    static constexpr double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits >= 1000000000000000ULL || exponent < -22 || exponent > 22) return false;
    // Both operands exact (below 2^53, a power of ten the double holds): the
    // one operation rounds correctly.
    const double m = static_cast<double>(digits);
    const double v = exponent >= 0 ? m * powers[exponent] : m / powers[-exponent];
    *value = negative ? -v : v;
    return true;
}

}  // namespace frame
