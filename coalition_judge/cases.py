"""The coalition task: majority, minimality and seats against the jury's,
each test in its order, on top of the reader's checks."""
from checker_table import Case, Sample, reader_rejection, rejection, trusted_end

J = "coalition_judge"
SEATS = b"3\n5 3 2\n"  # sum 10, half 5
JURY = b"2\n1 2\n"     # 8 seats


def ok(name, output, input=SEATS, answer=JURY):
    return Case(name, J, input=input, output=output, answer=answer, stdout=b"OK\n")


def wrong(name, output, line, message, input=SEATS, answer=JURY):
    return Case(name, J, input=input, output=output, answer=answer,
                stdout=rejection("ERROR", line, b"Wrong answer: " + message), status=1)


def reader(name, output, line, token, expected, read, input=SEATS, answer=JURY):
    return Case(name, J, input=input, output=output, answer=answer,
                stdout=reader_rejection("ERROR", line, token, expected, read), status=1)


def judge_error(name, message, input=SEATS, answer=JURY, output=b"2\n1 2\n"):
    return Case(name, J, input=input, output=output, answer=answer,
                stderr=message + b"\n", status=3)


# A long output over many read blocks: 20001 one-seat parties of 40001 form a
# minimal majority; listed shuffled, one per CRLF line.
import random
rng = random.Random(7)
BIG_N = 40001
parties = list(range(1, BIG_N + 1))
rng.shuffle(parties)
chosen = parties[:20001]
BIG_SEATS = b"%d\n" % BIG_N + b"1 " * BIG_N + b"\n"
BIG_JURY = b"20001\n" + b" ".join(b"%d" % p for p in sorted(chosen)) + b"\n"
big_lines = [b"20001"] + [b"%d" % p for p in chosen]
BIG_OUTPUT = b"\r\n".join(big_lines) + b"\r\n"
# The same with the last party replaced by an earlier one: the duplicate
# is found on the output's last line.
BIG_TWICE = b"\r\n".join(big_lines[:-1] + [big_lines[5]]) + b"\r\n"

# The bitmap of chosen parties at its word boundaries: n parties, four of
# them big (B seats, where three of them are no majority but four are) and
# the others of one seat. The four are a minimal majority; any fifth party
# can be removed from it. Party p is bit p - 1: n at a word's end (64, 128,
# 192), past it (65, 130), and the last word cut after its 32nd and 33rd
# bit and one short of full (96, 97, 127), where the seats are summed by
# the last word's share alone.
def wide(n):
    big = (1, 62, 63, 64) if n == 64 else (1, 63, 64, 65) if n == 65 else (63, 64, 65, n)
    seats = 3 * (n - 4) // 8
    text = b"%d\n" % n + b" ".join(b"%d" % seats if p in big else b"1"
                                   for p in range(1, n + 1)) + b"\n"
    return big, text, b"4\n" + b" ".join(b"%d" % p for p in big) + b"\n"


SAMPLE = Sample(input=SEATS, answer=JURY, right=b"2\n1 2", wrong=b"1\n1")

