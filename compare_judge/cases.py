"""The standard comparator and its presets: the package format's default
output comparison, token by token, with its flags; reals decided on the
digits written; a broken jury's answer or a flag mistake a checker
failure."""
import os
import random
import re
import sys
from fractions import Fraction

from checker_table import Case, Large

C = "compare_judge"
INTEGERS = "compare_integers_judge"
WORDS = "compare_words_judge"
LINES = "compare_lines_judge"
REALS = {4: "compare_reals4_judge", 6: "compare_reals6_judge", 9: "compare_reals9_judge"}
YESNO = "compare_yesno_judge"
BLOCK = 65536
ANSWER = b" of the jury's answer"
MIB = 1024 * 1024
# The peak memory of a long token's rows, KiB: 2 MiB, and 2 more where the
# program is linked dynamically (the shared libraries' pages count too).
PEAK = 2048 if os.environ.get("CHECKERS_STATIC") == "1" else 4096


def ok(name, output, answer, program=C, flags=(), **kw):
    return Case(name, program, output=output, answer=answer, flags=list(flags), stdout=b"OK\n",
                **kw)


def rejected(name, output, answer, line, token, expected, read, kind, program=C, flags=(), **kw):
    """expected, read: the texts after "expected: " and "read: "."""
    return Case(name, program, output=output, answer=answer, flags=list(flags), status=1,
                stdout=b"ERROR[line:%d,token:%d] expected: %s, read: %s\n"
                % (line, token, expected, read), kind=kind, **kw)


def differs(name, output, answer, token, shown_answer, shown_output, program=C, flags=(),
            line=1, answer_line=1, note=b"", kind="wrong", **kw):
    """The tokens differ: the jury's and the contestant's as shown."""
    return rejected(name, output, answer, line, token,
                    b"%s (line %d%s%s)" % (shown_answer, answer_line, ANSWER, note),
                    shown_output, kind, program, flags, **kw)


def failed(name, output, answer, message, program=C, flags=(), **kw):
    return Case(name, program, output=output, answer=answer, flags=list(flags), status=3,
                stderr=message + b"\n", **kw)


def missing(name, output, answer, line, token, shown_answer, answer_line=1, program=C,
            flags=()):
    return rejected(name, output, answer, line, token,
                    b"%s (line %d%s)" % (shown_answer, answer_line, ANSWER), b"EOF", "malformed",
                    program, flags)


def extra(name, output, answer, line, token, shown, program=C, flags=()):
    return rejected(name, output, answer, line, token, b"EOF", shown, "malformed", program, flags)


ABS = ["float_absolute_tolerance", "1e-6"]
REL = ["float_relative_tolerance", "1e-6"]
BOTH = ["float_tolerance", "1e-6"]


def bounds(flags):
    """The bounds' note of a rejection, as the flags set them."""
    given = dict(zip(flags[::2], flags[1::2])) if len(flags) % 2 == 0 else {}
    pairs = [(k, v) for k, v in zip(flags, flags[1:]) if k.startswith("float_")]
    absolute = relative = None
    for k, v in pairs:
        if k in ("float_absolute_tolerance", "float_tolerance"):
            absolute = v
        if k in ("float_relative_tolerance", "float_tolerance"):
            relative = v
    del given
    if absolute and relative:
        return b"; absolute error at most %s or relative error at most %s" % (
            absolute.encode(), relative.encode())
    if absolute:
        return b"; absolute error at most %s" % absolute.encode()
    return b"; relative error at most %s" % relative.encode()


def format_digits(digits, point, cut, most=17):
    """A decimal 0.DIGITS * 10^point as the messages write it: at most most
    significant digits, plain where short, "..." where digits are left
    out."""
    digits = digits.rstrip("0")
    if not digits:
        return "0"
    cut = cut or len(digits) > most
    shown = min(len(digits), most)
    d = digits[:shown]
    if -6 < point <= 21 and (not cut or point <= shown):
        if point <= 0:
            text = "0." + "0" * -point + d
        elif point >= shown:
            text = d + "0" * (point - shown)
        else:
            text = d[:point] + "." + d[point:]
    else:
        text = d[0] + ("." + d[1:] if shown > 1 else "") + "e%+d" % (point - 1)
    return text + ("..." if cut else "")


def digits_of(x):
    """x > 0, a fraction with a finite decimal: (digits, point), x =
    0.DIGITS * 10^point."""
    den, k = x.denominator, 0
    twos = (den & -den).bit_length() - 1
    fives = 0
    while den % 5 == 0:
        den //= 5
        fives += 1
    k = max(twos, fives)
    n = x.numerator * 10 ** k // x.denominator
    digits = str(n)
    return digits.rstrip("0") or "0", len(digits) - k


def errors_note(c, j):
    """The read text's note of a real off the tolerance."""
    d = abs(c - j)
    digits, point = digits_of(d) if d else ("", 0)
    note = "absolute error " + format_digits(digits, point, False)
    if j:
        jd, jp = digits_of(abs(j))
        scale = Fraction(10) ** -jp
        ratio = float(d * scale) / float(abs(j) * scale)
        if ratio == 0 and d != 0:
            note += ", relative error below 1e-308"
        else:
            rd, rp = digits_of(Fraction(repr(ratio)))  # the shortest digits
            note += ", relative error " + format_digits(rd, rp, False)
    return note.encode()


def show(token):
    """A token as the messages show it: printable ASCII but the quote and
    the backslash as it is, other bytes escaped, at most 64 of them."""
    text = b"".join(bytes([c]) if 0x20 <= c < 0x7f and c not in b'"\\' else b"\\x%02x" % c
                    for c in token[:64])
    return text + (b"... (%d bytes)" % len(token) if len(token) > 64 else b"")


def off(name, output, answer, flags, program=C, token=1):
    """A real off the tolerance (flags: the bounds; a preset's are fixed,
    none passed)."""
    errors = errors_note(fraction_of(output), fraction_of(answer))
    return differs(name, output, answer, token, show(answer), show(output) + b" (" + errors + b")",
                   program, flags if program == C else (), note=bounds(flags))


def spaced(case):
    """A row's pair with a line feed after each: the common way takes it."""
    for name in ("output.txt", "answer.txt"):
        case.files[name] += b"\n"
    return case


def fraction_of(text):
    mantissa, _, exponent = text.lower().partition(b"e")
    value = Fraction(mantissa.decode()) if mantissa not in (b"", b".") else Fraction(0)
    return value * Fraction(10) ** int(exponent or b"0")


