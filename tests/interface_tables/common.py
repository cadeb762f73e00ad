"""Rows every interface's table shares: the programs, the files, texts."""
from checker_table import (CLOSED, Case, DIRECTORY, MISSING, Symlink, rejection)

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


def usage(program, arguments):
    return b"usage: %s %s\n" % (program.encode(), arguments)
