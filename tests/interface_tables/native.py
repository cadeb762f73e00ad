"""native: the rows are written for it; it has no rows of its own beyond
the shared ones (interface_cases.py)."""
USAGE = b"TEST_INPUT CONTESTANT_OUTPUT JURY_ANSWER"
# A program that takes flags takes them after the three paths.
FLAGS_USAGE = b" [FLAGS...]"
TAKES_FLAGS = True


def rows():
    return []