# ---- strings ----------------------------------------------------------
strings = [
    ok("the same tokens", b"1 2 3\n", b"1 2 3\n"),
    ok("empty against empty", b"", b""),
    ok("white space against empty", b" \n\t\r\x0b\x0c", b""),
    ok("empty against white space", b"", b"\n\n"),
    ok("white space of other bytes and counts", b"  a\t\tb\r\n\x0bc\x0c", b"a b\nc\n"),
    ok("form feed and vertical tab separate tokens", b"a\x0cb\x0bc", b"a b c"),
    ok("letters folded, A-Z only", b"Hello WORLD", b"hELLO world"),
    ok("Z folded too", b"Zebra ZZ", b"zEBRA zz"),
    # A long token apart in case at its start only: the rest passed over by
    # the vector unit from its 256th byte, a difference at its end found.
    ok("a long token, its first letter in another case", b"A" + b"b" * 5000, b"a" + b"b" * 5000),
    differs("a long token, its first letter in another case, its last apart",
            b"A" + b"b" * 4999 + b"c", b"a" + b"b" * 5000, 1, show(b"a" + b"b" * 5000),
            show(b"A" + b"b" * 4999 + b"c")),
    ok("letters alike but in case, 24 bytes, the first token of both",
       b"ABCDEFGHIJKLMNOPQRSTUVWX", b"abcdefghijklmnopqrstuvwx"),
    # Eight bytes at once where tokens are alike but for the letters' case:
    # a CR ends the token there too, and [ is no letter to fold.
    differs("a CR within eight bytes alike ends the token",
            b"ABCDEFGHIJKLMNO\rpq " + b"x" * 30, b"abcdefghijklmno\rpz " + b"x" * 30, 2,
            b"pz", b"pq"),
    differs("@ is no capital", b"@BCDEFGHIJ", b"`bcdefghij", 1, b"`bcdefghij", b"@BCDEFGHIJ"),
    # A space as a word's first byte ends the token there.
    differs("a space at an eight-byte word's first byte", b"aBCDEFGH IJKLMNOx",
            b"abcdefgh IJKLMNOy", 2, b"IJKLMNOy", b"IJKLMNOx"),
    differs("a [ is no capital", b"ABCDEFG[IJKLMNOPQRSTU", b"abcdefg{ijklmnopqrstu", 1,
            b"abcdefg{ijklmnopqrstu", b"ABCDEFG[IJKLMNOPQRSTU"),
    # Capitals a bit 0x10 apart (A and Q): folded, they still differ.
    differs("capitals 0x10 apart within eight bytes", b"ABCDEFGHIJ", b"QRSTUVWXIJ", 1,
            b"QRSTUVWXIJ", b"ABCDEFGHIJ"),
    differs("a byte below A does not fold", b"x\x01", b"x!", 1, b"x!", b"x\\x01"),
    differs("DEL is shown escaped", b"a\x7f", b"a", 1, b"a", b"a\\x7f"),
    differs("a byte above ASCII does not fold", b"\xc3\xa9", b"\xc3\x89", 1, b"\\xc3\\x89",
            b"\\xc3\\xa9"),
    differs("case_sensitive", b"a B", b"a b", 2, b"b", b"B", flags=["case_sensitive"]),
    ok("case_sensitive given twice", b"a b", b"a b", flags=["case_sensitive", "case_sensitive"]),
    differs("no tolerance: reals are strings", b"1.0", b"1", 1, b"1", b"1.0"),
    differs("a NUL byte is a token's byte", b"a\x00b", b"a\x00c", 1, b"a\\x00c", b"a\\x00b"),
    ok("NUL bytes alike", b"a\x00b", b"a\x00b"),
    differs("0xa0 separates nothing", b"a\xa0b", b"a b", 1, b"a", b"a\\xa0b"),
    differs("a prefix of the jury's token", b"abc", b"abcd", 1, b"abcd", b"abc"),
    differs("the jury's token a prefix", b"abcd", b"abc", 1, b"abc", b"abcd"),
    differs("the second line's token", b"x\ny z", b"x\ny\nw", 3, b"w", b"z", line=2,
            answer_line=3),
    differs("a quote and a backslash escaped", b'a"\\', b"a", 1, b"a", b"a\\x22\\x5c"),
    # Every byte escaped: four characters each, 64 of them, then the length.
    differs("a long token of bytes escaped, shown cut", b"\x01" * 100, b"a", 1, b"a",
            b"\\x01" * 64 + b"... (100 bytes)"),
    missing("a jury's long token of bytes escaped, missing", b"", b"\x01" * 100, 1, 0,
            b"\\x01" * 64 + b"... (100 bytes)"),
    missing("the same on the jury's line 1000001", b"", b"\n" * 1000000 + b"\x01" * 100, 1, 0,
            b"\\x01" * 64 + b"... (100 bytes)", answer_line=1000001),
    differs("a long token shown cut", b"x" * 100, b"x" * 99 + b"y", 1,
            show(b"x" * 99 + b"y"), show(b"x" * 100)),
    missing("output ends a token early", b"1 2", b"1 2 3", 1, 2, b"3"),
    missing("empty output", b"", b"42\n", 1, 0, b"42"),
    missing("output of white space", b"\n\n", b"\n42", 3, 0, b"42", answer_line=2),
    extra("a token after the answer", b"1 2 3\n4\n", b"1 2 3", 2, 4, b"4"),
    extra("a token against an empty answer", b"\x0c x", b"", 1, 1, b"x"),
    # The format's comparison has no byte order mark: it is the first
    # token's.
    differs("a byte order mark is a token's", b"\xef\xbb\xbf42", b"42", 1, b"42",
            b"\\xef\\xbb\\xbf42"),
]

# ---- space_change_sensitive -------------------------------------------
S = ["space_change_sensitive"]


def space(name, output, answer, line, token, expected, read, answer_line=1):
    return rejected(name, output, answer, line, token,
                    b'white space "%s" (line %d%s)' % (expected, answer_line, ANSWER),
                    b'white space "%s"' % read, "malformed", flags=S)


spaces = [
    ok("space_change_sensitive: the same bytes", b" a\tb\r\n", b" a\tb\r\n", flags=S),
    space("one space more", b"a  b", b"a b", 1, 1, b" ", b"  ..."),
    space("no final line feed", b"a", b"a\n", 1, 1, b"\\x0a...", b""),
    space("a final line feed more", b"a\n\n", b"a\n", 2, 1, b"\\x0a", b"\\x0a\\x0a...",
          answer_line=2),
    space("white space before the first token", b" a", b"a", 1, 0, b"", b" ..."),
    space("CR LF against LF", b"a\r\nb", b"a\nb", 1, 1, b"\\x0a...", b"\\x0d..."),
    space("a tab for a space", b"a\tb", b"a b", 1, 1, b" ...", b"\\x09..."),
    space("the difference at the 15th byte", b"a" + b" " * 14 + b"\tb", b"a" + b" " * 15 + b"b",
          1, 1, b" " * 15 + b"...", b" " * 14 + b"\\x09..."),
    space("the difference past 16 bytes", b"a" + b" " * 20 + b"\tb", b"a" + b" " * 21 + b"b", 1,
          1, b" " * 15 + b" ...", b" " * 15 + b"\\x09..."),
    ok("space_change_sensitive and case folded", b"A b", b"a B", flags=S),
    # The common way's pairs of reals: their white space still compared.
    rejected("space_change_sensitive between reals", b"1.5 2.5 3.5", b"1.5 2.5\n3.5", 1, 2,
             b'white space "\\x0a..." (line 1%s)' % ANSWER, b'white space " ..."', "malformed",
             flags=S + ABS),
    ok("space_change_sensitive between reals within", b"1.5000001 2.5\n3.5", b"1.5 2.5\n3.5",
       flags=S + ABS),
]

# The common way's pairs (short plain reals, white space after them) off
# the bound, where a value wrong in both can still look within: the whole
# parts apart one way and the fractions the other, past 32 bits, signs on
# either side, a token with no point (its fraction nothing, not one unit).
COMMON_WAY_OFF = [("2.5", "1.2", "1"), ("4294967296", "1", "1"), ("1.5", "1.7", "0.1"),
                  ("1.5", "-1.5", "1"), ("-1.5", "1.5", "1"), ("5", "5.9", "0.5"),
                  ("5.9", "5", "0.5")]