cases = [
    ok("long output over many blocks", BIG_OUTPUT, input=BIG_SEATS, answer=BIG_JURY),
    wrong("duplicate on the last of 20002 lines", BIG_TWICE, 20002,
          b"party %d selected twice." % chosen[4], input=BIG_SEATS, answer=BIG_JURY),
    ok("minimal majority as large as the jury's", b"2\n1 2\n"),
    ok("parties in any order and layout", b"2 2\n\n1"),
    ok("more seats than the jury's passes", b"2\n1 2\n", answer=b"2\n1 3\n"),
    ok("odd total: 4 of 7 is a majority", b"2\n2 3\n", input=b"3\n3 2 2\n", answer=b"2\n2 3\n"),

    wrong("no majority", b"1\n1\n", 2, b"coalition hasn't got majority."),
    wrong("redundant names the smallest removable party", b"3\n1 2 3\n", 2,
          b"coalition redundant - party 2 can be removed."),
    wrong("fewer seats than the jury's", b"2\n1\n3\n", 3,
          b"coalition not maximal - has 7 seats but 8 is possible."),
    wrong("party selected twice", b"2\n3 3\n", 2, b"party 3 selected twice."),

    # Order of the tests.
    wrong("duplicate before a later malformed token", b"3\n3 3 x\n", 2, b"party 3 selected twice."),
    wrong("duplicate before the majority test", b"2\n3\n3\n", 3, b"party 3 selected twice."),
    wrong("minimality before the seat total", b"3\n1 3 4\n", 2,
          b"coalition redundant - party 4 can be removed.",
          input=b"4\n4 3 2 1\n", answer=b"3\n1 2 3\n"),
    reader("trailing output only after every test passes", b"2\n1 2\n3\n", 3, 4, b"EOF", b"3"),
    wrong("a wrong coalition is judged before trailing output", b"1\n1\n x", 2,
          b"coalition hasn't got majority."),

    # The reader's range text carries n.
    reader("k = 0", b"0\n", 1, 1, b"Int[1,3]", b"0"),
    reader("k above n", b"4\n1 2 3 1\n", 1, 1, b"Int[1,3]", b"4"),
    reader("party above n", b"2\n1 4\n", 2, 3, b"Int[1,3]", b"4"),
    reader("party 0", b"2\n0 1\n", 2, 2, b"Int[1,3]", b"0"),
    reader("n filled in", b"1 7", 1, 2, b"Int[1,5]", b"7", input=b"5\n1 1 1 1 1\n",
           answer=b"3\n1 2 3\n"),
    reader("party missing", b"2\n1\n", 2, 2, b"Int", b"EOF"),
    reader("empty output", b"", 1, 0, b"Int", b"EOF"),
    reader("malformed party", b"2\n1 02\n", 2, 3, b"Int", b"02"),

    # Broken test input or jury's answer: not a verdict.
    judge_error("jury names a party above n", b"jury's answer names party 4, outside 1..3",
                answer=b"2\n1 4\n"),
    judge_error("jury names party 0", b"jury's answer names party 0, outside 1..3",
                answer=b"1\n0\n"),
    judge_error("jury's answer shorter than its count", trusted_end(b"jury's answer", 6),
                answer=b"3\n1 2\n"),
    judge_error("empty jury's answer", trusted_end(b"jury's answer", 0), answer=b""),
    judge_error("jury's answer a word", b"jury's answer: integer expected at byte 1",
                answer=b"two\n1 2\n"),
    judge_error("jury's count 0", b"jury's answer: 0 parties, outside 1..3", answer=b"0\n"),
    judge_error("jury's count above n", b"jury's answer: 4 parties, outside 1..3",
                answer=b"4\n1 2 3 1\n"),
    judge_error("jury names party 1 twice", b"jury's answer names party 1 twice",
                answer=b"2\n1 1\n"),
    judge_error("jury names the last party twice", b"jury's answer names party 3 twice",
                answer=b"3\n3 1 3\n"),
    judge_error("n = 0", b"test input: 0 parties, at least 1 expected", input=b"0\n"),
    judge_error("n = -1", b"test input: -1 parties, at least 1 expected", input=b"-1\n5\n"),
    judge_error("n above the 32-bit range, low bits 3",
                b"test input: integer at byte 1 outside the signed 32-bit range",
                input=b"4294967299\n5 3 2\n"),
    judge_error("fewer seats than n", trusted_end(b"test input", 6), input=b"3\n5 3\n"),
    judge_error("a seat count that is a word", b"test input: integer expected at byte 5",
                input=b"3\n5 x 2\n"),
    judge_error("negative seats", b"test input: party 2 has -1 seats", input=b"3\n5 -1 2\n"),
    judge_error("seats add up past 2147483647", b"test input: more than 2147483647 seats in all",
                input=b"3\n2147483647 1 0\n"),
    judge_error("seats add up past 2147483647 at the last party",
                b"test input: more than 2147483647 seats in all",
                input=b"3\n1000000000 1000000000 147483648\n"),
    ok("seats adding up to exactly 2147483647", b"1\n1\n",
       input=b"3\n2147483645 1 1\n", answer=b"1\n1\n"),
    # Where the seats break the rule, each is looked at in turn: a party of
    # no seats is no fault, nor a total of exactly 2147483647 before it.
    judge_error("a party of no seats, then seats past 2147483647",
                b"test input: more than 2147483647 seats in all", input=b"3\n0 2147483647 1\n"),
    judge_error("seats past 2^32 in all, in bulk", b"test input: more than 2147483647 seats in all",
                input=b"50\n" + b"99999999 " * 50 + b"\n"),
    judge_error("a party of no seats, then seats past 2147483647, in bulk",
                b"test input: more than 2147483647 seats in all",
                input=b"63\n0 " + b"99999999 " * 21 + b"47483669" + b" 1" * 40 + b"\n"),
    judge_error("seats at exactly 2147483647, then a negative party",
                b"test input: party 3 has -1 seats", input=b"3\n2147483647 0 -1\n"),
    # An allocation that fails is a checker failure, not an abort: here the
    # seats' array of a million parties, growing (its last growth, which
    # maps the new size beside the old, is the peak).
    Case("out of memory for the seats", J, input=b"1048576\n" + b"1 " * 1048576,
         output=b"1\n1\n", answer=b"1\n1\n", stderr=b"out of memory\n", status=3,
         address_space_short_kib=64, variants=False),
    # Seats declared to fill 2 MiB or more: their array starts at that size
    # (524,288 parties) in huge pages; here exactly full, and one party past
    # it. The last party alone holds a majority, if its seats are the ones read.
    *[ok("%d parties, the first array of a large count%s" % (n, " full" if n == 524288 else
                                                                " and one more"),
         b"1\n%d\n" % n, input=b"%d\n" % n + b"1 " * (n - 1) + b"%d\n" % n,
         answer=b"1\n%d\n" % n) for n in (524288, 524289)],
    # A small test, its arrays small. (Its peak memory is not bounded here:
    # a program's own share of it differs too much between builds, static
    # or dynamic, and systems to tell one huge page more.)
    Case("a small test in small pages", J, input=SEATS, output=b"2\n1 2\n", answer=JURY,
         stdout=b"OK\n"),
    # A declared count with no data behind it costs nothing.
    Case("two billion parties declared, three given", J,
         input=b"2000000000\n5 3 2\n", output=b"2\n1 2\n", answer=JURY,
         stderr=trusted_end(b"test input", 17) + b"\n", status=3, max_rss_kib=16 * 1024),
    # The trusted files are read as "%d" reads them.
    ok("trusted numbers with + signs, leading zeros, FF and VT", b"2\n1 2\n",
       input=b"+3\x0c005\x0b03 +2", answer=b"02\x0b\x0c+1\r2junk"),
    # The bytes just outside '0'..'9', and those with the high bit set, end
    # the jury's last number (a later number of a file, read in place).
    *[ok("jury's last party ended by %r" % end, b"2\n1 2\n", answer=b"2\n1 2" + end + b"9\n")
      for end in (b"/", b":", b"\x00", b"\xb0", b"\xb9", b"\xff", b"a")],

    # The trusted rules on their passing side: one party, a party of no
    # seats, the jury naming every party, the jury naming party n.
    ok("one party", b"1\n1\n", input=b"1\n5\n", answer=b"1\n1\n"),
    ok("a party of no seats", b"1\n1\n", input=b"3\n5 0 2\n", answer=b"1\n1\n"),
    wrong("a party of no seats is removable", b"2\n1 2\n", 2,
          b"coalition redundant - party 2 can be removed.", input=b"3\n5 0 2\n",
          answer=b"1\n1\n"),
    ok("the jury's coalition of every party", b"2\n2 1\n", input=b"2\n1 1\n",
       answer=b"2\n1 2\n"),
    ok("the jury names party n", b"1\n3\n", input=b"3\n1 1 5\n", answer=b"1\n3\n"),
]
for n in (64, 65, 96, 97, 127, 128, 130, 192):
    big, text, jury = wide(n)
    cases += [
        ok("the four big parties, n = %d" % n,
           b"4\n" + b" ".join(b"%d" % p for p in reversed(big)) + b"\n", input=text, answer=jury),
        *[wrong("party %d selected twice, n = %d" % (p, n), b"3\n%d 2 %d\n" % (p, p), 2,
                b"party %d selected twice." % p, input=text, answer=jury)
          for p in sorted({63, 64, 65, n - 1, n} - {2}) if p <= n],
        *[wrong("party %d removable, n = %d" % (p, n),
                b"5\n%s %d\n" % (b" ".join(b"%d" % q for q in big), p), 2,
                b"coalition redundant - party %d can be removed." % p, input=text, answer=jury)
          for p in sorted({2, 61, 66, n - 1} - set(big)) if p <= n],
    ]

