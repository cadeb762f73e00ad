"""The gloves task: its own driver, bare messages without a line feed."""
import random

from checker_table import CLOSED, DIRECTORY, Case, MISSING

J = "pairing_judge"
ONE = b"1\n2\n3\n"          # one type: 2 left, 3 right
TWO = b"2\n1 1\n1 1\n"      # two types of one left and one right glove
UNEQUAL = b"2\n3 1\n1 4\n"  # (3 left, 1 right) and (1 left, 4 right)
TWENTY = b"20\n" + b"1 " * 20 + b"\n" + b"1 " * 20 + b"\n"  # any A + B = 21 works


def broken(name, input, message, answer=b"1 1\n", output=b"1 1\n"):
    return Case(name, J, input=input, output=output, answer=answer,
                stderr=message + b"\n", status=255)


def run(name, input, output, answer, stdout, status=1):
    return Case(name, J, input=input, output=output, answer=answer, stdout=stdout,
                status=status)


cases = [
    run("one type: 1 1 guarantees a pair", ONE, b"1 1\n", b"1 1\n", b"OK", 0),
    run("one type: 2 0 can miss", ONE, b"2 0\n", b"1 1\n", b"Too little gloves of some type"),
    run("more left gloves than exist", ONE, b"3 1\n", b"1 1\n",
        b"An attempt to take more left gloves than there exist"),
    run("more right gloves than exist", ONE, b"1 4\n", b"1 1\n",
        b"An attempt to take more right gloves than there exist"),
    run("left checked before right", ONE, b"3 4\n", b"1 1\n",
        b"An attempt to take more left gloves than there exist"),
    run("two types: mixed split defeats 1 1", TWO, b"1 1\n", b"2 1\n",
        b"Too little gloves of some type"),
    run("larger total than the jury's", TWO, b"2 2\n", b"2 1\n", b"Not minimal result (2, 2)"),
    run("smaller total than the jury's", TWO, b"2 1\n", b"2 2\n", b"Not minimal result (2, 1)"),
    run("same total, other numbers", TWO, b"1 2\n", b"2 1\n", b"OK", 0),
    run("negative count can't guarantee", TWO, b"-1 2\n", b"2 1\n",
        b"Too little gloves of some type"),
    run("one number", ONE, b"1\n", b"1 1\n", b"Incorrect output format"),
    run("a word", ONE, b"one one\n", b"1 1\n", b"Incorrect output format"),
    run("empty output", ONE, b"", b"1 1\n", b"Incorrect output format"),
    run("format checked before the test input", b"", b"x", b"1 1\n", b"Incorrect output format"),
    run("trailing text is ignored", ONE, b"1 1 and more\nlines\n", b"1 1\n", b"OK", 0),
    run("twenty types, every split passes", TWENTY, b"10 11\n", b"1 20\n", b"OK", 0),
    run("twenty types, total 20 can miss", TWENTY, b"10 10\n", b"1 20\n",
        b"Too little gloves of some type"),

    # Usage and open errors: exit status 255.
    Case("no paths", J, args=[], status=255),
    Case("four paths", J, args=["input.txt", "output.txt", "answer.txt", "x"], status=255),
    Case("missing test input", J, input=MISSING, output=b"1 1", answer=b"1 1",
         stderr=b"can't open: input.txt\n", status=255),
    Case("missing contestant output", J, input=ONE, output=MISSING, answer=b"1 1",
         stderr=b"can't open: output.txt\n", status=255),
    Case("missing jury answer", J, input=ONE, output=b"1 1", answer=MISSING,
         stderr=b"can't open: answer.txt\n", status=255),
    Case("test input and jury answer missing names the test input", J, input=MISSING,
         output=b"1 1", answer=MISSING, stderr=b"can't open: input.txt\n", status=255),
    Case("output and jury answer missing names the output", J, input=ONE, output=MISSING,
         answer=MISSING, stderr=b"can't open: output.txt\n", status=255),
    Case("empty path", J, args=["input.txt", "", "answer.txt"], input=ONE, answer=b"1 1",
         stderr=b"can't open: \n", status=255),

    # Unequal left and right counts per type, both ways round: a split
    # search that takes one side's count for the other's passes or fails
    # the wrong answers. One type of 1 left and 5 right gloves: 0 2 can
    # meet the five right gloves alone.
    run("1 left, 5 right: 0 2 can miss", b"1\n1\n5\n", b"0 2\n", b"1 1\n",
        b"Too little gloves of some type"),
    run("5 left, 1 right: 2 0 can miss", b"1\n5\n1\n", b"2 0\n", b"1 1\n",
        b"Too little gloves of some type"),
    run("1 left, 5 right: 0 6 is more than exist", b"1\n1\n5\n", b"0 6\n", b"1 1\n",
        b"An attempt to take more right gloves than there exist"),
    # Types (3 left, 1 right) and (1 left, 4 right): 4 left and 1 right is
    # the least that guarantees a pair (4 > 3 and 1 > 0 on the split that
    # hides a type's own side), and 2 5 works too.
    run("two unequal types: 4 1", UNEQUAL, b"4 1\n", b"4 1\n", b"OK", 0),
    run("two unequal types: 2 5", UNEQUAL, b"2 5\n", b"4 1\n",
        b"Not minimal result (2, 5)"),
    run("two unequal types: 3 2 can miss", UNEQUAL, b"3 2\n", b"4 1\n",
        b"Too little gloves of some type"),
    run("two unequal types: 1 4 can miss", UNEQUAL, b"1 4\n", b"4 1\n",
        b"Too little gloves of some type"),
    run("two unequal types: 4 0 can miss", UNEQUAL, b"4 0\n", b"4 1\n",
        b"Too little gloves of some type"),
    run("two unequal types: 1 5 more than exist", UNEQUAL, b"1 6\n", b"4 1\n",
        b"An attempt to take more right gloves than there exist"),

    # A test input outside what a and b hold, or a broken test input or
    # jury's answer: not a verdict.
    broken("21 glove types", b"21\n" + b"1 " * 42, b"test input declares 21 glove types, outside 0..20"),
    broken("negative number of types", b"-1\n", b"test input declares -1 glove types, outside 0..20"),
    broken("number of types above 32 bits, low bits 1", b"4294967297\n1\n1\n",
           b"test input declares 4294967297 glove types, outside 0..20"),
    broken("number of types beyond 64 bits", b"99999999999999999999\n",
           b"test input: the number of glove types expected"),
    broken("empty test input", b"", b"test input: the number of glove types expected"),
    broken("fewer counts than types", b"2\n1 1\n1\n",
           b"test input: the right gloves of type 2 are not a count"),
    broken("a count that is a word", b"1\nmany\n3\n",
           b"test input: the left gloves of type 1 are not a count"),
    broken("a negative count", b"2\n1 1\n1 -1\n",
           b"test input: the right gloves of type 2 are not a count"),
    broken("a count beyond 64 bits", b"1\n99999999999999999999\n1\n",
           b"test input: the left gloves of type 1 are not a count"),
    broken("left gloves beyond 64 bits in all", b"2\n9223372036854775807 1\n1 1\n",
           b"test input: the left gloves add up beyond the signed 64-bit range"),
    broken("right gloves beyond 64 bits in all", b"2\n1 1\n4611686018427387904 4611686018427387904\n",
           b"test input: the right gloves add up beyond the signed 64-bit range"),
    broken("empty jury's answer", ONE, b"jury's answer: two integers expected", answer=b""),
    broken("one number in the jury's answer", ONE, b"jury's answer: two integers expected",
           answer=b"2\n"),
    broken("byte order mark before the jury's answer", ONE,
           b"jury's answer: two integers expected", answer=b"\xef\xbb\xbf1 1\n"),
    broken("jury's number beyond 64 bits", ONE, b"jury's answer: two integers expected",
           answer=b"99999999999999999999 1\n"),
    # The jury's A and B are counts: 0 is one, -1 is not.
    broken("jury's A below 0", ONE, b"jury's answer: a negative number of gloves",
           answer=b"-1 3\n"),
    broken("jury's B below 0", ONE, b"jury's answer: a negative number of gloves",
           answer=b"3 -1\n"),
    broken("jury's A and B far below 0", ONE, b"jury's answer: a negative number of gloves",
           answer=b"-9223372036854775808 -1\n"),
    run("jury's A of 0", ONE, b"1 1\n", b"0 2\n", b"OK", 0),
    run("jury's B of 0", ONE, b"1 1\n", b"2 0\n", b"OK", 0),
    broken("jury's A + B beyond 64 bits", ONE,
           b"jury's answer: A + B beyond the signed 64-bit range",
           answer=b"9223372036854775807 1\n"),
    # The jury's answer is read before the contestant's output, the test
    # input after it.
    broken("broken jury's answer before a bad output", ONE,
           b"jury's answer: two integers expected", answer=b"x", output=b"y"),
    run("bad output before a broken test input", b"21\n", b"x", b"1 1\n",
        b"Incorrect output format"),
    # A file that opens but can't be read (/proc/self/mem on Linux).
    *[Case("read error in the %s" % what, J, args=args, input=ONE, output=b"1 1", answer=b"1 1",
           stderr=b"can't read the %s\n" % what.encode(), status=255)
      for what, args in (("contestant's output", ["input.txt", "/proc/self/mem", "answer.txt"]),
                         ("jury's answer", ["input.txt", "output.txt", "/proc/self/mem"]),
                         ("test input", ["/proc/self/mem", "output.txt", "answer.txt"]))],
    # The trusted rules on their passing side: no glove types at all, a
    # type with no right (or no left) gloves, a side's gloves adding up to
    # exactly the largest count there is.
    run("no glove types: no pair", b"0\n", b"0 0\n", b"1 1\n", b"Too little gloves of some type"),
    run("no glove types: no glove", b"0\n", b"1 0\n", b"1 1\n",
        b"An attempt to take more left gloves than there exist"),
    run("a type without right gloves", b"2\n1 1\n0 1\n", b"2 1\n", b"2 1\n", b"OK", 0),
    run("a type without right gloves: 1 1 can miss", b"2\n1 1\n0 1\n", b"1 1\n", b"2 1\n",
        b"Too little gloves of some type"),
    run("a type without left gloves", b"1\n0\n5\n", b"0 1\n", b"1 1\n",
        b"Too little gloves of some type"),
    run("left gloves adding up to 2^63 - 1", b"2\n9223372036854775806 1\n1 1\n", b"1 1\n",
        b"1 1\n", b"Too little gloves of some type"),
    run("right gloves adding up to 2^63 - 1", b"2\n1 1\n9223372036854775806 1\n", b"1 1\n",
        b"1 1\n", b"Too little gloves of some type"),
    # Counts beyond 32 bits: 2^32 + 1 left gloves are not one.
    run("2^32 + 1 left gloves: 2 0 can miss", b"1\n4294967297\n1\n", b"2 0\n", b"1 1\n",
        b"Too little gloves of some type"),
    run("2^32 + 1 right gloves: 0 2 can miss", b"1\n1\n4294967297\n", b"0 2\n", b"1 1\n",
        b"Too little gloves of some type"),
    run("2^32 + 1 left gloves: 1 1", b"1\n4294967297\n1\n", b"1 1\n", b"1 1\n", b"OK", 0),
    run("2^32 + 2 left gloves taken", b"1\n4294967297\n1\n", b"4294967298 0\n", b"1 1\n",
        b"An attempt to take more left gloves than there exist"),
    run("a total of 2^32 + 2", b"1\n4294967297\n1\n", b"4294967297 1\n", b"1 1\n",
        b"Not minimal result (4294967297, 1)"),
    run("the jury's total beyond 32 bits", b"1\n4294967297\n1\n", b"1 1\n",
        b"4294967296 4294967298\n", b"Not minimal result (1, 1)"),
    # An allocation that fails is a checker failure, not an abort: a long
    # path's copy is pairing's first allocation of its own (in a dynamic
    # program: a static one's C library allocates as it starts, and a lack
    # of memory ends it there, before any of pairing's code runs).
    Case("out of memory", J, args=["t" * 200, "output.txt", "answer.txt"],
         extra={"t" * 200: ONE}, output=b"1 1", answer=b"1 1", stderr=b"out of memory\n",
         status=255, address_space_short_kib=64, dynamic_only=True),
    # Numbers are read as "%lld" reads them.
    run("+ signs and leading zeros in every file", b"+01\n02\n+3\n", b"+1 01\n",
        b"01 +1\n", b"OK", 0),
    run("largest totals that fit", b"1\n9223372036854775806\n1\n", b"1 1\n",
        b"9223372036854775806 1\n", b"Not minimal result (1, 1)"),
]