# ---- tolerances -------------------------------------------------------
tolerances = [
    # The issue's own boundaries, each on both sides.
    ok("0.999999 against 1 at absolute 1e-6", b"0.999999", b"1", flags=ABS),
    ok("1.000001 against 1 at absolute 1e-6", b"1.000001", b"1", flags=ABS),
    off("1.0000010000000001 against 1", b"1.0000010000000001", b"1", ABS),
    off("0.9999989999999999 against 1", b"0.9999989999999999", b"1", ABS),
    ok("1000001 against 1000000 at relative 1e-6", b"1000001", b"1000000", flags=REL),
    off("1000001.0000000001 against 1000000", b"1000001.0000000001", b"1000000", REL),
    ok("either bound suffices: the absolute", b"1000.5", b"1000",
       flags=["float_absolute_tolerance", "1", "float_relative_tolerance", "1e-6"]),
    ok("either bound suffices: the relative", b"1000000100", b"1e9",
       flags=["float_absolute_tolerance", "1", "float_relative_tolerance", "1e-6"]),
    off("neither bound", b"1000001001", b"1e9",
        ["float_absolute_tolerance", "1", "float_relative_tolerance", "1e-6"]),
    off("2^53 + 1 against 2^53 at 0", b"9007199254740993", b"9007199254740992",
        ["float_absolute_tolerance", "0"]),
    off("100-digit integers one apart at 0.5", b"1" * 99 + b"2", b"1" * 100,
        ["float_absolute_tolerance", "0.5"]),
    ok("100-digit integers one apart at 1", b"1" * 99 + b"2", b"1" * 100,
       flags=["float_absolute_tolerance", "1"]),
    ok("1e400 against itself written otherwise", b"10e399", b"1e400", flags=["float_tolerance", "0"]),
    ok("1e400 within relative 1e-6", b"1.000001e400", b"1e400", flags=REL),
    off("1e400 off relative 1e-6", b"1.0000011e400", b"1e400", REL),
    ok("1e-99999999999 against 0 at absolute 1e-6", b"1e-99999999999", b"0", flags=ABS),
    # (A fraction of 10^-99999999999 is too large to make here: by hand.)
    differs("1e-99999999999 against 0, relative only", b"1e-99999999999", b"0", 1, b"0",
            b"1e-99999999999 (absolute error 1e-99999999999)", flags=REL, note=bounds(REL)),
    ok("0 against 0, relative only", b"0", b"0.0", flags=REL),
    ok("-0.0 against 0", b"-0.0", b"0", flags=REL),
    ok("0 against -0", b"0", b"-0e5", flags=ABS),
    ok("a tolerance of 0: equal values", b"1.50", b"1.5", flags=["float_tolerance", "0"]),
    ok("the grammar's own forms: +, .5, 5.", b"+1 .5 5. 1E+2 -2e-1", b"1 0.5 5 100 -0.2",
       flags=ABS),
    differs("hex is not a number", b"0x10", b"16", 1, b"16", b"0x10 (not a number)", flags=ABS),
    differs("1e is not a number", b"1e", b"1", 1, b"1", b"1e (not a number)", flags=ABS),
    differs("inf is not a number", b"inf", b"1e400", 1, b"1e400", b"inf (not a number)",
            flags=ABS),
    differs("nan is not a number", b"nan", b"0", 1, b"0", b"nan (not a number)", flags=ABS),
    differs("a lone point is not a number", b".", b"0", 1, b"0", b". (not a number)", flags=ABS),
    # The same with white space after: the common way's, which takes no
    # real of no digits.
    spaced(differs("a lone point, then white space", b".", b"0", 1, b"0", b". (not a number)",
                   flags=ABS)),
    # The common way's pairs reaching a jury's word: compared as strings.
    spaced(differs("the common way: a jury's word after a real", b"1.5000001 1.5", b"1.5 x", 2, b"x",
                   b"1.5", flags=ABS)),
    spaced(differs("a sign alone, then white space", b"-", b"0", 1, b"0", b"- (not a number)",
                   flags=ABS)),
    ok("a jury's word is compared as a string", b"Yes 1.0000005", b"YES 1", flags=ABS),
    differs("a jury's word: a number is no match", b"1", b"one", 1, b"one", b"1", flags=ABS),
    # A point alone is no real, signed or not, in the common way too (two
    # reals of no digits are no zeros).
    spaced(differs("a jury's point alone against a signed one", b"-.", b".", 1, b".", b"-.",
                   flags=ABS)),
    ok("a jury's nan is a string", b"NaN", b"nan", flags=ABS),
    ok("the same digits, however long", b"0." + b"3" * 5000, b"0." + b"3" * 5000,
       flags=["float_tolerance", "0"]),
    off("a long real off at its 2000th digit", b"0." + b"3" * 1999 + b"4", b"0." + b"3" * 1999,
        ["float_tolerance", "0"]),
    # Past the contestant's 4000 digits kept, a nonzero digit still counts.
    differs("a nonzero digit past 4000 zeros", b"0." + b"3" * 1999 + b"0" * 3000 + b"1",
            b"0." + b"3" * 1999, 1, show(b"0." + b"3" * 1999),
            show(b"0." + b"3" * 1999 + b"0" * 3000 + b"1")
            + b" (absolute error above 0, past the 4000 digits kept)",
            flags=["float_tolerance", "0"], note=bounds(["float_tolerance", "0"])),
    ok("zeros past 4000 digits", b"0." + b"3" * 1999 + b"0" * 5000, b"0." + b"3" * 1999,
       flags=["float_tolerance", "0"]),
    # A real cut at its 4000 digits kept: the one more unit at their end
    # is the upper end of where it lies (1.5 here), within the bound.
    ok("a cut real just inside its bound", b"1.4" + b"9" * 4000, b"1",
       flags=["float_absolute_tolerance", "0.5"]),
    # Its upper end when its digits kept are all 9: 10, not 1.
    differs("a cut real of nines: its upper end carries", b"9." + b"9" * 4000, b"9", 1, b"9",
            show(b"9." + b"9" * 4000) + b" (absolute error 0.99999999999999999..., relative"
            b" error 0.11111111111111112)", flags=["float_absolute_tolerance", "0.5"],
            note=bounds(["float_absolute_tolerance", "0.5"])),
    # The same carry where the double can't tell (10 against 5.6 at
    # 4.39999999999999, about its own rounding): the upper end, 10, lies
    # past the bound, the lower too; no digit is shared.
    differs("a cut real of nines past a bound the double can't tell", b"9." + b"9" * 4000, b"5.6",
            1, b"5.6", show(b"9." + b"9" * 4000) + b" (absolute error 4.3999999999999999...,"
            b" relative error 0.7857142857142857)",
            flags=["float_absolute_tolerance", "4.39999999999999"],
            note=bounds(["float_absolute_tolerance", "4.39999999999999"])),
    # Its interval holds the bound, whose digits go past those kept; but
    # the two reals share their first digit and point: the difference is
    # that of what follows, 10^-4501, exactly.
    ok("a cut real decided on what follows the digit it shares", b"1." + b"0" * 4500 + b"1", b"1",
       flags=["float_absolute_tolerance", "1e-4500"]),
    differs("a cut real off by what follows the digit it shares", b"1." + b"0" * 4500 + b"2", b"1",
            1, b"1", show(b"1." + b"0" * 4500 + b"2") + b" (absolute error 2e-4501, relative error"
            b" below 1e-308)", flags=["float_absolute_tolerance", "1e-4501"],
            note=bounds(["float_absolute_tolerance", "1e-4501"])),
    # An error below 1 beside a real past 10^308: the ratio below the
    # double's range is said so, not shown as 0.
    differs("an error of 0.5 beside 1e400", b"1" + b"0" * 400 + b".5", b"1e400", 1, b"1e400",
            show(b"1" + b"0" * 400 + b".5") + b" (absolute error 0.5, relative error below 1e-308)",
            flags=ABS, note=bounds(ABS)),
    # The common way's pairs: within, and off (COMMON_WAY_OFF).
    spaced(ok("the common way: 2.5 against 1.6 within 1", b"2.5", b"1.6",
              flags=["float_absolute_tolerance", "1"])),
    *[spaced(off("the common way: %s against %s within %s" % (c, j, bound), c.encode(), j.encode(),
                 ["float_absolute_tolerance", bound])) for c, j, bound in COMMON_WAY_OFF],
    # Bytes next to the grammar's classes: ':' after '9' is no digit, 'd'
    # (0x64, a bit from 'e') no exponent.
    differs("a colon is no digit", b"1:5", b"1.5", 1, b"1.5", b"1:5 (not a number)", flags=ABS),
    differs("d is no exponent", b"1d5", b"1e5", 1, b"1e5", b"1d5 (not a number)", flags=ABS),
    # Large reals apart by the bound exactly, whose doubles are apart by
    # more: the double's rounding is no sure answer.
    ok("10000000.000001 against 10000000 at absolute 1e-6", b"10000000.000001", b"10000000",
       flags=ABS),
    # A letter after a fraction or a sign is no exponent, no point.
    differs("a letter after a fraction", b"1.5x5", b"150000", 1, b"150000", b"1.5x5 (not a number)",
            flags=ABS),
    differs("a letter after a sign", b"-x5", b"-0.5", 1, b"-0.5", b"-x5 (not a number)", flags=ABS),
    # The bounds' note whole beside a rejection, however long the bounds.
    off("a rejection beside bounds of 100 digits", b"2", b"1", ["float_tolerance", "0." + "1" * 100]),
    # The same, where the double's test would be sure but for its slack:
    # off by a fiftieth of a unit, and within by one.
    off("10000000.000002 against 10000000 at absolute 1.99e-6", b"10000000.000002", b"10000000",
        ["float_absolute_tolerance", "1.99e-6"]),
    ok("10000000.000001 against 10000000 at absolute 1.01e-6", b"10000000.000001", b"10000000",
       flags=["float_absolute_tolerance", "1.01e-6"]),
    ok("a sign before a point", b"-.5 +.25", b"-0.5 0.25", flags=ABS),
    # The common way's real ends at its white space: 5 6 are two tokens,
    # not 5.6; twenty digits are too many for its 64 bits.
    spaced(differs("the common way: a real ends at white space", b"5 6", b"4 9", 2, b"9",
                   b"6 (absolute error 3, relative error 0.3333333333333333)",
                   flags=["float_absolute_tolerance", "1"],
                   note=bounds(["float_absolute_tolerance", "1"]))),
    spaced(off("the common way: twenty digits", b"1844674407370955161.6", b"0",
               ["float_absolute_tolerance", "1"])),
    # Sixteen to nineteen digits ("%.17g" writes seventeen), past the
    # double's 53 bits: at each bound exactly and one unit of the last
    # digit past it, where the common way's doubles can't be sure.
    spaced(ok("the common way: 19 digits at absolute 1e-6", b"1234567890.123457789",
              b"1234567890.123456789", flags=ABS)),
    spaced(off("the common way: 19 digits past absolute 1e-6", b"1234567890.123457790",
               b"1234567890.123456789", ABS)),
    spaced(ok("the common way: 19 digits at relative 1e-15", b"1234567890123458023",
              b"1234567890123456789", flags=["float_relative_tolerance", "1e-15"])),
    spaced(off("the common way: 19 digits past relative 1e-15", b"1234567890123458024",
               b"1234567890123456789", ["float_relative_tolerance", "1e-15"])),
    spaced(ok("the common way: 17 digits at absolute 1e-6", b"0.12345778901234567",
              b"0.12345678901234567", flags=ABS)),
    spaced(off("the common way: 17 digits past absolute 1e-6", b"0.12345778901234568",
               b"0.12345678901234567", ABS)),
    # Seventeen digits and more with an exponent ("%.17e"): the general
    # way's doubles, from the digits, are no sure answer at a bound.
    ok("17 digits and an exponent at absolute 1e-6", b"1.2345778901234567e-01",
       b"1.2345678901234567e-01", flags=ABS),
    off("17 digits and an exponent past absolute 1e-6", b"1.2345778901234568e-01",
        b"1.2345678901234567e-01", ABS),
    ok("22 digits and an exponent at relative 1e-6", b"1.234569124691346123456e+05",
       b"1.2345678901234560e+05", flags=REL),
    off("22 digits and an exponent past relative 1e-6", b"1.234569124691346123457e+05",
        b"1.2345678901234560e+05", REL),
    ok("17 digits and an exponent, sure in double", b"1.2345678901234567e-01",
       b"1.2345678901234568e-01", flags=ABS),
    spaced(ok("the common way: 19 digits, sure in double", b"1.234567890123456",
              b"1.234567890123456789", flags=ABS)),
    spaced(off("the common way: 16 digits, 2^53 + 1 against 2^53 at 0", b"9007199254740993",
               b"9007199254740992", ["float_absolute_tolerance", "0"])),
    # The errors scaled beside a jury's real whose point is past 32 bits.
    differs("a relative error beside exponents past 32 bits", b"2e-99999999999", b"1e-99999999999",
            1, b"1e-99999999999",
            b"2e-99999999999 (absolute error 1e-99999999999, relative error 1)", flags=REL,
            note=bounds(REL)),
    # A jury's zero written with an exponent: its point is no digit's.
    off("1 against 0e5", b"1", b"0e5", ABS),
    # Pairs two spaces apart (not the common way's one), none the same
    # bytes: the alike run missed again and again, looked for less often.
    ok("100 reals within, none alike, two spaces apart", b"1.0000001  " * 100, b"1  " * 100,
       flags=ABS),
    ok("a capital E after a fraction", b"1500.0000005 1.5E3", b"1.5E3 1500", flags=ABS),
    # The common way's pairs one after another across lines: each line
    # feed counted where the next pair starts.
    # (Each pair apart within the bound: no run of alike bytes passes them.)
    spaced(differs("the common way across lines: the third line's real off",
                   b"1.0000001\n2.0000001\n3.5", b"1.0\n2.0\n3.0", 3, b"3.0",
                   b"3.5 (" + errors_note(fraction_of(b"3.5"), fraction_of(b"3.0")) + b")",
                   flags=ABS, note=bounds(ABS), line=3, answer_line=3)),
    # Case-sensitive: a first word of eight letters that differ in case
    # alone (the eight-byte compare folds only where asked).
    differs("case-sensitive: eight letters apart in case alone", b"ABCDEFGHi", b"abcdefghi", 1,
            b"abcdefghi", b"ABCDEFGHi", flags=["case_sensitive"]),
    # Integers of any length: one apart past every digit kept.
    differs("two integers of 100002 digits one apart", b"1" + b"0" * 100000 + b"2",
            b"1" + b"0" * 100000 + b"1", 1, show(b"1" + b"0" * 100001),
            show(b"1" + b"0" * 100001) + b" (absolute error 1, relative error below 1e-308)",
            flags=ABS, note=bounds(ABS)),
    ok("two integers of 100002 digits one apart, within 1", b"1" + b"0" * 100000 + b"2",
       b"1" + b"0" * 100000 + b"1", flags=["float_absolute_tolerance", "1"]),
    # Leading zeros are no digits shared: the places after them are.
    differs("leading zeros are no digits shared", b"0.00" + b"5" * 3000 + b"1",
            b"0.00" + b"5" * 3000 + b"2", 1, show(b"0.00" + b"5" * 3000 + b"2"),
            show(b"0.00" + b"5" * 3000 + b"1") + b" (absolute error 1e-3003, relative error below"
            b" 1e-308)", flags=["float_absolute_tolerance", "1e-3004"],
            note=bounds(["float_absolute_tolerance", "1e-3004"])),
    # The next pair after one decided on what follows the digits shared:
    # its own error, of its own digits.
    differs("a real off after a pair decided past the digits kept",
            b"1" + b"0" * 100000 + b"2 15", b"1" + b"0" * 100000 + b"1 1.6", 2, b"1.6",
            b"15 (absolute error 13.4, relative error 8.375)",
            flags=["float_absolute_tolerance", "1"],
            note=bounds(["float_absolute_tolerance", "1"])),
    # Where the points differ (10^3000 + 2 against 10^2999 + 1, the bound
    # 9 * 10^2999) or the tokens part at their first byte, nothing is at
    # the same place: the limit, said.
    failed("reals at different points past the digits kept", b"1" + b"0" * 2999 + b"2",
           b"1" + b"0" * 2998 + b"1",
           b"jury's answer: token 1 (line 1): a real whose digits past those kept (2000 of the"
           b" jury's, 4000 of the contestant's) decide the tolerance",
           flags=["float_absolute_tolerance", "9e2999"]),
    failed("reals apart from their first byte past the digits kept",
           b"+001" + b"0" * 5000 + b"1", b"1" + b"0" * 5000 + b"2",
           b"jury's answer: token 1 (line 1): a real whose digits past those kept (2000 of the"
           b" jury's, 4000 of the contestant's) decide the tolerance",
           flags=["float_absolute_tolerance", "1"]),
    # Off the absolute bound on what follows, but the relative one needs the
    # jury's real whole (10^3000 + 1, cut): the limit, said.
    failed("a relative bound that needs the jury's real past its digits kept",
           b"1" + b"0" * 2999 + b"2", b"1" + b"0" * 2999 + b"1",
           b"jury's answer: token 1 (line 1): a real whose digits past those kept (2000 of the"
           b" jury's, 4000 of the contestant's) decide the tolerance",
           flags=["float_tolerance", "1e-3000"]),
    # What follows the digits shared is itself past those kept, and a borrow
    # runs through all of it (1.5000...01 against 1.4999...99): the limit,
    # said (never a guess).
    failed("a borrow past every digit kept", b"1.5" + b"0" * 5000 + b"1", b"1.4" + b"9" * 5001,
           b"jury's answer: token 1 (line 1): a real whose digits past those kept (2000 of the"
           b" jury's, 4000 of the contestant's) decide the tolerance",
           flags=["float_absolute_tolerance", "1e-5001"]),
    # A bound whose two terms lie 9000 digits apart: the smaller one's sign
    # still counts at the larger one's own value.
    differs("a bound of two far terms: its small share counts", b"-1e9000", b"1", 1, b"1",
            b"-1e9000 (absolute error 1e+9000..., relative error above 1e+308)",
            flags=["float_absolute_tolerance", "1e9000"],
            note=bounds(["float_absolute_tolerance", "1e9000"])),
    ok("a bound of two far terms: within", b"-0.9e9000", b"1",
       flags=["float_absolute_tolerance", "1e9000"]),
    # 5. is a real: where the general way reads it (the jury's isn't plain).
    ok("5. against 5e0", b"5.", b"5e0", flags=ABS),
    # A jury's real cut at its 2000 digits lies strictly above them: a
    # contestant's real at the bound from those digits is out.
    differs("a cut jury's real: the bound from its digits is out", b"0.5",
            b"1." + b"0" * 2500 + b"1", 1, show(b"1." + b"0" * 2500 + b"1"),
            b"0.5 (absolute error 0.5..., relative error 0.5)",
            flags=["float_absolute_tolerance", "0.5"],
            note=bounds(["float_absolute_tolerance", "0.5"])),
    ok("a cut jury's real: just within", b"0.50000000001", b"1." + b"0" * 2500 + b"1",
       flags=["float_absolute_tolerance", "0.5"]),
    differs("a cut jury's real: the bound from its digits and one more unit is out",
            b"1.5" + b"0" * 1997 + b"1", b"1." + b"0" * 2500 + b"1", 1,
            show(b"1." + b"0" * 2500 + b"1"),
            show(b"1.5" + b"0" * 1997 + b"1") + b" (absolute error 0.50000000000000000..., "
            b"relative error 0.5)",
            flags=["float_absolute_tolerance", "0.5"],
            note=bounds(["float_absolute_tolerance", "0.5"])),
]

