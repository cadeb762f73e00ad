"""What the kernels take of clean layouts (tests/kernels_take_judge.cpp):
an independent model of the windows' rules gives, for a layout of tokens
the kernels may take, how many they take, how many bytes they consume and
the line feeds they count. A kernel that declines what its rules let it
take reads the same verdicts slower (the general way takes the rest), so
only such a row sees it. The kernel set is the one the build's readers run:
the vector kernels where they run, else the scalar twins."""
import random

from checker_table import Case, rejection

SEPARATORS = b" \t\r\n"
WHITE = b" \t\n\v\f\r"  # what "%d" skips before a trusted number
BOOLS, NUMBERS, INTS, LONGS, TRUSTED_LONGS, PLAIN_REALS, LONG_PLAIN_REALS, SHORT_PLAIN_REALS = (
    0, 1, 2, 3, 4, 5, 6, 7)


def digest(values):
    h = 0
    for v in values:
        h = (h * 31 + (v & 0xffffffff)) & 0xffffffffffffffff
    return h


def model_bools(data, wanted):
    """boolRun on lone 0/1 tokens and separators: window by window while 64
    bytes are left, the tokens with a separator after them inside the
    window, the window consumed up to the last one's separator (whole when
    it holds separators alone)."""
    q = taken = feeds = before = 0
    values = []
    while len(data) - q >= 64 and taken < wanted:
        w = data[q:q + 64]
        tokens = [i for i in range(63) if w[i] in b"01" and w[i + 1] in SEPARATORS]
        tokens = tokens[:wanted - taken]
        if tokens:
            last = tokens[-1]
            values += [w[i] - ord("0") for i in tokens]
            taken += len(tokens)
            before = feeds + w[:last].count(b"\n")
            feeds += w[:last + 2].count(b"\n")
            q += last + 2
        elif all(b in SEPARATORS for b in w):
            feeds += w.count(b"\n")
            q += 64
        else:
            break
    return b"bools taken %d, consumed %d, feeds %d, before %d, values %016x." % (
        taken, q, feeds, before, digest(values))


def runs_of_digits(w):
    """(start, last) of each run of digits in a window."""
    runs, i = [], 0
    while i < len(w):
        if 48 <= w[i] <= 57:
            j = i
            while j + 1 < len(w) and 48 <= w[j + 1] <= 57:
                j += 1
            runs.append((i, j))
            i = j + 1
        else:
            i += 1
    return runs


def model_numbers(data, wanted):
    """numberRun on numbers of one to eight digits and white space: the
    numbers that end before a window's last byte; the window consumed whole
    when no number reaches that byte, else up to the last one taken; what
    the run consumed ends at the last number's last digit."""
    q = taken = last = 0
    values = []
    while len(data) - q >= 64 and taken < wanted:
        w = data[q:q + 64]
        runs = runs_of_digits(w)
        ended = [r for r in runs if r[1] < 63][:wanted - taken]
        if ended:
            values += [int(w[a:b + 1]) for a, b in ended]
            taken += len(ended)
            last = q + ended[-1][1] + 1
        if ended and len(ended) == len(runs) or not runs:
            q += 64
        elif ended:
            q += ended[-1][1] + 1
        else:
            break
    return b"numbers taken %d, consumed %d, values %016x." % (taken, last, digest(values))


def window_numbers(data, wanted, signs=b""):
    """The numbers intRun and the 64-bit kernels take, window by window
    while 64 bytes are left, before any range is applied: those that end
    before a window's last byte, each with its sign (one of signs) before
    its digits; the window consumed whole when every number of it is taken
    and its last byte starts none (no sign), else up to the last one's
    separator. [(value, start, after its last digit, line feeds before
    it)], the bytes consumed and their line feeds."""
    q = feeds = 0
    taken = []
    while len(data) - q >= 64 and len(taken) < wanted:
        w = data[q:q + 64]
        runs = runs_of_digits(w)
        ended = [r for r in runs if r[1] < 63][:wanted - len(taken)]
        for a, b in ended:
            sign = q + a > 0 and data[q + a - 1] in signs
            value = int(w[a:b + 1]) * (-1 if sign and data[q + a - 1] == ord("-") else 1)
            taken.append((value, q + a - sign, q + b + 1, feeds + w[:a].count(b"\n")))
        if len(ended) == len(runs) and w[63] not in signs:
            feeds += w.count(b"\n")
            q += 64
        elif ended:
            feeds += w[:ended[-1][1] + 2].count(b"\n")
            q += ended[-1][1] + 2
        else:
            break
    return taken, q, feeds


