"""kattis (problemtools, BAPCtools, DOMjudge): how a native row maps, and
the interface's own rows."""
from checker_table import Case, DIRECTORY, MISSING, Symlink, rejection
from interface_tables.common import *  # noqa: F401,F403

USAGE = b'TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < CONTESTANT_OUTPUT'


FAILURE = 3
# A row's flags follow FEEDBACK_DIR, as the package's validator flags do.
TAKES_FLAGS = True


def text(t):
    return t


def call(case, mapped):
    """P INPUT ANSWER FEEDBACK_DIR < OUTPUT; the paths in the order they
    are opened, or None where the row has no counterpart."""
    i, o, a = case.args
    if case.verdict_to is not None or not isinstance(case.files.get(o), bytes):
        return None  # no verdict on standard output; no such file to take input from
    mapped.args = [i, a, "feedback"]
    mapped.stdin = ("file", o)
    mapped.files["feedback"] = DIRECTORY
    return [i, a]


def accepted(mapped, case):
    mapped.status = 42
    mapped.expect_files["feedback/judgemessage.txt"] = None
    mapped.expect_files["feedback/judgeerror.txt"] = None


def rejected(mapped, case, malformed):
    mapped.status = 43
    mapped.expect_files["feedback/judgemessage.txt"] = case.stdout
    mapped.expect_files["feedback/judgeerror.txt"] = None


def failed(mapped, message):
    mapped.status, mapped.stderr = FAILURE, message
    mapped.expect_files["feedback/judgemessage.txt"] = None
    mapped.expect_files["feedback/judgeerror.txt"] = message


