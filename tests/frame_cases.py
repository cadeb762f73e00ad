"""The frame: command line, opening, the token reader's rules and both
message forms, seen through number_judge (jury's answer = the number read)."""
import os
import platform
import random

from checker_table import (Case, MISSING, DIRECTORY, HerePath, Large, WINDOWS,
                           reader_rejection, rejection, trusted_end, vector_kernels_run,
                           avx512_kernels_run)

J = "number_judge"
USAGE = b"no file names supplied\n"


def opened(name, status=1, **files):
    return dict(stderr=b"can't open: " + name + b"\n", status=status, **files)


cases = [
    # Argument count: exactly three paths.
    Case("no paths", J, args=[], stderr=USAGE, status=1),
    Case("two paths", J, args=["input.txt", "output.txt"], stderr=USAGE, status=1),
    Case("four paths", J, args=["input.txt", "output.txt", "answer.txt", "x"],
         output=b"42\n", answer=b"42\n", stderr=USAGE, status=1),

    # Opening: the message names the first failing path in command-line order.
    Case("missing test input", J, **opened(b"input.txt", input=MISSING, output=b"1", answer=b"1")),
    Case("missing contestant output", J, **opened(b"output.txt", output=MISSING, answer=b"1")),
    Case("missing jury answer", J, **opened(b"answer.txt", output=b"1", answer=MISSING)),
    Case("all three missing names the first", J,
         **opened(b"input.txt", input=MISSING, output=MISSING, answer=MISSING)),
    Case("output and answer missing names the output", J,
         **opened(b"output.txt", output=MISSING, answer=MISSING)),
    Case("empty jury path wins over a missing input", J,
         args=["input.txt", "output.txt", ""], input=MISSING, **opened(b"")),
    Case("empty input path", J, args=["", "output.txt", "answer.txt"], **opened(b"")),
    Case("directory as contestant output", J,
         **opened(b"output.txt", output=DIRECTORY, answer=b"1")),
    Case("directory as test input", J, **opened(b"input.txt", input=DIRECTORY, answer=b"1")),

    # A file that opens but can't be read (Linux's /proc/self/mem fails at
    # its first byte): a checker failure, never the end of a short file.
    *[Case("read error in the %s [%s]" % (what, program), program, args=args,
           input=files[0], output=files[1], answer=files[1],
           stderr=b"can't read the %s\n" % what.encode(), status=3)
      for program, files in (("number_judge", (b"", b"1")),
                             ("coalition_judge", (b"3\n5 3 2\n", b"2\n1 2\n")),
                             ("assignment_judge", (b"2 2\n1 1 2 1\n1 0 2 0\n", b"1 0\n")))
      for what, args in (("contestant's output", ["input.txt", "/proc/self/mem", "answer.txt"]),
                         ("jury's answer", ["input.txt", "output.txt", "/proc/self/mem"]),
                         ("test input", ["/proc/self/mem", "output.txt", "answer.txt"]))
      if program != "number_judge" or what != "test input"],
]

# Integers the reader takes whole: the full signed 32-bit range.
for text in [b"0", b"7", b"-7", b"1000000000", b"2147483647", b"-2147483648",
             b"-123456789", b"1234567890"]:
    cases.append(Case("reads %s" % text.decode(), J, output=text + b"\n",
                      answer=text + b"\n", stdout=b"OK\n"))

# Tokens that are not integers: expected Int, read the token.
for text in [b"-0", b"00", b"007", b"-05", b"+1", b"1a", b"-", b"--1", b"1-",
             b"2147483648", b"-2147483649", b"99999999999", b"4\x0c", b"4\x0b",
             # past 2^32 and 2^64 and back into range, had they wrapped
             b"4294967338", b"-4294967338", b"4294967296", b"12884901930", b"18446744073709551658",
             # a byte that is a digit with one bit more, in each place of the eight
             # bytes read at once
             b"p", b"1p", b"123p", b"1234567p", b"1234567y", b"12345678p", b"1234567\xb0",
             b"\xff", b"\x80\x81", b"4.0", b"0x10", b"\xef\xbb\xbf4"]:
    cases.append(Case("rejects %r" % text, J, output=b" " + text + b"\n", answer=b"4",
                      stdout=reader_rejection("ERROR", 1, 1, b"Int", text), status=1))

