"""Faults of this task's own for the mutation check (tests/mutate.py):
(what the fault is, file in this folder, [(text, replacement), ...]); each
text must be in its file exactly once. The frame's faults are applied to
this task's programs too."""
SOURCE = "assignment_judge.cpp"

FAULTS = [
    ("assignment: c checked against m + 1", SOURCE,
     [("static_cast<unsigned>(c) - 1 >= values)", "static_cast<unsigned>(c) - 1 > values)")]),
    ("assignment: first token loosened", SOURCE,
     [("(token[0] != '0' && token[0] != '1')", "token[0] > '1'")]),
    ("assignment: the jury's I read the other way", SOURCE,
     [("if (jury != 'I')", "if (jury == 'I')")]),
    ("assignment: a gate closed by one condition alone", SOURCE,
     [("&& !holds(a, b) && !holds(c, d)", "&& (!holds(a, b) || !holds(c, d))")]),
    ("assignment: d not checked", SOURCE, [("if ((b | d) & ~1)", "if (b & ~1)")]),
    ("assignment: empty jury's answer passes", SOURCE,
     [('if (jury < 0) judgeError("jury\'s answer is empty");', "")]),
    ("assignment: n < 0 passes", SOURCE,
     [('if (n < 0) judgeError("test input: %d gates, at least 0 expected", n);', "")]),
]
