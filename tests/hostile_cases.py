"""Outputs a hostile contestant may write, against every checker: each gets
a clear verdict, in bounded memory, and nothing wrong is accepted."""
from checker_table import CLOSED, Case, DIRECTORY, main, reader_rejection, rejection

MIB = 1024 * 1024
SEPARATORS = b" \t\r\n" * (25 * MIB)  # 100 MiB, 25 Mi lines
TOKEN = b"1" * (10 * MIB)             # one 10 MiB token
HIGH = bytes(range(0x80, 0x100))      # 128 bytes, cut at 99 by the reader
MEMORY = 16 * 1024                    # KiB: none of these needs more


CHECKERS = {
    # program: (test input, jury's answer, right output, message form)
    "number_judge": (b"", b"42\n", b"42", "ERROR"),
    "coalition_judge": (b"3\n5 3 2\n", b"2\n1 2\n", b"2\n1 2", "ERROR"),
    "assignment_judge": (b"2 2\n1 1 2 1\n1 0 2 0\n", b"1 0\n", b"1 0", "ERROR"),
    "assignment_judge_wrong": (b"2 2\n1 1 2 1\n1 0 2 0\n", b"1 0\n", b"1 0", "WRONG"),
    "pairing_judge": (b"1\n2\n3\n", b"1 1\n", b"1 1", None),
}

OK = dict(stdout=b"OK\n", status=0)


def verdicts(program, form, right):
    """kind -> (output, expected verdict) for one checker."""
    tokens = right.split()
    last_line = right.count(b"\n") + 1
    if form is None:  # pairing_judge: formatted input, trailing text ignored
        bad = dict(stdout=b"Incorrect output format", status=1)
        ok = dict(stdout=b"OK", status=0)
        return {
            "empty": (b"", bad),
            "only separators": (b" \t\r\n" * 1000, bad),
            "100 MiB of separators after the answer": (right + SEPARATORS, ok),
            "one 10 MiB token": (TOKEN, bad),
            "10 MiB token after the answer": (right + b" " + TOKEN, ok),
            "NUL bytes": (b"\x00" * 64, bad),
            "NUL after the answer": (right + b"\x00", ok),
            "form feed inside a token": (b"1\x0c1x", ok),  # \f is white space to %lld
            "bytes 0x80..0xff": (HIGH, bad),
            "CRLF line ends": (right.replace(b" ", b"\r\n") + b"\r\n", ok),
            "no final line feed": (right, ok),
            # A directory opens but reads as an error: no verdict.
            "directory as output": (DIRECTORY, dict(stderr=b"can't read the contestant's output\n",
                                                    status=255)),
        }

    def reader(line, token, expected, read):
        return dict(stdout=reader_rejection(form, line, token, expected, read), status=1)

    if program.startswith("assignment"):
        rubbish = dict(stdout=rejection(form, 1, b"Wrong answer: rubbish at the start of output."),
                       status=1)
        first = {"empty": rubbish, "only separators": rubbish, "one 10 MiB token": rubbish,
                 "NUL bytes": rubbish, "form feed inside a token": rubbish,
                 "bytes 0x80..0xff": rubbish}
        ff_output = b"1\x0c0"
    else:
        first = {"empty": reader(1, 0, b"Int", b"EOF"),
                 "only separators": reader(1, 0, b"Int", b"EOF"),
                 "one 10 MiB token": reader(1, 1, b"Int", TOKEN[:99]),
                 "NUL bytes": reader(1, 1, b"Int", b""),
                 "form feed inside a token": reader(1, 1, b"Int", b"4\x0c2"),
                 "bytes 0x80..0xff": reader(1, 1, b"Int", HIGH[:99])}
        ff_output = b"4\x0c2"
    trailing = len(tokens) + 1
    return {
        "empty": (b"", first["empty"]),
        "only separators": (b" \t\r\n" * 1000, first["only separators"]),
        "100 MiB of separators after the answer": (right + SEPARATORS, OK),
        "one 10 MiB token": (TOKEN, first["one 10 MiB token"]),
        "10 MiB token after the answer": (right + b" " + TOKEN,
                                          reader(last_line, trailing, b"EOF", TOKEN[:99])),
        "NUL bytes": (b"\x00" * 64, first["NUL bytes"]),
        # The answer's last token followed by a NUL byte is no longer a number.
        "NUL after the answer": (right + b"\x00",
                                 reader(last_line, len(tokens), b"Int", tokens[-1])),
        "form feed inside a token": (ff_output, first["form feed inside a token"]),
        "bytes 0x80..0xff": (HIGH, first["bytes 0x80..0xff"]),
        "CRLF line ends": (right.replace(b"\n", b"\r\n").replace(b" ", b"\r\n") + b"\r\n", OK),
        "no final line feed": (right, OK),
        "directory as output": (DIRECTORY, dict(stderr=b"can't open: output.txt\n", status=1)),
    }


# A wrong answer for each checker: a verdict of 1 when it can be written.
WRONG = {"number_judge": b"41", "coalition_judge": b"1\n1", "assignment_judge": b"1 1",
         "assignment_judge_wrong": b"1 1", "pairing_judge": b"2 0"}

cases = []
for program, (input, answer, right, form) in CHECKERS.items():
    for kind, (output, verdict) in verdicts(program, form, right).items():
        cases.append(Case("%s [%s]" % (kind, program), program, input=input, output=output,
                          answer=answer, max_rss_kib=MEMORY, **verdict))
    # A verdict that can't be written is not a verdict, accepted or not.
    failure = 255 if form is None else 3
    for where, target in (("closed", CLOSED), ("/dev/full", "/dev/full")):
        for what, output in (("accepted", right), ("rejected", WRONG[program])):
            cases.append(Case("%s verdict, standard output %s [%s]" % (what, where, program),
                              program, input=input, output=output, answer=answer,
                              verdict_to=target, stderr=b"can't write the verdict\n",
                              status=failure))

main(cases)