# ---- flags ------------------------------------------------------------
flag_mistakes = [
    # Natively the flags follow the three paths; the usage line says so.
    Case("--help names the flags", C, args=["--help"], stdout=b"usage: compare_judge TEST_INPUT"
         b" CONTESTANT_OUTPUT JURY_ANSWER [FLAGS...]\n"),
    Case("two paths are a wrong call", C, args=["input.txt", "output.txt"],
         stderr=b"no file names supplied\n", status=1),
    Case("a preset takes no flags", REALS[6], args=["input.txt", "output.txt", "answer.txt",
                                                    "float_tolerance", "1"],
         stderr=b"no file names supplied\n", status=1),
    # A preset's kinds are no flags of the command line.
    *[failed("a preset's kind as a flag: %s" % kind, b"1", b"1",
             b'flags: unknown flag "%s"' % kind.encode(), flags=[kind])
      for kind in ("integers", "words", "lines", "reals", "yesno")],
    failed("a flag misspelt", b"1", b"1", b'flags: unknown flag "case_sensitiv"',
           flags=["case_sensitiv"]),
    failed("a tolerance without its value", b"1", b"1",
           b"flags: float_tolerance needs a value", flags=["float_tolerance"]),
    failed("a tolerance not a number", b"1", b"1",
           b'flags: float_relative_tolerance: "1e-6x" is not a number',
           flags=["float_relative_tolerance", "1e-6x"]),
    failed("a tolerance empty", b"1", b"1",
           b'flags: float_absolute_tolerance: "" is not a number',
           flags=["float_absolute_tolerance", ""]),
    failed("a tolerance negative", b"1", b"1",
           b'flags: float_absolute_tolerance: "-1e-6" is negative',
           flags=["float_absolute_tolerance", "-1e-6"]),
    failed("a tolerance given twice", b"1", b"1",
           b"flags: float_absolute_tolerance given twice",
           flags=ABS + ["float_absolute_tolerance", "1e-3"]),
    failed("float_tolerance beside an absolute one", b"1", b"1",
           b"flags: float_tolerance beside float_absolute_tolerance", flags=ABS + BOTH),
    failed("a relative one given twice beside an absolute one", b"1", b"1",
           b"flags: float_relative_tolerance given twice", flags=ABS + REL + REL),
    failed("a relative one beside float_tolerance", b"1", b"1",
           b"flags: float_relative_tolerance beside float_tolerance", flags=BOTH + REL),
    failed("a tolerance of too many digits", b"1", b"1",
           b'flags: float_tolerance: "%s" has more than 100 significant digits'
           % show(b"0." + b"1" * 101),
           flags=["float_tolerance", "0." + "1" * 101]),
    failed("a flag's bytes escaped", b"1", b"1", b'flags: unknown flag "\\x01x"', flags=["\x01x"]),
    ok("-0 is no negative tolerance", b"1", b"1", flags=["float_tolerance", "-0"]),
    ok("a tolerance of 100 digits", b"1", b"1", flags=["float_tolerance", "0." + "1" * 100]),
]

