"""The one knob of how much runs at once: CHECKERS_JOBS (the Makefile's
JOBS, which it exports), else every processor. Every pool of the tables,
the checks and the mutation runs takes its size from here."""
import os


def jobs():
    return max(1, int(os.environ.get("CHECKERS_JOBS") or os.cpu_count() or 2))