# The bulk readers at every offset of their 64-byte windows. 300 parties of
# one seat (half 150); a right output names parties 1..151, a separator
# after each token: a space, a line feed after every seventh. One token
# at a time is made wrong, at each place of the first windows: the verdict
# names it, on its line, as a plain reading of the tokens says.
MANY = 300
MANY_SEATS = b"%d\n" % MANY + b" ".join([b"1"] * MANY) + b"\n"
MANY_JURY = b"151\n" + b" ".join(b"%d" % p for p in range(1, 152)) + b"\n"


def laid_out(tokens):
    """The tokens, each followed by its separator; and each one's line."""
    out, lines, line = b"", [], 1
    for t, token in enumerate(tokens):
        lines.append(line)
        separator = b"\n" if t % 7 == 6 else b" "
        out += token + separator
        line += separator == b"\n"
    return out, lines


RIGHT = [b"151"] + [b"%d" % p for p in range(1, 152)]
cases.append(ok("151 of 300 parties", laid_out(RIGHT)[0], input=MANY_SEATS, answer=MANY_JURY))
for t in range(1, 72):
    for bad, verdict in ((b"07", "reader Int"), (b"301", "reader range"), (b"0", "reader range"),
                         (b"-3", "reader range"), (b"1x", "reader Int"), (b"1", "twice")):
        if bad == b"1" and t == 1:
            continue  # party 1 itself
        tokens = list(RIGHT)
        tokens[t] = bad
        output, lines = laid_out(tokens)
        if verdict == "twice":
            cases.append(wrong("party 1 again as token %d" % (t + 1), output, lines[t],
                               b"party 1 selected twice.", input=MANY_SEATS, answer=MANY_JURY))
        else:
            cases.append(reader("%r as token %d" % (bad, t + 1), output, lines[t], t + 1,
                                b"Int" if verdict == "reader Int" else b"Int[1,300]", bad,
                                input=MANY_SEATS, answer=MANY_JURY))

