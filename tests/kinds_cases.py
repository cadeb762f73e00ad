"""The kinds of answer beyond 32-bit integers, through kinds_judge (its test
input names the calls; it traces what each returned): 64-bit integers,
reals in a range or held to the jury's within a tolerance (decided on the
decimal digits: the model here is exact arithmetic on fractions), words,
lines and whole tokens, and the trusted twins of each."""
import random
import struct
from fractions import Fraction

from checker_table import Case, reader_rejection, rejection

K = "kinds_judge"
MALFORMED, WRONG = "malformed", "wrong"


def hexd(x):
    return b"%016x" % struct.unpack("<Q", struct.pack("<d", x))[0]


def traced(name, script, output, trace, answer=b"", line=1, **kw):
    """A run of the calls to its end: the trace of what they returned."""
    return Case(name, K, input=script + b" end\n", output=output, answer=answer,
                stdout=rejection("ERROR", line, b"trace:" + trace), status=1, kind=WRONG, **kw)


def rejected(name, script, output, token, expected, read, kind, answer=b"", line=1, **kw):
    """A call's own rejection, of the kind said."""
    return Case(name, K, input=script + b" end\n", output=output, answer=answer,
                stdout=reader_rejection("ERROR", line, token, expected, read), status=1,
                kind=kind, **kw)


def failed(name, script, answer, message, output=b""):
    """Broken trusted data, or a trusted read of the contestant's output."""
    return Case(name, K, input=script + b" end\n", output=output, answer=answer,
                stderr=message + b"\n", status=3)


MAX, MIN = 2**63 - 1, -2**63
LONG_ALL = b"long %d %d" % (MIN, MAX)
cases = []

# 64-bit integers: the whole range read, one past each end malformed, a
# range's ends both sides, and the fast path's sixteen digits at its edges.
for text in [b"0", b"7", b"-7", b"%d" % MAX, b"%d" % MIN, b"1234567812345678",
             b"123456781234567", b"12345678123456789", b"99999999", b"100000000",
             b"-1234567812345678", b"200000000000000",
             # the fast path's three runs of eight at their edges
             b"12345678123456781", b"123456781234567812", b"1234567812345678123",
             b"-1234567812345678123", b"9223372036854775806", b"-9223372036854775807"]:
    cases.append(traced("long reads %s" % text.decode(), LONG_ALL, text + b"\n", b" " + text))
    # The output's first token is read the general way (no block is in view
    # yet); the second in place.
    cases.append(traced("long reads %s in place" % text.decode(), LONG_ALL + b" " + LONG_ALL,
                        b"0 " + text + b"\n", b" 0 " + text))
for text in [b"%d" % (MAX + 1), b"%d" % (MIN - 1), b"-0", b"00", b"+1", b"1a", b"-", b"",
             b"99999999999999999999", b"18446744073709551616", b"012345678912345678",
             b"1.0", b"1e5", b"1234567812345678a", b"12345678123456789x"]:
    if text:
        cases.append(rejected("long rejects %r" % text, LONG_ALL, b" " + text + b"\n", 1,
                              b"Long", text, MALFORMED))
        cases.append(rejected("long rejects %r after a number" % text, LONG_ALL + b" " + LONG_ALL,
                              b"0 " + text + b"\n", 2, b"Long", text, MALFORMED))
# At the end, the line is the last token's, as readInt's (here none: 1).
cases.append(rejected("long at the end of the output", LONG_ALL, b"\n\n", 0, b"Long", b"EOF",
                      MALFORMED))
for lo, hi, text, inside in [(5, 10, b"5", True), (5, 10, b"4", False), (5, 10, b"10", True),
                             (5, 10, b"11", False), (-2**40, -2**40, b"-1099511627776", True),
                             (-2**40, -2**40, b"-1099511627775", False),
                             (MIN, MIN, b"%d" % MIN, True), (MAX, MAX, b"%d" % (MAX - 1), False),
                             (0, 10**16, b"10000000000000000", True),
                             (0, 10**16 - 1, b"10000000000000000", False)]:
    # After a first number, in place; and alone, the general way.
    for script, output, token in ((b"long %d %d" % (lo, hi), text, 1),
                                  (b"long 0 0 long %d %d" % (lo, hi), b"0 " + text, 2)):
        name = "%s in [%d,%d]%s" % (text.decode(), lo, hi, " in place" if token == 2 else "")
        if inside:
            cases.append(traced("long " + name, script, output, b" " + output))
        else:
            cases.append(rejected("long outside: " + name, script, output, token,
                                  b"Long[%d,%d]" % (lo, hi), text, WRONG))
# In bulk: each value's line and token in the rejection.
cases.append(traced("longs in bulk", b"longs -5 %d 4" % MAX, b"1 -5\n%d\n\n0\n" % MAX,
                    b" 1 -5 %d 0" % MAX, line=4))
cases.append(rejected("longs: the third out of range", b"longs 0 9 4", b"1 2\n10 3", 3,
                      b"Long[0,9]", b"10", WRONG, line=2))

# In bulk, through windows of 64 bytes: thousands of numbers of every
# length and sign among every separator, one hash of them; and a number
# the windows must leave to the general way (out of range, malformed, past
# 64 bits) at a window's first, last and middle places, named by its line
# and token as readLong names it.
def long_hash(values):
    h = 0
    for v in values:
        h = (h * 1000003 + v) % 2**64
    return b" #%d" % h


def random_long(rng):
    n = rng.randrange(1, 20)
    v = rng.randrange(10 ** (n - 1) if n > 1 else 0, 10 ** n)
    v = min(v, MAX)
    return -v if rng.random() < 0.5 and v != 0 else v


