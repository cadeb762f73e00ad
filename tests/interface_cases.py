"""What only an interface has: its command line, the contestant's output on
a pipe, the verdict in a file of its own, what a program answers to
--version and --help. The other tables run against every build through the
runner's mapping; this one holds the rows that have no native counterpart,
for the interface the programs were built with."""
from checker_table import (CLOSED, Case, DIRECTORY, INTERFACE, MISSING, Symlink, VERSION,
                           listed_programs, rejection, DIRS)

N = "number_judge"
P = "pairing_judge"
C = "coalition_judge"
W = "assignment_judge_wrong"
GLOVES = b"1\n2\n3\n"  # one type: 2 left, 3 right; 1 1 is the answer
GATES = b"2 2\n1 1 2 1\n1 0 2 0\n"
SEATS = b"3\n5 3 2\n"
WRONG_GATE = rejection("WRONG", 1, b"Wrong answer: gate 2 not closed.")
NUMBER_WRONG = rejection("ERROR", 1, b"Wrong answer: expected 42, read 41.")
BROKEN_JURY = b"jury's answer: integer expected at byte 1\n"
BROKEN_INPUT = b"test input: party 2 has -1 seats\n"
CANT_WRITE = b"can't write the verdict\n"
USAGE = {
    "native": b"TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER",
    "kattis": b"TEST_INPUT JURY_ANSWER FEEDBACK_DIR [ARGUMENTS...] < CONTESTANT_OUTPUT",
    "cms": b"TEST_INPUT JURY_ANSWER CONTESTANT_OUTPUT",
    "testlib": b"TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]",
    "ejudge": b"TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER [RESULT_FILE]",
}


def usage(program):
    return b"usage: %s %s\n" % (program.encode(), USAGE[INTERFACE])


def wrong_call(program):
    """What a program writes and returns when called wrongly."""
    if INTERFACE != "native":
        return dict(stderr=usage(program), status=6 if INTERFACE == "ejudge" else 3)
    if program == P:
        return dict(status=255)
    return dict(stderr=b"no file names supplied\n", status=1)


def identity():
    """Every program of the build says what it is, and how it is called,
    whatever the interface; any other argument is an ordinary call."""
    rows = []
    for program in sorted(listed_programs(DIRS)):
        rows += [
            Case("--version [%s]" % program, program, args=["--version"],
                 stdout=b"%s %s (%s interface)\n" % (program.encode(), VERSION.encode(),
                                                     INTERFACE.encode())),
            Case("--help [%s]" % program, program, args=["--help"], stdout=usage(program)),
        ]
    # A line that can't be written is no answer: status 1, nothing else.
    for program in (N, P):
        for query in ("--version", "--help"):
            for where, target in (("closed", CLOSED), ("/dev/full", "/dev/full")):
                rows.append(Case("%s, standard output %s [%s]" % (query, where, program), program,
                                 args=[query], verdict_to=target, status=1))
    # Only as the sole argument: otherwise the call is what it always was.
    for program in (N, P):
        for args in (["--version", "x"], ["x", "--help"], ["-version"]):
            rows.append(Case("%s is a wrong call [%s]" % (" ".join(args), program), program,
                             args=args, **wrong_call(program)))
    return rows


def kattis():
    feedback = {"feedback": DIRECTORY}
    message, error = "feedback/judgemessage.txt", "feedback/judgeerror.txt"

    def run(name, program=N, args=("input.txt", "answer.txt", "feedback"),
            output=b"42", stdin=("file", "output.txt"), **kw):
        return Case(name, program, args=list(args), output=output, stdin=stdin,
                    extra=kw.pop("extra", feedback), **kw)

    return [
        *[Case("%d arguments [%s]" % (len(args), program), program, args=args, extra=feedback,
               stderr=usage(program), status=3)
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


def cms():
    three = ["input.txt", "answer.txt", "output.txt"]
    return [
        *[Case("%d paths [%s]" % (len(args), program), program, args=args, stderr=usage(program),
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


def testlib(accepted, wrong, malformed, failure):
    """The testlib way of calling, with a system's statuses."""
    four = ["input.txt", "output.txt", "answer.txt", "result.txt"]
    return [
        *[Case("%d paths [%s]" % (len(args), program), program, args=args, stderr=usage(program),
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
        # The comment on standard error is the verdict's text: one that can't
        # be written fails the check, accepted or not.
        *[Case("the comment on a full standard error, %s [%s]" % (what, program), program,
               input=test, answer=answer, output=output, stderr_to="/dev/full", status=failure)
          for program, test, answer, cases in (
              (N, b"", b"42", (("accepted", b"42"), ("rejected", b"41"))),
              (P, GLOVES, b"1 1", (("accepted", b"1 1"), ("rejected", b"2 0"))))
          for what, output in cases],
    ]


own = {"native": lambda: [], "kattis": kattis, "cms": cms,
       "testlib": lambda: testlib(0, 1, 2, 3), "ejudge": lambda: testlib(0, 5, 4, 6)}[INTERFACE]()
cases = identity() + own
for case in cases:
    case.native = False