# The trusted numbers' windows: the seats of the 300 parties with one made
# what the bulk way doesn't take, at each place: what "%d" reads of it.
for t in range(0, 72):
    seats = [b"1"] * MANY
    for changed, expect in ((b"1x", "glued"), (b"+1", "ok"), (b"000000001", "ok"),
                            (b"-1", "negative")):
        seats[t] = changed
        text = b"%d\n" % MANY + b" ".join(seats) + b"\n"
        if expect == "ok":
            cases.append(ok("seat %d written %r" % (t + 1, changed), laid_out(RIGHT)[0],
                            input=text, answer=MANY_JURY))
        elif expect == "glued":
            at = text.index(b"x") + 1
            cases.append(judge_error("seat %d glued to a letter" % (t + 1),
                                     b"test input: integer expected at byte %d" % at,
                                     input=text, answer=MANY_JURY, output=laid_out(RIGHT)[0]))
        else:
            cases.append(judge_error("seat %d negative" % (t + 1),
                                     b"test input: party %d has -1 seats" % (t + 1),
                                     input=text, answer=MANY_JURY, output=laid_out(RIGHT)[0]))
    seats[t] = b"1"
# A repeat taken in the same windows as a party out of range after it:
# the repeat is named first, on its own line.
for t in range(2, 72, 5):
    tokens = list(RIGHT)
    tokens[t], tokens[t + 3] = b"1", b"0"
    output, lines = laid_out(tokens)
    cases.append(wrong("party 1 again as token %d, party 0 after it" % (t + 1), output, lines[t],
                       b"party 1 selected twice.", input=MANY_SEATS, answer=MANY_JURY))
for case in cases[-(71 * 6 - 1) - 14 - 72 * 4:]:
    case.variants = False

# The trusted windows' pass at its room: one seat alone in the first window,
# then windows of 32 seats each, so that a pass stands at 225 seats when a
# full window comes (room for 256: a pass must stop at 224).
cases.append(ok("seats in windows of 32 after a window of one", laid_out(RIGHT)[0],
                input=b"%d\n1" % MANY + b" " * 62 + b"1 " * (MANY - 1) + b"\n",
                answer=MANY_JURY))

# A trusted window that starts on a sign followed by white space alone, or
# holds nothing but letters: no number, so "%d" fails there, though the
# window holds nothing a number could be taken from either.
cases += [
    judge_error("a sign and a window of white space in the seats",
                b"test input: integer expected at byte 4",
                input=b"3\n1+" + b" " * 70 + b"1 1" + b" " * 70 + b"\n"),
    judge_error("a window of letters in the seats", b"test input: integer expected at byte 4",
                input=b"3\n1" + b"x" * 64 + b" 1 1" + b" " * 70 + b"\n"),
]

