"""Writes one self-contained C++ source from the sources a program is built
from, in the order given: each `#include "NAME"` of a project file is
replaced by that file (once: a header's second inclusion is dropped, as
#pragma once would drop it), so that nothing of the project's is left to
include. System headers (#include <...>) stay where they are.

Usage: one_file.py OUTPUT SOURCE... [-I DIR]...
A quoted include is looked for beside the file that includes it, then in
each -I DIR. The output is written only when its text changes."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"\s*$')
# A line of a program's identity section (made by the build): a string's
# value, or anything else.
IDENTITY = "// ---- build/identity/"
IDENTITY_STRING = re.compile(r'^(extern const char \w+\[\] = )"(.*)";$')
PRAGMA_ONCE = re.compile(r"^\s*#\s*pragma\s+once\s*$")


def find(name, including, dirs):
    for d in [os.path.dirname(including)] + dirs:
        path = os.path.join(d, name)
        if os.path.isfile(path):
            return os.path.realpath(path)
    raise SystemExit('one_file.py: %s: no "%s" in %s' % (including, name, ", ".join(dirs)))


def inline(path, dirs, seen, out, root):
    seen.add(path)
    out.append("// ---- %s\n" % os.path.relpath(path, root))
    with open(path) as f:
        for line in f:
            if PRAGMA_ONCE.match(line):
                continue
            m = INCLUDE.match(line)
            if m is None:
                out.append(line)
                continue
            header = find(m.group(1), path, dirs)
            if header not in seen:
                inline(header, dirs, seen, out, root)
                out.append("// ---- %s (continued)\n" % os.path.relpath(path, root))


def twin_key(path):
    """The source's text with its identity's strings reduced to whether each
    is empty. Two sources of one key are twins: the same code, differing
    only in the program's name and in strings (its fixed flags) that it
    reads at run time, with the same constants for everything a compiler
    folds (every boolean, every string's emptiness). A compile of one under
    a flag set stands for the others'."""
    out, inside = [], False
    with open(path) as f:
        for line in f:
            if line.startswith("// ---- "):
                inside = line.startswith(IDENTITY)
                out.append(IDENTITY if inside else line)
                continue
            m = IDENTITY_STRING.match(line.rstrip("\n")) if inside else None
            out.append(line if m is None else m.group(1) + ('""' if m.group(2) == "" else "S"))
    return "".join(out)


def main(argv):
    dirs, files = [], []
    args = iter(argv)
    for a in args:
        if a == "-I":
            dirs.append(os.path.realpath(next(args)))
        else:
            files.append(a)
    if len(files) < 2:
        raise SystemExit("usage: one_file.py OUTPUT SOURCE... [-I DIR]...")
    output, sources = files[0], [os.path.realpath(f) for f in files[1:]]
    root = os.path.commonpath(sources + dirs)
    out = ["// One self-contained source, made by the build from the files named\n"
           "// below (tools/one_file.py): edit those, not this.\n"]
    seen = set()
    for source in sources:
        if source not in seen:
            inline(source, dirs, seen, out, root)
    text = "".join(out)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    if os.path.exists(output):
        with open(output) as f:
            if f.read() == text:
                return
    with open(output, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