# A token's bytes in the verdict's text: as they are, but in the cms build
# (the exact line given), where the text is printable ASCII with every other
# byte, and '\\' and '%', written \\xNN. (token, cms's read text); the
# native read text is the token's first 99 bytes, up to a NUL.
TOKEN_BYTES = [
    (b"4\x012", rb"4\x012"), (b"4\x022", rb"4\x022"), (b"4\x032", rb"4\x032"),
    (b"4\x042", rb"4\x042"), (b"4\x052", rb"4\x052"), (b"4\x062", rb"4\x062"),
    (b"4\x072", rb"4\x072"), (b"4\x082", rb"4\x082"), (b"4\x0B2", rb"4\x0B2"),
    (b"4\x0C2", rb"4\x0C2"), (b"4\x0E2", rb"4\x0E2"), (b"4\x0F2", rb"4\x0F2"),
    (b"4\x102", rb"4\x102"), (b"4\x112", rb"4\x112"), (b"4\x122", rb"4\x122"),
    (b"4\x132", rb"4\x132"), (b"4\x142", rb"4\x142"), (b"4\x152", rb"4\x152"),
    (b"4\x162", rb"4\x162"), (b"4\x172", rb"4\x172"), (b"4\x182", rb"4\x182"),
    (b"4\x192", rb"4\x192"), (b"4\x1A2", rb"4\x1A2"), (b"\x1B[31m4", rb"\x1B[31m4"),
    (b"4\x1C2", rb"4\x1C2"), (b"4\x1D2", rb"4\x1D2"), (b"4\x1E2", rb"4\x1E2"),
    (b"4\x1F2", rb"4\x1F2"), (b"4\x7F", rb"4\x7F"), (b"\x804", rb"\x804"),
    (b"4\xFF", rb"4\xFF"), (b"a\\b", rb"a\x5Cb"), (b"50%", rb"50\x25"),
    (b"%s%d", rb"\x25s\x25d"), (b"!~", rb"!~"),
    (b"caf\xC3\xA9", rb"caf\xC3\xA9"), (b"\xC2\xA9", rb"\xC2\xA9"),
    (b"\xC2\xA04", rb"\xC2\xA04"), (b"\xE2\x82\xAC4", rb"\xE2\x82\xAC4"),
    # A two-byte character cut by the 99-byte limit: its first byte alone.
    (b"a" * 98 + b"\xC3\xA9", b"a" * 98 + rb"\xC3"),
    # A NUL ends the text, in every build.
    (b"ab\x00cd", b"ab"),
]
for token, cms in TOKEN_BYTES:
    shown = token[:99].split(b"\x00")[0]
    cases.append(Case("token bytes %r in the verdict" % token, J, output=token + b"\n",
                      answer=b"4", stdout=reader_rejection("ERROR", 1, 1, b"Int", shown),
                      status=1, cms=b"ERROR[line:1,token:1] expected: Int, read: " + cms))