# Outputs a hostile contestant may write: each gets a clear verdict, in
# bounded memory. Formatted input reads white space of every kind and stops
# after the second number.
MIB = 1024 * 1024
BAD = dict(stdout=b"Incorrect output format", status=1)
OK = dict(stdout=b"OK", status=0)
HOSTILE = {
    "empty": (b"", BAD),
    "only separators": (b" \t\r\n" * 1000, BAD),
    "100 MiB of separators after the answer": (b"1 1" + b" \t\r\n" * (25 * MIB), OK),
    "one 10 MiB token": (b"1" * (10 * MIB), BAD),
    "10 MiB token after the answer": (b"1 1 " + b"1" * (10 * MIB), OK),
    "NUL bytes": (b"\x00" * 64, BAD),
    "NUL after the answer": (b"1 1\x00", OK),
    "form feed inside a token": (b"1\x0c1x", OK),  # \f is white space to %lld
    "bytes 0x80..0xff": (bytes(range(0x80, 0x100)), BAD),
    "CRLF line ends": (b"1\r\n1\r\n", OK),
    "no final line feed": (b"1 1", OK),
    # A directory opens but reads as an error: no verdict.
    "directory as output": (DIRECTORY, dict(stderr=b"can't read the contestant's output\n",
                                            status=255)),
}
for kind, (output, verdict) in HOSTILE.items():
    cases.append(Case("hostile: %s" % kind, J, input=ONE, output=output, answer=b"1 1\n",
                      max_rss_kib=16 * 1024, **verdict))
