"""Faults of this task's own for the mutation check (tests/mutate.py):
(what the fault is, file in this folder, [(text, replacement), ...]); each
text must be in its file exactly once. The frame's faults are applied to
this task's programs too."""
SOURCE = "number_judge.cpp"

FAULTS = [
    # accept() would then look for it, after the comparison.
    ("number: trailing output looked for after the comparison", SOURCE,
     [("    readEof();  // trailing output rejects before the comparison\n", "")]),
    ("number: expected and read swapped in the message", SOURCE,
     [("expected, read);", "read, expected);")]),
]