LONG = b"1" * 150
cases += [
    # A NUL byte belongs to the token: "4\0" is not the number 4. The read
    # text, like every message text, ends at the NUL.
    Case("NUL inside a number", J, output=b"4\x00\n", answer=b"4",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", b"4"), status=1),
    Case("NUL before a number", J, output=b"\x004\n", answer=b"4",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", b""), status=1),
    Case("a 150-digit number shows its first 99 characters", J, output=LONG, answer=b"1",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", LONG[:99]), status=1),

    # End of output and trailing tokens.
    Case("empty output", J, answer=b"42",
         stdout=reader_rejection("ERROR", 1, 0, b"Int", b"EOF"), status=1),
    Case("only separators keep line 1", J, output=b"\n\n \t\r\n", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 0, b"Int", b"EOF"), status=1),
    Case("separators of every kind after the number", J, output=b"42\n\n  \t\r\n\r\n \t",
         answer=b"42", stdout=b"OK\n"),
    Case("no final line feed", J, output=b"42", answer=b"42", stdout=b"OK\n"),
    Case("CRLF line ends", J, output=b"42\r\n\r\n", answer=b"42", stdout=b"OK\n"),
    Case("second number on the next line", J, output=b"42\n43\n", answer=b"42",
         stdout=reader_rejection("ERROR", 2, 2, b"EOF", b"43"), status=1),
    Case("extra token of 150 characters shows 99", J, output=b"42 " + b"x" * 150,
         answer=b"42", stdout=reader_rejection("ERROR", 1, 2, b"EOF", b"x" * 99), status=1),

    # lineNo: the line on which the offending token starts.
    Case("line of a bad token after blank lines", J, output=b"\n\n\n-0\n", answer=b"0",
         stdout=reader_rejection("ERROR", 4, 1, b"Int", b"-0"), status=1),
    Case("line of an extra token", J, output=b"\r\n42\r\n\r\n\r\nx\r\n", answer=b"42",
         stdout=reader_rejection("ERROR", 5, 2, b"EOF", b"x"), status=1),
    Case("line after a long run of blank lines", J,
         output=b"42" + b" \t\r\n" * 1000 + b"  \t x\n", answer=b"42",
         stdout=reader_rejection("ERROR", 1001, 2, b"EOF", b"x"), status=1),
    Case("end of output keeps the last token's line", J, output=b"\n7\n\n\n", answer=b"8",
         stdout=rejection("ERROR", 2, b"Wrong answer: expected 8, read 7."), status=1),

    # The WRONG form differs in the header alone.
    Case("WRONG form, own rejection", "number_judge_wrong_form", output=b"41", answer=b"42",
         stdout=rejection("WRONG", 1, b"Wrong answer: expected 42, read 41."), status=1),
    Case("WRONG form, reader rejection", "number_judge_wrong_form", output=b"\n\n", answer=b"42",
         stdout=reader_rejection("WRONG", 1, 0, b"Int", b"EOF"), status=1),
    Case("WRONG form, trailing token", "number_judge_wrong_form", output=b"42\n x",
         answer=b"42", stdout=reader_rejection("WRONG", 2, 2, b"EOF", b"x"), status=1),
    Case("WRONG form accepts the same", "number_judge_wrong_form", output=b"42", answer=b"42",
         stdout=b"OK\n"),
    Case("WRONG form, usage", "number_judge_wrong_form", args=["a"], stderr=USAGE, status=1),
    # A checker's own allocation (a std::vector growing) that fails: a
    # checker failure, not an abort; and the same checker with memory enough.
    Case("a checker's allocation that fails", "allocating_judge",
         input=b"1000000\n" + b"7 " * 1000000, output=b"1", answer=b"1",
         stderr=b"out of memory\n", status=3, address_space_short_kib=64, variants=False),
    Case("a checker's allocations that succeed", "allocating_judge",
         input=b"1000000\n" + b"7 " * 1000000, output=b"1", answer=b"1", stdout=b"OK\n",
         variants=False),
]

# Separators are skipped a word (8 bytes) at a time: runs of every length
# up to two words and a byte, of CRs alone, LFs alone or all four mixed,
# ended by a byte that is no separator but lies next to one: a byte next to
# a separator's value, a separator's value with the high bit set (0x89,
# 0x8a, 0x8d, 0xa0), the NUL that ends a block. Such a byte is a token:
# after the answer it is output left over, before it the answer's token.
NEAR_SEPARATORS = [b"\x00", b"\x08", b"\x0b", b"\x0c", b"\x0e", b"\x1f", b"\x21", b"\x89",
                   b"\x8a", b"\x8d", b"\xa0"]
RUNS = {"CR": b"\r", "LF": b"\n", "mixed": b" \t\r\n"}
for kind, unit in RUNS.items():
    # Words of 8 bytes (the scalar skip) and of 32 (the vector one).
    for length in list(range(1, 10)) + [15, 16, 17, 31, 32, 33, 63, 64, 65]:
        run = (unit * length)[:length]
        line = 1 + run.count(b"\n")
        for byte in NEAR_SEPARATORS:
            shown = byte.split(b"\x00")[0]
            cases.append(Case("%d %s separators, then %r" % (length, kind, byte), J,
                              output=b"7" + run + byte + b"\n", answer=b"7", variants=False,
                              stdout=reader_rejection("ERROR", line, 2, b"EOF", shown), status=1))
            if kind == "mixed" and length < 10:
                cases.append(Case("%d separators before %r" % (length, byte), J,
                                  output=run + byte + b"7\n", answer=b"7", variants=False,
                                  stdout=reader_rejection("ERROR", line, 1, b"Int", shown + b"7"
                                                          if byte != b"\x00" else b""),
                                  status=1))
# The token buffer's edge: 98, 99 and 100 bytes, of which 99 are shown.
for size in (98, 99, 100):
    cases.append(Case("extra token of %d bytes" % size, J, output=b"7 " + b"y" * size, answer=b"7",
                      stdout=reader_rejection("ERROR", 1, 2, b"EOF", b"y" * min(size, 99)),
                      status=1))
    cases.append(Case("number of %d digits" % size, J, output=b"1" * size, answer=b"7",
                      stdout=reader_rejection("ERROR", 1, 1, b"Int", b"1" * min(size, 99)),
                      status=1))

# Tokens across the reader's 64 KiB blocks: a number, a malformed number and
# an extra token placed at every offset around the block boundary.
BLOCK = 65536
for shift in range(-3, 3):
    pad = b" " * (BLOCK - 5 + shift) + b"\n"
    cases += [
        Case("number across a block boundary %+d" % shift, J, output=pad + b"-1234567890\n",
             answer=b"-1234567890", stdout=b"OK\n"),
        Case("malformed number across a block boundary %+d" % shift, J,
             output=pad + b"12345678x9\n", answer=b"1",
             stdout=reader_rejection("ERROR", 2, 1, b"Int", b"12345678x9"), status=1),
        Case("number ending at a block boundary %+d" % shift, J,
             output=b" " * (BLOCK - 3 + shift) + b"42", answer=b"42", stdout=b"OK\n"),
        Case("extra token across a block boundary %+d" % shift, J,
             output=b"7" + pad + b"trailing", answer=b"7",
             stdout=reader_rejection("ERROR", 2, 2, b"EOF", b"trailing"), status=1),
    ]


# The contestant's numbers as the fast path takes them: one to eight digits
# and the separator after them, in place; nine and ten digits, signs and
# numbers that the block's end cuts go the general way. Every length, both
# sides of the range's ends, at the block's end.
for digits in range(1, 11):
    number = b"9" * digits if digits < 10 else b"2147483647"
    cases.append(Case("a number of %d digits" % digits, J, output=number + b"\n",
                      answer=number, stdout=b"OK\n"))
    for shift in (-1, 0, 1):
        output = b" " * (BLOCK - digits + shift) + number + b"\n"
        cases.append(Case("a number of %d digits ending %+d at the block's end" % (digits, shift),
                          J, output=output, answer=number, stdout=b"OK\n", variants=False))

# Every byte as the first of a token, where the fast path looks at it first:
# only a digit starts a number; every other byte that is no separator is a
# token the reader rejects as it is.
SEPARATORS = b" \t\r\n"
for value in range(256):
    byte = bytes([value])
    if byte in SEPARATORS:
        continue
    if byte.isdigit():
        cases.append(Case("a lone %r" % byte, J, output=byte + b"\n", answer=byte, stdout=b"OK\n"))
    elif byte == b"-":
        cases.append(Case("a token starting with '-'", J, output=b"-5\n", answer=b"-5",
                          stdout=b"OK\n"))
    else:
        cases.append(Case("a token starting with %r" % byte, J, output=byte + b"5\n", answer=b"5",
                          stdout=reader_rejection("ERROR", 1, 1, b"Int", byte.split(b"\0")[0] + b"5"
                                                  if value else b""), status=1))

# Every reading call against a plain reading of the files (probe_judge:
# the digest of all it read, the counts in the jury's answer). Random
# layouts of random values: separator runs of every length up to past a
# window, mixed or of one byte alone; trusted numbers with signs, leading
# zeros and all of "%d"'s white space; the bit array's start at every
# offset of a word; some outputs longer than a block.
FNV_PRIME, FNV_MASK = 1099511628211, (1 << 64) - 1


def digest_of(values):
    digest = 14695981039346656037
    for value in values:
        for i in range(4):
            digest = ((digest ^ (value >> (8 * i) & 0xff)) * FNV_PRIME) & FNV_MASK
    return digest


def separator_run(rng, alphabet):
    kind = rng.random()
    one = bytes([rng.choice(alphabet)])
    if kind < 0.6:
        return one
    length = rng.choice([2, 3, 7, 8, 9, 31, 32, 33, 62, 63, 64, 65, 66, 70])
    if kind < 0.8:
        return one * length
    return bytes(rng.choice(alphabet) for _ in range(length))


def random_value(rng, lo, hi):
    if rng.random() < 0.2:
        value = rng.choice([lo, hi, lo + 1, hi - 1, (lo + hi) // 2])
    else:
        value = rng.randrange(10 ** rng.randrange(1, 11)) * rng.choice([1, 1, 1, -1])
    return max(lo, min(hi, value))


def trusted_number(rng, value):
    sign = b"-" if value < 0 else rng.choice([b"", b"", b"", b"+"])
    zeros = b"0" * rng.choice([0, 0, 0, 1, 2, 8, 12])
    return sign + zeros + b"%d" % abs(value)


def probe_row(seed, size):
    rng = random.Random(seed)
    C_WHITE = b" \t\n\v\f\r"
    lo, hi = rng.choice([(0, 1), (1, 1000), (-5, 99999999), (-2147483648, 2147483647),
                         (10, 10)])
    ones, fours = rng.randrange(size), rng.randrange(size // 4 + 1)
    ints, bits, singles = rng.randrange(size), rng.randrange(size * 2), rng.randrange(12)
    at = rng.randrange(64)
    trusted = [rng.randrange(-2 ** 31, 2 ** 31) if rng.random() < 0.3 else rng.randrange(1000)
               for _ in range(ones + 4 * fours + 1)]
    parts = [ones] + trusted[:ones] + [fours] + trusted[ones:]
    text = separator_run(rng, C_WHITE) * rng.randrange(2)
    after = []  # the separators after each part: a byte read after a bulk read gets the first
    for value in parts:
        text += trusted_number(rng, value)
        after.append(separator_run(rng, C_WHITE))
        text += after[-1]
    answer = b"%d %d %d %d %d %d\n" % (lo, hi, ints, bits, singles, at)

    # The probe reads one byte after the bulk numbers and after the groups.
    groups_end = ones + 1 + 4 * fours
    read = (trusted[:ones] + [after[ones][0]] + trusted[ones:-1] + [after[groups_end][0]]
            + trusted[-1:] + [ord("\n"), -1])
    output, token = separator_run(rng, SEPARATORS) * rng.randrange(2), 0
    line = 1 + output.count(b"\n")

    def put(value):
        """The value's token and a run of separators after it: the token's line."""
        nonlocal output, token, line
        output += b"%d" % value
        token += 1
        token_line = line
        run = separator_run(rng, SEPARATORS)
        output += run
        line += run.count(b"\n")
        return token_line

    last_line = 1
    for _ in range(ints):
        value = random_value(rng, lo, hi)
        last_line = put(value)
        read += [value, last_line, token]
    read += [last_line, token]
    words = [0xa5a5a5a5a5a5a5a5 if i % 2 else 0x5a5a5a5a5a5a5a5a
             for i in range((1 << 17) // 64 + 2)]
    for bit in range(at, at + bits):
        value = rng.randrange(2)
        last_line = put(value)
        words[bit // 64] = (words[bit // 64] & ~(1 << bit % 64)) | value << bit % 64
    for w in words:
        read += [w & 0xffffffff, w >> 32]
    read += [last_line, token]
    for _ in range(singles):
        value = random_value(rng, lo, hi)
        last_line = put(value)
        read += [value, last_line, token]
    # A last token of any bytes but separators, whole, then the end: what
    # getToken and readEof say of each.
    last = bytes(rng.choice([b for b in range(256) if b not in SEPARATORS])
                 for _ in range(rng.randrange(1, 61)))
    output += last + separator_run(rng, SEPARATORS)
    token += 1
    last_line = line
    read += [0, len(last)] + list(last) + [last_line, token, 0, -1, 0, 0]
    digest = digest_of(v & 0xffffffff for v in read)
    return Case("the readers on random layout %d (%d bytes)" % (seed, len(output)), "probe_judge",
                input=text, answer=answer, output=output,
                stdout=rejection("ERROR", last_line, b"digest %016x" % digest), status=1,
                variants=False)


cases += [probe_row(seed, 300) for seed in range(120)]
cases += [probe_row(1000 + seed, 12000) for seed in range(4)]

# A range wider than 2^31 with its high end low (hi - lo does not fit an
# int): a number just past hi is outside it, read alone, in bulk or by
# readInt; and hi itself inside.
for lo, hi in ((-2147483648, 5), (-2147483648, 0), (-2147483647, 99999)):
    for ints, singles, path in ((1, 0, "alone"), (40, 0, "in bulk"), (0, 1, "by readInt")):
        count = max(ints, singles)
        answer = b"%d %d %d 0 %d 0\n" % (lo, hi, ints, singles)
        cases.append(Case("a number past %d in %d..%d, %s" % (hi, lo, hi, path), "probe_judge",
                          input=b"0 0 7\n", answer=answer,
                          output=b"%d " % hi * (count - 1) + b"%d\n" % (hi + 1),
                          stdout=reader_rejection("ERROR", 1, count, b"Int[%d,%d]" % (lo, hi),
                                                  b"%d" % (hi + 1)), status=1, variants=False))


# The bytes that a text-mode stream would change, read as the bytes they
# are on every platform: 0x1A (text mode's end of file on Windows) belongs
# to a token, CR LF is two separators and a lone CR one, a NUL ends the
# token's shown text only; byte numbers count every byte. And no verdict
# gains a CR.
WRONG_41 = b"Wrong answer: expected 42, read 41."
cases += [
    Case("0x1A between tokens is a token", J, output=b"42 \x1a 7\n", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 2, b"EOF", b"\x1a"), status=1),
    Case("0x1A glued to the number", J, output=b"42\x1a", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", b"42\x1a"), status=1),
    Case("0x1A in the jury's answer", J, output=b"42", answer=b"\r\n\r\n\x1a42",
         stderr=b"jury's answer: integer expected at byte 5\n", status=3),
    Case("CR LF line ends count one line each", J, output=b"\r\n\r\n41\r\n", answer=b"42\r\n",
         stdout=rejection("ERROR", 3, WRONG_41), status=1),
    Case("CR LF after the number", J, output=b"42\r\n", answer=b"42\r\n", stdout=b"OK\n"),
    Case("a lone CR separates but ends no line", J, output=b"4\r2", answer=b"4",
         stdout=reader_rejection("ERROR", 1, 2, b"EOF", b"2"), status=1),
    Case("a NUL ends a token's shown text", J, output=b"42\x00x\n", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", b"42"), status=1),
]

# Paths as judging systems write them: with spaces on every platform;
# relative with backslashes and absolute with a drive letter on Windows.
SPACED = {"test input.txt": b"", "contestant output.txt": b"41\n", "jury answer.txt": b"42\n"}
cases += [
    Case("paths with spaces", J, args=list(SPACED), extra=SPACED,
         stdout=rejection("ERROR", 1, WRONG_41), status=1),
    Case("paths with backslashes", J, args=["in\\input.txt", "out put\\output.txt", "answer.txt"],
         extra={"in/input.txt": b"", "out put/output.txt": b"41", "answer.txt": b"42"},
         stdout=rejection("ERROR", 1, WRONG_41), status=1, windows_only=True),
    Case("paths with a drive letter", J, args=[HerePath(n) for n in ("input.txt", "output.txt",
                                                                      "answer.txt")],
         output=b"41", answer=b"42", stdout=rejection("ERROR", 1, WRONG_41), status=1,
         windows_only=True),
]

# Past 2^31 bytes, on Windows, where long has 32 bits and, in the 32-bit
# build, size_t too: line numbers stop at INT_MAX, and a trusted file's byte
# numbers go on counting. (Two files of 2 GiB each: on Linux, where every
# count is 64 bits wide, the suite's many runs leave them out.)
cases += [
    Case("line numbers stop at INT_MAX past 2^31 line feeds", J,
         output=Large(b"\n", 2 ** 31 + 5, b"41\n"), answer=b"42",
         stdout=rejection("ERROR", 2 ** 31 - 1, WRONG_41), status=1, variants=False,
         windows_only=True),
    Case("a trusted file's byte numbers past 2^31", J, output=b"42",
         answer=Large(b" ", 2 ** 31 + 10, b"x"),
         stderr=b"jury's answer: integer expected at byte %d\n" % (2 ** 31 + 11), status=3,
         windows_only=True),
]

# The calls for a task's author, through calls_judge: its test input's first
# number picks one use of them.
C = "calls_judge"
NO_VERDICT = b"check() returned without a verdict: it must end in accept() or a rejection\n"


def said(text, line=1):
    return dict(stdout=rejection("ERROR", line, b"Wrong answer: " + text), status=1)


def failed(text):
    return dict(stderr=text + b"\n", status=3)


def bits_digest(at, values):
    """calls_judge's digest of the words in use after reading values from bit at."""
    end = at + len(values)
    words = [0] * ((end + 63) // 64 or (1 if at else 0))
    for k, v in enumerate(values):
        words[(at + k) // 64] |= v << ((at + k) % 64)
    digest = 14695981039346656037
    for w in words:
        digest = ((digest ^ w) * 1099511628211) % 2 ** 64
    return len(words), digest


def bits_case(name, at, values):
    # Ten values a line: the line named is the last value's.
    output = b"".join(b"%d%s" % (v, b"\n" if k % 10 == 9 else b" ") for k, v in enumerate(values))
    words, digest = bits_digest(at, values)
    return Case(name, C, input=b"8 %d %d" % (at, len(values)), output=output,
                **said(b"%d words, digest %016x." % (words, digest),
                       line=max(1, (len(values) + 9) // 10)))


random.seed(26)
RANDOM_BITS = [random.randrange(2) for _ in range(8192 * 64 + 1)]
MANY = list(range(-1, 100000))  # 100,001 numbers: past the array's first room and its doubling
cases += [
    # A check that returns without a verdict is a checker failure, never an
    # exit 0 with nothing written; accept() finds output left over itself.
    Case("a check without accept() fails", C, input=b"1", output=b"5", **failed(NO_VERDICT[:-1])),
    Case("accept() without readEof() takes separators", C, input=b"2", output=b"5\r\n \t\n",
         stdout=b"OK\n"),
    Case("accept() without readEof() rejects output left over", C, input=b"2", output=b"5\n6\n",
         stdout=reader_rejection("ERROR", 2, 2, b"EOF", b"6"), status=1),
    # A contestant's bytes in the task's own text are never a format.
    Case("a token of %s%n%d in reject()'s text", C, input=b"3", output=b"%s%n%d\n",
         **said(b"%s%n%d is no number."),
         cms=rb"ERROR[line:1] Wrong answer: \x25s\x25n\x25d is no number."),
    # A trusted number in its range: each bound, and one past it on each
    # side, in either trusted file.
    Case("trusted numbers at their range's bounds", C, input=b"4 -5 5 -5", answer=b"5",
         **said(b"x = -5, y = 5.")),
    Case("a trusted number below its range", C, input=b"4 -5 5 -6", answer=b"0",
         **failed(b"test input: x = -6, outside -5..5")),
    Case("a trusted number above its range", C, input=b"4 -5 5 6", answer=b"0",
         **failed(b"test input: x = 6, outside -5..5")),
    Case("the jury's number below its range", C, input=b"4 -5 5 0", answer=b"-6",
         **failed(b"jury's answer: y = -6, outside -5..5")),
    Case("the jury's number above its range", C, input=b"4 -5 5 0", answer=b"6",
         **failed(b"jury's answer: y = 6, outside -5..5")),
    Case("a trusted range of all 32 bits", C, input=b"4 -2147483648 2147483647 -2147483648",
         answer=b"2147483647", **said(b"x = -2147483648, y = 2147483647.")),
    # seekEof() consumes separators, never a token: the line named is the
    # last token's.
    Case("seekEof on an empty output", C, input=b"5", **said(b"0 numbers, token 0, lines 1, and then the end.")),
    Case("seekEof after the last number", C, input=b"5", output=b"\n1\n2\n\n \t\r\n",
         **said(b"2 numbers, token 2, lines 6, and then the end.", line=3)),
    Case("seekEof leaves a token to the reader", C, input=b"5", output=b"1 \n x",
         stdout=reader_rejection("ERROR", 2, 2, b"Int", b"x"), status=1),
    # A counted list into a growing array: the count's numbers and no more,
    # each checked before a later one is read, memory following the data.
    Case("a list of none", C, input=b"6 0\n", **said(b"0 numbers, sum 0, last -1, then byte 10.")),
    Case("a list stops at its count", C, input=b"6 2 1 2 3 4\n",
         **said(b"2 numbers, sum 3, last 2, then byte 32.")),
    Case("a list stops at its count before 64 bytes more", C,
         input=b"6 3 7 8 9 " + b"12345 " * 40,
         **said(b"3 numbers, sum 24, last 9, then byte 32.")),
    Case("a list of 100,000", C,
         input=b"6 100000 " + b" ".join(b"%d" % (k % 1000) for k in range(100000)) + b"\n",
         **said(b"100000 numbers, sum %d, last 999, then byte 10."
                % sum(k % 1000 for k in range(100000)))),
    Case("a list's number failed before a later one is read", C, input=b"6 5 1 2 -3 x y",
         **failed(b"test input: -3 after 3")),
    Case("a list that declares more than it holds", C, input=b"6 1000000000 1 2 3\n",
         max_rss_kib=16 * 1024, **failed(trusted_end(b"test input", 19))),
    Case("a list without a check, after a number of its own", C,
         input=b"7 5 " + b"%d " % len(MANY) + b" ".join(b"%d" % v for v in MANY),
         **said(b"100002 numbers, weighted sum %d."
                % sum((k + 1) * v for k, v in enumerate(MANY)))),
    # Bits into a growing array of words: across a word's end and the
    # array's first room (8192 words), from bit 0 or later.
    # reject() writes 999 bytes of a task's text at most.
    Case("a task's text of 999 bytes", C, input=b"9 985",
         **said(b"0" * 984 + b"7")),
    Case("a task's text of 1000 bytes, cut", C, input=b"9 986",
         **said(b"0" * 985)),
    bits_case("no bits", 0, []),
    bits_case("bits 1..63", 1, RANDOM_BITS[:63]),
    bits_case("bits 1..64", 1, RANDOM_BITS[:64]),
    bits_case("bits filling the first room", 0, RANDOM_BITS[:8192 * 64]),
    bits_case("bits one past the first room", 0, RANDOM_BITS),
    bits_case("bits from 5 past the first room", 5, RANDOM_BITS),
    bits_case("bits from 1,100,000, past twice the first room", 1100000, RANDOM_BITS[:70]),
]


# The kernel set chosen at start: the widest vector kernels where the
# build has them (CHECKERS_VECTOR), the processor has what they need and
# the platform is not Windows (which takes the scalar twins); else the
# scalar ones.
VECTOR = (os.environ.get("CHECKERS_VECTOR", "ON").upper() not in ("OFF", "0", "FALSE", "NO")
          and not WINDOWS and platform.machine() in ("x86_64", "AMD64") and vector_kernels_run())
cases.append(Case("the kernels chosen at start", "kernels_judge",
                  stdout=rejection("ERROR", 1, b"Wrong answer: %s kernels."
                                   % (b"scalar" if not VECTOR else
                                      b"AVX-512" if avx512_kernels_run() else b"AVX2")), status=1))
# The choice follows the C library's record of what the processor offers
# (glibc 2.33 on), in which the C library's tunables take a feature away:
# each need of a set that can be taken so is seen missing, and the next
# set down is chosen.
LIBC = os.confstr("CS_GNU_LIBC_VERSION") if "CS_GNU_LIBC_VERSION" in os.confstr_names else ""
if VECTOR and LIBC.startswith("glibc ") and tuple(map(int, LIBC.split()[1].split(".")[:2])) >= (2, 33):
    for feature, chosen in [("AVX512F", b"AVX2"), ("AVX512BW", b"AVX2"), ("AVX512VL", b"AVX2"),
                            ("AVX2", b"scalar"), ("BMI1", b"scalar"), ("POPCNT", b"scalar")]:
        cases.append(Case("the kernels chosen without %s" % feature, "kernels_judge",
                          env={"GLIBC_TUNABLES": "glibc.cpu.hwcaps=-" + feature},
                          stdout=rejection("ERROR", 1, b"Wrong answer: %s kernels." % chosen),
                          status=1))


# A growing array never unmaps or writes memory that isn't its own: pages
# mapped beside it before and after each growth (mappings_judge) keep their
# bytes, through the small growths and the large ones (2 MiB and more,
# carved out of a larger mapping) to 48 MiB of values. (Linux: the memory
# that grows by remapping.)
if not WINDOWS:
    for count in (1, 16384, 16385, 600000, 12000000):
        cases.append(Case("a growing array of %d beside other mappings" % count,
                          "mappings_judge", input=b"%d" % count,
                          **said(b"%d values, 0 wrong; 0 bytes spoilt beside them." % count)))

# A malformed token among plain numbers read in bulk, at every place of the
# first windows, with more than one separator after it (a window's rules
# look a few bytes past a token's start): a leading zero, a letter after a
# digit, nine digits; all ints in 0..2^31 - 1.
for place in range(0, 40, 3):
    for bad, expected in ((b"05", b"Int"), (b"00", b"Int"), (b"0123", b"Int"), (b"5x", b"Int"),
                          (b"0x", b"Int")):
        for gap in (b"  ", b" \n", b"\t\t\t"):
            tokens = [b"7"] * 40
            tokens[place] = bad
            output = gap.join(tokens) + b"\n"
            line = 1 + gap.count(b"\n") * place
            cases.append(Case("%r among numbers read in bulk, token %d, %r after each" %
                              (bad, place + 1, gap), "probe_judge", input=b"0 0 7\n",
                              answer=b"0 2147483647 40 0 0 0\n", output=output,
                              stdout=reader_rejection("ERROR", line, place + 1, expected, bad),
                              status=1, variants=False))