def spread(rng, texts, separators):
    """The texts with a random run of separators after each: the bytes, and
    the line and the byte number of each text."""
    out, lines, line, places = b"", [], 1, []
    for t in texts:
        lines.append(line)
        places.append(len(out) + 1)
        gap = bytes(rng.choice(separators) for _ in range(rng.choice([1, 1, 1, 2, 3, 9, 70])))
        out += t + gap
        line += gap.count(b"\n")
    return out, lines, places


rng = random.Random(64)
for n in range(6):
    values = [random_long(rng) for _ in range(rng.choice([300, 2000]))] + [MAX, MIN, 0]
    output, lines, _ = spread(rng, [b"%d" % v for v in values], b" \n\t\r")
    cases.append(traced("longs in bulk, at random %d" % n, b"longsum %d %d %d" % (MIN, MAX, len(values)),
                        output, long_hash(values), line=lines[-1]))
    lo, hi = min(values), max(values)
    cases.append(traced("longs in bulk at random %d, in their own range" % n,
                        b"longsum %d %d %d" % (lo, hi, len(values)), output, long_hash(values),
                        line=lines[-1]))
for place in [1, 2, 3, 4, 31, 32, 33, 64, 65, 200, 256, 257, 299]:
    for bad, kind in [(b"%d" % (10**15 + 1), WRONG), (b"-%d" % (10**15 + 1), WRONG),
                      (b"-0", MALFORMED), (b"007", MALFORMED), (b"+5", MALFORMED),
                      (b"%d" % (MAX + 1), MALFORMED), (b"%d" % (MIN - 1), MALFORMED),
                      (b"12345678901234567890", MALFORMED), (b"5x", MALFORMED),
                      (b"99999999999999999999", MALFORMED), (b"-", MALFORMED),
                      (b"5-3", MALFORMED), (b"--5", MALFORMED)]:
        values = [random_long(rng) % 10**15 for _ in range(300)]
        texts = [b"%d" % v for v in values]
        texts[place - 1] = bad
        output, lines, _ = spread(rng, texts, b" \n\t\r")
        expected = b"Long" if kind == MALFORMED else b"Long[0,%d]" % 10**15
        cases.append(rejected("longs in bulk: %s as number %d" % (bad.decode(), place),
                              b"longsum 0 %d 300" % 10**15, output, place, expected, bad, kind,
                              line=lines[place - 1]))
# A bulk read of fewer numbers than there are takes those alone: the next
# call reads the one after them (the last batch asks for no more).
values = [random_long(rng) for _ in range(300)]
output, lines, _ = spread(rng, [b"%d" % v for v in values], b" \n\t\r")
for count in (100, 256, 257):
    cases.append(traced("longs in bulk: %d of 300, then one more" % count,
                        b"longsum %d %d %d long %d %d" % (MIN, MAX, count, MIN, MAX), output,
                        long_hash(values[:count]) + b" %d" % values[count], line=lines[count]))
    cases.append(traced("trusted longs in bulk: %d of 300, then one more" % count,
                        b"tlongsum %d tlong" % count, b"", long_hash(values[:count]) + b" %d" % values[count],
                        answer=output))
# The trusted twin: "%lld"'s white space, signs and leading zeros.
for n in range(4):
    values = [random_long(rng) for _ in range(2000)] + [MAX, MIN]
    texts = [(b"+" if v >= 0 and rng.random() < 0.2 else b"") + b"%d" % v for v in values]
    texts = [(t.replace(b"-", b"-000") if rng.random() < 0.1 else t) for t in texts]
    answer, _, _ = spread(rng, texts, b" \n\t\r\v\f")
    cases.append(traced("trusted longs in bulk, at random %d" % n, b"tlongsum %d" % len(values),
                        b"", long_hash(values), answer=answer))
for place in [1, 3, 32, 64, 65, 257]:
    for bad, message in [(b"%d" % (MAX + 1), b"outside the signed 64-bit range"),
                         (b"-%d" % (MAX + 2), b"outside the signed 64-bit range"),
                         (b"+-5", b"expected"), (b"x", b"expected"),
                         (b"0000000000000000000000042", None), (b"-00000000000000000000000", None),
                         (b"5-3", (5, -3)), (b"7+0", (7, 0))]:
        values = [random_long(rng) for _ in range(300)]
        texts = [b"%d" % v for v in values]
        texts[place - 1] = bad
        answer, _, places = spread(rng, texts, b" \n\t")
        if not isinstance(message, bytes):
            # Well formed: beyond the windows' nineteen digits, or two
            # numbers with no white space between ("%lld" stops at a sign).
            values[place - 1:place] = [int(bad)] if message is None else list(message)
            cases.append(traced("trusted longs in bulk: %s as number %d" % (bad.decode(), place),
                                b"tlongsum %d" % len(values), b"", long_hash(values),
                                answer=answer))
            continue
        at = places[place - 1]
        text = (b"jury's answer: integer at byte %d %s" if message.startswith(b"outside")
                else b"jury's answer: integer %s at byte %d")
        text = text % ((at, message) if message.startswith(b"outside") else (message, at))
        cases.append(failed("trusted longs in bulk: %s as number %d" % (bad.decode(), place),
                            b"tlongsum 300", answer, text))

