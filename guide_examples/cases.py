"""The guide's small checkers, one per kind of answer: the rows a setter
would write for each."""
from checker_table import Case, reader_rejection, rejection

OK = dict(stdout=b"OK\n", status=0)


def wrong(line, message, kind="wrong"):
    return dict(stdout=rejection("ERROR", line, message), status=1, kind=kind)


def reader(line, token, expected, read, kind):
    return dict(stdout=reader_rejection("ERROR", line, token, expected, read), status=1, kind=kind)


D, A, Y, L = "distance_judge", "area_judge", "yesno_judge", "line_judge"
FAR = b"199999999999999"
cases = [
    Case("distance near 2e14", D, answer=FAR + b"\n", output=FAR + b"\n", **OK),
    Case("distance one less", D, answer=FAR, output=b"199999999999998",
         **wrong(1, b"Wrong answer: expected 199999999999999, read 199999999999998.")),
    Case("no path", D, answer=b"-1", output=b"-1", **OK),
    Case("distance below -1", D, answer=b"-1", output=b"-2",
         **reader(1, 1, b"Long[-1,9223372036854775807]", b"-2", "wrong")),
    Case("distance not a number", D, answer=b"5", output=b"5.0", **reader(1, 1, b"Long", b"5.0", "malformed")),
    Case("jury's distance below -1", D, answer=b"-7", output=b"5",
         stderr=b"jury's answer: the distance = -7, outside -1..9223372036854775807\n", status=3),
    Case("area 1.000001 against 1", A, answer=b"1.0", output=b"1.000001", **OK),
    Case("area relative: 1000001 against 1e6", A, answer=b"1000000", output=b"1000001", **OK),
    Case("area one unit past", A, answer=b"1", output=b"1.0000010000000001",
         **reader(1, 1, b"1 (absolute error at most 1e-06 or relative error at most 1e-06)",
                  b"1.0000010000000001 (absolute error 0.0000010000000001, relative error 1.0000000001e-06)",
                  "wrong")),
    Case("area nan", A, answer=b"1", output=b"nan", **reader(1, 1, b"Real", b"nan", "malformed")),
    Case("area: jury's negative", A, answer=b"-1", output=b"1",
         stderr=b"jury's answer: the area = -1, outside 0..1000000000000000000\n", status=3),
    Case("YES with an even witness", Y, input=b"3\n1 4 5\n", answer=b"YES", output=b"yes 2\n", **OK),
    Case("YES with an odd witness", Y, input=b"3\n1 4 5\n", answer=b"YES", output=b"YES 3",
         **wrong(1, b"Wrong answer: number 3, 5, is odd.")),
    Case("NO where YES", Y, input=b"3\n1 4 5\n", answer=b"YES", output=b"No",
         **wrong(1, b"Wrong answer: there is an even number, the output says NO.")),
    Case("NO where NO", Y, input=b"2\n1 3\n", answer=b"NO", output=b"NO", **OK),
    Case("neither YES nor NO", Y, input=b"2\n1 3\n", answer=b"NO", output=b"MAYBE",
         **reader(1, 1, b"NO|YES", b"MAYBE", "malformed")),
    Case("a witness the jury missed", Y, input=b"2\n1 2\n", answer=b"NO", output=b"YES 2",
         stderr=b"jury's answer: NO, but number 2, 2, is even\n", status=3),
    Case("jury's answer neither", Y, input=b"2\n1 2\n", answer=b"MAY", output=b"YES 2",
         stderr=b"jury's answer: YES or NO expected, found MAY\n", status=3),
    Case("the line", L, answer=b"Hello, World!\n", output=b"Hello, World!\r\n", variants=False, **OK),
    Case("the line with a space more", L, answer=b"Hello, World!\n", output=b"Hello,  World!\n",
         variants=False, **wrong(1, b'Wrong answer: expected "Hello, World!", read "Hello,  World!".')),
    Case("no line", L, answer=b"Hello\n", output=b"", variants=False,
         **reader(1, 0, b"Line", b"EOF", "malformed")),
    Case("a second line", L, answer=b"Hello\n", output=b"Hello\nagain\n", variants=False,
         **reader(2, 2, b"EOF", b"again", "malformed")),
]
