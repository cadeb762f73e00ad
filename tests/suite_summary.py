"""After the suite of a build: which programs it ran, and how many rows of
each table each one passed (the tables write them with CHECKERS_ROW_COUNTS
set, into BUILD/Testing/rows/). Fails when a program of the build's list
passed no row of its own task's table: a new program is seen run, or
seen not run. Usage: suite_summary.py BUILD_DIR"""
import glob
import os
import sys

import program_list


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: suite_summary.py BUILD_DIR")
    build = sys.argv[1]
    rows = {}  # program -> {table: rows passed}
    for path in sorted(glob.glob(os.path.join(build, "Testing", "rows", "*.txt"))):
        table = os.path.basename(path)[:-len(".txt")]
        with open(path) as f:
            for line in f:
                program, count = line.split()
                rows.setdefault(program, {})[table] = int(count)
    problems = []
    listed = [p[:3] for p in program_list.read(build)]
    print("rows passed, by program (its own table first, then the shared ones):")
    width = max(len(program) for program, _, _ in listed)
    for program, _, folder in listed:
        tables = rows.get(program, {})
        own = tables.get(folder + "_cases", 0)
        shared = ", ".join("%s %d" % (t.replace("tests_", ""), n)
                           for t, n in sorted(tables.items()) if t != folder + "_cases")
        print("  %-*s %6d in %s/cases.py%s" % (width, program, own, folder,
                                              "; " + shared if shared else ""))
        if own == 0:
            problems.append("%s passed no row of %s/cases.py" % (program, folder))
    others = sorted(set(rows) - {program for program, _, _ in listed})
    if others:
        print("  and the test programs: " + ", ".join(
            "%s %d" % (p, sum(rows[p].values())) for p in others))
    for problem in problems:
        print("FAIL " + problem)
    sys.exit(1 if problems else 0)


main()
