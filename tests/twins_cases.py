"""The vector kernels against their scalar twins (tests/kernel_twins.cpp)
on random layouts of the bytes each kernel classifies: separators and
white space of every kind, 0/1 tokens, numbers of every length with signs
and leading zeros, bytes next to the classes' edges. A twin that takes,
consumes or counts otherwise, even where the verdict would be the same
(one that declines what the other takes), fails its row. Where the
processor has no AVX2 there is nothing to compare and no row."""
import random

from checker_table import Case, vector_kernels_run

ALPHABETS = [
    b"01 \n",                                   # 0/1 values
    b"01 \t\r\n\v\f",                           # and white space the token reader doesn't skip
    b"0123456789 \n",                           # plain numbers
    b"0123456789 \t\n\v\f\r+-",                 # trusted numbers
    b"0123456789 \n-x/:\x00\x80\xff",           # and bytes next to the classes' edges
    b" \n\t\r_uvr\x7f\xa0\x8a",                # separators, and their bytes with other high bits
    b"1 ",                                      # tokens a byte apart
]
RANGES = [(0, 1), (1, 300), (-5, 99999999), (-2147483648, 2147483647), (10, 10)]


def layout(rng, alphabet, size):
    out = b""
    while len(out) < size:
        kind = rng.random()
        if kind < 0.5:
            out += bytes([rng.choice(alphabet)])
        elif kind < 0.8:  # a number of one to eleven digits
            digits = b"0123456789" if b"2" in alphabet else b"01"
            out += bytes(rng.choice(digits) for _ in range(rng.randrange(1, 12))) + b" "
        else:  # a run of one byte: separators, digits, across a window
            out += bytes([rng.choice(alphabet)]) * rng.choice([2, 8, 9, 31, 32, 33, 63, 64, 65])
    return out[:size]




cases = []
if vector_kernels_run():
    rng = random.Random(2026)
    for n in range(240):
        alphabet = ALPHABETS[n % len(ALPHABETS)]
        lo, hi = RANGES[n % len(RANGES)]
        output = layout(rng, alphabet, rng.choice([64, 65, 100, 127, 128, 129, 300, 700]))
        cases.append(Case("twins on layout %d (%d bytes)" % (n, len(output)), "kernel_twins",
                          output=output, answer=b"%d %d\n" % (lo, hi), stdout=b"the same\n",
                          native=False, variants=False))
    # A byte next to a separator (one bit away, twice its value, or of
    # another class) at every place of an 8-byte word of separators: the
    # word tests of the scalar skip must not take it for one.
    for byte in b"\x00\x08\x0b\x0c\x12\x14\x1a\x1f\x21\x2a\x40\x80\x8a\xa0_uvr":
        for place in range(9):
            for run in (b" ", b"\n", b"\t", b"\r"):
                output = run * place + bytes([byte]) + run * (23 - place) + b"1 0 1\n"
                cases.append(Case("twins on %r at byte %d of %r" % (bytes([byte]), place, run),
                                  "kernel_twins", output=output, answer=b"0 1\n",
                                  stdout=b"the same\n", native=False, variants=False))
    # Tokens 0 and 1 a byte apart for whole windows (the bool reader's
    # common window, checked whole): random values and separators of every
    # kind, clean or with one byte the check must refuse at each place of
    # the first two windows (a digit place or a separator place).
    def alternating(rng, size):
        return bytes(rng.choice(b"01") if i % 2 == 0 else rng.choice(b" \n\t\r")
                     for i in range(size))
    for n in range(24):
        output = alternating(rng, rng.choice([64, 65, 127, 128, 129, 192, 256, 300]))
        cases.append(Case("twins on 0/1 tokens a byte apart %d (%d bytes)" % (n, len(output)),
                          "kernel_twins", output=output, answer=b"0 1\n", stdout=b"the same\n",
                          native=False, variants=False))
    for place in range(130):
        for flaw in (b"2\x00x/" if place % 2 == 0 else b"01\x0bx"):
            output = bytearray(alternating(rng, 200))
            output[place] = flaw
            cases.append(Case("twins on 0/1 tokens a byte apart, %r at byte %d"
                              % (bytes([flaw]), place), "kernel_twins", output=bytes(output),
                              answer=b"0 1\n", stdout=b"the same\n", native=False,
                              variants=False))
    # 64-bit numbers: one to twenty-one digits, signed or not, with leading
    # zeros, at 2^63 and past it, among every kind of white space.
    def long_layout(rng, size):
        out = b""
        while len(out) < size:
            sign = rng.choice([b"", b"", b"-", b"+", b"--"])
            kind = rng.random()
            if kind < 0.2:
                digits = rng.choice([b"9223372036854775807", b"9223372036854775808",
                                     b"9223372036854775809", b"9999999999999999999",
                                     b"10000000000000000000", b"0", b"-0"])
            else:
                n = rng.randrange(1, 22)
                digits = bytes(rng.choice(b"0123456789") for _ in range(n))
                if rng.random() < 0.7:
                    digits = bytes([rng.choice(b"123456789")]) + digits[1:]
            out += sign + digits + bytes(rng.choice(b" \n\t\r\v\f") for _ in range(rng.choice([1, 1, 1, 2, 5])))
        return out[:size]
    for n in range(80):
        output = long_layout(rng, rng.choice([64, 65, 100, 127, 128, 129, 300, 700]))
        cases.append(Case("twins on 64-bit numbers %d (%d bytes)" % (n, len(output)),
                          "kernel_twins", output=output,
                          answer=[b"-2147483648 2147483647\n", b"-5 99999999\n"][n % 2],
                          stdout=b"the same\n", native=False, variants=False))
    # Plain numbers that fill a run's room (256) to its last slot from a
    # window of one, and of nine, after whole windows of 17 and of 19: the
    # last step of eight places then spills its seven slots past the room
    # (the places' arrays hold them; a sanitizer sees one more).
    for per, windows in ((17, 15), (19, 13)):
        window = b"1 " * per + b" " * (64 - 2 * per)
        output = window * (windows + 1) + b"1 " * 20
        cases.append(Case("twins on %d windows of %d numbers, then the room's last" % (windows, per),
                          "kernel_twins", output=output, answer=b"1 9\n", stdout=b"the same\n",
                          native=False, variants=False))
    # Short reals: digits with a point at every place, lengths around the
    # scan's two words and its 16 bytes, and what may end them.
    for n in range(24):
        output = b""
        while len(output) < 200:
            length = rng.choice([0, 1, 7, 8, 9, 14, 15, 16, 17, rng.randrange(0, 20)])
            digits = bytes(rng.choice(b"0123456789") for _ in range(length))
            k = rng.randrange(0, length + 1)
            output += (digits[:k] + b"." + digits[k:] if n % 4 else digits) + bytes(
                [rng.choice(b" \n\te.-\x00\x80\xae/:")])
        cases.append(Case("twins on short reals %d (%d bytes)" % (n, len(output)), "kernel_twins",
                          output=output, answer=b"0 1\n", stdout=b"the same\n", native=False,
                          variants=False))