# A verdict that can't be written is not a verdict, accepted or not.
for where, target in (("closed", CLOSED), ("/dev/full", "/dev/full")):
    for what, output in (("accepted", b"1 1"), ("rejected", b"2 0")):
        cases.append(Case("%s verdict, standard output %s" % (what, where), J, input=ONE,
                          output=output, answer=b"1 1\n", verdict_to=target,
                          stderr=b"can't write the verdict\n", status=255))


# Random tests against the rule itself: every split of the types between
# the sides listed (the left gloves of the types on the left, the right
# gloves of those on the right), and a pair guaranteed when each split
# leaves A above its left gloves or B above its right ones. For each test,
# the jury's answer is a least total, and the outputs tried are that answer,
# its neighbours, a split's own (A, B), and the sides' limits.
def all_splits(left, right):
    found = [(0, 0)]
    for l, r in zip(left, right):
        found = [(x + l, y) for x, y in found] + [(x, y + r) for x, y in found]
    return found


def pairing_verdict(left, right, A, B, jury_total, splits):
    if A > sum(left):
        return b"An attempt to take more left gloves than there exist"
    if B > sum(right):
        return b"An attempt to take more right gloves than there exist"
    if any(A <= x and B <= y for x, y in splits):
        return b"Too little gloves of some type"
    if A + B != jury_total:
        return b"Not minimal result (%d, %d)" % (A, B)
    return b"OK"