def model_ints(data, wanted, lo, hi):
    """intRun on plain numbers (one to eight digits, no leading zero) and
    separators, up to wanted (at most 256): as numberRun, but the last
    one's separator consumed with it, the line feeds counted, and the first
    number outside lo..hi ending the run before it."""
    taken, q, feeds = window_numbers(data, wanted)
    for i, (value, start, _, before) in enumerate(taken):
        if not lo <= value <= hi:
            taken, q, feeds = taken[:i], start, before
            break
    return b"ints taken %d, consumed %d, feeds %d, values %016x, before %016x." % (
        len(taken), q, feeds, digest(v for v, _, _, _ in taken),
        digest(b for _, _, _, b in taken))


def model_longs(data, wanted, lo, hi, strict):
    """longTokenRun (strict: readLong's numbers, in lo..hi) and
    longNumberRun (a trusted file's, signs + and -, leading zeros) on
    numbers of one to nineteen digits: as intRun and numberRun, a number's
    sign before its digits, and a window whose last byte starts a number
    (its sign) not consumed whole; a trusted run consumed up to the last
    number's last digit."""
    taken, q, feeds = window_numbers(data, wanted, b"-" if strict else b"+-")
    for i, (value, start, _, before) in enumerate(taken):
        if strict and not lo <= value <= hi:
            taken, q, feeds = taken[:i], start, before
            break
    if not strict:
        q, feeds = (taken[-1][2] if taken else 0), 0
    values = [v & 0xffffffffffffffff for v, _, _, _ in taken]
    h = b = 0
    for v, _, _, before in taken:
        h = (h * 31 + (v & 0xffffffffffffffff)) & 0xffffffffffffffff
        b = (b * 31 + (before if strict else 0)) & 0xffffffffffffffff
    return b"longs taken %d, consumed %d, feeds %d, values %016x, before %016x." % (
        len(values), q, feeds, h, b)


def layout(rng, size, token, gaps):
    """Tokens made by token(rng), each after a run of gap bytes (one to
    three, now and then a long one), up to size bytes."""
    out = b""
    while len(out) < size:
        run = rng.choice([1, 1, 1, 2, 3, 40, 70]) if rng.random() < 0.9 else 0
        out += bytes(rng.choice(gaps) for _ in range(max(run, 1 if out else 0))) + token(rng)
    return out[:size] if rng.random() < 0.5 else out


def bool_token(rng):
    return rng.choice([b"0", b"1"])


def number_token(rng, zeros=True):
    digits = rng.randrange(1, 9)
    first = rng.choice(b"0123456789" if zeros else b"123456789")
    return bytes([first]) + bytes(rng.choice(b"0123456789") for _ in range(digits - 1))


def row(name, kind, wanted, output, expected, lo=0, hi=0):
    return Case("%s (%d bytes, %d wanted)" % (name, len(output), wanted), "kernels_take_judge",
                input=b"%d %d %d %d\n" % (kind, wanted, lo, hi), output=output,
                stdout=rejection("ERROR", 1, b"Wrong answer: " + expected), status=1,
                variants=False)


