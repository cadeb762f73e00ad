"""The testlib way of calling a checker, shared by testlib and ejudge:
how a native row maps, and the rows of that way, with a system's statuses."""
from checker_table import Case, DIRECTORY, MISSING, Symlink, rejection
from interface_tables.common import *  # noqa: F401,F403

USAGE = b'TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]'


def testlib(accepted, wrong, malformed, failure):
    """The testlib way of calling, with a system's statuses."""
    four = ["input.txt", "output.txt", "answer.txt", "result.txt"]
    return [
        *[Case("%d paths [%s]" % (len(args), program), program, args=args, stderr=usage(program, USAGE),
               status=failure)
          for program in (N, P)
          for args in ([], ["input.txt", "output.txt"], four + ["x"])],
        Case("RESULT_FILE holds the rejection", N, args=four, answer=b"42", output=b"41",
             status=wrong, expect_files={"result.txt": NUMBER_WRONG}),
        Case("RESULT_FILE holds the acceptance", N, args=four, answer=b"42", output=b"42",
             status=accepted, expect_files={"result.txt": b"OK\n"}),
        Case("RESULT_FILE with a presentation error", N, args=four, answer=b"42", output=b"42 x",
             status=malformed,
             expect_files={"result.txt": b"ERROR[line:1,token:2] expected: EOF, read: x\n"}),
        Case("a value out of range is a wrong answer", C, args=four,
             input=SEATS, answer=b"2\n1 2\n", output=b"4", status=wrong,
             expect_files={"result.txt": b"ERROR[line:1,token:1] expected: Int[1,3], read: 4\n"}),
        Case("pairing's format error in RESULT_FILE", P, args=four, input=GLOVES, answer=b"1 1",
             output=b"one", status=malformed,
             expect_files={"result.txt": b"Incorrect output format"}),
        Case("pairing's wrong answer in RESULT_FILE", P, args=four, input=GLOVES, answer=b"1 1",
             output=b"2 0", status=wrong,
             expect_files={"result.txt": b"Too little gloves of some type"}),
        Case("RESULT_FILE replaced whole", N, args=four, answer=b"42", output=b"41",
             extra={"result.txt": b"y" * 300}, status=wrong,
             expect_files={"result.txt": NUMBER_WRONG}),
        Case("RESULT_FILE can't be written", N, args=four, answer=b"42", output=b"41",
             extra={"result.txt": DIRECTORY}, stderr=CANT_WRITE, status=failure),
        Case("RESULT_FILE can't be written [pairing_judge]", P, args=four, input=GLOVES,
             answer=b"1 1", output=b"1 1", extra={"result.txt": DIRECTORY},
             stderr=CANT_WRITE, status=failure),
        Case("RESULT_FILE on a full disk", N, args=four, answer=b"42", output=b"42",
             extra={"result.txt": Symlink("/dev/full")}, stderr=CANT_WRITE, status=failure),
        # A write error reported only by close() (NFS, a quota): the same,
        # accepted or not.
        *[Case("RESULT_FILE whose close fails, %s" % what, "number_judge_close_fails", args=four,
               answer=b"42", output=output, env={"CLOSE_FAILS_FOR": "result.txt"},
               stderr=CANT_WRITE, status=failure)
          for what, output in (("accepted", b"42"), ("rejected", b"41"))],
        # The comment on standard error is the verdict's text: one that can't
        # be written fails the check, accepted or not.
        *[Case("the comment on a full standard error, %s [%s]" % (what, program), program,
               input=test, answer=answer, output=output, stderr_to="/dev/full", status=failure)
          for program, test, answer, cases in (
              (N, b"", b"42", (("accepted", b"42"), ("rejected", b"41"))),
              (P, GLOVES, b"1 1", (("accepted", b"1 1"), ("rejected", b"2 0"))))
          for what, output in cases],
    ]




def conventions(statuses):
    """(call, text, accepted, rejected, failed, rows, FAILURE, USAGE) of a
    system called the testlib way with statuses (accepted, wrong answer,
    the output's form, checker failure)."""
    STATUSES = statuses
    FAILURE = statuses[3]

    def call(case, mapped):
        """P INPUT OUTPUT ANSWER [RESULT_FILE]: the native order."""
        if case.verdict_to is not None:
            return None  # the verdict goes to standard error
        i, o, a = case.args
        return [i, o, a]

    def text(t):
        return t

    def accepted(mapped, case):
        mapped.status, mapped.stderr = STATUSES[0], case.stdout

    def rejected(mapped, case, malformed):
        mapped.status = STATUSES[2] if malformed else STATUSES[1]
        mapped.stderr = case.stdout

    def failed(mapped, message):
        mapped.status, mapped.stderr = FAILURE, message

    def rows():
        return testlib(*statuses)

    return call, text, accepted, rejected, failed, rows, FAILURE, USAGE
