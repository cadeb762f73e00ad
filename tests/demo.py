"""Runs every checker on its task's examples and shows each verdict beside
the one it must get. Usage: demo.py BUILD_DIR. The tasks are the folders of
the build's programs.txt; a task's examples are FOLDER/examples/, one test
(input.txt, answer.txt, outputs/ and verdicts.tsv) there or in each of its
sub-folders; a verdicts.tsv line's program may be followed by the flags it
is called with (compare_judge float_tolerance 1e-6). Exits 1 on any mismatch, and on an output that no line of its
verdicts.tsv judges or a line that names no output: an example is shown
only with the verdict it must get."""
import glob
import os
import subprocess
import sys

import program_list


def example_tables(build):
    """Every verdicts.tsv of the listed programs' folders, in their order."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folders = []
    for program in program_list.read(build):
        if program.folder not in folders:
            folders.append(program.folder)
    for folder in folders:
        found = glob.glob(os.path.join(root, folder, "examples", "**", "verdicts.tsv"),
                          recursive=True)
        yield from ((root, table) for table in sorted(found))


def rows(table):
    with open(table, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line and not line.startswith("#"):
                program, output, status, stdout = line.split("\t")
                yield program, output, int(status), stdout.replace("\\n", "\n").encode()


def shown(data):
    text = data.decode("utf-8", "backslashreplace")
    return text.replace("\n", "\\n")


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: demo.py BUILD_DIR")
    build = os.path.abspath(sys.argv[1])
    bin_dir = os.path.join(build, "bin")
    results = []
    unjudged = []
    for here, table in example_tables(build):
        folder = os.path.dirname(table)
        outputs = set(os.listdir(os.path.join(folder, "outputs")))
        listed = set()
        for program, output, status, stdout in rows(table):
            listed.add(output)
            if output not in outputs:
                unjudged.append("%s names %s, which outputs/ does not hold"
                                % (os.path.relpath(table, here), output))
                continue
            # The program's column: its name, then the flags it is called with.
            name, *flags = program.split(" ")
            proc = subprocess.run(
                [os.path.join(bin_dir, name), "input.txt",
                 os.path.join("outputs", output), "answer.txt"] + flags,
                cwd=folder, capture_output=True)
            good = proc.returncode == status and proc.stdout == stdout and proc.stderr == b""
            shown_out = shown(proc.stdout) + ("  stderr: " + shown(proc.stderr) if proc.stderr else "")
            results.append((program, os.path.relpath(os.path.join(folder, "outputs", output), here),
                            shown_out, proc.returncode, good, shown(stdout), status))
        unjudged += ["%s has no line for %s" % (os.path.relpath(table, here),
                                                 os.path.join("outputs", o))
                     for o in sorted(outputs - listed)]
    width = max(len(r[0]) for r in results)
    owidth = max(len(r[1]) for r in results)
    print("%-*s  %-*s  exit  as expected  verdict" % (width, "program", owidth, "output"))
    for program, output, verdict, code, good, want, want_status in results:
        print("%-*s  %-*s  %4d  %-11s  %s" % (width, program, owidth, output, code,
                                              "yes" if good else "NO", verdict))
        if not good:
            print("%*s  expected: exit %d, %s" % (width + owidth + 2, "", want_status, want))
    for problem in unjudged:
        print("NO: " + problem)
    failed = sum(1 for r in results if not r[4]) + len(unjudged)
    print("demo: %d passed, %d failed" % (len(results) - failed + len(unjudged), failed))
    sys.exit(1 if failed else 0)


main()
