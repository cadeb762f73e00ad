"""The number task: exactly one integer, equal to the jury's."""
from checker_table import Case, Sample, reader_rejection, rejection, trusted_end

J = "number_judge"



def broken(name, answer, message):
    """A jury's answer that is not one integer of 32 bits: a checker failure."""
    return Case(name, J, output=b"0\n", answer=answer, stderr=message + b"\n", status=3)


def jury_reads(name, answer, output):
    """A jury's answer read as "%d" reads it: the right number is accepted."""
    return Case(name, J, output=output, answer=answer, stdout=b"OK\n")



SAMPLE = Sample(input=b"6 7\n", answer=b"42\n", right=b"42", wrong=b"41")

cases = [
    # The jury's answer: what "%d" reads, or a checker failure.
    broken("empty jury's answer", b"", trusted_end(b"jury's answer", 0)),
    broken("only white space", b" \n\t\x0b\x0c\r\n", trusted_end(b"jury's answer", 7)),
    broken("a word", b"xyz", b"jury's answer: integer expected at byte 1"),
    broken("a word after white space", b"\n\n  xyz", b"jury's answer: integer expected at byte 5"),
    broken("a sign alone", b"-", b"jury's answer: integer expected at byte 1"),
    broken("a sign and a space", b" - 4", b"jury's answer: integer expected at byte 2"),
    broken("two signs", b"+-4", b"jury's answer: integer expected at byte 1"),
    broken("a byte order mark", b"\xef\xbb\xbf42", b"jury's answer: integer expected at byte 1"),
    broken("a NUL byte", b"\x0042", b"jury's answer: integer expected at byte 1"),
    broken("above the 32-bit range, low bits 42", b"4294967338",
           b"jury's answer: integer at byte 1 outside the signed 32-bit range"),
    broken("2147483648", b"  2147483648",
           b"jury's answer: integer at byte 3 outside the signed 32-bit range"),
    broken("-2147483649", b"-2147483649",
           b"jury's answer: integer at byte 1 outside the signed 32-bit range"),
    broken("+2147483648", b"+2147483648",
           b"jury's answer: integer at byte 1 outside the signed 32-bit range"),
    broken("thirty digits", b"9" * 30,
           b"jury's answer: integer at byte 1 outside the signed 32-bit range"),
    jury_reads("jury's + sign", b"+42", b"42"),
    jury_reads("jury's leading zeros", b"00042\n", b"42"),
    # "%d" stops at the first byte that is no digit, wherever it stands in
    # the eight bytes read at once: a p (0x70) is '0' with one bit more.
    jury_reads("jury's 1234567p", b"1234567p\n", b"1234567"),
    jury_reads("jury's 7p", b"7p\n", b"7"),
    jury_reads("jury's long run of zeros", b"0" * 200 + b"7", b"7"),
    jury_reads("jury's -0", b"-0", b"0"),
    jury_reads("jury's FF and VT before the number", b"\x0c\x0b\r\n\t 42", b"42"),
    jury_reads("jury's text glued after the number", b"42abc\n", b"42"),
    jury_reads("jury's -2147483648", b"-2147483648", b"-2147483648"),
    # Digits of every count, and the bytes just outside '0'..'9' (and those
    # with the high bit set) ending a number or failing to start one.
    *[jury_reads("jury's %d-digit number" % len(d), d + b"\n", d)
      for d in (b"7", b"12", b"123", b"1234567", b"12345678", b"123456789", b"1234567890")],
    *[jury_reads("jury's number ended by %r" % end, b"4242" + end + b"9\n", b"4242")
      for end in (b"/", b":", b"\x00", b"\xb0", b"\xb9", b"\x7f", b"\xff", b"a")],
    *[broken("jury's answer starting with %r" % start, start + b"42",
             b"jury's answer: integer expected at byte 1")
      for start in (b"/", b":", b"\xb0", b"\xb5", b"\x80")],
    jury_reads("jury's 2147483647 after a long run of zeros", b"0" * 70000 + b"2147483647", b"2147483647"),
    # The trusted reader's 64 KiB blocks: white space, a sign or digits on
    # either side of the boundary.
    *[jury_reads("jury's number %d bytes into the second trusted block" % shift,
                 b" " * (65536 - 7 + shift) + b"-123456\n", b"-123456") for shift in range(0, 9)],
    broken("jury's sign at the end of the first trusted block", b" " * 65535 + b"-",
           b"jury's answer: integer expected at byte 65536"),
    broken("jury's white space up to the block boundary", b" " * 65536,
           trusted_end(b"jury's answer", 65536)),
    broken("jury's number out of range across the boundary", b" " * 65530 + b"21474836480",
           b"jury's answer: integer at byte 65531 outside the signed 32-bit range"),

    Case("right number", J, output=b"42\n", answer=b"42\n", stdout=b"OK\n"),
    Case("right number between spaces", J, output=b"   42   ", answer=b"42", stdout=b"OK\n"),
    Case("negative", J, output=b"-7\n", answer=b"-7\n", stdout=b"OK\n"),
    Case("leading zero is never compared", J, output=b"042\n", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", b"042"), status=1),
    Case("trailing token before the comparison", J, output=b"41 42\n", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 2, b"EOF", b"42"), status=1),
    Case("wrong number", J, output=b"41\n", answer=b"42",
         stdout=rejection("ERROR", 1, b"Wrong answer: expected 42, read 41."), status=1),
    Case("wrong at the range ends", J, output=b"-2147483648", answer=b"2147483647",
         stdout=rejection("ERROR", 1,
                          b"Wrong answer: expected 2147483647, read -2147483648."), status=1),
    Case("word", J, output=b"forty-two", answer=b"42",
         stdout=reader_rejection("ERROR", 1, 1, b"Int", b"forty-two"), status=1),
]
