"""The hidden tests of the sum task: the sums at the limits of the rules,
and random ones. Usage: generate.py FOLDER (writes NAME.in and NAME.ans)."""
import os
import random
import sys

LIMIT = 10 ** 9


def main():
    folder = sys.argv[1]
    random.seed(2026)
    tests = {"largest": (LIMIT, LIMIT), "smallest": (-LIMIT, -LIMIT),
             "opposite": (LIMIT, -LIMIT)}
    for k in range(1, 4):
        tests["random_%d" % k] = (random.randint(-LIMIT, LIMIT), random.randint(-LIMIT, LIMIT))
    for name, (a, b) in tests.items():
        with open(os.path.join(folder, name + ".in"), "w") as f:
            f.write("%d %d\n" % (a, b))
        with open(os.path.join(folder, name + ".ans"), "w") as f:
            f.write("%d\n" % (a + b))


main()
