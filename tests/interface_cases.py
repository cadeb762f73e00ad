"""What only the interfaces of the judging systems have: their command
lines, the contestant's output on a pipe, and the verdict in a file of its
own. The other tables run against these builds through the runner's
mapping; this one holds the rows that have no native counterpart, for the
interface the programs were built with."""
from checker_table import Case, DIRECTORY, INTERFACE, main, rejection

N = "number_judge"
P = "pairing_judge"
W = "assignment_judge_wrong"
GLOVES = b"1\n2\n3\n"  # one type: 2 left, 3 right; 1 1 is the answer
GATES = b"2 2\n1 1 2 1\n1 0 2 0\n"
WRONG_GATE = rejection("WRONG", 1, b"Wrong answer: gate 2 not closed.")
NUMBER_WRONG = rejection("ERROR", 1, b"Wrong answer: expected 42, read 41.")


def usage(arguments):
    return {program: b"usage: %s %s\n" % (program.encode(), arguments) for program in (N, P)}


def files(**given):
    return dict(input=b"", answer=b"42\n", **given)


def kattis():
    text = usage(b"TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < CONTESTANT_OUTPUT")
    feedback = {"feedback": DIRECTORY}
    message = "feedback/judgemessage.txt"

    def run(name, program="number_judge", args=("input.txt", "answer.txt", "feedback"),
            output=b"42", stdin=("file", "output.txt"), **kw):
        return Case(name, program, args=list(args), output=output, stdin=stdin,
                    extra=kw.pop("extra", feedback), **kw)

    return [
        *[Case("%d arguments [%s]" % (len(args), program), program, args=args, extra=feedback,
               stderr=text[program], status=3)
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
            extra={"feedback": DIRECTORY, "feedback/judgemessage.txt": DIRECTORY},
            stderr=b"can't write the verdict\n", status=3),
        run("judgemessage.txt can't be written [pairing_judge]", P, input=GLOVES,
            answer=b"1 1", output=b"2 0",
            extra={"feedback": DIRECTORY, "feedback/judgemessage.txt": DIRECTORY},
            stderr=b"can't write the verdict\n", status=3),
    ]


def cms():
    text = usage(b"TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT")
    return [
        *[Case("%d paths [%s]" % (len(args), program), program, args=args, stderr=text[program],
               status=3)
          for program in (N, P)
          for args in ([], ["input.txt", "answer.txt"],
                       ["input.txt", "answer.txt", "output.txt", "x"])],
        # The jury's answer is the second path, read as "%d" reads it; the
        # output is the third, read strictly.
        Case("answer second, output third", N, args=["input.txt", "answer.txt", "output.txt"],
             answer=b"+42", output=b"42", stdout=b"1.0\n", stderr=b"translate:success\n"),
        Case("the third path is read strictly", N,
             args=["input.txt", "answer.txt", "output.txt"], answer=b"42", output=b"+42",
             stdout=b"0.0\n", stderr=b"ERROR[line:1,token:1] expected: Int, read: +42\n"),
        Case("the WRONG form on one line", W, args=["input.txt", "answer.txt", "output.txt"],
             input=GATES, answer=b"1 0", output=b"1 1", stdout=b"0.0\n",
             stderr=b"WRONG [line:1] Wrong answer: gate 2 not closed.\n"),
        Case("pairing's text gets its line feed", P, args=["input.txt", "answer.txt", "output.txt"],
             input=GLOVES, answer=b"1 1", output=b"2 0", stdout=b"0.0\n",
             stderr=b"Too little gloves of some type\n"),
    ]


def testlib():
    text = usage(b"TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]")
    four = ["input.txt", "output.txt", "answer.txt", "result.txt"]
    return [
        *[Case("%d paths [%s]" % (len(args), program), program, args=args, stderr=text[program],
               status=3)
          for program in (N, P)
          for args in ([], ["input.txt", "output.txt"], four + ["x"])],
        Case("RESULT_FILE holds the rejection", N, args=four, answer=b"42", output=b"41",
             status=1, expect_files={"result.txt": NUMBER_WRONG}),
        Case("RESULT_FILE holds the acceptance", N, args=four, answer=b"42", output=b"42",
             expect_files={"result.txt": b"OK\n"}),
        Case("RESULT_FILE with a presentation error", N, args=four, answer=b"42", output=b"42 x",
             status=2, expect_files={"result.txt": b"ERROR[line:1,token:2] expected: EOF, read: x\n"}),
        Case("a value out of range is a wrong answer", "coalition_judge", args=four,
             input=b"3\n5 3 2\n", answer=b"2\n1 2\n", output=b"4", status=1,
             expect_files={"result.txt": b"ERROR[line:1,token:1] expected: Int[1,3], read: 4\n"}),
        Case("pairing's format error in RESULT_FILE", P, args=four, input=GLOVES, answer=b"1 1",
             output=b"one", status=2, expect_files={"result.txt": b"Incorrect output format"}),
        Case("pairing's wrong answer in RESULT_FILE", P, args=four, input=GLOVES, answer=b"1 1",
             output=b"2 0", status=1,
             expect_files={"result.txt": b"Too little gloves of some type"}),
        Case("RESULT_FILE can't be written", N, args=four, answer=b"42", output=b"41",
             extra={"result.txt": DIRECTORY}, stderr=b"can't write the verdict\n", status=3),
        Case("RESULT_FILE can't be written [pairing_judge]", P, args=four, input=GLOVES,
             answer=b"1 1", output=b"1 1", extra={"result.txt": DIRECTORY},
             stderr=b"can't write the verdict\n", status=3),
    ]


cases = {"kattis": kattis, "cms": cms, "testlib": testlib}[INTERFACE]()
for case in cases:
    case.native = False
main(cases)
