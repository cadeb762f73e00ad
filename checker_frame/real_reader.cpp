// The contestant's reals: the strict grammar, read in one pass over the
// token however long it is (its significant digits kept as far as any
// test can need them), then a range or a tolerance decided in double where
// that is sure, and exactly on the decimal digits where it is not.
#include <charconv>
#include <cmath>

#include "decimal.h"
#include "frame_internal.h"
#include "text_file.h"

namespace {

char realDigits[frame::contestantDigits];

enum RealState { start, afterMinus, integer, zero, afterPoint, fraction, afterE, afterSign,
                 exponentDigits, malformedReal };

struct RealScan {
    frame::DecimalDigits d;
    RealState state;
    long long decimals;
    long long exponent;
    bool exponentNegative;
    bool hasExponent;
    int pieces;
    const unsigned char* first;  // the first piece, in the block: the token itself if it is whole
    size_t firstLength;
    int shownLength;
    char shown[100];  // the token's first 99 bytes, for a message
};

bool realPiece(void* context, const unsigned char* p, size_t n) {
    RealScan& s = *static_cast<RealScan*>(context);
    if (s.pieces++ == 0) {
        s.first = p;
        s.firstLength = n;
    }
    const size_t room = static_cast<size_t>(99 - s.shownLength);
    const size_t copied = n < room ? n : room;
    memcpy(s.shown + s.shownLength, p, copied);
    s.shownLength += static_cast<int>(copied);
    for (size_t i = 0; i < n && s.state != malformedReal; ++i) {
        const unsigned c = p[i];
        const unsigned digit = c - static_cast<unsigned>('0');
        switch (s.state) {
        case start:
            if (c == '-') {
                s.d.negative = true;
                s.state = afterMinus;
                break;
            }
            [[fallthrough]];
        case afterMinus:
            s.state = digit == 0 ? zero : digit <= 9 ? integer : malformedReal;
            if (digit <= 9) s.d.digit(digit, true);
            break;
        case integer:
            if (digit <= 9) {
                s.d.digit(digit, true);
                break;
            }
            [[fallthrough]];
        case zero:
            s.state = c == '.' ? afterPoint : (c == 'e' || c == 'E') ? afterE : malformedReal;
            break;
        case afterPoint:
        case fraction:
            if (digit <= 9) {
                s.d.digit(digit, false);
                s.decimals += s.decimals < LLONG_MAX;
                s.state = fraction;
            } else {
                s.state = s.state == fraction && (c == 'e' || c == 'E') ? afterE : malformedReal;
            }
            break;
        case afterE:
            s.hasExponent = true;
            if (c == '-' || c == '+') {
                s.exponentNegative = c == '-';
                s.state = afterSign;
                break;
            }
            [[fallthrough]];
        case afterSign:
        case exponentDigits:
            s.hasExponent = true;
            if (digit > 9) {
                s.state = malformedReal;
                break;
            }
            // Saturated far past any real's range: the value's place stays
            // beyond every bound.
            if (s.exponent < 1000000000000000LL) s.exponent = s.exponent * 10 + digit;
            s.state = exponentDigits;
            break;
        case malformedReal:
            break;
        }
    }
    // A malformed token is read on only as far as its message shows it.
    return s.state != malformedReal || s.shownLength < 99;
}

void formatText(const RealFormat& f, char* out, size_t size) {
    if (f.minDecimals == f.maxDecimals)
        snprintf(out, size, "Real with %d decimals", f.minDecimals);
    else if (f.maxDecimals == INT_MAX)
        snprintf(out, size, "Real with at least %d decimals", f.minDecimals);
    else
        snprintf(out, size, "Real with %d to %d decimals", f.minDecimals, f.maxDecimals);
}

void boundText(double x, char* out) {
    const std::to_chars_result r = std::to_chars(out, out + 40, x);
    *r.ptr = '\0';
}


enum class Sure { inside, outside, unsure };

// The test in double, sure away from the bound. value is the token's
// nearest double, so it lies on the same side of a range end (that end's
// shortest decimal) as the token does, unless it is the end itself; and
// each operation of the tolerance's test errs far less than its margin, on
// any FPU.
inline Sure inDouble(double value, const Real* jury, double absolute, double relative, double lo,
              double hi) {
    if (jury == nullptr) {
        if ((value == lo && !std::isinf(lo)) || (value == hi && !std::isinf(hi))) return Sure::unsure;
        return value >= lo && value <= hi ? Sure::inside : Sure::outside;
    }
    // An infinite bound holds every finite value.
    if (std::isinf(absolute) || (std::isinf(relative) && jury->count > 0)) return Sure::inside;
    const bool useAbsolute = absolute > 0, useRelative = relative > 0;
    const double j = jury->value;
    const double absoluteBound = useAbsolute ? absolute : 0;
    const double relativeBound = useRelative ? relative * std::fabs(j) : 0;
    const double bound = absoluteBound > relativeBound ? absoluteBound : relativeBound;
    const double difference = std::fabs(value - j);
    const double margin = 1e-12 * (std::fabs(value) + std::fabs(j) + bound) + 1e-290;
    if (difference + margin < bound) {
        return Sure::inside;
    } else if (difference - margin > bound) {
        return Sure::outside;
    }
    return Sure::unsure;
}

// The same test on the decimal digits, exactly.
bool exactly(const frame::DecimalDigits& c, const Real* jury, double absolute, double relative,
             double lo, double hi) {
    if (jury == nullptr) {
        const frame::Shortest low(std::isinf(lo) ? 0 : lo), high(std::isinf(hi) ? 0 : hi);
        return frame::insideExactly(c, std::isinf(lo) ? nullptr : &low.digits,
                                    std::isinf(hi) ? nullptr : &high.digits);
    }
    const bool useAbsolute = absolute > 0, useRelative = relative > 0;
    const frame::Shortest a(useAbsolute ? absolute : 0), r(useRelative ? relative : 0);
    return frame::withinExactly(c, *jury, useAbsolute ? &a.digits : nullptr,
                                useRelative ? &r.digits : nullptr);
}

}  // namespace

