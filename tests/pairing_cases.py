"""The gloves task: its own driver, bare messages without a line feed."""
from checker_table import Case, MISSING, main

J = "pairing_judge"
ONE = b"1\n2\n3\n"          # one type: 2 left, 3 right
TWO = b"2\n1 1\n1 1\n"      # two types of one left and one right glove
TWENTY = b"20\n" + b"1 " * 20 + b"\n" + b"1 " * 20 + b"\n"  # any A + B = 21 works


def run(name, input, output, answer, stdout, status=1):
    return Case(name, J, input=input, output=output, answer=answer, stdout=stdout,
                status=status)


main([
    run("one type: 1 1 guarantees a pair", ONE, b"1 1\n", b"1 1\n", b"OK", 0),
    run("one type: 2 0 can miss", ONE, b"2 0\n", b"1 1\n", b"Too little gloves of some type"),
    run("more left gloves than exist", ONE, b"3 1\n", b"1 1\n",
        b"An attempt to take more left gloves than there exist"),
    run("more right gloves than exist", ONE, b"1 4\n", b"1 1\n",
        b"An attempt to take more right gloves than there exist"),
    run("left checked before right", ONE, b"3 4\n", b"1 1\n",
        b"An attempt to take more left gloves than there exist"),
    run("two types: mixed split defeats 1 1", TWO, b"1 1\n", b"2 1\n",
        b"Too little gloves of some type"),
    run("larger total than the jury's", TWO, b"2 2\n", b"2 1\n", b"Not minimal result (2, 2)"),
    run("smaller total than the jury's", TWO, b"2 1\n", b"2 2\n", b"Not minimal result (2, 1)"),
    run("same total, other numbers", TWO, b"1 2\n", b"2 1\n", b"OK", 0),
    run("negative count can't guarantee", TWO, b"-1 2\n", b"2 1\n",
        b"Too little gloves of some type"),
    run("one number", ONE, b"1\n", b"1 1\n", b"Incorrect output format"),
    run("a word", ONE, b"one one\n", b"1 1\n", b"Incorrect output format"),
    run("empty output", ONE, b"", b"1 1\n", b"Incorrect output format"),
    run("format checked before the test input", b"", b"x", b"1 1\n", b"Incorrect output format"),
    run("trailing text is ignored", ONE, b"1 1 and more\nlines\n", b"1 1\n", b"OK", 0),
    run("twenty types, every split passes", TWENTY, b"10 11\n", b"1 20\n", b"OK", 0),
    run("twenty types, total 20 can miss", TWENTY, b"10 10\n", b"1 20\n",
        b"Too little gloves of some type"),

    # Usage and open errors: exit status 255.
    Case("no paths", J, args=[], status=255),
    Case("four paths", J, args=["input.txt", "output.txt", "answer.txt", "x"], status=255),
    Case("missing test input", J, input=MISSING, output=b"1 1", answer=b"1 1",
         stderr=b"can't open: input.txt\n", status=255),
    Case("missing contestant output", J, input=ONE, output=MISSING, answer=b"1 1",
         stderr=b"can't open: output.txt\n", status=255),
    Case("missing jury answer", J, input=ONE, output=b"1 1", answer=MISSING,
         stderr=b"can't open: answer.txt\n", status=255),
    Case("empty path", J, args=["input.txt", "", "answer.txt"], input=ONE, answer=b"1 1",
         stderr=b"can't open: \n", status=255),

    # A test input outside what a and b hold: not a verdict.
    Case("21 glove types", J, input=b"21\n" + b"1 " * 42, output=b"1 1", answer=b"1 1",
         stderr=b"test input declares 21 glove types, outside 0..20\n", status=255),
    Case("negative number of types", J, input=b"-1\n", output=b"1 1", answer=b"1 1",
         stderr=b"test input declares -1 glove types, outside 0..20\n", status=255),
])