def rows():
    feedback = {"feedback": DIRECTORY}
    message, error = "feedback/judgemessage.txt", "feedback/judgeerror.txt"

    def run(name, program=N, args=("input.txt", "answer.txt", "feedback"),
            output=b"42", stdin=("file", "output.txt"), **kw):
        return Case(name, program, args=list(args), output=output, stdin=stdin,
                    extra=kw.pop("extra", feedback), **kw)

    return [
        *[Case("%d arguments [%s]" % (len(args), program), program, args=args, extra=feedback,
               stderr=usage(program, USAGE), status=3)
          for program in (N, P) for args in ([], ["input.txt"], ["input.txt", "answer.txt"])],
        run("arguments after FEEDBACK_DIR are ignored", answer=b"42",
            args=("input.txt", "answer.txt", "feedback", "--flag", "x"), status=42,
            expect_files={message: None}),
        run("FEEDBACK_DIR with a trailing slash", answer=b"42", output=b"41",
            args=("input.txt", "answer.txt", "feedback/"), status=43,
            expect_files={message: NUMBER_WRONG}),
        run("output on a pipe, accepted", answer=b"42", stdin=("pipe", b"42\n"), status=42),
        run("output on a pipe, rejected", answer=b"42", stdin=("pipe", b"41\n"), status=43,
            expect_files={message: NUMBER_WRONG}),
        run("pairing's text without a line feed", P, input=GLOVES, answer=b"1 1",
            stdin=("pipe", b"2 0"), status=43,
            expect_files={message: b"Too little gloves of some type"}),
        run("pairing accepted from a pipe", P, input=GLOVES, answer=b"1 1",
            stdin=("pipe", b"1 1"), status=42, expect_files={message: None}),
        run("the WRONG form's two lines", W, input=GATES, answer=b"1 0", output=b"1 1",
            status=43, expect_files={message: WRONG_GATE}),
        run("FEEDBACK_DIR missing", answer=b"42", args=("input.txt", "answer.txt", "elsewhere"),
            stderr=b"can't open: elsewhere\n", status=3),
        run("FEEDBACK_DIR missing [pairing_judge]", P, input=GLOVES, answer=b"1 1",
            args=("input.txt", "answer.txt", "elsewhere"), stderr=b"can't open: elsewhere\n",
            status=3),
        # A file where FEEDBACK_DIR should be: found at the start, so that not
        # even an acceptance passes with the system misconfigured.
        *[run("FEEDBACK_DIR a file, %s" % what, answer=b"42", output=output,
              args=("input.txt", "answer.txt", "notes.txt"), extra={"notes.txt": b""},
              stderr=b"can't open: notes.txt\n", status=3)
          for what, output in (("accepted", b"42"), ("rejected", b"41"))],
        run("judgemessage.txt can't be written", answer=b"42", output=b"41",
            extra={"feedback": DIRECTORY, message: DIRECTORY},
            stderr=CANT_WRITE, status=3, expect_files={error: CANT_WRITE}),
        run("judgemessage.txt can't be written [pairing_judge]", P, input=GLOVES,
            answer=b"1 1", output=b"2 0", extra={"feedback": DIRECTORY, message: DIRECTORY},
            stderr=CANT_WRITE, status=3, expect_files={error: CANT_WRITE}),
        # A write that fails on a file that opened (a full disk).
        run("judgemessage.txt on a full disk", answer=b"42", output=b"41",
            extra={"feedback": DIRECTORY, message: Symlink("/dev/full")},
            stderr=CANT_WRITE, status=3, expect_files={error: CANT_WRITE}),
        # A write error reported only by close() (NFS, a quota): the same.
        run("judgemessage.txt whose close fails", "number_judge_close_fails", answer=b"42",
            output=b"41", env={"CLOSE_FAILS_FOR": "judgemessage.txt"},
            stderr=CANT_WRITE, status=3, expect_files={error: CANT_WRITE}),
        run("judgeerror.txt whose close fails", "number_judge_close_fails", answer=b"two",
            output=b"41", env={"CLOSE_FAILS_FOR": "judgeerror.txt"},
            stderr=b"jury's answer: integer expected at byte 1\n", status=3),
        # A verdict file left from before is replaced, not overwritten in part.
        run("judgemessage.txt replaced whole", answer=b"42", output=b"41",
            extra={"feedback": DIRECTORY, message: b"x" * 500}, status=43,
            expect_files={message: NUMBER_WRONG}),
        run("judgeerror.txt replaced whole", C, input=SEATS, answer=b"two\n1 2\n",
            output=b"2\n1 2", extra={"feedback": DIRECTORY, error: b"x" * 500},
            stderr=BROKEN_JURY, status=3, expect_files={error: BROKEN_JURY, message: None}),
        # A checker failure's reason where the systems look for it: standard
        # error and judgeerror.txt, and no verdict.
        run("broken jury's answer in judgeerror.txt", C, input=SEATS, answer=b"two\n1 2\n",
            output=b"2\n1 2", stderr=BROKEN_JURY, status=3,
            expect_files={error: BROKEN_JURY, message: None}),
        run("broken test input in judgeerror.txt", C, input=b"3\n5 -1 2\n", answer=b"2\n1 2\n",
            output=b"2\n1 2", stderr=BROKEN_INPUT, status=3,
            expect_files={error: BROKEN_INPUT, message: None}),
        run("broken test input in judgeerror.txt [pairing_judge]", P, input=b"21\n",
            answer=b"1 1", output=b"1 1",
            stderr=b"test input declares 21 glove types, outside 0..20\n", status=3,
            expect_files={error: b"test input declares 21 glove types, outside 0..20\n"}),
        run("can't open the test input, in judgeerror.txt", input=MISSING,
            stderr=b"can't open: input.txt\n", status=3,
            expect_files={error: b"can't open: input.txt\n"}),
        # judgeerror.txt that can't be written changes nothing else.
        run("judgeerror.txt on a full disk", C, input=SEATS, answer=b"two\n1 2\n",
            output=b"2\n1 2", extra={"feedback": DIRECTORY, error: Symlink("/dev/full")},
            stderr=BROKEN_JURY, status=3),
        # A FEEDBACK_DIR where nothing can be written, even by root.
        *[run("read-only FEEDBACK_DIR, %s" % what, C, input=SEATS, answer=answer,
              output=output, args=("input.txt", "answer.txt", "/proc"), **verdict)
          for what, answer, output, verdict in (
              ("broken jury's answer", b"two\n1 2\n", b"2\n1 2",
               dict(stderr=BROKEN_JURY, status=3)),
              ("rejected", b"2\n1 2\n", b"1\n1", dict(stderr=CANT_WRITE, status=3)),
              ("accepted", b"2\n1 2\n", b"2\n1 2", dict(status=42)))],
    ]