// The common token in place: whole in the block, at most nineteen digits
// (past fifteen, its double from_chars's) and a short exponent, in the
// form asked for, and sure in double to be taken.
// Anything else (a token cut by the block's end meets the NUL there), and
// every rejection, goes the general way over the same bytes. Inline in
// each reader: a range or a jury's real, the other's tests fall away.
__attribute__((always_inline)) inline bool TextFile::realInPlace(
    const Real* jury, double absolute, double relative, double lo, double hi,
    const RealFormat& format, double* taken) {
    long long line = lineCursor;
    const unsigned char* const pos = frame::skipSeparators(readPos, line);
    const unsigned char* p = pos;
    const bool negative = *p == '-';
    p += negative;
    // 16 bytes at once, else runs of eight: the block's padding holds them
    // (its NUL ends them).
    const unsigned char* const whole = p;
    frame::PlainDigits plain;
    frame::kernels->plainDigits(p, &plain);
    if (plain.stop == nullptr || (plain.point && plain.decimals == 0)) return false;
    p = plain.stop;
    const long long wholeDigits = plain.whole, decimals = plain.decimals;
    unsigned d;
    long long exponent = 0;
    const bool hasExponent = (*p | 0x20) == 'e';
    if (hasExponent) {
        ++p;
        const bool below = *p == '-';
        p += *p == '-' || *p == '+';
        const unsigned char* const exponentDigits = p;
        while ((d = *p - static_cast<unsigned>('0')) <= 9 && p - exponentDigits < 4) {
            exponent = exponent * 10 + d;
            ++p;
        }
        if (p == exponentDigits) return false;
        exponent = below ? -exponent : exponent;
    }
    if (p >= readEnd || !frame::isSeparator(*p) || wholeDigits == 0 ||
        (*whole == '0' && wholeDigits > 1) ||
        (hasExponent && !format.exponent) || decimals < format.minDecimals ||
        decimals > format.maxDecimals)
        return false;
    double value;
    if (!frame::exactDouble(plain.value, exponent - decimals, negative, &value) &&
        std::from_chars(reinterpret_cast<const char*>(pos), reinterpret_cast<const char*>(p), value)
                .ec != std::errc())
        return false;
    if (inDouble(value, jury, absolute, relative, lo, hi) != Sure::inside) return false;
    tookInPlace(p, line, *p);
    *taken = value;
    return true;
}

double TextFile::readReal(double lo, double hi, RealFormat format) {
    double taken;
    if (realInPlace(nullptr, 0, 0, lo, hi, format, &taken)) return taken;
    return readRealToken(nullptr, 0, 0, lo, hi, format);
}

