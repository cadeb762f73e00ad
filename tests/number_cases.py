"""The number task: exactly one integer, equal to the jury's."""
from checker_table import Case, main, reader_rejection, rejection

J = "number_judge"

main([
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
])
