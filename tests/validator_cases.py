"""The problem packages' input validators (TASK/package/input_validator.cpp,
on tools/package/validate.h) against a table of test inputs: every bound
of each number on both sides, signs, "-0", leading zeros, a missing or an
extra line feed or space, the end of the file. A valid input exits 42 with
nothing on standard error; any other exits 43 naming the fault.
Usage: validator_cases.py COMPILER"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OK = None
RANGE, LEADING, MINUS_ZERO = b"a number out of range", b"a leading zero", b"-0"
NUMBER, SPACE, FEED, MORE = (b"a number expected", b"a single space expected",
                             b"a line feed expected", b"more after the last line")


def bounds(make, lo, hi, low_fault=RANGE, high_fault=RANGE):
    """A number's both ends, inside and one outside, in one place of an input."""
    return [(make(lo), OK), (make(hi), OK), (make(lo - 1), low_fault), (make(hi + 1), high_fault)]


def b(n):
    return b"%d" % n


ROWS = {
    "number_judge": [
        *bounds(lambda x: b(x) + b" 5\n", 1, 10000),
        *bounds(lambda x: b"5 " + b(x) + b"\n", 1, 10000),
        (b"-1 5\n", RANGE), (b"-0 5\n", MINUS_ZERO), (b"05 5\n", LEADING), (b"00 5\n", LEADING),
        (b"5 5", FEED), (b"5 5\n\n", MORE), (b"5  5\n", NUMBER), (b"5\t5\n", SPACE),
        (b"5 5 \n", FEED), (b"", NUMBER), (b"+5 5\n", NUMBER), (b"5 5\r\n", FEED),
    ],
    "coalition_judge": [
        *bounds(lambda x: b(x) + b"\n" + b" ".join([b"1"] * max(x, 1)) + b"\n", 1, 100,
                low_fault=RANGE),
        *bounds(lambda x: b"2\n" + b(x) + b" 1\n", 0, 1000),
        (b"2\n0 0\n", b"no seats at all"), (b"2\n-0 1\n", MINUS_ZERO), (b"2\n01 1\n", LEADING),
        (b"2\n1 1", FEED), (b"2\n1 1\n\n", MORE), (b"2\n1\n", SPACE), (b"2\n1 1 1\n", FEED),
        (b"2 1 1\n", FEED), (b"", NUMBER),
    ],
    "assignment_judge": [
        (b"0 1\n", OK), (b"1 1\n1 0 1 1\n", OK), (b"100000 1\n", NUMBER), (b"100001 1\n", RANGE),
        (b"-1 1\n", RANGE), (b"1 0\n", RANGE), (b"1 100000\n1 0 100000 1\n", OK),
        (b"1 100001\n", RANGE), (b"1 2\n0 0 1 1\n", RANGE), (b"1 2\n3 0 1 1\n", RANGE),
        (b"1 2\n2 0 1 1\n", OK), (b"1 2\n1 2 1 1\n", RANGE), (b"1 2\n1 -1 1 1\n", RANGE),
        (b"1 2\n1 -0 1 1\n", MINUS_ZERO), (b"1 2\n1 0 1 01\n", LEADING), (b"1 2\n1 0 1 1", FEED),
        (b"1 2\n1 0 1 1\n\n", MORE), (b"1 2\n1 0 1\n", SPACE), (b"2 2\n1 0 1 1\n", NUMBER),
        (b"0 1\n1 0 1 1\n", MORE),
    ],
    "pairing_judge": [
        (b"1\n1\n1\n", OK), (b"1\n0\n1\n", b"no type with both a left and a right glove"),
        (b"1\n1\n0\n", b"no type with both a left and a right glove"),
        *bounds(lambda x: b(x) + b"\n" + b" ".join([b"1"] * max(x, 1)) + b"\n" +
                b" ".join([b"1"] * max(x, 1)) + b"\n", 1, 20),
        *bounds(lambda x: b"2\n" + b(x) + b" 1\n1 1\n", 0, 1000000000),
        *bounds(lambda x: b"2\n1 1\n1 " + b(x) + b"\n", 0, 1000000000),
        (b"1\n-1\n1\n", RANGE), (b"1\n-0\n1\n", MINUS_ZERO), (b"1\n01\n1\n", LEADING),
        (b"1\n1\n1", FEED), (b"1\n1\n1\n\n", MORE), (b"2\n1\n1 1\n", SPACE),
        (b"1\n" + b"9" * 19 + b"\n1\n", b"a number too long"),
    ],
    "sum_judge": [
        *bounds(lambda x: b(x) + b" 5\n", -1000000000, 1000000000),
        *bounds(lambda x: b"5 " + b(x) + b"\n", -1000000000, 1000000000),
        (b"-0 5\n", MINUS_ZERO), (b"-05 5\n", MINUS_ZERO), (b"5 5", FEED), (b"5 5\n\n", MORE),
        (b"5 -\n", NUMBER), (b"5 --5\n", NUMBER), (b"", NUMBER),
    ],
}


def main():
    compiler = sys.argv[1]
    failed = passed = 0
    with tempfile.TemporaryDirectory() as folder:
        for task, rows in ROWS.items():
            source = os.path.join(ROOT, task, "package", "input_validator.cpp")
            program = os.path.join(folder, task)
            subprocess.run([compiler, "-std=c++17", "-O1", "-Wall", "-Wextra", "-Werror", "-I",
                            os.path.join(ROOT, "tools", "package"), "-o", program, source],
                           check=True)
            for data, fault in rows:
                done = subprocess.run([program], input=data, capture_output=True)
                want = (42, b"") if fault is None else (43, b"invalid test input: " + fault + b"\n")
                if (done.returncode, done.stderr) != want:
                    failed += 1
                    print("FAIL %s on %r: status %d, stderr %r; expected %d, %r"
                          % (task, data[:60], done.returncode, done.stderr, want[0], want[1]))
                else:
                    passed += 1
    print("validators: %d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


main()