# A window of the parties that starts on a token that is no number, or on a
# line feed: the token is rejected as it is, and the lines after are counted
# from the window's first byte. Four parties of a seat: three are a minimal
# majority.
FOUR, THREE = b"4\n1 1 1 1\n", b"3\n1 2 3\n"
cases += [
    reader("a window starting on a lone letter", b"3\nx" + b" " * 63 + b"1 2 3\n", 2, 2,
           b"Int", b"x", input=FOUR, answer=THREE),
    reader("a window of letters alone", b"3\n" + b"x" * 64 + b"y" * 10 + b" 1 2 3\n", 2, 2,
           b"Int", b"x" * 64 + b"y" * 10, input=FOUR, answer=THREE),
    reader("a window starting on a line feed, then one token too many",
           b"3\n\n1 2 3 4" + b" " * 64, 3, 5, b"EOF", b"4", input=FOUR, answer=THREE),
]

# Every byte where the bulk readers' masks classify it, inside a window: in
# the test input before the 21st seat (what "%d" makes of it), and in the
# output before the 21st party (a token the reader rejects as it is).
C_SPACE = b" \t\n\v\f\r"
for value in range(256):
    byte = bytes([value])
    seats = [b"1"] * MANY
    seats[20] = byte + b"1"
    text = b"%d\n" % MANY + b" ".join(seats) + b"\n"
    name = "seat 21 after %r" % byte
    if byte in C_SPACE or byte in b"+0":
        cases.append(ok(name, laid_out(RIGHT)[0], input=text, answer=MANY_JURY))
    elif byte == b"-":
        cases.append(judge_error(name, b"test input: party 21 has -1 seats", input=text,
                                 answer=MANY_JURY, output=laid_out(RIGHT)[0]))
    elif byte.isdigit():  # party 21 has 10 d + 1 seats: then party 1 is not needed
        cases.append(wrong(name, laid_out(RIGHT)[0], 22,
                           b"coalition redundant - party 1 can be removed.",
                           input=text, answer=MANY_JURY))
    else:
        at = len(b"%d\n" % MANY) + 2 * 20 + 1
        cases.append(judge_error(name, b"test input: integer expected at byte %d" % at,
                                 input=text, answer=MANY_JURY, output=laid_out(RIGHT)[0]))
    if byte in b" \t\r\n" or byte.isdigit():
        continue
    tokens = list(RIGHT)
    tokens[20] = byte + b"5"
    output, lines = laid_out(tokens)
    read = b"" if value == 0 else byte + b"5"
    cases.append(reader("party 20 after %r" % byte, output, lines[20], 21,
                        b"Int[1,300]" if byte == b"-" else b"Int", read,
                        input=MANY_SEATS, answer=MANY_JURY))
for case in cases[-500:]:
    case.variants = False

# The seats' total at INT_MAX, just inside and just outside, on each way
# the trusted reader takes its numbers: all in bulk (eight digits each),
# all one at a time (ten digits, which no window takes), and crossing from
# one to the other. Inside, the test is taken (and one party of 22 is no
# majority); outside, it is broken.
TOTALS = {
    "in bulk": [b"99999999"] * 21 + [b"%d"],                   # + 47483668
    "one at a time": [b"1073741823", b"%d"],                   # + 1073741824
    "in bulk, then one at a time": [b"99999999"] * 20 + [b"%d"],  # + 147483667
}
for way, seats in TOTALS.items():
    last = 2147483647 - sum(int(s) for s in seats[:-1])
    for total, value in (("INT_MAX", last), ("INT_MAX + 1", last + 1)):
        text = b"%d\n" % len(seats) + b" ".join(seats[:-1] + [b"%d" % value]) + b"\n"
        if value == last:
            cases.append(wrong("seats adding up to %s %s" % (total, way), b"1\n1\n", 2,
                               b"coalition hasn't got majority.", input=text, answer=b"1\n1\n"))
        else:
            cases.append(judge_error("seats adding up to %s %s" % (total, way),
                                     b"test input: more than 2147483647 seats in all",
                                     input=text, answer=b"1\n1\n", output=b"1\n1\n"))

# Trusted numbers after their counted part are not part of it: the bulk
# readers stop at n seats and at the jury's k parties (numbers that, read
# as seats, would pass INT_MAX in all, and as parties lie outside 1..n).
cases.append(ok("numbers after the seats and after the jury's parties", b"2\n1 2\n",
                input=SEATS + b"99999999 " * 30, answer=JURY + b"99999999 " * 30))