# ---- presets ----------------------------------------------------------
presets = [
    ok("integers: equal, however long", b"-12 0 " + b"9" * 300, b"-12\n0\n" + b"9" * 300,
       program=INTEGERS),
    *[differs("integers: %s is not canonical" % t.decode(), t, b"7", 1, b"7",
              t + b" (not an integer in canonical form)", program=INTEGERS, kind="malformed")
      for t in (b"007", b"+7", b"7.0", b"7e0", b"-0", b"")[:5]],
    differs("integers: one apart", b"1" * 40, b"1" * 39 + b"2", 1, b"1" * 39 + b"2", b"1" * 40,
            program=INTEGERS),
    failed("integers: a jury's 007", b"7", b"007",
           b'jury\'s answer: token 1 (line 1) is not an integer in canonical form: "007"',
           program=INTEGERS),
    failed("integers: a jury's broken token after a wrong one", b"1 2 3", b"2 2 x",
           b'jury\'s answer: token 3 (line 1) is not an integer in canonical form: "x"',
           program=INTEGERS),
    failed("integers: a jury's broken token after missing output", b"1", b"1 2 -0",
           b'jury\'s answer: token 3 (line 1) is not an integer in canonical form: "-0"',
           program=INTEGERS),
    ok("integers: a byte order mark dropped", b"\xef\xbb\xbf42\n", b"42", program=INTEGERS),
    differs("integers: two byte order marks", b"\xef\xbb\xbf\xef\xbb\xbf42", b"42", 1, b"42",
            b"\\xef\\xbb\\xbf42 (not an integer in canonical form)", program=INTEGERS,
            kind="malformed"),
    ok("words: byte for byte", b"Ab\x00 c", b"Ab\x00\nc", program=WORDS),
    differs("words: case counts", b"ab", b"aB", 1, b"aB", b"ab", program=WORDS),
    ok("words: a byte order mark dropped", b"\xef\xbb\xbfab", b"ab", program=WORDS),
    ok("lines: white space within a line", b"a  b\t c\n", b"a b c\n", program=LINES),
    ok("lines: CR LF ends a line", b"a\r\nb\r\n", b"a\nb\n", program=LINES),
    ok("lines: trailing blank lines", b"a\nb\n\n\n \n", b"a\nb", program=LINES),
    rejected("lines: a blank line inside", b"a\n\nb", b"a\nb", 3, 2,
             b"1 line end before token 2 (line 2%s)" % ANSWER, b"2", "wrong", program=LINES),
    rejected("lines: two lines joined", b"a b", b"a\nb", 1, 2,
             b"1 line end before token 2 (line 2%s)" % ANSWER, b"0", "wrong", program=LINES),
    rejected("lines: a blank line before the first", b"\na", b"a", 2, 1,
             b"0 line ends before token 1 (line 1%s)" % ANSWER, b"1", "wrong", program=LINES),
    differs("lines: case counts", b"A", b"a", 1, b"a", b"A", program=LINES),
    *[ok("reals%d: 1 + 10^-%d" % (k, k), b"1.%s1" % (b"0" * (k - 1)), b"1", program=p)
      for k, p in REALS.items()],
    *[off("reals%d: 1 + 10^-%d + 10^-30" % (k, k), b"1.%s1%s1" % (b"0" * (k - 1), b"0" * (29 - k)),
          b"1", ["float_tolerance", "1e-%d" % k], program=p)
      for k, p in REALS.items()],
    ok("reals6: relative at 1e9", b"1000001000", b"1e9", program=REALS[6]),
    *[differs("reals%d: a word" % k, b"one", b"1", 1, b"1", b"one (not a real)", program=p,
              kind="malformed") for k, p in REALS.items() if k != 6],
    *[failed("reals%d: a jury's nan" % k, b"1", b"nan",
             b'jury\'s answer: token 1 (line 1) is not a real: "nan"', program=p)
      for k, p in REALS.items()],
    *[missing("reals%d: missing" % k, b"1", b"1 2", 1, 1, b"2", program=p)
      for k, p in REALS.items()],
    extra("words: extra", b"a b", b"a", 1, 2, b"b", program=WORDS),
    missing("words: missing", b"", b"a", 1, 0, b"a", program=WORDS),
    ok("words: white space of six bytes", b"a\x0bb\x0cc", b"a b c", program=WORDS),
    extra("yesno: extra", b"yes no", b"YES", 1, 2, b"no", program=YESNO),
    differs("reals6: a word", b"x", b"1", 1, b"1", b"x (not a real)", program=REALS[6],
            kind="malformed"),
    failed("reals6: a jury's word", b"1", b"x", b'jury\'s answer: token 1 (line 1) is not a real: "x"',
           program=REALS[6]),
    ok("yesno: any case", b"yes No YeS nO", b"YES NO yes no", program=YESNO),
    differs("yesno: the other", b"no", b"Yes", 1, b"Yes", b"no", program=YESNO),
    differs("yesno: neither", b"Y", b"YES", 1, b"YES", b"Y (neither YES nor NO)", program=YESNO,
            kind="malformed"),
    differs("yesno: YESS", b"YESS", b"YES", 1, b"YES", b"YESS (neither YES nor NO)",
            program=YESNO, kind="malformed"),
    failed("yesno: a jury's maybe", b"yes", b"maybe",
           b'jury\'s answer: token 1 (line 1) is not YES or NO: "maybe"', program=YESNO),
    missing("yesno: missing", b"yes", b"yes no", 1, 1, b"no", program=YESNO),
]

