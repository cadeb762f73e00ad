"""A static program judges inside an empty root (tests/in_chroot.sh runs
each row there): number_judge's examples, the right output and the wrong
one, in the call and the verdict of the interface the programs were built
with (the tables' own mapping)."""
import os

from checker_table import ROOT, Case, rejection

EXAMPLES = os.path.join(ROOT, "number_judge", "examples")


def read(name):
    with open(os.path.join(EXAMPLES, name), "rb") as f:
        return f.read()


FILES = dict(input=read("input.txt"), answer=read("answer.txt"))
cases = [
    Case("the example's right output, in an empty root", "number_judge",
         output=read("outputs/right.txt"), stdout=b"OK\n", variants=False, **FILES),
    Case("the example's wrong output, in an empty root", "number_judge",
         output=read("outputs/wrong.txt"), variants=False,
         stdout=rejection("ERROR", 1, b"Wrong answer: expected 42, read 41."), status=1,
         **FILES),
]