# A trusted number whose value passes 2^32 or 2^64 and comes back into
# the 32-bit range (2^32 + 42, 2^64 + 42) is out of range, however it is
# read: the first number, a seat read in bulk (after 64 bytes of them), the
# jury's count and one of its parties, and where the input's block ends.
WRAPS = (b"4294967338", b"18446744073709551658", b"-18446744073709551574")
for wrap in WRAPS:
    out_of_range = b": integer at byte %d outside the signed 32-bit range"
    many = b"40\n" + b"1 " * 30 + wrap + b" " + b"1 " * 9 + b"\n"
    cases += [
        judge_error("n = %s" % wrap.decode(), b"test input" + out_of_range % 1,
                    input=wrap + b"\n5 3 2\n"),
        judge_error("a seat of %s among many" % wrap.decode(), b"test input" + out_of_range % 64,
                    input=many),
        judge_error("the jury's count %s" % wrap.decode(), b"jury's answer" + out_of_range % 1,
                    answer=wrap + b"\n1 2\n"),
        judge_error("the jury's party %s" % wrap.decode(), b"jury's answer" + out_of_range % 5,
                    answer=b"2\n1 " + wrap + b"\n"),
    ]
    # The number's digits on both sides of the input's first block end.
    for before in (1, 5, len(wrap) - 1):
        pad = (1 << 16) - before - len(b"2\n")
        text = b"2\n" + b" " * pad + wrap + b" 1\n"
        cases.append(judge_error("a seat of %s across the block's end, %d bytes before it"
                                 % (wrap.decode(), before),
                                 b"test input" + out_of_range % (len(b"2\n") + pad + 1),
                                 input=text, answer=b"1\n1\n", output=b"1\n1\n"))

# The shortcuts' arithmetic with more than 2^30 seats in the coalition: the
# total at INT_MAX (half 1073741823), a removable party found only by the
# search that the fewest seats open, and a sum that leaves exactly half.
HUGE = b"3\n1073741824 1073741823 0\n"
NEAR = b"3\n1073741823 1073741823 1\n"
cases += [
    wrong("2^30 + 2^30 - 1 seats: the second party removable", b"2\n1 2\n", 2,
          b"coalition redundant - party 2 can be removed.", input=HUGE, answer=b"1\n1\n"),
    wrong("all three parties of 2^31 - 1 seats: the second removable", b"3\n1 2 3\n", 2,
          b"coalition redundant - party 2 can be removed.", input=HUGE, answer=b"1\n1\n"),
    wrong("2^30 seats and none: the party of none removable", b"2\n3 1\n", 2,
          b"coalition redundant - party 3 can be removed.", input=HUGE, answer=b"1\n1\n"),
    ok("2^30 seats alone, a majority of one", b"1\n1\n", input=HUGE, answer=b"1\n1\n"),
    wrong("2^30 - 1 seats alone, exactly half", b"1\n2\n", 2,
          b"coalition hasn't got majority.", input=HUGE, answer=b"1\n1\n"),
    ok("two parties of 2^30 - 1: neither removable", b"2\n2 1\n", input=NEAR,
       answer=b"2\n1 2\n"),
    wrong("two parties of 2^30 - 1 and one seat: the first removable", b"3\n3 2 1\n", 2,
          b"coalition redundant - party 1 can be removed.", input=NEAR, answer=b"2\n1 2\n"),
    wrong("one party of 2^30 - 1 and one seat, short of the jury's", b"2\n1 3\n", 2,
          b"coalition not maximal - has 1073741824 seats but 2147483646 is possible.",
          input=NEAR, answer=b"2\n1 2\n"),
]

# The jury's seats whatever order it names its parties in: ascending, and
# out of order from its first, second or last party on (the seats summed
# afterwards, in the parties' order, either way); a minimal coalition of
# fewer seats is not maximal, the jury's own parties are accepted.
ORDERED_SEATS = b"5\n10 11 12 13 14\n"  # sum 60, half 30; the jury's 3, 4, 5 hold 39
for order in ([3, 4, 5], [5, 4, 3], [4, 3, 5], [3, 5, 4], [4, 5, 3], [5, 3, 4]):
    answer = b"3\n%s\n" % b" ".join(b"%d" % p for p in order)
    cases.append(wrong("the jury's parties %s, a coalition of fewer seats" % order,
                       b"3\n1 4 5\n", 2, b"coalition not maximal - has 37 seats but 39 is possible.",
                       input=ORDERED_SEATS, answer=answer))
    cases.append(ok("the jury's parties %s, the same coalition" % order, b"3\n4 5 3\n",
                    input=ORDERED_SEATS, answer=answer))