# Reals: the grammar (expected Real), both the forms printf and streams write.
REAL_ALL = b"real -1e308 1e308 0 2147483647 1"
for text in [b"0", b"-0", b"0.5", b"-0.000000", b"1e-07", b"1e+10", b"1E5", b"12.25e-3",
             b"123456789.123456789", b"0.0", b"-0.0", b"1e0", b"5e-324", b"1e-400",
             b"2.2250738585072011e-308", b"1" + b"0" * 300, b"0." + b"0" * 5000 + b"1"]:
    value = float(text)
    cases.append(traced("real reads %s" % text[:40].decode(), REAL_ALL, text + b"\n",
                        b" " + hexd(value)))
    # After a first real: in place where the token allows.
    cases.append(traced("real reads %s in place" % text[:40].decode(), REAL_ALL + b" " + REAL_ALL,
                        b"0 " + text + b"\n", b" " + hexd(0.0) + b" " + hexd(value)))
# In place, every count of decimals a whole part leaves room for (fifteen
# digits in all), each scaled past its whole part.
for k in range(1, 15):
    text = (b"-" if k % 2 else b"") + b"4" + b"." + b"7" * k
    cases.append(traced("real reads %s in place (%d decimals)" % (text.decode(), k),
                        REAL_ALL + b" " + REAL_ALL, b"0 " + text + b"\n",
                        b" " + hexd(0.0) + b" " + hexd(float(text))))
# Every place of a point in tokens of 1 to 18 bytes, in one line: the 16
# bytes the in-place scan takes at once, both ends of its two words and
# past them (a sign before every third, outside the 16).
texts = []
for length in range(1, 19):
    digits = b"98765432101234567"
    texts.append(digits[:length])
    texts += [digits[:k] + b"." + digits[k:length - 1] for k in range(1, length - 1)]
texts = [(b"-" if i % 3 == 0 else b"") + t for i, t in enumerate(texts)]
for i in range(0, len(texts), 40):  # a trace holds some forty
    part = texts[i:i + 40]
    cases.append(traced("real reads every place of a point in 1 to 18 bytes: %s" % part[0].decode(),
                        b" ".join([REAL_ALL] * len(part)), b" ".join(part) + b"\n",
                        b"".join(b" " + hexd(float(t)) for t in part)))
for text in [b"+1", b"1.", b".5", b"-.5", b"01", b"-01.5", b"00.5", b"1e", b"1e+", b"1e-",
             b"1.e5", b"nan", b"inf", b"-inf", b"0x1p3", b"1,5", b"1.5.2", b"--1", b"-",
             b"1e5.0", b"1ee5", b"\xef\xbb\xbf1", b"1.5\x00", b"Infinity"]:
    # The read text is the token up to a NUL, as every reader's.
    cases.append(rejected("real rejects %r" % text, REAL_ALL, text + b"\n", 1, b"Real",
                          text.split(b"\x00")[0], MALFORMED))
    cases.append(rejected("real rejects %r after a real" % text, REAL_ALL + b" " + REAL_ALL,
                          b"0 " + text + b"\n", 2, b"Real", text.split(b"\x00")[0], MALFORMED))
cases.append(rejected("real at the end of the output", REAL_ALL, b"", 0, b"Real", b"EOF", MALFORMED))
cases.append(rejected("a malformed real shows its first 99 bytes", REAL_ALL, b"1" * 200 + b"x", 1,
                      b"Real", b"1" * 99, MALFORMED))
# The range, decided on the digits: the bounds are the shortest decimals of
# the doubles given, so 0.1 is exactly 1/10.
for lo, hi, text, inside in [(b"0.1", b"0.2", b"0.1", True), (b"0.1", b"0.2", b"0.09999999999999999999", False),
                             (b"0.1", b"0.2", b"0.2", True), (b"0.1", b"0.2", b"0.20000000000000000001", False),
                             (b"0.1", b"0.2", b"0.10000000000000000001", True),
                             (b"-1", b"1", b"-1.0000000000000000000000001", False),
                             (b"-1", b"1", b"-0.9999999999999999999999999", True),
                             (b"0", b"1e308", b"1e309", False), (b"0", b"1e308", b"-1e-400", False),
                             (b"0", b"1e308", b"-0.0", True), (b"0", b"0", b"0e99999999999", True),
                             # Exponents past 32 bits, which no narrower count may wrap.
                             (b"0", b"1e308", b"1e4294967296", False),
                             (b"1", b"3", b"2e-4294967296", False)]:
    one = b"real %s %s 0 2147483647 1" % (lo, hi)
    # (A line feed after it: a token that ends the file is never in place.)
    for script, output, token, first in ((one, text, 1, b""),
                                          (REAL_ALL + b" " + one, b"0 " + text + b"\n", 2,
                                           b" " + hexd(0.0))):
        name = "real %s in [%s,%s]%s" % (text[:30].decode(), lo.decode(), hi.decode(),
                                          " in place" if token == 2 else "")
        if inside:
            cases.append(traced(name, script, output, first + b" " + hexd(float(text))))
        else:
            shown = [repr(float(b)).encode() for b in (lo, hi)]
            cases.append(rejected(name, script, output, token, b"Real[%s,%s]" % tuple(
                s[:-2] if s.endswith(b".0") else s for s in shown), text, WRONG))