# ---- the blocks: tokens across the 64 KiB block's end in either file ---
blocks = []
for shift_out in (-1, 0, 1):
    for shift_answer in (-2, 0, 2):
        pad_o = b" " * (BLOCK - 3 + shift_out)
        pad_a = b"\n" * (BLOCK - 3 + shift_answer)
        blocks.append(ok("a token across the blocks' ends (%+d, %+d)" % (shift_out, shift_answer),
                         pad_o + b"abcdef", pad_a + b"ABCDEF"))
        blocks.append(differs("a difference across the blocks' ends (%+d, %+d)"
                              % (shift_out, shift_answer), pad_o + b"abcdeg", pad_a + b"abcdef",
                              1, b"abcdef", b"abcdeg", answer_line=BLOCK - 2 + shift_answer))
        blocks.append(ok("a real across the blocks' ends (%+d, %+d)" % (shift_out, shift_answer),
                         pad_o + b"1.0000005", pad_a + b"1", flags=ABS))
# The jury's answer ends early in its last block; the bytes after its NUL
# are left from its block before. An output that goes on as those bytes do
# still ends the alike run at the jury's end: the room is the shorter
# block's.
STALE = b"a " * ((BLOCK + 100) // 2)
blocks.append(extra("an output going on as the jury's last block's stale bytes",
                    STALE + b"\x00" + STALE[101:301], STALE, 1, len(STALE) // 2 + 1, b"\\x00"))
blocks.append(missing("the jury's answer going on as the output's last block's stale bytes",
                      STALE, STALE + b"\x00" + STALE[101:301], 1, len(STALE) // 2, b"\\x00"))
blocks += [
    space("space_change_sensitive across the blocks' end", b" " * BLOCK + b"a", b" " * (BLOCK - 1)
          + b"\ta", 1, 0, b" " * 15 + b"\\x09...", b" " * 15 + b" ..."),
    ok("a 20 MiB token against itself", Large(b"7", 20 * MIB), Large(b"7", 20 * MIB),
       max_rss_kib=PEAK),
    differs("a 20 MiB token against one a byte longer", Large(b"7", 20 * MIB),
            Large(b"7", 20 * MIB + 1), 1, b"7" * 64 + b"... (20971521 bytes)",
            b"7" * 64 + b"... (20971520 bytes)", max_rss_kib=PEAK),
    ok("a 20 MiB real within the tolerance", b"7.5" + b"0" * (20 * MIB) + b"1", b"7.5",
       flags=ABS, max_rss_kib=PEAK),
    # Both reals past the digits kept, alike up to their last digits: those
    # decide, exactly.
    ok("two 20 MiB reals that only their last digits tell apart",
       b"7" * (20 * MIB) + b".5", b"7" * (20 * MIB) + b".5000001", flags=ABS, max_rss_kib=PEAK),
    differs("two 20 MiB reals off in their last digits",
            b"7" * (20 * MIB) + b".5", b"7" * (20 * MIB) + b".5000011", 1,
            b"7" * 64 + b"... (20971528 bytes)",
            b"7" * 64 + b"... (20971522 bytes) (absolute error 0.0000011, relative error below"
            b" 1e-308)", flags=ABS, note=bounds(ABS), max_rss_kib=PEAK),
    extra("a 20 MiB token after the answer", Large(b"1 ", 1, b"x" * (20 * MIB)), b"1", 1, 2,
          b"x" * 64 + b"... (20971520 bytes)"),
    ok("100 MiB of white space after the answer", Large(b" \t\r\n\x0b\x0c" * 4, 4 * MIB, b""),
       b"", max_rss_kib=PEAK),
]

# ---- the same bytes passed over eight at a time: a difference at every
# byte of a long run, the tokens and lines counted up to it --------------
WS = b" \t\n\r\x0b\x0c"
RUN = b"ab cd\nef  gh\tij\r\nklmnopqrs t\n\nuv w x\x0byz 0123456789abcdef g\n"


def tokens_with_places(text):
    """[(token, its line)] as the format splits them."""
    found, i, line = [], 0, 1
    while i < len(text):
        if text[i] in WS:
            line += text[i] == 10
            i += 1
            continue
        k = i
        while k < len(text) and text[k] not in WS:
            k += 1
        found.append((text[i:k], line))
        i = k
    return found


def run_rows():
    made = []
    for k in range(len(RUN)):
        if RUN[k] in WS:
            continue
        output = RUN[:k] + b"#" + RUN[k + 1:]
        ours, theirs = tokens_with_places(output), tokens_with_places(RUN)
        t = next(i for i, (a, b) in enumerate(zip(ours, theirs)) if a[0] != b[0])
        made.append(differs("a byte changed at %d of a run" % k, output, RUN, t + 1,
                            show(theirs[t][0]), show(ours[t][0]), line=ours[t][1],
                            answer_line=theirs[t][1]))
    # A gap's byte changed, space_change_sensitive: the gap shown from its start.
    for k in range(len(RUN)):
        if RUN[k] not in WS:
            continue
        output = RUN[:k] + (b" " if RUN[k] != 32 else b"\t") + RUN[k + 1:]
        start = k
        while start > 0 and RUN[start - 1] in WS:
            start -= 1
        end_j = end_o = k
        while end_j < len(RUN) and RUN[end_j] in WS:
            end_j += 1
        while end_o < len(output) and output[end_o] in WS:
            end_o += 1
        gap_j, gap_o = RUN[start:end_j], output[start:end_o]
        common = k - start
        shown = min(common, 15)
        tokens = len(tokens_with_places(RUN[:start]))
        line = 1 + RUN[:k].count(b"\n")

        def gap(g):
            more = common < len(g)
            return b"".join(b"\\x%02x" % c if c < 0x20 else bytes([c]) for c in
                            g[:shown] + (g[common:common + 1] if more else b"")) + (
                b"..." if more else b"")
        made.append(rejected("a gap's byte changed at %d of a run" % k, output, RUN, line, tokens,
                             b'white space "%s" (line %d%s)' % (gap(gap_j), line, ANSWER),
                             b'white space "%s"' % gap(gap_o), "malformed", flags=S))
    # A token at the same byte of every word for thousands of words: the
    # counts summed a byte lane each never overflow a lane.
    made.append(differs("a token at every second byte, 5000 of them", b"1 " * 5000 + b"2",
                        b"1 " * 5000 + b"3", 5001, b"3", b"2"))
    made.append(differs("a line at every second byte, 5000 of them", b"1\n" * 5000 + b"2",
                        b"1\n" * 5000 + b"3", 5001, b"3", b"2", line=5001, answer_line=5001))
    # The integers preset passes over alike runs too, and a jury token that
    # is no canonical integer, alike in the output, still fails it, at
    # every byte of a window and across two.
    lines = b"".join(b"%d\n" % (k * 7919 - 40000) for k in range(3000))
    for k, bad in enumerate((b"007", b"-0", b"+5", b"5-", b"5-3", b"1x", b"--1", b"0 -", b"00")):
        for at in (0, 13, 63, 64, 65, 4000):
            text = lines[:at] + (b"" if at == 0 else b"\n") + bad + b" " + lines[at:]
            shown = tokens_with_places(text)
            t = next(i for i, (tok, _) in enumerate(shown)
                     if not re.fullmatch(rb"-?(0|[1-9][0-9]*)", tok) or tok == b"-0")
            made.append(failed("integers: the jury's %s alike in the output at %d" % (bad.decode(), at),
                               text, text,
                               b'jury\'s answer: token %d (line %d) is not an integer in canonical'
                               b' form: "%s"' % (t + 1, shown[t][1], shown[t][0]), program=INTEGERS))
    made.append(ok("integers: 3000 alike", lines, lines, program=INTEGERS))
    # The last bytes of a run, one by one: a broken token there too.
    for bad in (b"-0", b"007", b"5-3", b"x"):
        text = lines + bad + b"\n"
        made.append(failed("integers: the jury's %s alike in the last bytes" % bad.decode(),
                           text, text, b'jury\'s answer: token 3001 (line 3001) is not an integer'
                           b' in canonical form: "%s"' % bad, program=INTEGERS))
    # The run repeated past a block: the counts carried across it.
    long, count = RUN * 2000, 2000 * len(tokens_with_places(RUN))
    made.append(differs("a byte changed after 2000 runs", long + b"Z", long + b"Y", count + 1,
                        b"Y", b"Z", line=2000 * RUN.count(b"\n") + 1,
                        answer_line=2000 * RUN.count(b"\n") + 1))
    made.append(rejected("lines: a blank line after 2000 runs", long + b"\na", long + b"a",
                         2000 * RUN.count(b"\n") + 2, count + 1,
                         b"1 line end before token %d (line %d%s)"
                         % (count + 1, 2000 * RUN.count(b"\n") + 1, ANSWER),
                         b"2", "wrong", program=LINES))
    return made


# ---- random reals at their boundaries, against exact fractions --------


def random_rows(count, seed=2027):
    made = []
    rng = random.Random(seed)
    for k in range(count):
        scale = rng.randint(-30, 30)
        jury_digits = rng.randint(1, 17)
        j = Fraction(rng.randint(10 ** (jury_digits - 1), 10 ** jury_digits - 1)) * \
            Fraction(10) ** (scale - jury_digits)
        if rng.random() < 0.5:
            j = -j
        kind = rng.choice(["abs", "rel", "both"])
        e = rng.randint(1, 12)
        flags = {"abs": ["float_absolute_tolerance", "1e-%d" % e],
                 "rel": ["float_relative_tolerance", "1e-%d" % e],
                 "both": ["float_tolerance", "1e-%d" % e]}[kind]
        tol = Fraction(1, 10 ** e)
        bound = max(tol if kind != "rel" else 0, tol * abs(j) if kind != "abs" else 0)
        # Just inside or just outside, by one unit of the contestant's last digit.
        step = Fraction(1, 10 ** rng.randint(0, 25)) * Fraction(10) ** scale
        side = rng.choice([-1, 1])
        inside = rng.random() < 0.5
        c = j + side * (bound - (step if inside else -step))
        c_text = decimal_text(c)
        j_text = decimal_text(j)
        accepted = abs(fraction_of(c_text) - j) <= bound
        name = "random real %d" % k
        case = ok(name, c_text, j_text, flags=flags) if accepted else off(name, c_text, j_text, flags)
        # Every other pair with white space after it: the common way's,
        # which takes two short plain reals where they lie.
        made.append(spaced(case) if k % 2 == 0 else case)
    return made



def decimal_text(x):
    """x (a fraction with a power of ten below) in plain decimal."""
    sign = b"-" if x < 0 else b""
    x = abs(x)
    den = x.denominator
    digits = 0
    while den % 10 == 0 or den in (2, 5) or den % 2 == 0 or den % 5 == 0:
        if den == 1:
            break
        x *= 10
        den = x.denominator
        digits += 1
    n = x.numerator
    text = str(n).rjust(digits + 1, "0")
    if digits:
        text = text[:-digits] + "." + text[-digits:]
    return sign + text.encode()


# The rows' reals of thousands of digits, exactly (Python 3.11 on caps the
# digits of an integer's text).
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)


def gap_rows():
    """Tokens alike in their first eight bytes, white space among them
    (each of the six): the eight-byte compare must stop at it, so that the
    difference after it is the fourth token's. And a preset's broken jury
    token where the output repeats it."""
    made = []
    for gap in b" \t\n\v\f\r":
        sep = bytes([gap])
        lines = 3 if gap == 10 else 0
        # Alike but in letter case: no run of alike bytes passes them first.
        made.append(differs("tokens alike across %r in an eight-byte word" % sep,
                            b"AA" + sep + b"BB" + sep + b"CC" + sep + b"XX",
                            b"aa" + sep + b"bb" + sep + b"cc" + sep + b"YY", 4, b"YY", b"XX",
                            line=1 + lines, answer_line=1 + lines))
    # White space in the upper half of the word alone, its letters alike
    # there: the test of every byte of the eight, not of the first four.
    made.append(differs("tokens alike across a space in an eight-byte word's upper half",
                        b"AAAAa bb XX", b"aaaaa bb YY", 3, b"YY", b"XX"))
    # Tokens alike but in case to both files' end, seven bytes past an
    # eight-byte word: the compare steps no further than the bytes there.
    made.append(ok("tokens alike but in case to both ends, 7 bytes", b"ABCDEFG", b"abcdefg"))
    made.append(ok("tokens alike but in case to both ends, 15 bytes", b"ABCDEFGHIJKLMNO",
                   b"abcdefghijklmno"))
    # A preset's jury token broken where the output is the same bytes:
    # still the jury's fault (no run of alike bytes passed over unseen).
    made.append(failed("reals preset: a jury's word the output repeats", b"1.5 abc\n", b"1.5 abc\n",
                       b"jury's answer: token 2 (line 1) is not a real: \"abc\"", program=REALS[6]))
    made.append(failed("yes/no preset: a jury's word the output repeats", b"YES maybe\n",
                       b"YES maybe\n", b"jury's answer: token 2 (line 1) is not YES or NO: \"maybe\"",
                       program=YESNO))
    return made


def alike_rows(count, seed=4501):
    """Reals of up to 4500 digits alike up to their last few (as long as
    the digits kept, and past them), the same point: decided on what
    follows the digits shared, against Fraction, at bounds in units of the
    last digit just at, below and above the difference (a borrow through
    the last digits among them)."""
    made = []
    rng = random.Random(seed)
    for k in range(count):
        length = rng.choice([300, 2500, 4500])
        prefix = str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(length - 1))
        m = rng.randint(1, 6)
        if rng.random() < 0.3:  # 1000.. against 0999..: a borrow through them
            last = ["1" + "0" * (m - 1), "0" + "9" * (m - 1)]
            rng.shuffle(last)
        else:
            last = ["".join(rng.choice("0123456789") for _ in range(m)) for _ in range(2)]
        point = rng.choice([0, 1, length // 2, length])  # digits after the point: none, some
        sign = rng.choice(["", "-"])
        texts = []
        for x in last:
            digits = prefix + x
            whole = len(digits) - point
            texts.append((sign + digits[:whole] + ("." + digits[whole:] if point else "")).encode())
        c_text, j_text = texts
        # The difference in units of the last digit, 10^-point.
        difference = abs(int(last[0]) - int(last[1]))
        units = max(0, difference + rng.choice([-1, 0, 1]))
        flags = ["float_absolute_tolerance", "%de-%d" % (units, point) if point else "%d" % units]
        accepted = units >= difference
        name = "reals alike past the digits kept %d (%d digits)" % (k, length + m)
        made.append(ok(name, c_text, j_text, flags=flags) if accepted
                    else off(name, c_text, j_text, flags))
    return made


randoms = random_rows(300)

cases = (strings + spaces + tolerances + flag_mistakes + presets + blocks + run_rows() + randoms
         + alike_rows(40) + gap_rows())
