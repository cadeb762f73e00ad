"""Outputs a hostile contestant may write, against every checker built on the
frame: each gets a clear verdict, in bounded memory, and nothing wrong is
accepted. The checkers are the build's list; each one's test is the SAMPLE
of its task's table. (pairing_judge and the comparators, which split their
output their own way, have these rows in their own tables.)"""
import re

from checker_table import (CLOSED, DIRECTORY, OWN_TOKENS, Case, DIRS, load_table, program_list,
                           reader_rejection, rejection)

MIB = 1024 * 1024
SEPARATORS = b" \t\r\n" * (25 * MIB)  # 100 MiB, 25 Mi lines
TOKEN = b"1" * (10 * MIB)             # one 10 MiB token
HIGH = bytes(range(0x80, 0x100))      # 128 bytes, cut at 99 by the reader
MEMORY = 16 * 1024                    # KiB: none of these needs more
FORMS = {"error": "ERROR", "wrong": "WRONG"}
OK = dict(stdout=b"OK\n", status=0)


def tokens_of(output):
    """The reader's tokens: only space, tab, CR and LF separate."""
    return [t for t in re.split(rb"[ \t\r\n]+", output) if t]


def verdicts(form, sample):
    """kind -> (output, expected verdict) for one checker."""
    right = sample.right
    tokens = tokens_of(right)
    last_line = right.count(b"\n") + 1
    # A form feed after the right output's first byte: a byte of its token.
    glued = right[:1] + b"\x0c" + right[1:]
    glued_token = tokens_of(glued)[0]

    def reader(line, token, expected, read):
        return dict(stdout=reader_rejection(form, line, token, expected, read), status=1)

    def first(read, tokens_read=1):
        """The verdict on an output whose first token is read (or EOF)."""
        if sample.first_token is not None:
            return dict(stdout=rejection(form, 1, sample.first_token), status=1)
        return reader(1, tokens_read, sample.first_expected, read)

    trailing = len(tokens) + 1
    no_token = (dict(stdout=rejection(form, 1, sample.empty), status=1)
                if sample.empty is not None else first(b"EOF", 0))
    return {
        "empty": (b"", no_token),
        "only separators": (b" \t\r\n" * 1000, no_token),
        "100 MiB of separators after the answer": (right + SEPARATORS, OK),
        "one 10 MiB token": (TOKEN, first(TOKEN[:99])),
        "10 MiB token after the answer": (right + b" " + TOKEN,
                                          reader(last_line, trailing, b"EOF", TOKEN[:99])),
        "NUL bytes": (b"\x00" * 64, first(b"")),
        # The answer's last token followed by a NUL byte is no longer a number.
        "NUL after the answer": (right + b"\x00",
                                 reader(last_line, len(tokens), sample.last_expected, tokens[-1])),
        "form feed inside a token": (glued, first(glued_token)),
        "bytes 0x80..0xff": (HIGH, first(HIGH[:99])),
        "CRLF line ends": (right.replace(b"\n", b"\r\n").replace(b" ", b"\r\n") + b"\r\n", OK),
        "no final line feed": (right.rstrip(b"\r\n"), OK),
        "directory as output": (DIRECTORY, dict(stderr=b"can't open: output.txt\n", status=1)),
    }


cases = []
for program, form, folder, _ in program_list(DIRS):
    if form == "standalone" or program in OWN_TOKENS:
        continue
    sample = load_table(folder + "/cases.py").SAMPLE
    for kind, (output, verdict) in verdicts(FORMS[form], sample).items():
        cases.append(Case("%s [%s]" % (kind, program), program, input=sample.input,
                          output=output, answer=sample.answer, max_rss_kib=MEMORY, **verdict))
    # A verdict that can't be written is not a verdict, accepted or not.
    for where, target in (("closed", CLOSED), ("/dev/full", "/dev/full")):
        for what, output in (("accepted", sample.right), ("rejected", sample.wrong)):
            cases.append(Case("%s verdict, standard output %s [%s]" % (what, where, program),
                              program, input=sample.input, output=output, answer=sample.answer,
                              verdict_to=target, stderr=b"can't write the verdict\n", status=3))