# The stricter forms in one options value.
for fmt, text, expected in [(b"2 2 1", b"1.25", None), (b"2 2 1", b"1.2", b"Real with 2 decimals"),
                            (b"2 2 1", b"1.250", b"Real with 2 decimals"),
                            (b"0 0 1", b"3", None), (b"0 0 1", b"3.0", b"Real with 0 decimals"),
                            (b"1 3 1", b"3.000", None), (b"1 3 1", b"3", b"Real with 1 to 3 decimals"),
                            (b"1 2147483647 1", b"3", b"Real with at least 1 decimals"),
                            (b"0 2147483647 0", b"1e5", b"Real without an exponent"),
                            (b"0 2147483647 0", b"100000", None)]:
    one = b"real -1e308 1e308 " + fmt
    # (A line feed after it: a token that ends the file is never in place.)
    for script, output, token, first in ((one, text, 1, b""),
                                          (REAL_ALL + b" " + one, b"0 " + text + b"\n", 2,
                                           b" " + hexd(0.0))):
        name = "real form %s: %s%s" % (fmt.decode(), text.decode(), " in place" if token == 2 else "")
        if expected is None:
            cases.append(traced(name, script, output, first + b" " + hexd(float(text))))
        else:
            cases.append(rejected(name, script, output, token, expected, text, MALFORMED))


# The tolerance: exactly at each bound and one unit of the last digit past
# it, with the jury's value 0, tiny and huge, in both directions.
def near(name, absolute, relative, jury, text, accepted, message=None):
    script = b"near %s %s 0 2147483647 1" % (absolute, relative)
    if accepted:
        return traced(name, script, text, b" " + hexd(float(text)), answer=jury)
    expected, read = message
    return rejected(name, script, text, 1, expected, read, WRONG, answer=jury)


cases += [
    near("1.000001 against 1 at absolute 1e-6", b"1e-6", b"0", b"1", b"1.000001", True),
    near("0.999999 against 1 at absolute 1e-6", b"1e-6", b"0", b"1", b"0.999999", True),
    near("1.0000010000000001 against 1 at absolute 1e-6", b"1e-6", b"0", b"1", b"1.0000010000000001",
         False, (b"1 (absolute error at most 1e-06)",
                 b"1.0000010000000001 (absolute error 0.0000010000000001, relative error 1.0000000001e-06)")),
    near("0.9999989999999999 against 1 at absolute 1e-6", b"1e-6", b"0", b"1", b"0.9999989999999999",
         False, (b"1 (absolute error at most 1e-06)",
                 b"0.9999989999999999 (absolute error 0.0000010000000001, relative error 1.0000000001e-06)")),
    near("relative only: 0 against 0", b"0", b"1e-9", b"0", b"0", True),
    near("relative only: -0.0 against 0", b"0", b"1e-9", b"0.0", b"-0.0", True),
    near("relative only: 1e-300 against 0", b"0", b"1e-9", b"0", b"1e-300", False,
         (b"0 (relative error at most 1e-09)", b"1e-300 (absolute error 1e-300)")),
    near("no bound: the same value written otherwise", b"0", b"0", b"2.5", b"25e-1", True),
    near("no bound: one digit more", b"0", b"0", b"2.5", b"2.5000000000000000000001", False,
         (b"2.5", b"2.5000000000000000000001 (absolute error 1e-22, relative error 4e-23)")),
    near("relative at a huge jury value", b"0", b"1e-6", b"1e300", b"1.000001e300", True),
    near("relative at a huge jury value, one unit past", b"0", b"1e-6", b"1e300", b"1.0000010000000001e300",
         False, (b"1e+300 (relative error at most 1e-06)",
                 b"1.0000010000000001e300 (absolute error 1.0000000001e+294, relative error 1.0000000001e-06)")),
    near("absolute at a tiny jury value", b"1e-300", b"0", b"1e-300", b"2e-300", True),
    near("a token of 10000 digits at the bound", b"1e-6", b"0", b"1", b"1.000001" + b"0" * 10000, True),
    near("a token of 10000 digits one past", b"1e-6", b"0", b"1", b"1.000001" + b"0" * 10000 + b"1",
         False, (b"1 (absolute error at most 1e-06)",
                 b"1.000001" + b"0" * 91 + b" (absolute error 0.000001..., relative error 1e-06)")),
    near("either bound suffices", b"1e-9", b"1e-3", b"1000", b"1001", True),
    near("a jury's real of 45 digits, shown to 40", b"1e-6", b"0", b"1." + b"1" * 44, b"2", False,
         (b"1." + b"1" * 39 + b"... (absolute error at most 1e-06)",
          b"2 (absolute error 0.88888888888888888..., relative error 0.8)")),
    near("a jury's real of 50 decimals as printf writes them", b"0", b"0",
         b"0.10000000000000000555111512312578270211815834045410", b"0.1000000000000000055511151231257827021181583404541", True),
    near("1e400 against a huge jury value", b"1e-6", b"1e-6", b"1e308", b"1e400", False,
         (b"1e+308 (absolute error at most 1e-06 or relative error at most 1e-06)",
          b"1e400 (absolute error 9.9999999999999999e+399..., relative error 1e+92)")),
    near("1e-99999999999 against 0 at absolute 1e-300", b"1e-300", b"0", b"0", b"1e-99999999999", True),
    # The exact test's lowest digits held, from 10^-1500 (the last) to
    # 10^-1492: one unit there past a bound is past it, and one below them
    # (cut off) is too; the error shown holds it.
    near("one unit of 10^-1495 past the bound", b"1e-6", b"0", b"1",
         b"1.000001" + b"0" * 1488 + b"1", False,
         (b"1 (absolute error at most 1e-06)",
          b"1.000001" + b"0" * 91 + b" (absolute error 0.0000010000000000000000..., relative error 1e-06)")),
    near("one unit of 10^-1500 past the bound", b"1e-6", b"0", b"1",
         b"1.000001" + b"0" * 1493 + b"1", False,
         (b"1 (absolute error at most 1e-06)",
          b"1.000001" + b"0" * 91 + b" (absolute error 0.0000010000000000000000..., relative error 1e-06)")),
    near("one unit of 10^-1501 below the low bound", b"1e-6", b"0", b"-1",
         b"-1.000001" + b"0" * 1494 + b"1", False,
         (b"-1 (absolute error at most 1e-06)",
          b"-1.000001" + b"0" * 90 + b" (absolute error 0.000001..., relative error 1e-06)")),
    near("relative only: 1e-1495 against 0", b"0", b"1e-9", b"0", b"1e-1495", False,
         (b"0 (relative error at most 1e-09)", b"1e-1495 (absolute error 1e-1495)")),
    # The relative error of values past the double's range, from the
    # error and the jury's value scaled together: never inf, nan or 0.
    near("no bound: an error 10^-330 of the jury's value", b"0", b"0", b"1e300",
         b"1" + b"0" * 300 + b"." + b"0" * 29 + b"1", False,
         (b"1e+300", b"1" + b"0" * 98 + b" (absolute error 1e-30, relative error below 1e-308)")),
    near("relative only: 1e-1495 against -1e-1100", b"0", b"1e-9", b"-1e-1100", b"1e-1495", False,
         (b"-1e-1100 (relative error at most 1e-09)", b"1e-1495 (absolute error 1.0000000000000000e-1100..., relative error 1)")),
    near("1e700: beyond the fixed point's reach", b"1e-6", b"0", b"1", b"1e700", False,
         (b"1 (absolute error at most 1e-06)",
          b"1e700 (absolute error more than 1e+659, relative error above 1e+308)")),
    # The absolute error shown to 17 significant digits, the rest cut.
    near("an error of 19 digits", b"1e-6", b"0", b"1", b"1.1234567890123456789", False,
         (b"1 (absolute error at most 1e-06)",
          b"1.1234567890123456789 (absolute error 0.12345678901234567..., relative error 0.12345678901234568)")),
]