double TextFile::readRealNear(const Real& jury, double absolute, double relative,
                              RealFormat format) {
    double taken;
    if (realInPlace(&jury, absolute, relative, -HUGE_VAL, HUGE_VAL, format, &taken)) return taken;
    return readRealToken(&jury, absolute, relative, -HUGE_VAL, HUGE_VAL, format);
}

double TextFile::readRealToken(const Real* jury, double absolute, double relative, double lo,
                               double hi, const RealFormat& format) {
    RealScan s;
    s.d = frame::DecimalDigits{realDigits, frame::contestantDigits, 0, false, false, 0, 0};
    s.state = start;
    s.decimals = s.exponent = 0;
    s.exponentNegative = s.hasExponent = false;
    s.pieces = s.shownLength = 0;
    s.first = nullptr;
    s.firstLength = 0;
    if (streamToken(realPiece, &s) == -1) err("Real", "EOF");
    s.shown[s.shownLength] = '\0';
    if (s.state != integer && s.state != zero && s.state != fraction && s.state != exponentDigits)
        err("Real", s.shown);
    if (s.hasExponent && !format.exponent) err("Real without an exponent", s.shown);
    if (s.decimals < format.minDecimals || s.decimals > format.maxDecimals) {
        char text[100];
        formatText(format, text, sizeof text);
        err(text, s.shown);
    }
    s.d.scale(s.exponentNegative ? -s.exponent : s.exponent);
    if (s.d.count == 0) s.d.point = 0;

    // The nearest double: from the token itself where it came whole.
    double value = 0;
    const bool whole = frame::exactDouble(s.d, &value) || (s.pieces == 1 &&
                       std::from_chars(reinterpret_cast<const char*>(s.first),
                                       reinterpret_cast<const char*>(s.first + s.firstLength), value)
                               .ec == std::errc());
    if (!whole) {
        bool finite;  // beyond the double's range: infinite, outside every finite bound
        value = frame::nearestDouble(s.d, &finite);
    }

    const Sure sure = inDouble(value, jury, absolute, relative, lo, hi);
    if (sure == Sure::unsure ? exactly(s.d, jury, absolute, relative, lo, hi)
                             : sure == Sure::inside)
        return value;
    if (jury == nullptr) {
        char range[100], l[40], h[40];
        boundText(lo, l);
        boundText(hi, h);
        snprintf(range, sizeof range, "Real[%s,%s]", l, h);
        err(range, s.shown, Rejection::wrong);
    }
    const bool useAbsolute = absolute > 0, useRelative = relative > 0;

    // The rejection: both values, both errors, the bounds.
    static char expected[300], read[300];
    char juryText[80], error[64], a[40], r[40];
    frame::DecimalDigits scaledJury = frame::digitsOf(*jury);
    frame::formatDigits(scaledJury, 40, juryText);
    // The error and the jury's real both scaled by the power that puts the
    // jury's in [0.1, 1): their ratio then leaves the double's range only
    // where it lies outside it.
    const double scaledError = frame::absoluteError(s.d, *jury, -scaledJury.point, error);
    scaledJury.point = 0;
    scaledJury.negative = false;
    boundText(absolute, a);
    boundText(relative, r);
    if (useAbsolute && useRelative)
        snprintf(expected, sizeof expected,
                 "%s (absolute error at most %s or relative error at most %s)", juryText, a, r);
    else if (useAbsolute)
        snprintf(expected, sizeof expected, "%s (absolute error at most %s)", juryText, a);
    else if (useRelative)
        snprintf(expected, sizeof expected, "%s (relative error at most %s)", juryText, r);
    else
        snprintf(expected, sizeof expected, "%s", juryText);
    if (jury->count > 0) {
        char relativeError[40];
        bool finite;
        const double ratio = scaledError / frame::nearestDouble(scaledJury, &finite);
        // Past the double's range: said so, not shown as inf or 0 (a
        // rejection's error is never 0).
        if (!std::isfinite(ratio) || ratio == 0)
            strcpy(relativeError, ratio == 0 ? "below 1e-308" : "above 1e+308");
        else
            boundText(ratio, relativeError);
        snprintf(read, sizeof read, "%s (absolute error %s, relative error %s)", s.shown, error,
                 relativeError);
    } else {
        snprintf(read, sizeof read, "%s (absolute error %s)", s.shown, error);
    }
    err(expected, read, Rejection::wrong);
}