def least_pair(left, right, splits):
    """A guaranteeing (A, B) of least total. For A, the least B is one above
    the most right gloves of a split with A left gloves or more; it only
    falls where A passes a split's x, so A = 0 and each x + 1 are tried."""
    best = None
    most_y = -1
    for x, y in sorted(splits, reverse=True) + [(-1, -1)]:
        # most_y: the most right gloves of the splits with more than x left.
        A, B = x + 1, most_y + 1
        if best is None or A + B < sum(best):
            best = (A, B)
        most_y = max(most_y, y)
    return best


_gloves = random.Random(2026)
for test in range(40):
    n = _gloves.choice([1, 2, 3, 5, 8, 11, 13, 14])
    most = _gloves.choice([1, 3, 9, 1000])
    left = [_gloves.randrange(most + 1) for _ in range(n)]
    right = [_gloves.randrange(most + 1) for _ in range(n)]
    splits = all_splits(left, right)
    A0, B0 = least_pair(left, right, splits)
    text = b"%d\n%s\n%s\n" % (n, b" ".join(b"%d" % c for c in left),
                              b" ".join(b"%d" % c for c in right))
    x, y = _gloves.choice(splits)
    tries = {(A0, B0), (A0 - 1, B0), (A0, B0 - 1), (A0 + 1, B0), (A0, B0 + 1),
             (A0 + 1, B0 - 1), (A0 - 1, B0 + 1), (x, y), (x + 1, y), (x, y + 1),
             (sum(left), 0), (0, sum(right)), (sum(left) + 1, 0), (0, sum(right) + 1)}
    for A, B in sorted(tries):
        verdict = pairing_verdict(left, right, A, B, A0 + B0, splits)
        cases.append(run("random test %d (%d types): %d %d" % (test, n, A, B), text,
                         b"%d %d\n" % (A, B), b"%d %d\n" % (A0, B0), verdict,
                         0 if verdict == b"OK" else 1))

