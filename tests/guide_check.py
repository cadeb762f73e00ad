"""docs/writing-a-checker.md is the code: each of its listings is the file
it names, or a part of it marked there, byte for byte, and its commands
work. Usage: guide_check.py BUILD_DIR

A fenced block with a language is a listing, and the line before it says
what it is:
  <!-- the file PATH -->                 the whole file
  <!-- from PATH, the part NAME -->      the lines between "listing: NAME"
                                         and "listing end" there (comments
                                         of the file's language), less
                                         their common indentation
  <!-- a line of PATH -->                each line is one of the file's
  <!-- commands -->                      make targets that exist, programs
                                         the build lists
  <!-- commands, run by the test -->     the same, and each python3 line is
                                         run from the project's root on
                                         BUILD_DIR, in an environment
                                         without the suite's settings, and
                                         must succeed
A block without a language is a picture (a folder's tree) and is left be."""
import os
import re
import subprocess
import sys

import program_list
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
GUIDE = os.path.join(ROOT, "docs", "writing-a-checker.md")
MARKER = re.compile(r"^<!-- (.*) -->$")


def blocks(text):
    """(line number, the line before, language, body) of each fenced block."""
    lines = text.split("\n")
    k = 0
    while k < len(lines):
        fence = re.match(r"^```(\w*)$", lines[k])
        if fence:
            end = lines.index("```", k + 1)
            before = lines[k - 1] if k > 0 else ""
            yield k + 1, before, fence.group(1), "\n".join(lines[k + 1:end]) + "\n"
            k = end
        k += 1


def read(path):
    with open(os.path.join(ROOT, path)) as f:
        return f.read()


def part(path, name):
    lines = read(path).split("\n")
    starts = [k for k, line in enumerate(lines) if re.search(r"listing: %s$" % re.escape(name),
                                                             line)]
    if len(starts) != 1:
        return None
    end = next(k for k in range(starts[0] + 1, len(lines)) if lines[k].strip().endswith(
        "listing end"))
    return textwrap.dedent("\n".join(lines[starts[0] + 1:end]) + "\n")


def make_targets():
    text = read("Makefile")
    targets = set(re.findall(r"^([a-z][a-z-]*):", text, re.M))
    with open(os.path.join(BUILD, "interfaces.txt")) as f:
        targets |= {line.split()[0] for line in f if line.strip()}
    return targets


def programs():
    return {p.name for p in program_list.read(BUILD)}


def commands(body, run):
    problems = []
    for line in body.strip().split("\n"):
        words = line.split()
        if words[0] == "make":
            unknown = [w for w in words[1:] if "=" not in w and w not in make_targets()]
            if unknown:
                problems.append("make has no target %s" % ", ".join(unknown))
        elif words[0] == "python3":
            if run:
                env = {k: v for k, v in os.environ.items() if not k.startswith(("CHECKERS_",
                                                                                "ASAN_", "UBSAN_"))}
                command = [w.replace("build/", BUILD + "/", 1) if w.startswith("build/") else w
                           for w in words]
                done = subprocess.run(command, cwd=ROOT, env=env, capture_output=True, text=True)
                if done.returncode != 0:
                    problems.append("%s: exit %d\n%s" % (line, done.returncode,
                                                         done.stdout[-1500:] + done.stderr[-500:]))
        elif os.path.basename(words[0]) not in programs():
            problems.append("%s names no program of the build" % words[0])
    return problems


def check():
    problems = []
    for number, before, language, body in blocks(read(GUIDE)):
        marker = MARKER.match(before)
        where = "docs/writing-a-checker.md:%d" % number
        if not language:
            continue
        if not marker:
            problems.append("%s: a %s listing that says not what it is" % (where, language))
            continue
        what = marker.group(1)
        whole = re.fullmatch(r"the file (\S+)", what)
        some = re.fullmatch(r"from (\S+), the part (\S+)", what)
        line = re.fullmatch(r"a line of (\S+)", what)
        if whole:
            if read(whole.group(1)) != body:
                problems.append("%s: not the file %s as it is" % (where, whole.group(1)))
        elif some:
            shown = part(some.group(1), some.group(2))
            if shown is None:
                problems.append("%s: %s marks no part %s, or more than one"
                                % (where, some.group(1), some.group(2)))
            elif shown != body:
                problems.append("%s: not the part %s of %s as it is"
                                % (where, some.group(2), some.group(1)))
        elif line:
            lines = {l.strip() for l in read(line.group(1)).split("\n")}
            missing = [l for l in body.strip().split("\n") if l.strip() not in lines]
            if missing:
                problems.append("%s: not lines of %s: %s" % (where, line.group(1), missing))
        elif what in ("commands", "commands, run by the test"):
            problems += ["%s: %s" % (where, p) for p in commands(body, what != "commands")]
        else:
            problems.append("%s: %r says no listing" % (where, what))
    return problems


if len(sys.argv) != 2:
    raise SystemExit("usage: guide_check.py BUILD_DIR")
BUILD = os.path.abspath(sys.argv[1])
found = check()
for problem in found:
    print("FAIL " + problem)
print("the guide's listings: %s" % ("%d faults" % len(found) if found else "each as the code is"))
sys.exit(1 if found else 0)
