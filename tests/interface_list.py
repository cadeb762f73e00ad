"""The build's one list of interfaces (interfaces.txt, written by CMake's
checker_interface lines): NAME PLATFORMS SOURCE... a line."""
import os


def read(build):
    """[(name, platforms, sources)] in the list's order."""
    with open(os.path.join(build, "interfaces.txt")) as f:
        return [(w[0], w[1].split(","), w[2:]) for w in (line.split() for line in f) if w]


def names(build, platform=None):
    return [name for name, platforms, _ in read(build) if platform is None or platform in platforms]
