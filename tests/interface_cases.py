"""What only an interface has: its command line, the contestant's output on
a pipe, the verdict in a file of its own, what a program answers to
--version and --help. The other tables run against every build through the
runner's mapping; this one holds the rows that have no native counterpart,
for the interface the programs were built with."""
from checker_table import (CLOSED, Case, INTERFACE, TAKES_FLAGS, VERSION, listed_programs, DIRS,
                           interface_table)
from interface_tables import common
from interface_tables.common import N, P

def usage(program):
    """The usage line; a program that takes flags says where they go, where
    the interface passes them and its line doesn't name them yet."""
    table = interface_table()
    return common.usage(program, table.USAGE + (getattr(table, "FLAGS_USAGE", b"")
                                                if program in TAKES_FLAGS else b""))


def wrong_call(program):
    """What a program writes and returns when called wrongly."""
    if INTERFACE != "native":
        return dict(stderr=usage(program), status=interface_table().FAILURE)
    if program == P:
        return dict(status=255)
    return dict(stderr=b"no file names supplied\n", status=1)


def identity():
    """Every program of the build says what it is, and how it is called,
    whatever the interface; any other argument is an ordinary call."""
    rows = []
    for program in sorted(listed_programs(DIRS)):
        rows += [
            Case("--version [%s]" % program, program, args=["--version"],
                 stdout=b"%s %s (%s interface)\n" % (program.encode(), VERSION.encode(),
                                                     INTERFACE.encode())),
            Case("--help [%s]" % program, program, args=["--help"], stdout=usage(program)),
            # called by a bare name, as from PATH: no folder in argv[0]
            Case("--help, called %s [%s]" % (program, program), program, args=["--help"],
                 called=program, stdout=usage(program)),
        ]
    # Windows may hand a program its name in capitals (NUMBER_JUDGE.EXE):
    # the usage line names it without its ending, in any case.
    rows.append(Case("--help, called NUMBER_JUDGE.EXE [%s]" % N, N, args=["--help"],
                     copied_as="NUMBER_JUDGE.EXE", windows_only=True,
                     stdout=usage("NUMBER_JUDGE")))
    # A line that can't be written is no answer: status 1, nothing else.
    for program in (N, P):
        for query in ("--version", "--help"):
            for where, target in (("closed", CLOSED), ("/dev/full", "/dev/full")):
                rows.append(Case("%s, standard output %s [%s]" % (query, where, program), program,
                                 args=[query], verdict_to=target, status=1))
    # Only as the sole argument: otherwise the call is what it always was.
    for program in (N, P):
        for args in (["--version", "x"], ["x", "--help"], ["-version"]):
            rows.append(Case("%s is a wrong call [%s]" % (" ".join(args), program), program,
                             args=args, **wrong_call(program)))
    return rows


cases = identity() + interface_table().rows()
for case in cases:
    case.native = False