# Random boundaries against the exact model: the jury's value, a bound, and
# a contestant's value at it, one unit of its last digit inside or outside.
rng = random.Random(36)
for i in range(300):
    digits = rng.randint(1, 25)
    mantissa = rng.randint(0, 10**digits - 1)
    jury = Fraction(mantissa, 10**rng.randint(0, 30)) * (-1 if rng.random() < 0.3 else 1)
    if rng.random() < 0.1:
        jury = Fraction(0)
    absolute = b"1e-%d" % rng.randint(0, 12) if rng.random() < 0.7 else b"0"
    relative = b"1e-%d" % rng.randint(0, 12) if rng.random() < 0.6 else b"0"
    bound = max(Fraction(repr(float(absolute))), Fraction(repr(float(relative))) * abs(jury))
    unit = Fraction(1, 10**rng.randint(20, 60))
    c = jury + bound * rng.choice([-1, 1]) + unit * rng.choice([-1, 0, 0, 1])
    scale = 10**90
    whole, rest = divmod(abs(c) * scale, 1)
    assert rest == 0
    text = (b"-" if c < 0 else b"") + (b"%d" % (whole // scale)) + b"." + (b"%090d" % (whole % scale))
    jtext = (b"-" if jury < 0 else b"") + b"%d" % (abs(jury).numerator * 10**30 // abs(jury).denominator) + b"e-30"
    ok = abs(c - jury) <= bound
    # Every other row after a first real: in place where the test is sure.
    first, before = (REAL_ALL + b" ", b"0 ") if i % 2 else (b"", b"")
    cases.append(Case("tolerance at random %d" % i, K,
                      input=first + b"held %s %s end\n" % (absolute, relative),
                      output=before + text + b"\n", answer=jtext,
                      stdout=rejection("ERROR", 1, b"trace:" + (b" " + hexd(0.0) if i % 2 else b"")
                                       + b" " + (b"ok " + hexd(float(text)) if ok else b"no")),
                      status=1, kind=WRONG))

# Short values (at most 15 digits), as answers are printed, after a first
# real: the in-place test takes those it is sure of, the rest go the
# general way; both must agree with the exact model.
for i in range(200):
    jury = Fraction(rng.randint(-10**8, 10**8), 10**rng.randint(0, 4))
    absolute = b"1e-%d" % rng.randint(1, 6)
    relative = b"1e-%d" % rng.randint(1, 6) if i % 3 == 0 else b"0"
    bound = max(Fraction(repr(float(absolute))), Fraction(repr(float(relative))) * abs(jury))
    c = jury + bound * Fraction(rng.randint(0, 2000), 1000) * rng.choice([-1, 1])
    c = Fraction(round(c * 10**9), 10**9)
    if len(str(abs(c.numerator * 10**9 // c.denominator))) > 15:
        continue
    text = (b"-" if c < 0 else b"") + b"%d.%09d" % divmod(abs(c.numerator * 10**9 // c.denominator), 10**9)
    jtext = (b"-" if jury < 0 else b"") + b"%d" % (abs(jury).numerator * 10**4 // abs(jury).denominator) + b"e-4"
    ok = abs(c - jury) <= bound
    cases.append(Case("short tolerance at random %d" % i, K,
                      input=REAL_ALL + b" held %s %s end\n" % (absolute, relative),
                      output=b"0 " + text + b"\n", answer=jtext,
                      stdout=rejection("ERROR", 1, b"trace: " + hexd(0.0) + b" "
                                       + (b"ok " + hexd(float(text)) if ok else b"no")),
                      status=1, kind=WRONG))

# Words: whole, in place, compared exactly or with A-Z folded only.
cases += [
    traced("word", b"word 10", b"  hello\n", b" [hello]5"),
    traced("word of capacity - 1 bytes", b"word 6", b"hello", b" [hello]5"),
    rejected("word one byte past the capacity", b"word 5", b"hello", 1, b"Word of at most 4 bytes",
             b"hello", MALFORMED),
    rejected("word of 1 MiB against a small capacity", b"word 5", b"a" * (1 << 20), 1,
             b"Word of at most 4 bytes", b"a" * 99, MALFORMED),
    rejected("word at the end", b"word 5", b" \n", 0, b"Word", b"EOF", MALFORMED),
    traced("expect YES", b"expect YES exact", b"YES\n", b" ="),
    rejected("expect YES, read yes", b"expect YES exact", b"yes\n", 1, b"YES", b"yes", WRONG),
    traced("expect YES in any case: yEs", b"expect YES any", b"yEs\n", b" ="),
    rejected("expect YES: YESS", b"expect YES any", b"YESS\n", 1, b"YES", b"YESS", WRONG),
    rejected("expect YES: YE", b"expect YES any", b"YE\n", 1, b"YES", b"YE", WRONG),
    rejected("expect YES: 10 MiB token", b"expect YES any", b"YES" * (10 << 20), 1, b"YES",
             (b"YES" * 33), WRONG, max_rss_kib=4096),
    # Only A-Z fold: a byte 0x20 away that is no letter stays itself.
    rejected("expect [ in any case: {", b"expect [ any", b"{\n", 1, b"[", b"{", WRONG),
    rejected("expect @ in any case: `", b"expect @ any", b"`\n", 1, b"@", b"`", WRONG),
    rejected("expect a\\xc9 in any case: a\\xe9", b"expect a\xc9 any", b"a\xe9\n", 1, b"a\xc9",
             b"a\xe9", WRONG),
    traced("choice: NO", b"choice any 2 YES NO", b"no\n", b" #1"),
    traced("choice: YES", b"choice exact 2 YES NO", b"YES\n", b" #0"),
    traced("choice: a prefix of another", b"choice exact 3 A AB ABC", b"AB\n", b" #1"),
    rejected("choice: neither", b"choice any 2 YES NO", b"MAYBE\n", 1, b"YES|NO", b"MAYBE", MALFORMED),
    rejected("choice: at the end", b"choice any 2 YES NO", b"", 0, b"YES|NO", b"EOF", MALFORMED),
    rejected("choice: a NUL inside", b"choice exact 2 YES NO", b"YE\x00S\n", 1, b"YES|NO", b"YE",
             MALFORMED),
]

# Lines: the rest of the current line; after a token, past the one
# separator that ended it (CR LF together), a CR before LF dropped.
LINE_RULES = [
    (b"line 100", b"hello world\n", b" [hello world]11", 1),
    (b"line 100", b"hello world\r\n", b" [hello world]11", 1),
    (b"line 100", b"hello world", b" [hello world]11", 1),
    (b"line 100", b"a\r\rb\r\n", b" [a\r\rb]4", 1),
    (b"line 100 line 100", b"\nx\n", b" []0 [x]1", 2),
    (b"int 0 9 line 100", b"5\nnext line\n", b" 5 [next line]9", 2),
    (b"int 0 9 line 100", b"5\r\nnext line\n", b" 5 [next line]9", 2),
    (b"int 0 9 line 100", b"5 rest  of it\n", b" 5 [rest  of it]11", 1),
    (b"int 0 9 line 100", b"5\n\nafter a blank\n", b" 5 []0", 2),
    (b"long 0 9 line 100 line 100", b"5\n\nafter a blank\n", b" 5 []0 [after a blank]13", 3),
    (b"word 9 line 100", b"ab\r\ncd\r\n", b" [ab]2 [cd]2", 2),
    (b"line 6", b"hello\r\n", b" [hello]5", 1),
]
for script, output, trace, line in LINE_RULES:
    cases.append(traced("line: %r after %s" % (output[:20], script.decode()), script, output, trace,
                        line=line, variants=False))
cases += [
    rejected("line one byte past the capacity", b"line 6", b"hello!\n", 1, b"Line of at most 5 bytes",
             b"hello!", MALFORMED, variants=False),
    rejected("line at the end", b"int 0 9 line 10", b"5\n", 1, b"Line", b"EOF", MALFORMED,
             variants=False),
    rejected("a line of 10 MiB against a small room", b"line 10", b"x" * (10 << 20) + b"\n", 1,
             b"Line of at most 9 bytes", b"x" * 99, MALFORMED, variants=False, max_rss_kib=4096),
    # The CR that ended a token as the last byte of the block before.
    traced("line after a token's CR at a block's end", b"int 0 9 line 100",
           b" " * 65534 + b"5\r\nnext\n", b" 5 [next]4", line=2, variants=False),
]

# Whole tokens: the length overload counts the token whole, its rest consumed.
cases += [
    traced("token of 150 bytes, whole", b"token 100 token 100", b"1" * 150 + b" 7",
           b" 0:[" + b"1" * 99 + b"]150 0:[7]1"),
    traced("token of exactly capacity - 1", b"token 4 token 4", b"abc\ndef", b" 0:[abc]3 0:[def]3", line=2),
    traced("token one past capacity - 1", b"token 4 token 4", b"abcd\nef", b" 0:[abc]4 0:[ef]2", line=2),
    traced("token at the end", b"token 4", b"", b" -1:[]0"),
]

# The trusted twins: what "%lld", "%lf", "%s" and a line read, or a failure.
cases += [
    traced("trusted long", b"tlong tlong tlong", b"", b" %d %d 42" % (MAX, MIN),
           answer=b"+%d\n%d 0042" % (MAX, MIN)),
    traced("trusted long of 16 digits", b"tlong tlong", b"", b" 1234567812345678 -123456781234567",
           answer=b"1234567812345678 -123456781234567"),
    traced("trusted long of 17 to 19 digits, zeros and signs", b"tlong tlong tlong tlong tlong", b"",
           b" 12345678123456781 -123456781234567812 1234567812345678123 42 %d" % MAX,
           answer=b"12345678123456781 -123456781234567812 +1234567812345678123 0000000000000000042 +%d" % MAX),
    # The second number of a file is read in place, the first never.
    failed("trusted long: a word in place", b"tlong tlong", b"5 x",
           b"jury's answer: integer expected at byte 3"),
    failed("trusted long: a sign alone in place", b"tlong tlong", b"5 +",
           b"jury's answer: integer expected at byte 3"),
    traced("trusted long: 20 digits in place, zeros first", b"tlong tlong", b"", b" 5 42",
           answer=b"5 00000000000000000042"),
    # Past three runs of eight: the general way, which reads them all.
    traced("trusted long: 25 digits in place, zeros first", b"tlong tlong", b"", b" 5 123",
           answer=b"5 " + b"0" * 22 + b"123"),
    failed("trusted long past 2^63 - 1 in place", b"tlong tlong", b"5 %d" % (MAX + 1),
           b"jury's answer: integer at byte 3 outside the signed 64-bit range"),
    failed("trusted long past 2^63 - 1", b"tlong", b"%d" % (MAX + 1),
           b"jury's answer: integer at byte 1 outside the signed 64-bit range"),
    failed("trusted long past -2^63", b"tlong", b" %d" % (MIN - 1),
           b"jury's answer: integer at byte 2 outside the signed 64-bit range"),
    failed("trusted long 2^64 + 42", b"tlong", b"18446744073709551658",
           b"jury's answer: integer at byte 1 outside the signed 64-bit range"),
    failed("trusted long: none", b"tlong", b"x", b"jury's answer: integer expected at byte 1"),
    traced("trusted long in range", b"tlongin -5 5", b"", b" -5", answer=b"-5"),
    failed("trusted long out of range", b"tlongin -5 5", b"6", b"jury's answer: x = 6, outside -5..5"),
    traced("trusted real", b"treal treal treal treal", b"",
           b" " + hexd(0.1) + b" +1e-1 " + hexd(-2.5) + b" -25e-1 " + hexd(1e5) + b" +1e5 " + hexd(0.5) + b" +5e-1",
           answer=b" 0.1\n-2.50 1e+5 .5"),
    traced("trusted real: 1. and +0", b"treal treal", b"", b" " + hexd(1.0) + b" +1e0 " + hexd(0.0) + b" +e0",
           answer=b"1. +0"),
    failed("trusted real: nan", b"treal", b"nan", b"jury's answer: the real at byte 1 is not finite"),
    failed("trusted real: inf", b"treal", b" -inf", b"jury's answer: the real at byte 2 is not finite"),
    failed("trusted real: hex", b"treal", b"0x1p3", b"jury's answer: a hexadecimal real at byte 1"),
    failed("trusted real: 1e400", b"treal", b"1e400", b"jury's answer: the real at byte 1 is beyond the double's range"),
    failed("trusted real: 1e4294967296", b"treal", b"1e4294967296",
           b"jury's answer: the real at byte 1 is beyond the double's range"),
    failed("trusted real: 1e", b"treal", b"1e", b"jury's answer: the real at byte 1 has an exponent without digits"),
    failed("trusted real: none", b"treal", b"", b"jury's answer: real expected, found the end of the file after 0 bytes"),
    failed("trusted real: a word", b"treal", b"abc", b"jury's answer: real expected at byte 1"),
    # No digits, white space after: no real, whatever the common way takes
    # (after a first real: the block read, the common way's turn).
    failed("trusted real: a sign alone", b"treal treal", b"1 - 5", b"jury's answer: real expected at byte 3"),
    failed("trusted real: a point alone", b"treal treal", b"1 .\n5", b"jury's answer: real expected at byte 3"),
    failed("trusted real: 801 digits", b"treal", b"1" * 801,
           b"jury's answer: the real at byte 1 has more than 800 significant digits"),
    traced("trusted real: 800 digits and zeros", b"treal", b"",
           b" " + hexd(float(b"0." + b"1" * 800)) + b" +" + b"1" * 40 + b"e-800",
           answer=b"0." + b"1" * 800 + b"000"),
    failed("trusted real below 10^-1100", b"treal", b"1e-1101",
           b"jury's answer: the real at byte 1 has digits below 10^-1100"),
    traced("trusted real at 10^-1100", b"treal", b"", b" " + hexd(0.0) + b" +1e-1100", answer=b"1e-1100"),
    traced("trusted real in range at its end", b"trealin 0.1 0.2", b"", b" " + hexd(0.2) + b" +2e-1", answer=b"0.2"),
    failed("trusted real past its range by a digit", b"trealin 0.1 0.2", b"0.2000000000000000000001",
           b"jury's answer: x = 0.20000000000000000..., outside 0.1..0.2"),
    traced("trusted word", b"tword 10 tword 10", b"", b" [ab]2 [c\x01d]3", answer=b"\x0b ab\x0c c\x01d"),
    failed("trusted word too long", b"tword 4", b"abcd", b"jury's answer: the word at byte 1 is longer than 3 bytes"),
    failed("trusted word: none", b"tword 4", b" \n", b"jury's answer: word expected, found the end of the file after 2 bytes"),
    traced("trusted lines", b"tlong tline 10 tline 10 tline 10", b"", b" 5 []0 [ab c]4 [x\ry]3",
           answer=b"5\nab c\r\nx\ry"),
    failed("trusted line too long", b"tline 4", b"abcd\n", b"jury's answer: the line at byte 1 is longer than 3 bytes"),
    traced("trusted line of capacity - 1 and a CR", b"tline 4", b"", b" [abc]3", answer=b"abc\r\n"),
    failed("trusted line at the end", b"tlong tline 4 tline 4", b"5\n", b"jury's answer: line expected, found the end of the file after 2 bytes"),
    failed("a trusted read of the contestant's output", b"untrusted", b"", 
           b"a trusted read from a stream that is neither the test input nor the jury's answer", output=b"5"),
]


def trusted_real_hash(texts):
    """trealsum's hash of reals as "%lf" reads them: each one's nearest
    double (Python's float rounds correctly), its sign, its significant
    digits (no leading or trailing zeros) and the power of ten of the last."""
    h = 0
    for t in texts:
        mantissa, _, exponent = t.lower().partition(b"e")
        body = mantissa.lstrip(b"+-")
        whole, _, fraction = body.partition(b".")
        digits = whole + fraction
        significant = digits.lstrip(b"0").rstrip(b"0")
        last = len(digits) - (len(digits.lstrip(b"0")) - len(significant))  # after the last nonzero
        power = len(whole) - last + int(exponent or b"0") if significant else 0
        parts = [struct.unpack("<Q", struct.pack("<d", float(t)))[0], int(t.startswith(b"-")),
                 len(significant), power % 2**64] + list(significant)
        for v in parts:
            h = (h * 1000003 + v) % 2**64
    return b" #%d" % h


def random_trusted_real(rng):
    """A real of "%lf"'s decimal form: most in the forms the common way
    takes whole (up to nineteen digits, a point or none), the rest (more
    digits, an exponent) the general way's, among them."""
    digits = lambda n: bytes(rng.choice(b"0123456789") for _ in range(n))
    sign = rng.choice([b"", b"", b"-", b"+"])
    whole = rng.choice([b"", b"0", b"00", digits(rng.randrange(1, 13)), b"000" + digits(3)])
    fraction = rng.choice([None, b"", digits(rng.randrange(1, 15)), digits(4) + b"000", b"0" * 7])
    if rng.random() < 0.1:
        whole = digits(rng.randrange(14, 26))
    if not whole and not fraction:
        whole = b"0"
    text = sign + whole + (b"" if fraction is None else b"." + fraction)
    if rng.random() < 0.05:
        text += rng.choice([b"e", b"E"]) + rng.choice([b"", b"+", b"-"]) + b"%d" % rng.randrange(0, 40)
    return text


# The jury's reals one at a time, across the trusted block's end (64 KiB)
# at a random place: each row's hash against the model's.
for n in range(3):
    rng = random.Random(1100 + n)
    texts = [random_trusted_real(rng) for _ in range(7000)]
    # Twenty digits and more, whose 64 bits wrap to a small number; and
    # fifteen to nineteen decimals after a whole part, each scaled past it
    # (past fifteen digits in all, the double is the token's own).
    for text in [b"18446744073709551617", b"1844674407370955161.7", b"-0.18446744073709551617",
                 b"184467440737095516170", b"+18446744073709551617", b"1" * 24 + b".5",
                 b"1.000000000000000", b"2.0000000000000000", b"-3.00000000000000000",
                 b"4.000000000000000000", b"0.0000000000000000001", b"1.000000000000000001"]:
        texts.insert(rng.randrange(len(texts)), text)
    answer, _, _ = spread(rng, texts, b" \n\t\r\v\f")
    cases.append(traced("trusted reals one at a time, at random %d" % n,
                        b"trealsum %d" % len(texts), b"", trusted_real_hash(texts), answer=answer))

# A buffer of no bytes has no room for a word's NUL: the checker's fault.
cases += [
    failed("readWord with a buffer of 0 bytes", b"word 0", b"",
           b"readWord given a buffer of 0 bytes: no room for its NUL", output=b"abc"),
    failed("readLine with a buffer of 0 bytes", b"line 0", b"",
           b"readLine given a buffer of 0 bytes: no room for its NUL", output=b"abc"),
    failed("readWordUnchecked with a buffer of 0 bytes", b"tword 0", b"abc",
           b"readWordUnchecked given a buffer of 0 bytes: no room for its NUL"),
    failed("readLineUnchecked with a buffer of 0 bytes", b"tline 0", b"abc",
           b"readLineUnchecked given a buffer of 0 bytes: no room for its NUL"),
    rejected("readWord with a buffer of 1 byte", b"word 1", b"a", 1, b"Word of at most 0 bytes",
             b"a", MALFORMED),
]

# The kind said by the caller: a task's presentation error, and ensure.
cases += [
    Case("a presentation error in the task's own words", K, input=b"pe", output=b"", kind=MALFORMED,
         stdout=rejection("ERROR", 1, b"Wrong answer: in the task's own words, 7."), status=1),
    failed("ensure: false is a checker failure", b"ensure", b"",
           b"jury's answer: ensured after 0 bytes of trace"),
    traced("ensure: true goes on", b"int 0 9 ensure", b"5", b" 5 ensured"),
    Case("accept after the calls", K, input=b"long 0 9 expect YES any accept", output=b"7 yes\n",
         stdout=b"OK\n"),
    rejected("accept after the calls: output left over", b"long 0 9 accept", b"7 yes\n", 2,
             b"EOF", b"yes", MALFORMED),
]
