"""The sum of two numbers: the table of docs/writing-a-checker.md. Each row
is one run of the program on three files, with the exact bytes it must
write and the status it must end with."""
from checker_table import Case, Sample, reader_rejection, rejection, trusted_end

J = "sum_judge"
TEST = b"2 3\n"

# listing: rows
# The test the shared tables (hostile outputs, unwritable verdicts) use.
SAMPLE = Sample(input=TEST, answer=b"5\n", right=b"5", wrong=b"6",
                empty=b"Wrong answer: no sum in the output.")


def ok(name, output, input=TEST, answer=b"5\n"):
    return Case(name, J, input=input, output=output, answer=answer, stdout=b"OK\n")


def wrong(name, output, line, message, input=TEST, answer=b"5\n"):
    return Case(name, J, input=input, output=output, answer=answer,
                stdout=rejection("ERROR", line, b"Wrong answer: " + message), status=1)


def reader(name, output, line, token, expected, read):
    return Case(name, J, input=TEST, output=output, answer=b"5\n",
                stdout=reader_rejection("ERROR", line, token, expected, read), status=1)


def broken(name, input, answer, message):
    return Case(name, J, input=input, output=b"5\n", answer=answer,
                stderr=message + b"\n", status=3)


cases = [
    ok("the sum", b"5\n"),
    ok("the sum between separators", b"\r\n 5 \t\n"),
    wrong("a wrong sum", b"6\n", 1, b"2 + 3 is 5, not 6."),
    wrong("the line of the last token read", b"\n\n-5\n", 3, b"2 + 3 is 5, not -5."),
    # Output left over is found by accept(), once the sum is right.
    reader("a second number", b"5\n5\n", 2, 2, b"EOF", b"5"),
    wrong("a wrong sum, then more", b"6 5\n", 1, b"2 + 3 is 5, not 6."),
    reader("a word", b"five", 1, 1, b"Int", b"five"),
    # No number at all, in the task's words.
    wrong("nothing", b"", 1, b"no sum in the output."),
    wrong("only separators", b"\n\n \r\n\t", 1, b"no sum in the output."),
# listing end
    # The largest sums the rules allow, both signs.
    ok("2000000000", b"2000000000", input=b"1000000000 1000000000", answer=b"2000000000"),
    ok("-2000000000", b"-2000000000", input=b"-1000000000 -1000000000", answer=b"-2000000000"),
    # The trusted files: outside the rules, or not what they promise, is a
    # checker failure, never a verdict.
    # Each number one past its range, on either side.
    broken("a above 10^9", b"1000000001 0", b"1000000001",
           b"test input: a = 1000000001, outside -1000000000..1000000000"),
    broken("a below -10^9", b"-1000000001 0", b"-1000000001",
           b"test input: a = -1000000001, outside -1000000000..1000000000"),
    broken("b above 10^9", b"0 1000000001", b"1000000001",
           b"test input: b = 1000000001, outside -1000000000..1000000000"),
    broken("b below -10^9", b"0 -1000000001", b"-1000000001",
           b"test input: b = -1000000001, outside -1000000000..1000000000"),
    broken("one number", b"2", b"5", trusted_end(b"test input", 1)),
    broken("the jury's sum wrong", TEST, b"6", b"jury's answer: 6, but 2 + 3 is 5"),
    broken("the jury's answer a word", TEST, b"five", b"jury's answer: integer expected at byte 1"),
]

# Every byte before a trusted number read in place (the second of the test
# input): what "%d" makes of it. White space is skipped, a sign is the
# number's, a digit is its first; any other byte is no integer.
C_SPACE = b" \t\n\v\f\r"
for value in range(256):
    byte = bytes([value])
    if byte in C_SPACE or byte == b"+":
        b = 3
    elif byte == b"-":
        b = -3
    elif byte.isdigit():
        b = int(byte + b"3")
    else:
        cases.append(broken("b after %r" % byte, b"2 " + byte + b"3", b"5",
                            b"test input: integer expected at byte 3"))
        continue
    cases.append(ok("b after %r" % byte, b"%d" % (2 + b), input=b"2 " + byte + b"3",
                    answer=b"%d\n" % (2 + b)))
