"""Faults of this task's own for the mutation check (tests/mutate.py):
(what the fault is, file in this folder, [(text, replacement), ...]); each
text must be in its file exactly once. The frame's faults are applied to
this task's programs too."""
SOURCE = "pairing_judge.cpp"

FAULTS = [
    ("pairing: split search adds a[t] for the right side", SOURCE,
     [("out[k].y += b[t];", "out[k].y += a[t];")]),
    ("pairing: left gloves off by one", SOURCE,
     [("if (sum_a < answerA)", "if (sum_a <= answerA)")]),
    ("pairing: a smaller total than the jury's passes", SOURCE,
     [("|| total != juryTotal)", "|| total > juryTotal)")]),
    ("pairing: message text", SOURCE,
     [('"Too little gloves of some type"', '"Too few gloves of some type"')]),
    ("pairing: the jury's A + B overflow passes", SOURCE,
     [("if (__builtin_add_overflow(correctA, correctB, &juryTotal))",
       "juryTotal = correctA + correctB;\n    if (false)")]),
    ("pairing: negative glove counts pass", SOURCE, [("|| counts[i] < 0) {", ") {")]),
    ("pairing: a read error taken for a malformed output", SOURCE,
     [('        checkReadable(f_answer, "contestant\'s output");\n', "")]),
    ("pairing: files opened out of the command line's order", SOURCE,
     [("for (const int i : files.order) {", "for (const int i : {2, 1, 0}) {")]),
]
