"""The build's one list of programs, and its one reader: programs.txt,
written by CMake's checker_program lines ("NAME FORM FOLDER [example]
[own_tokens] [takes_flags]" a line), and test_bin/programs.txt beside it for the test
programs made into one-file sources ("... test"). A program marked example
or test is not installed; one marked own_tokens splits its output its own
way, so that separators may change its verdict (the shared tables' layouts
and hostile outputs are its own table's); one marked takes_flags takes
flags after its files. Run as a program, it prints the names of the installed ones:
program_list.py BUILD."""
import collections
import os
import sys

class Program(collections.namedtuple("Program", "name form folder mark own takes")):
    """mark: "" for a program that is installed, else "example" or "test";
    own: "own_tokens" or ""; takes: "takes_flags" or ""."""

    @property
    def installed(self):
        return self.mark == ""

    @property
    def own_tokens(self):
        return self.own == "own_tokens"

    @property
    def takes_flags(self):
        return self.takes == "takes_flags"


def read_listing(path):
    """[Program] of one listing, in its order."""
    with open(path) as f:
        return [Program(w[0], w[1], w[2], next((m for m in w[3:] if m in ("example", "test")), ""),
                        "own_tokens" if "own_tokens" in w[3:] else "",
                        "takes_flags" if "takes_flags" in w[3:] else "")
                for w in (line.split() for line in f) if w]


def read(build, tests=False):
    """[Program] the build lists; with tests, its test programs' too."""
    programs = read_listing(os.path.join(build, "programs.txt"))
    if tests:
        programs += read_listing(os.path.join(build, "test_bin", "programs.txt"))
    return programs


def write(path, programs):
    """A listing of these programs, as CMake writes one."""
    with open(path, "w") as f:
        for p in programs:
            f.write(" ".join(filter(None, p)) + "\n")


if __name__ == "__main__":
    for program in read(sys.argv[1]):
        if program.installed:
            print(program.name)
