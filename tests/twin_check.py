"""One-file sources taken for twins (one_file.twin_key) are compiled once
for all of them under most flag sets, so a pair taken for twins wrongly
is a program never compiled there. A table of small sources, each changed
from one base in one way, and whether the change leaves a twin."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tools"))
import one_file  # noqa: E402

BASE = """// One self-contained source, made by the build
// ---- build/identity/compare_judge.cpp
extern const char checkerProgram[] = "compare_judge";
extern const char checkerVersion[] = "1.1.0";
extern const bool checkerTakesFlags = false;
extern const char checkerFixedFlags[] = "reals float_tolerance 1e-6";
// ---- checker_frame/main.cpp
int main() { return checkerTakesFlags ? 1 : 0; }
"""

# (what changes, old text, new text, still a twin)
CASES = [
    ("the program's name (its section's too)", "compare_judge", "compare_reals9_judge", True),
    ("a fixed flag's value", "1e-6", "1e-9", True),
    ("the version", '"1.1.0"', '"1.2.0"', True),
    ("a boolean the compiler folds", "= false;", "= true;", False),
    ("a string emptied", '"reals float_tolerance 1e-6"', '""', False),
    ("a line of code", "? 1 : 0", "? 0 : 1", False),
    ("a section's name", "// ---- checker_frame/main.cpp", "// ---- checker_frame/other.cpp",
     False),
    ("a line added to the identity", 'extern const char checkerVersion',
     'extern const int checkerLimit = 3;\nextern const char checkerVersion', False),
    ("a string outside the identity", "return checkerTakesFlags",
     'const char* s = "a"; return checkerTakesFlags', False),
]


def key(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return one_file.twin_key(path)


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        base = key(folder, "base.cpp", BASE)
        for what, old, new, twin in CASES:
            assert old in BASE, what
            got = key(folder, "changed.cpp", BASE.replace(old, new)) == base
            if got != twin:
                failed += 1
                print("FAIL %s: %s, expected %s" % (what, "twins" if got else "no twins",
                                                    "twins" if twin else "no twins"))
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    sys.exit(1 if failed else 0)


main()
