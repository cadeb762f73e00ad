"""CMS: how a native row maps, and the interface's own rows."""
from checker_table import Case, DIRECTORY, MISSING, Symlink, rejection
from interface_tables.common import *  # noqa: F401,F403

USAGE = b'TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT'


FAILURE = 3


def text(t):
    """A text as the cms build writes it on standard error: one line (the
    final line feed dropped, the others made spaces) of printable ASCII,
    every other byte, and '\\' and '%', written as \\xNN."""
    if t.endswith(b"\n"):
        t = t[:-1]
    escaped = b"".join(bytes([c]) if 0x20 <= c <= 0x7e and c not in b"\\%" else b"\\x%02X" % c
                       for c in t.replace(b"\n", b" "))
    return escaped + b"\n"


def call(case, mapped):
    """P INPUT ANSWER OUTPUT."""
    i, o, a = case.args
    mapped.args = [i, a, o]
    return [i, a, o]


def accepted(mapped, case):
    mapped.status, mapped.stdout, mapped.stderr = 0, b"1.0\n", b"translate:success\n"


def rejected(mapped, case, malformed):
    line = text(case.stdout) if case.cms is None else case.cms + b"\n"
    mapped.status, mapped.stdout, mapped.stderr = 0, b"0.0\n", line


def failed(mapped, message):
    mapped.status, mapped.stderr = FAILURE, text(message)


def rows():
    three = ["input.txt", "answer.txt", "output.txt"]
    return [
        *[Case("%d paths [%s]" % (len(args), program), program, args=args, stderr=usage(program, USAGE),
               status=3)
          for program in (N, P)
          for args in ([], ["input.txt", "answer.txt"], three + ["x"])],
        # The jury's answer is the second path, read as "%d" reads it; the
        # output is the third, read strictly.
        Case("answer second, output third", N, args=three,
             answer=b"+42", output=b"42", stdout=b"1.0\n", stderr=b"translate:success\n"),
        Case("the third path is read strictly", N, args=three, answer=b"42", output=b"+42",
             stdout=b"0.0\n", stderr=b"ERROR[line:1,token:1] expected: Int, read: +42\n"),
        Case("the WRONG form on one line", W, args=three,
             input=GATES, answer=b"1 0", output=b"1 1", stdout=b"0.0\n",
             stderr=b"WRONG [line:1] Wrong answer: gate 2 not closed.\n"),
        Case("pairing's text gets its line feed", P, args=three,
             input=GLOVES, answer=b"1 1", output=b"2 0", stdout=b"0.0\n",
             stderr=b"Too little gloves of some type\n"),
        # A failure's message is printable ASCII too.
        Case("a path's bytes in a failure", N,
             args=["input.txt", "answer.txt", "r\udcc3\udca9sum\udcc3\udca9 100%.txt"],
             answer=b"42", stderr=b"can't open: r\\xC3\\xA9sum\\xC3\\xA9 100\\x25.txt\n", status=3),
        # A line longer than the writer's buffer, written in pieces: one
        # that fills it to the last byte before the line feed, and one of
        # several pieces.
        Case("a failure's line that fills the buffer", N,
             args=["input.txt", "answer.txt", "%" * 125], answer=b"42",
             stderr=b"can't open: " + b"\\x25" * 125 + b"\n", status=3),
        Case("a failure's line of several pieces", P,
             args=["input.txt", "answer.txt", "\udce9" * 200 + "/" + "%" * 200 + "/x"],
             answer=b"1 1", stderr=b"can't open: " + b"\\xE9" * 200 + b"/" + b"\\x25" * 200
             + b"/x\n", status=3),
        # The text can't be written: the score was, but the check fails.
        Case("the text on a full standard error", N, args=three, answer=b"42", output=b"41",
             stderr_to="/dev/full", stdout=b"0.0\n", status=3),
        Case("the acceptance on a full standard error", N, args=three, answer=b"42",
             output=b"42", stderr_to="/dev/full", stdout=b"1.0\n", status=3),
    ]


