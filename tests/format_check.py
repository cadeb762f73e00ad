"""reject()'s format (and judgeError's) is checked by the compiler, as
printf's is: a check whose arguments don't match its format, or that
passes a text read from the contestant's output as the format, does not
build (with the project's -Wformat=2 made errors), and a right one does.
Usage: format_check.py COMPILER FRAME_DIR"""
import os
import subprocess
import sys
import tempfile

CHECK = '''#include "text_file.h"
int InputChecker::check() {
    char token[100];
    getToken(token, sizeof token);
    %s;
}
'''
CALLS = [
    ('reject("Wrong answer: %d is not %s.", 5, token)', True),
    ('reject("Wrong answer: %d.", token)', False),      # an argument of another type
    ('reject("Wrong answer: %s.")', False),             # an argument missing
    ('reject(token)', False),                           # the output's bytes as the format
    ('error(token)', True),                             # a finished text: never a format
    ('judgeError("test input: %d and %lld", 5, 6LL)', True),
    ('judgeError("test input: %d", token)', False),     # the same for a checker failure
]


def main():
    compiler, frame = sys.argv[1:]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for call, builds in CALLS:
            source = os.path.join(folder, "check.cpp")
            with open(source, "w") as f:
                f.write(CHECK % call)
            done = subprocess.run([compiler, "-std=c++17", "-fsyntax-only", "-Wall", "-Wextra",
                                   "-Wformat=2", "-Werror", "-I", frame,
                                   "-I", os.path.join(os.path.dirname(frame), "interfaces"), source],
                                  capture_output=True, text=True)
            if (done.returncode == 0) != builds:
                problems.append("%s %s" % (call, "does not build: " + done.stderr[-400:]
                                           if builds else "builds"))
    for problem in problems:
        print("FAIL " + problem)
    print("the formats of reject and judgeError: %d of %d calls as they must be" % (len(CALLS) - len(problems),
                                                              len(CALLS)))
    sys.exit(1 if problems else 0)


main()