cases = []
rng = random.Random(2027)
SIZES = [64, 65, 100, 127, 128, 129, 200, 300, 700, 3000]
for n in range(60):
    size, wanted = rng.choice(SIZES), rng.choice([1, 31, 32, 33, 100, 100000])
    gaps = SEPARATORS if n % 3 else b" \n"
    output = layout(rng, size, bool_token, gaps) if n % 4 else (
        b"".join(bool_token(rng) + bytes([rng.choice(gaps)]) for _ in range(size // 2)))
    cases.append(row("bools %d" % n, BOOLS, wanted, output, model_bools(output, wanted)))
for n in range(60):
    size, wanted = rng.choice(SIZES), rng.choice([1, 7, 8, 9, 100, 100000])
    output = layout(rng, size, number_token, WHITE)
    # never a number cut at the end: a run that the end cuts is its own
    # (the next block's) business
    output = output.rstrip(b"0123456789") + b" "
    cases.append(row("numbers %d" % n, NUMBERS, wanted, output, model_numbers(output, wanted)))
for n in range(60):
    size, wanted = rng.choice(SIZES), rng.choice([1, 7, 8, 9, 100, 256])
    lo, hi = rng.choice([(1, 99999999), (0, 2147483647), (5, 50000000), (-5, 99999999)])
    output = layout(rng, size, lambda r: number_token(r, zeros=False), SEPARATORS)
    output = output.rstrip(b"0123456789") + b" "
    cases.append(row("ints %d in %d..%d" % (n, lo, hi), INTS, wanted, output,
                     model_ints(output, wanted, lo, hi), lo, hi))
# 64-bit numbers: one to nineteen digits, signed, among separators (the
# contestant's, some outside the range) or white space (a trusted file's,
# '+' and leading zeros too).
def long_token(rng, strict):
    digits = rng.choice([1, 2, 8, 9, 16, 17, 18, 19, rng.randrange(1, 20)])
    first = b"123456789" if strict else b"0123456789"
    text = bytes([rng.choice(first)]) + bytes(rng.choice(b"0123456789") for _ in range(digits - 1))
    if digits == 19 and int(text) > 2**63 - 1:
        text = b"9223372036854775807"
    if rng.random() < 0.03:
        return b"-9223372036854775808"  # the one magnitude of 2^63 that fits
    return rng.choice([b"", b"-"] if strict else [b"", b"-", b"+"]) + text
for n in range(60):
    size, wanted = rng.choice(SIZES), rng.choice([1, 7, 8, 9, 100, 256])
    strict = n % 2 == 0
    lo, hi = rng.choice([(-2**63, 2**63 - 1), (-10**17, 10**18), (0, 2**63 - 1)])
    output = layout(rng, size, lambda r: long_token(r, strict), SEPARATORS if strict else WHITE)
    output = output.rstrip(b"0123456789+-") + b" "
    cases.append(row("%slongs %d in %d..%d" % ("" if strict else "trusted ", n, lo, hi),
                     LONGS if strict else TRUSTED_LONGS, wanted, output,
                     model_longs(output, wanted, lo, hi, strict), lo, hi))
# Dense: a byte or two between numbers, runs of whole batches (a trusted
# file's signed leading zeros, "-0" and "+0" among them).
for n in range(8):
    strict = n % 2 == 0
    output = b""
    while len(output) < 3000:
        token = long_token(rng, strict)
        if not strict and rng.random() < 0.3:
            token = rng.choice([b"-0", b"+0", b"-00"]) + token.lstrip(b"+-")[:17]
        output += token + bytes(rng.choice(SEPARATORS if strict else WHITE)
                                for _ in range(rng.choice([1, 1, 2])))
    cases.append(row("dense %slongs %d" % ("" if strict else "trusted ", n),
                     LONGS if strict else TRUSTED_LONGS, 256, output,
                     model_longs(output, 256, -2**63, 2**63 - 1, strict), -2**63, 2**63 - 1))
# Ranges whose ends are both away from 0 and from the 64-bit limits, on
# both sides of 0: a range's width, not its end, decides (value - lo <= hi - lo).
for n, (lo, hi) in enumerate([(-10**17, 10**18), (10**17, 9 * 10**18), (-9 * 10**18, -10**17),
                              (-10**18, 10**17)]):
    output = b""
    while len(output) < 3000:
        output += long_token(rng, True) + bytes([rng.choice(SEPARATORS)])
    for wanted in (256, 40):
        cases.append(row("dense longs %d in %d..%d" % (n, lo, hi), LONGS, wanted, output,
                         model_longs(output, wanted, lo, hi, True), lo, hi))

# Dense layouts, a byte or two between numbers: runs of several batches
# (a batch holds 224 numbers or more before it is decoded).
for n in range(20):
    size = rng.choice([1500, 2000, 3000, 5000, 8000])
    output = b""
    while len(output) < size:
        output += number_token(rng) + bytes(rng.choice(WHITE) for _ in range(rng.choice([1, 1, 2])))
    wanted = rng.choice([100000, 300, 500, 700])
    cases.append(row("dense numbers %d" % n, NUMBERS, wanted, output, model_numbers(output, wanted)))
for n in range(10):
    output = b""
    while len(output) < 3000:
        output += number_token(rng, zeros=False) + bytes([rng.choice(SEPARATORS)])
    cases.append(row("dense ints %d" % n, INTS, 256, output, model_ints(output, 256, 1, 99999999),
                     1, 99999999))
# Windows of exactly k numbers, each window's last byte white space, so
# that each is consumed whole: a window's places are written eight at a
# time and the numbers decoded eight at a time, so k, the numbers a run
# takes and the number wanted cross those edges on both sides.
def window_rows(what, window, ranges):
    for k in [1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32]:
        for kind in (NUMBERS, INTS):
            gaps = WHITE if kind == NUMBERS else SEPARATORS
            count = rng.choice([1, 2, 3, 5])
            output = b"".join(window(k, gaps) for _ in range(count))
            output += rng.choice([b"", b"7 ", b"12345678 9 "])
            total = k * count
            wanted = rng.choice([total - 1 or 1, total, total + 1, 8, 9, 16, 17, 256])
            if kind == NUMBERS:
                cases.append(row("windows of %d %s numbers" % (k, what), NUMBERS, wanted, output,
                                 model_numbers(output, wanted)))
            else:
                lo, hi = rng.choice(ranges)
                cases.append(row("windows of %d %s ints in %d..%d" % (k, what, lo, hi), INTS,
                                 wanted, output, model_ints(output, wanted, lo, hi), lo, hi))


# The lengths random within what fits, so each lane of a batch meets every
# length.
def window_of_lengths(k, gaps):
    lengths = [1] * k
    for _ in range(64 - 2 * k):  # a digit more where it fits
        i = rng.randrange(k)
        if lengths[i] < 8 and rng.random() < 0.7:
            lengths[i] += 1
    window = b"".join(bytes([rng.choice(b"123456789")]) +
                      bytes(rng.choice(b"0123456789") for _ in range(n - 1)) +
                      bytes([rng.choice(gaps)]) for n in lengths)
    return window + bytes(rng.choice(gaps) for _ in range(64 - len(window)))


# One-digit numbers alone (the AVX-512 kernels pack such a window's digits
# by one compress, eight lanes a step), the gaps spread at random; the
# contestant's in a range that a digit at any lane may leave.
def window_of_digits(k, gaps):
    spaces = [1] * k
    for _ in range(64 - 2 * k):
        spaces[rng.randrange(k)] += 1
    return b"".join(bytes([rng.choice(b"0123456789")]) + bytes(rng.choice(gaps) for _ in range(n))
                    for n in spaces)


window_rows("mixed", window_of_lengths, [(1, 99999999)])
window_rows("one-digit", window_of_digits, [(0, 9), (1, 8), (0, 5), (3, 9)])

def model_plain_reals(data, longer=False, shorter=False):
    """The reals' scan at every byte: digits with at most one point among
    or around them, ended by another byte within the 16 from that one (the
    bytes past the output: NULs; shorter: that alone), else as the longer
    scan takes them; or, longer, up to nineteen digits however far they go
    (runs of more than 24 digits count as 24). What it takes there, as the
    judge hashes it."""
    M = 2**64
    h = taken = 0
    padded = data + bytes(64)
    digit = lambda c: 48 <= c <= 57
    for at in range(len(data)):
        w = padded[at:at + 64]
        short = w[:16]
        k = next((i for i, c in enumerate(short) if not digit(c)), 16)
        point = k < 16 and short[k] == ord(".")
        end = next((i for i in range(k + 1, 16) if not digit(short[i])), 16) if point else k
        declined = end == 16
        if longer or (declined and not shorter):
            k = min(next(i for i, c in enumerate(w) if not digit(c)), 24)
            point = w[k] == ord(".")
            f = min(next(i for i in range(k + 1, 64) if not digit(w[i])) - k - 1, 24) if point else 0
            end = k + point + f
            declined = k + f > 19
        if declined:
            h = h * 31 % M
            continue
        digits = w[:k] + (w[k + 1:end] if point else b"")
        taken += 1
        h = (h * 31 + end) % M
        h = (((h * 31 + k) * 31 + len(digits) - k) * 31 + point) % M
        h = (h * 31 + (int(digits) if digits else 0)) % M
        for c in digits:
            h = (h * 31 + c) % M
    return b"plain reals taken at %d of %d places, values %016x." % (taken, len(data), h)


# The reals' scan at every byte of layouts of digits, points and what ends
# them, the lengths around its two words, its 16 bytes and its nineteen
# digits: a scan that declines what it may take, or stops, counts or lays
# out otherwise.
def real_layout(rng, size):
    out = b""
    while len(out) < size:
        n = rng.choice([0, 1, 2, 7, 8, 9, 13, 14, 15, 16, 17, 19, 20, 24, 25, rng.randrange(0, 27)])
        digits = bytes(rng.choice(b"0123456789") for _ in range(n))
        k = rng.randrange(0, n + 1)
        token = digits[:k] + b"." + digits[k:] if rng.random() < 0.8 else digits
        if rng.random() < 0.1:
            token += b"." + digits[:rng.randrange(0, 4)]
        out += token + bytes([rng.choice(b" \n\t\re-/:\x00\x80\xae")])
    return out[:size]


for n in range(12):
    output = real_layout(rng, rng.choice([40, 200, 700]))
    cases.append(row("plain reals %d" % n, PLAIN_REALS, 0, output, model_plain_reals(output)))
for n in range(8):
    output = real_layout(rng, rng.choice([40, 200, 700]))
    cases.append(row("long plain reals %d" % n, LONG_PLAIN_REALS, 0, output,
                     model_plain_reals(output, longer=True)))
for n in range(8):
    output = real_layout(rng, rng.choice([40, 200, 700]))
    cases.append(row("short plain reals %d" % n, SHORT_PLAIN_REALS, 0, output,
                     model_plain_reals(output, shorter=True)))