# Types with no left gloves tie the second half's splits on x: the search's
# largest y from each x on must count the tie sorted last too. Found where
# it did not.
for left, right, tried in (
        ([0, 0, 0, 1, 0, 0, 0, 1, 3, 1, 0, 2], [1, 2, 1, 2, 0, 2, 5, 0, 0, 1, 2, 1], [(7, 15)]),
        ([1, 0, 0, 0, 0, 1, 3, 0, 0, 3, 0, 1], [5, 1, 0, 2, 0, 1, 0, 2, 2, 1, 2, 0],
         [(9, 8), (9, 9)])):
    splits = all_splits(left, right)
    A0, B0 = least_pair(left, right, splits)
    text = b"%d\n%s\n%s\n" % (len(left), b" ".join(b"%d" % c for c in left),
                              b" ".join(b"%d" % c for c in right))
    for A, B in tried + [(A0, B0)]:
        verdict = pairing_verdict(left, right, A, B, A0 + B0, splits)
        cases.append(run("tied splits, %s: %d %d" % (left, A, B), text, b"%d %d\n" % (A, B),
                         b"%d %d\n" % (A0, B0), verdict, 0 if verdict == b"OK" else 1))

# The contestant's numbers at the ends of the signed 64-bit range, each
# alone and both, through every test and the whole search: the sides'
# totals, the needs the search forms from them (never a difference that
# overflows) and A + B beyond 64 bits, on tests whose counts reach 2^63 - 2.
EDGES = [-2 ** 63, -2 ** 63 + 1, -1, 0, 1, 2 ** 63 - 2, 2 ** 63 - 1]
for left, right in (([2 ** 63 - 2], [1]), ([2 ** 63 - 2, 1], [1, 1]), ([1, 1], [2 ** 63 - 2, 1]),
                    ([1, 1], [1, 1])):
    splits = all_splits(left, right)
    A0, B0 = least_pair(left, right, splits)
    text = b"%d\n%s\n%s\n" % (len(left), b" ".join(b"%d" % c for c in left),
                              b" ".join(b"%d" % c for c in right))
    for A in EDGES:
        for B in EDGES:
            verdict = pairing_verdict(left, right, A, B, A0 + B0, splits)
            cases.append(run("64-bit edges, %s %s: %d %d" % (left, right, A, B), text,
                             b"%d %d\n" % (A, B), b"%d %d\n" % (A0, B0), verdict,
                             0 if verdict == b"OK" else 1))

# Totals past 32 bits that are right: (5,000,000,000 + 1) left and one right
# glove guarantee a pair of (5e9, 1) and (1, 5e9); the sum is summed in 64 bits.
BIG_TWO = b"2\n5000000000 1\n1 5000000000\n"
cases += [
    run("a total past 2^32, accepted", BIG_TWO, b"5000000001 1\n", b"5000000001 1\n", b"OK", 0),
    run("a total past 2^32, the other way round", BIG_TWO, b"1 5000000001\n", b"5000000001 1\n",
        b"OK", 0),
    run("a total past 2^32, one short", BIG_TWO, b"5000000000 1\n", b"5000000001 1\n",
        b"Too little gloves of some type"),
]
