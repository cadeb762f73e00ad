"""Faults of this task's own for the mutation check (tests/mutate.py):
(what the fault is, file in this folder, [(text, replacement), ...]); each
text must be in its file exactly once. The frame's faults are applied to
this task's programs too."""
SOURCE = "coalition_judge.cpp"

FAULTS = [
    ("coalition: duplicate check removed", SOURCE, [('if (isChosen(p)) reject(', "if (false) reject(")]),
    ("coalition: the jury's duplicate check removed", SOURCE,
     [('if (isChosen(p)) judgeError("jury\'s answer names party %d twice", p);', "")]),
    ("coalition: majority off by one", SOURCE,
     [("if (sum_Contestant <= half)", "if (sum_Contestant < half)")]),
    ("coalition: removable party off by one", SOURCE,
     [("if (sum_Contestant - input[p - 1] > half)", "if (sum_Contestant - input[p - 1] >= half)")]),
    ("coalition: seat total compared the wrong way", SOURCE,
     [("if (sum_Contestant < sum_Jury)", "if (sum_Jury < sum_Contestant)")]),
    ("coalition: total of exactly INT_MAX seats refused", SOURCE,
     [("if (groupSum > static_cast<uint64_t>(INT_MAX - total)) {",
       "if (groupSum >= static_cast<uint64_t>(INT_MAX - total)) {"),
      ("if (seats[i] > INT_MAX - sum)", "if (seats[i] >= INT_MAX - sum)")]),
    ("coalition: bitmap bit within a 32-bit half", SOURCE,
     [("uint64_t{1} << ((p - 1) & 63)", "uint64_t{1} << ((p - 1) & 31)")]),
    ("coalition: the jury's count not checked against n", SOURCE,
     [("if (k_Jury < 1 || k_Jury > n)", "if (k_Jury < 1)")]),
]
