"""The coalition task: majority, minimality and seats against the jury's,
each test in its order, on top of the reader's checks."""
from checker_table import Case, main, reader_rejection, rejection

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

main([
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

    # Malformed jury's answer: not a verdict.
    judge_error("jury names a party above n", b"jury's answer names party 4, outside 1..3",
                answer=b"2\n1 4\n"),
    judge_error("jury names party 0", b"jury's answer names party 0, outside 1..3",
                answer=b"1\n0\n"),
    judge_error("jury's answer shorter than its count",
                b"jury's answer names party 0, outside 1..3", answer=b"3\n1 2\n"),
])
