"""The assignment task in both programs: one table, run in the ERROR form by
assignment_judge and in the WRONG form by assignment_judge_wrong, so the two
are shown to differ in the header alone."""
from checker_table import Case, Sample, reader_rejection, rejection, trusted_end

# Gate 1 closed when value 1 is 1 or value 2 is 1; gate 2 when value 1 is 0
# or value 2 is 0.
GATES = b"2 2\n1 1 2 1\n1 0 2 0\n"
SOLVABLE = b"1 0\n"
NONE = b"IMPOSSIBLE\n"
SAMPLE = Sample(input=GATES, answer=SOLVABLE, right=b"1 0", wrong=b"1 1",
                first_token=b"Wrong answer: rubbish at the start of output.")

# (name, output, jury's answer, verdict) with verdict one of
# ("ok",), ("own", line, text) or ("reader", line, token, expected, read).
ROWS = [
    ("assignment", b"1 0\n", SOLVABLE, ("ok",)),
    ("assignment across lines", b"1\r\n0", SOLVABLE, ("ok",)),
    ("assignment accepted when the jury says impossible", b"0 1\n", NONE, ("ok",)),
    ("impossible confirmed by the jury", b"IMPOSSIBLE\n", NONE, ("ok",)),
    ("jury's first byte decides", b"IMPOSSIBLE", b"I think not", ("ok",)),

    ("gate 2 not closed", b"1 1\n", SOLVABLE, ("own", 1, b"gate 2 not closed.")),
    ("gate 1 not closed", b"0 0\n", SOLVABLE, ("own", 1, b"gate 1 not closed.")),
    ("gate rejection on the last token's line", b"1\n\n1\n", SOLVABLE,
     ("own", 3, b"gate 2 not closed.")),
    ("impossible while a solution exists", b"IMPOSSIBLE\n", SOLVABLE,
     ("own", 1, b"the solution exists while program says otherwise.")),
    ("jury's answer starting with a space", b"IMPOSSIBLE\n", b" IMPOSSIBLE\n",
     ("own", 1, b"the solution exists while program says otherwise.")),
    ("impossible in lower case", b"impossible\n", NONE,
     ("own", 1, b"rubbish at the start of output.")),
    ("empty output", b"", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    ("only separators", b"\n\n  \n", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    ("first value 2", b"2 0\n", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    ("first value 01", b"01 0\n", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    # Bytes just below '0' and above '1' as the first token.
    ("first token -", b"- 1\n", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    ("first token /", b"/ 1\n", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    ("second value -1", b"1 -1\n", SOLVABLE, ("reader", 1, 2, b"Int[0,1]", b"-1")),
    ("1 followed by NUL", b"1\x00 0\n", SOLVABLE, ("own", 1, b"rubbish at the start of output.")),
    ("IMPOSSIBLE followed by NUL", b"IMPOSSIBLE\x00", NONE,
     ("own", 1, b"rubbish at the start of output.")),
    ("IMPOSSIBLE cut at 49 characters", b"IMPOSSIBLE" + b"E" * 60, NONE,
     ("own", 1, b"rubbish at the start of output.")),
    ("rubbish on a later line", b"\n\nyes\n", SOLVABLE,
     ("own", 3, b"rubbish at the start of output.")),

    ("second value 2", b"1 2\n", SOLVABLE, ("reader", 1, 2, b"Int[0,1]", b"2")),
    ("second value malformed", b"1 00\n", SOLVABLE, ("reader", 1, 2, b"Int", b"00")),
    ("second value missing", b"1\n", SOLVABLE, ("reader", 1, 1, b"Int", b"EOF")),
    ("trailing value", b"1 0 1\n", SOLVABLE, ("reader", 1, 3, b"EOF", b"1")),
    ("trailing after impossible", b"IMPOSSIBLE\nreally\n", NONE,
     ("reader", 2, 2, b"EOF", b"really")),
    ("impossible judged before trailing output", b"IMPOSSIBLE x\n", SOLVABLE,
     ("own", 1, b"the solution exists while program says otherwise.")),
    ("gates judged before trailing output", b"0 0 0\n", SOLVABLE,
     ("own", 1, b"gate 1 not closed.")),
]


# Gates whose two conditions differ, on other tests: MIXED's gate 1 is
# closed when value 1 is 0 or value 2 is 1, its gate 2 when value 1 is 1 or
# value 2 is 0; SAME's gate 1 names value 1 twice with both states (always
# closed), its gate 2 twice with state 1.
MIXED = b"2 2\n1 0 2 1\n1 1 2 0\n"
SAME = b"2 1\n1 0 1 1\n1 1 1 1\n"
# (name, test input, output, jury's answer, verdict), as ROWS.
OTHER_TESTS = [
    ("first condition's state 0 closes", MIXED, b"0 0", SOLVABLE, ("ok",)),
    ("second condition's state 1 closes", MIXED, b"1 1", SOLVABLE, ("ok",)),
    ("neither state of gate 1", MIXED, b"1 0", SOLVABLE, ("own", 1, b"gate 1 not closed.")),
    ("neither state of gate 2", MIXED, b"0 1", SOLVABLE, ("own", 1, b"gate 2 not closed.")),
    ("one value, both states", SAME, b"1", SOLVABLE, ("ok",)),
    ("one value, state 1 twice", SAME, b"0", SOLVABLE, ("own", 1, b"gate 2 not closed.")),
    # Of the gates left open, the first is named.
    ("gates 2 and 3 of 4 open", b"4 2\n1 1 2 0\n1 0 2 0\n1 0 2 0\n2 1 2 1\n", b"1 1", SOLVABLE,
     ("own", 1, b"gate 2 not closed.")),
    # The trusted rules on their passing side: m = 1, a gate naming value m
    # in both conditions.
    ("m = 1", b"1 1\n1 1 1 1\n", b"1", SOLVABLE, ("ok",)),
    ("value m in both conditions", b"1 3\n3 1 3 0\n", b"0 0 0", SOLVABLE, ("ok",)),
    ("value m's state decides", b"1 3\n3 1 3 1\n", b"1 1 0", SOLVABLE,
     ("own", 1, b"gate 1 not closed.")),
    # Near misses of the word and of the jury's byte.
    *[("first token %s" % word.decode(), GATES, word + b"\n", NONE,
       ("own", 1, b"rubbish at the start of output."))
      for word in (b"IMPOSSIBLY", b"IMPOSSIBL", b"IMPOSSIBLEE", b"iMPOSSIBLE", b"IMPOSSIBLe",
                   b"MPOSSIBLE", b"0IMPOSSIBLE", b"1.")],
    ("the jury's lower-case i is no I", GATES, b"IMPOSSIBLE", b"impossible\n",
     ("own", 1, b"the solution exists while program says otherwise.")),
    *[("the jury's %r is no I" % byte, GATES, b"IMPOSSIBLE", byte + b"MPOSSIBLE\n",
       ("own", 1, b"the solution exists while program says otherwise."))
      for byte in (b"H", b"J", b"\xc9", b"\x00", b"\x01")],
    ("the jury's I alone", GATES, b"IMPOSSIBLE", b"I", ("ok",)),
]


def verdict(form, v):
    if v[0] == "ok":
        return dict(stdout=b"OK\n", status=0)
    if v[0] == "own":
        return dict(stdout=rejection(form, v[1], b"Wrong answer: " + v[2]), status=1)
    return dict(stdout=reader_rejection(form, *v[1:]), status=1)


def judge_error(name, input, answer, message):
    return [Case("%s [%s]" % (name, program), program, input=input, output=b"1 0\n",
                 answer=answer, stderr=message + b"\n", status=3)
            for program in ("assignment_judge", "assignment_judge_wrong")]


cases = []
for program, form in (("assignment_judge", "ERROR"), ("assignment_judge_wrong", "WRONG")):
    for name, output, answer, v in ROWS:
        cases.append(Case("%s [%s]" % (name, form), program, input=GATES, output=output,
                          answer=answer, **verdict(form, v)))
    for name, input, output, answer, v in OTHER_TESTS:
        cases.append(Case("%s [%s]" % (name, form), program, input=input, output=output,
                          answer=answer, **verdict(form, v)))

cases += judge_error("m = 0", b"1 0\n1 1 1 1\n", SOLVABLE,
                     b"test input: 0 values, at least 1 expected")
cases += judge_error("gate names value m + 1", b"2 2\n1 1 2 1\n3 0 2 0\n", SOLVABLE,
                     b"test input: gate 2 names a value outside 1..2")
cases += judge_error("gate's second value m + 1", b"1 2\n1 1 3 1\n", SOLVABLE,
                     b"test input: gate 1 names a value outside 1..2")
cases += judge_error("gate names value 0", b"1 2\n1 1 0 1\n", SOLVABLE,
                     b"test input: gate 1 names a value outside 1..2")
cases += judge_error("gate's first value 0", b"1 2\n0 1 1 1\n", SOLVABLE,
                     b"test input: gate 1 names a value outside 1..2")
cases += judge_error("a state of -1 in the first condition", b"1 2\n1 -1 2 1\n", SOLVABLE,
                     b"test input: gate 1 asks for a state other than 0 or 1")
cases += judge_error("fewer gate lines than n", b"3 2\n1 1 2 1\n1 0 2 0\n", SOLVABLE,
                     trusted_end(b"test input", 20))
cases += judge_error("empty jury's answer", GATES, b"", b"jury's answer is empty")
cases += judge_error("n = -1", b"-1 2\n", SOLVABLE, b"test input: -1 gates, at least 0 expected")
cases += judge_error("a state of 2", b"1 2\n1 2 1 2\n", SOLVABLE,
                     b"test input: gate 1 asks for a state other than 0 or 1")
cases += judge_error("a state of -1 in the second condition", b"2 2\n1 1 2 1\n1 0 2 -1\n",
                     SOLVABLE, b"test input: gate 2 asks for a state other than 0 or 1")
cases += judge_error("a gate's last number missing", b"1 2\n1 1 2", SOLVABLE,
                     trusted_end(b"test input", 9))
cases += judge_error("a gate number that is a word", b"1 2\n1 one 2 1\n", SOLVABLE,
                     b"test input: integer expected at byte 7")
cases += judge_error("m above the 32-bit range", b"1 4294967298\n1 1 2 1\n", SOLVABLE,
                     b"test input: integer at byte 3 outside the signed 32-bit range")
cases += judge_error("empty test input", b"", SOLVABLE, trusted_end(b"test input", 0))

# The values are read before the gates, but a rejection of the output waits
# for the trusted files: a broken one is still named, whatever the output
# holds (malformed, short, out of range, a gate it leaves open, a claim the
# jury denies, trailing tokens).
HELD_OUTPUTS = [b"", b"x", b"1", b"1 2", b"1 0x", b"0 0", b"IMPOSSIBLE", b"1 0 1"]
for name, input, answer, message in [
        ("the last gate names value m + 1", b"2 2\n1 1 2 1\n3 0 2 0\n", SOLVABLE,
         b"test input: gate 2 names a value outside 1..2"),
        ("the last gate asks for a state of 2", b"2 2\n1 1 2 1\n1 0 2 2\n", SOLVABLE,
         b"test input: gate 2 asks for a state other than 0 or 1"),
        ("fewer gate lines than n", b"3 2\n1 1 2 1\n1 0 2 0\n", SOLVABLE,
         trusted_end(b"test input", 20)),
        ("empty jury's answer", GATES, b"", b"jury's answer is empty")]:
    for output in HELD_OUTPUTS:
        for program in ("assignment_judge", "assignment_judge_wrong"):
            cases.append(Case("%s, output %r [%s]" % (name, output, program), program,
                              input=input, output=output, answer=answer,
                              stderr=message + b"\n", status=3))
for program, form in (("assignment_judge", "ERROR"), ("assignment_judge_wrong", "WRONG")):
    cases += [
        # No gates: any assignment of m values closes them all.
        Case("no gates [%s]" % form, program, input=b"0 3\n", output=b"0 1 1", answer=b"0 1 1",
             stdout=b"OK\n"),
        Case("trusted numbers read as %%d reads them [%s]" % form, program,
             input=b"+2\x0b02\x0c\n01 +1 2 1\n1 0 +2 00 trailing", output=b"1 0",
             answer=SOLVABLE, stdout=b"OK\n"),
        # A declared count with no data behind it costs nothing: the short
        # output is rejected, and memory follows what was read.
        Case("two billion values declared, two given [%s]" % form, program,
             input=b"0 2000000000\n", output=b"1 0\n", answer=SOLVABLE,
             stdout=reader_rejection(form, 1, 2, b"Int", b"EOF"), status=1,
             max_rss_kib=16 * 1024),
        Case("two billion gates declared, one given [%s]" % form, program,
             input=b"2000000000 2\n1 1 2 1\n", output=b"1 0\n", answer=SOLVABLE,
             stderr=trusted_end(b"test input", 21) + b"\n", status=3, max_rss_kib=16 * 1024),
        # Gates that fill more than 2 MiB: their array takes the large
        # arrays' road (aligned, grown in place or moved) as it grows. A
        # gate lost to zeros would ask for value 1 to be 1.
        Case("140,000 gates, an array past 2 MiB [%s]" % form, program,
             input=b"140000 2\n" + b"1 0 2 0\n" * 140000, output=b"0 0", answer=SOLVABLE,
             stdout=b"OK\n", variants=False),
        # Gates declared to fill 2 MiB or more: their array starts at that
        # size (262,144 gates) in huge pages; here exactly full, and one
        # gate past it. Only the last gate is open, and must be the one named.
        *[Case("%d gates, the first array of a large count%s [%s]"
               % (n, " full" if n == 262144 else " and one more", form), program,
               input=b"%d 2\n" % n + b"1 0 2 0\n" * (n - 1) + b"1 1 2 1\n", output=b"0 0",
               answer=SOLVABLE, stdout=rejection(form, 1, b"Wrong answer: gate %d not closed." % n),
               status=1, variants=False)
          for n in (262144, 262145)],
        # Values that end at the last word of their first array (64 KiB,
        # 524,288 values), one short of it and one past it, the last ones
        # taken in bulk (white space after them, none of them at a block's
        # end): a store one word past the array faults where nothing is
        # mapped after it, as here in a static program (the kernels' table
        # shows it wherever it runs); with a gate on the last value, that
        # value must be the one read.
        *[Case("m = %d, the last value taken in bulk%s [%s]" % (m, gate, form), program,
               input=b"1 %d\n%d 1 %d 1\n" % (m, m, m) if gate else b"0 %d\n" % m,
               output=b" " * 1000 + b"1 " * (m - 1) + (b"0" if gate else b"1") + b" " * 100,
               answer=SOLVABLE, variants=False,
               **(dict(stdout=rejection(form, 1, b"Wrong answer: gate 1 not closed."), status=1)
                  if gate else dict(stdout=b"OK\n")))
          for m in (524287, 524288, 524289) for gate in ("", ", a gate on it")],
        # m across the trusted reader's block boundary: its first three
        # digits end the first block.
        Case("m across the trusted block boundary [%s]" % form, program,
             input=b"0" + b" " * 65532 + b"12345\n", output=b"1 " * 12345, answer=SOLVABLE,
             stdout=b"OK\n", variants=False),
        # An allocation that fails is a checker failure, not an abort: the
        # values' array, at its last growth.
        Case("out of memory for the values [%s]" % form, program, input=b"0 2000000\n",
             output=b"1 " * 2000000, answer=SOLVABLE, stderr=b"out of memory\n", status=3,
             address_space_short_kib=64, variants=False),
        # The jury's first byte decides, whatever comes before IMPOSSIBLE.
        Case("byte order mark before the jury's IMPOSSIBLE [%s]" % form, program, input=GATES,
             output=b"IMPOSSIBLE", answer=b"\xef\xbb\xbfIMPOSSIBLE\n",
             stdout=rejection(form, 1, b"Wrong answer: the solution exists while program says "
                                       b"otherwise."), status=1),
    ]


# The bulk reader of values at every offset of its 64-byte windows: 200
# values and no gate; a right output alternates 0 and 1, a separator after
# each: a space, CR LF after every fifth, a tab after every eleventh. One
# value at a time is made wrong, at each place of the first windows, or the
# output ends there: the verdict names it, on its line, as a plain reading
# of the tokens says.
VALUES = 200


def values_laid_out(tokens):
    """The tokens, each followed by its separator; and each one's line."""
    out, lines, line = b"", [], 1
    for t, token in enumerate(tokens):
        lines.append(line)
        separator = b"\r\n" if t % 5 == 4 else b"\t" if t % 11 == 10 else b" "
        out += token + separator
        line += separator == b"\r\n"
    return out, lines


FREE = b"0 %d\n" % VALUES
ALTERNATE = [b"01"[t % 2:t % 2 + 1] for t in range(VALUES)]
for program, form in (("assignment_judge", "ERROR"), ("assignment_judge_wrong", "WRONG")):
    cases.append(Case("200 values [%s]" % form, program, input=FREE,
                      output=values_laid_out(ALTERNATE)[0], answer=SOLVABLE, stdout=b"OK\n"))
for t in range(1, 140):
    for bad, expected in ((b"2", b"Int[0,1]"), (b"01", b"Int"), (b"1x", b"Int"),
                          (b"-1", b"Int[0,1]"), (b"\x0b", b"Int"), (None, b"Int"),
                          (b"10", b"Int[0,1]"), (b"0-", b"Int"), (b"1\x00", b"Int"),
                          (b"1\x80", b"Int")):
        tokens = list(ALTERNATE)
        if bad is None:
            del tokens[t:]
        else:
            tokens[t] = bad
        output, lines = values_laid_out(tokens)
        if bad is None:
            line, token, read = lines[t - 1], t, b"EOF"
        else:
            line, token, read = lines[t], t + 1, bad.split(b"\x00")[0]
        cases.append(Case("value %d %s" % (t + 1, "missing" if bad is None else repr(bad)),
                          "assignment_judge", input=FREE, output=output, answer=SOLVABLE,
                          stdout=reader_rejection("ERROR", line, token, expected, read), status=1,
                          variants=False))

# The same malformed values where the reader's block ends: 40,000 values a
# space apart, the bad one starting a few bytes before the block's end (64
# KiB), on it, or just after it (the scalar build reads them with the
# kernels' scalar twins, the same rows).
BLOCK = 1 << 16
LONG_FREE = b"0 40000\n"
for start in range(BLOCK - 3, BLOCK + 3):
    pad, t = start % 2, start // 2
    for bad, expected in ((b"2", b"Int[0,1]"), (b"01", b"Int"), (b"1x", b"Int"),
                          (b"10", b"Int[0,1]"), (b"0-", b"Int"), (b"1\x00", b"Int"),
                          (b"1\x80", b"Int"), (b"-1", b"Int[0,1]")):
        tokens = [b"01"[k % 2:k % 2 + 1] for k in range(40000)]
        tokens[t] = bad
        cases.append(Case("value at byte %d of the output %r" % (start, bad), "assignment_judge",
                          input=LONG_FREE, output=b" " * pad + b" ".join(tokens),
                          answer=SOLVABLE, variants=False, status=1,
                          stdout=reader_rejection("ERROR", 1, t + 1, expected,
                                                  bad.split(b"\x00")[0])))

# A test input's numbers after its m gates are not gates: a bulk reader
# stops at the count (here with gates that would name a value past m).
cases.append(Case("numbers after the gates", "assignment_judge",
                  input=GATES + b"5 1 6 1\n" * 30, output=b"1 0", answer=SOLVABLE,
                  stdout=b"OK\n"))

# The gates' numbers in bulk at every offset of their windows: 60 gates
# (1 1 2 1, closed by a first value of 1), one written another way or made
# broken at each place: what "%d" reads of it.
for j in range(60):
    for changed, expect in ((b"1x", "glued"), (b"+1", "ok"), (b"0000000001", "ok"), (b"3", "range")):
        gates = [b"1 1 2 1"] * 60
        gates[j] = changed + b" 1 2 1"
        text = b"60 2\n" + b"\n".join(gates) + b"\n"
        name = "gate %d's first number %r" % (j + 1, changed)
        if expect == "ok":
            cases.append(Case(name, "assignment_judge", input=text, output=b"1 0", answer=SOLVABLE,
                              stdout=b"OK\n", variants=False))
        else:
            message = (b"test input: integer expected at byte %d" % (text.index(b"x") + 1)
                       if expect == "glued" else
                       b"test input: gate %d names a value outside 1..2" % (j + 1))
            cases.append(Case(name, "assignment_judge", input=text, output=b"1 0",
                              answer=SOLVABLE, stderr=message + b"\n", status=3, variants=False))

# Every byte where the bulk reader's masks classify it, inside a window:
# before the 30th value.
for value in range(256):
    byte = bytes([value])
    if byte in b" \t\r\n":
        continue
    tokens = list(ALTERNATE)
    tokens[29] = byte + b"1"
    output, lines = values_laid_out(tokens)
    expected = b"Int" if byte == b"0" or not (byte.isdigit() or byte == b"-") else b"Int[0,1]"
    cases.append(Case("value 30 after %r" % byte, "assignment_judge", input=FREE, output=output,
                      answer=SOLVABLE, variants=False, status=1,
                      stdout=reader_rejection("ERROR", lines[29], 30, expected,
                                              b"" if value == 0 else byte + b"1")))

# The values the bulk reader stores, each checked: 300 gates, gate i closed
# when value i is its own fixed state (a random pattern). The values one a
# space apart (each window's tokens two bytes apart) or laid out as above
# (other distances); every value of the first windows flipped in turn
# leaves its gate open.
import random
_pattern = random.Random(11)
_states = [_pattern.randrange(2) for _ in range(300)]
CHECKED = b"300 300\n" + b"".join(b"%d %d %d %d\n" % (i + 1, v, i + 1, v)
                                  for i, v in enumerate(_states))
# The verdict names the line of the last value read.
for layout, lay in (("spaces", lambda t: (b" ".join(t), 1)),
                    ("mixed", lambda t: (values_laid_out(t)[0], values_laid_out(t)[1][-1]))):
    right = [b"%d" % v for v in _states]
    cases.append(Case("300 checked values, %s" % layout, "assignment_judge", input=CHECKED,
                      output=lay(right)[0], answer=SOLVABLE, stdout=b"OK\n", variants=False))
    for t in range(0, 140, 1 if layout == "spaces" else 7):
        flipped = list(right)
        flipped[t] = b"%d" % (1 - _states[t])
        output, last_line = lay(flipped)
        cases.append(Case("value %d flipped, %s" % (t + 1, layout), "assignment_judge",
                          input=CHECKED, output=output, answer=SOLVABLE, variants=False, status=1,
                          stdout=rejection("ERROR", last_line,
                                           b"Wrong answer: gate %d not closed." % (t + 1))))

# The gates are read four numbers at a time through a buffer of 1024: a
# signed number, which the bulk reader leaves to the general way, leaves
# part of a gate in the buffer (one, two or three of its numbers), and the
# rest of the test input then fills the buffer up to its last int, or would
# run past it by a few.
for signed in ("b", "b c", "a b c"):
    first = b" ".join(b"+1" if part in signed.split() else b"1" for part in "abcd")
    for n in range(254, 261):
        text = b"%d 1\n" % n + first + b"\n" + b"1 1 1 1\n" * (n - 1)
        cases.append(Case("%d gates, gate 1's %s signed" % (n, signed), "assignment_judge",
                          input=text, output=b"1", answer=b"1\n", stdout=b"OK\n",
                          variants=False))

# Windows of separators alone between checked values: a run of L
# separators (line feeds among them) after value k, at the lengths where a
# window of nothing else is consumed whole, or all but a byte or two of it.
# The value after the run right, flipped, or a token that is no value.
def with_run(tokens, k, length):
    run = (b" \t\n\r" * 40)[:length]
    return b" ".join(tokens[:k + 1]) + b" " + run + b" ".join(tokens[k + 1:]), run.count(b"\n")


for k in (0, 1, 30, 31):
    for length in (62, 63, 64, 65, 66, 127, 128, 129):
        right = [b"%d" % v for v in _states]
        where = "a run of %d after value %d" % (length, k + 1)
        cases.append(Case(where, "assignment_judge", input=CHECKED,
                          output=with_run(right, k, length)[0], answer=SOLVABLE,
                          stdout=b"OK\n", variants=False))
        flipped = list(right)
        flipped[k + 1] = b"%d" % (1 - _states[k + 1])
        output, feeds = with_run(flipped, k, length)
        cases.append(Case(where + ", the next flipped", "assignment_judge", input=CHECKED,
                          output=output, answer=SOLVABLE, variants=False, status=1,
                          stdout=rejection("ERROR", 1 + feeds,
                                           b"Wrong answer: gate %d not closed." % (k + 2))))
        bad = list(right)
        bad[k + 1] = b"2"
        output, feeds = with_run(bad, k, length)
        cases.append(Case(where + ", then a 2", "assignment_judge", input=CHECKED,
                          output=output, answer=SOLVABLE, variants=False, status=1,
                          stdout=reader_rejection("ERROR", 1 + feeds, k + 2, b"Int[0,1]", b"2")))

# A token that fills whole windows with its own bytes (no separator, no
# lone value) and ends in a byte that would pass for a lone value: the
# window is nothing the bulk reader takes, and the token is read whole.
# (The first token is the answer's own word or value: read apart.)
for k in (1, 2, 30):
    for length in (63, 64, 65, 127, 128, 129):
        for fill in (b"x", b"1"):
            tokens = [b"%d" % v for v in _states]
            tokens[k] = fill * length + b"1"
            cases.append(Case("value %d: %d of %r, then a 1" % (k + 1, length, fill),
                              "assignment_judge", input=CHECKED, output=b" ".join(tokens),
                              answer=SOLVABLE, variants=False, status=1,
                              stdout=reader_rejection("ERROR", 1, k + 1, b"Int", tokens[k][:99])))

# Whole windows of values a byte apart, one a line: the last value's line
# is the one a later rejection names, wherever the bulk reader's windows
# end (32 values to a window, the first value read on its own). And one
# value or two too many after m of them: read as the token after the
# values, never as one of them.
for m in (32, 33, 34, 64, 65, 66, 97, 129):
    values = [b"0"] + [b"01"[t % 2:t % 2 + 1] for t in range(1, m)]
    cases.append(Case("%d values one a line, a gate not closed" % m, "assignment_judge",
                      input=b"1 %d\n1 1 1 1\n" % m, output=b"\n".join(values) + b"\n",
                      answer=SOLVABLE, status=1,
                      stdout=rejection("ERROR", m, b"Wrong answer: gate 1 not closed.")))
    for more in (1, 2):
        output = b" ".join(values + [b"1"] * more) + b"\n"
        cases.append(Case("%d values a byte apart, %d more" % (m, more), "assignment_judge",
                          input=b"0 %d\n" % m, output=output, answer=SOLVABLE, status=1,
                          stdout=reader_rejection("ERROR", 1, m + 1, b"EOF", b"1")))
