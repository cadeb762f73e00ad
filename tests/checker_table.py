"""Runs the built checker programs on real files and compares stdout, stderr
and exit status byte for byte against a table of cases.

A table is a Python file that defines `cases`, a list of Case rows (and, for
a task built on the frame, SAMPLE: see Sample). Run one with

    python3 tests/checker_table.py TABLE.py BIN_DIR [TEST_BIN_DIR]

BIN_DIR holds the programs and, beside it, the build's programs.txt.

Every row in which a frame checker reads the contestant's output and writes
a verdict is run twice more, on the same output laid out so that the
reader takes another road to the same verdict (see variants()).

The rows are written for the native interface. When the programs were
built for another (CHECKERS_INTERFACE set to another name of the build's
interfaces.txt), each row is mapped to what that interface must do with the
same files: the same texts, moved, as its table in tests/interface_tables/
says (see for_interface()).
"""
import concurrent.futures
import hashlib
import importlib.util
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

from jobs import jobs
from program_list import read_listing

# Markers for a file slot that holds no regular file.
MISSING = object()    # no file at that path
DIRECTORY = object()  # a directory at that path
CLOSED = object()     # standard output closed


class Symlink:
    """A file slot that is a symbolic link to target."""

    def __init__(self, target):
        self.target = target

class Large:
    """A file slot of count copies of unit, then tail, written a piece at a
    time (a file of gigabytes is never held in memory)."""

    def __init__(self, unit, count, tail=b""):
        self.unit, self.count, self.tail = unit, count, tail


class HerePath:
    """An argument: the absolute path of name in the run's folder, as the
    platform writes it (on Windows under wine, Z: and backslashes)."""

    def __init__(self, name):
        self.name = name

    def resolve(self, folder):
        path = os.path.join(folder, self.name)
        return "Z:" + path.replace("/", "\\") if WINDOWS else path


DEFAULT_NAMES = ("input.txt", "output.txt", "answer.txt")


class Case:
    """One run: the three files, the command line and the exact verdict.

    input/output/answer are bytes, MISSING or DIRECTORY. args replaces the
    three default paths (relative to the run's folder) when given.
    max_rss_kib bounds the program's peak memory (skipped under sanitizers).
    verdict_to sends standard output elsewhere: CLOSED, or a path such as
    /dev/full; stdout is then what is expected to have been captured (nothing).
    """

    def __init__(self, name, program, *, input=b"", output=b"", answer=b"",
                 args=None, stdout=b"", stderr=b"", status=0, max_rss_kib=None,
                 timeout=int(os.environ.get("CHECKERS_TIMEOUT", "60")), verdict_to=None, variants=True, stdin=None, extra=None,
                 expect_files=None, native=True, address_space_short_kib=None,
                 dynamic_only=False, stderr_to=None, cms=None, windows_only=False, env=None,
                 called=None, kind=None, copied_as=None, flags=None):
        self.name = name
        self.program = program
        self.files = dict(zip(DEFAULT_NAMES, (input, output, answer)))
        self.args = list(DEFAULT_NAMES) if args is None else list(args)
        # Flags after the files, for a program that takes them: natively
        # after the three paths, elsewhere where the interface's table says
        # (TAKES_FLAGS); a row with flags has no counterpart on the others.
        self.flags = list(flags or [])
        # The name the program is called by (its argv[0]), as a shell gives
        # it for a program found on PATH; where a runner stands before the
        # program (wine, the memory probe), it is called by its path.
        self.called = called
        # The program copied into the run's folder under this name and run
        # from there (by the runner too): a name wine hands over as it is.
        self.copied_as = copied_as
        self.stdout = stdout
        self.stderr = stderr
        self.status = status
        self.max_rss_kib = max_rss_kib
        self.timeout = timeout
        self.verdict_to = verdict_to
        self.variants = variants
        # Standard input: None (/dev/null), ("file", NAME) or ("pipe", BYTES).
        self.stdin = stdin
        self.files.update(extra or {})  # more files or folders of the run
        # Files the run must leave: NAME -> bytes, or None for no such file.
        self.expect_files = expect_files or {}
        # A row written for the native interface, to be mapped to the one
        # the programs were built with; False: a row of that interface.
        self.native = native
        # The program's address space (RLIMIT_AS) bounded at this many KiB
        # below the peak it reaches on the same files (measured first, in a
        # run of its own), so that its last large allocation fails. Skipped
        # under the sanitizers, whose shadow memory needs far more; with
        # dynamic_only, in static programs too, where the C library's
        # start-up allocates first and is what fails.
        self.address_space_short_kib = address_space_short_kib
        self.dynamic_only = dynamic_only
        # Standard error sent elsewhere (a path such as /dev/full); stderr is
        # then what is expected to have been captured (nothing).
        self.stderr_to = stderr_to
        # The exact line the cms build writes on standard error for this
        # row's rejection, where the row shows how it escapes the text.
        self.cms = cms
        # A row of what only Windows makes a question of (paths with drive
        # letters and backslashes).
        self.windows_only = windows_only
        # More of the program's environment: NAME -> value.
        self.env = env or {}
        # A rejection's kind where the row says it ("malformed": the
        # output's form; "wrong": the answer), for the interfaces that tell
        # them apart; None: as malformed() reads it from the text.
        self.kind = kind


class Sample:
    """A test of a frame task, for the tables that run every frame checker
    (hostile outputs, verdicts that can't be written, the fuzz targets):
    its test input and jury's answer, a right output whose last token the
    checker reads with readInt (ending with that token: no line feed after
    it), and a wrong one. first_expected, last_expected: the reader's
    expected texts for the output's first and last tokens (Int; Long,
    Real, a word). first_token: the task's
    own rejection text when the output's first token is not what it wants,
    where that is not the reader's (expected Int, read the token). empty:
    the task's own text for an output with no token at all, where it words
    that itself (seekEof)."""

    def __init__(self, input, answer, right, wrong, first_token=None, empty=None,
                 first_expected=b"Int", last_expected=b"Int"):
        # The shared rows append bytes to the right output's last token and
        # expect it broken, so that output ends with the token itself.
        assert right == right.rstrip(b" \t\r\n"), "a Sample's right output ends with its last token"
        self.first_expected = first_expected
        self.last_expected = last_expected
        self.input = input
        self.answer = answer
        self.right = right
        self.wrong = wrong
        self.first_token = first_token
        self.empty = empty


def cpu_has(*flags):
    """Whether this processor has every flag, as /proc/cpuinfo names them."""
    try:
        with open("/proc/cpuinfo") as f:
            return any(line.startswith("flags") and all(" %s " % flag in line + " " for flag in flags)
                       for line in f)
    except OSError:
        return False


def vector_kernels_run():
    """Whether this processor has what the frame's AVX2 kernels are
    compiled for (AVX2, BMI1, POPCNT), as the frame asks it at start."""
    return cpu_has("avx2", "bmi1", "popcnt")


def avx512_kernels_run():
    """And what its AVX-512 kernels are compiled for."""
    return vector_kernels_run() and cpu_has("avx512f", "avx512bw", "avx512vl", "avx512vbmi",
                                            "avx512_vbmi2", "avx512_vpopcntdq")


def rejection(form, line, message):
    """The one-field rejection line of a frame checker."""
    head = b"ERROR" if form == "ERROR" else b"WRONG\n"
    return head + b"[line:%d] " % line + message + b"\n"


def reader_rejection(form, line, token, expected, read):
    """The two-field rejection line of the frame's token reader."""
    head = b"ERROR" if form == "ERROR" else b"WRONG\n"
    return (head + b"[line:%d,token:%d] expected: " % (line, token) + expected
            + b", read: " + read + b"\n")


def trusted_end(file, size):
    """A frame checker's failure text for a trusted file that ends too soon."""
    return file + b": integer expected, found the end of the file after %d bytes" % size


def find_program(name, dirs):
    for d in dirs:
        for path in (os.path.join(d, name), os.path.join(d, name + ".exe")):
            if os.path.isfile(path):
                return os.path.abspath(path)
    raise SystemExit("no program %s in %s" % (name, ", ".join(dirs)))


def _lay_out(folder, files):
    for name, content in files.items():
        path = os.path.join(folder, name)
        if content is MISSING:
            continue
        if content is DIRECTORY:
            os.mkdir(path)
            continue
        if isinstance(content, Symlink):
            os.symlink(content.target, path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if isinstance(content, Large):
            piece = content.unit * max(1, (1 << 24) // len(content.unit))
            per_piece = len(piece) // len(content.unit)
            with open(path, "wb") as f:
                left = content.count
                while left >= per_piece:
                    f.write(piece)
                    left -= per_piece
                f.write(content.unit * left + content.tail)
            continue
        with open(path, "wb") as f:
            f.write(content)


def program_list(dirs):
    """Every program the build's programs.txt lists (and the test programs'
    list beside the test programs), in order: (name, message form, folder,
    installed). A fourth word ("example", "test") marks one not installed."""
    programs = []
    for d in dirs:
        for listing in (os.path.join(d, "programs.txt"), os.path.join(d, "..", "programs.txt")):
            if os.path.exists(listing):
                for p in read_listing(listing):
                    if p.name not in [q[0] for q in programs]:
                        programs.append((p.name, p.form, p.folder, p.installed))
                        if p.own_tokens:
                            OWN_TOKENS.add(p.name)
                        if p.takes_flags:
                            TAKES_FLAGS.add(p.name)
    return programs


def listed_programs(dirs):
    """name -> message form of every program listed."""
    return {name: form for name, form, _, _ in program_list(dirs)}


FRAME_PROGRAMS = set()  # filled by main()
OWN_TOKENS = set()      # the programs that split their output their own way (program_list)
TAKES_FLAGS = set()     # the programs that take flags after their files (program_list)
BLOCK = 65536          # the reader's block
FAST_WINDOW = 12       # bytes of the block from a token's start its fast path needs
SEPARATOR_RUN = re.compile(rb"[ \t\r\n]+")


def variants(case):
    """The same row on outputs that only separators tell apart, so that the
    verdict must be the same:
    - wide: 16 more spaces after every token, so that each token lies
      within readInt's fast path window (12 bytes of the block from its
      start), which most rows' short outputs don't give;
    - split: the output moved by spaces until its first token starts on the
      last byte of the reader's first block, so that it is read across two.
    Spaces change no line number. Rows without such an output keep one run,
    and so do the programs whose own splitting separators may change
    (OWN_TOKENS: their tables lay their outputs out themselves)."""
    output = case.files["output.txt"]
    if (not case.variants or not case.native or case.program not in FRAME_PROGRAMS
            or case.program in OWN_TOKENS
            or case.args != list(DEFAULT_NAMES)
            or not isinstance(output, bytes) or len(output) > BLOCK or case.stdout == b""
            or case.verdict_to is not None):
        return []
    pad = b" " * (FAST_WINDOW + 4)
    wide = SEPARATOR_RUN.sub(lambda m: m.group(0) + pad, output)
    if wide and not SEPARATOR_RUN.fullmatch(wide[-1:]):
        wide += pad
    first = len(output) - len(output.lstrip(b" \t\r\n"))
    split = b" " * (BLOCK - 1 - first) + output
    made = []
    for tag, laid_out in (("wide", wide), ("split", split)):
        copy = Case.__new__(Case)
        copy.__dict__.update(case.__dict__)
        copy.name = "%s [%s]" % (case.name, tag)
        copy.files = dict(case.files, **{"output.txt": laid_out})
        made.append(copy)
    return made


INTERFACE = os.environ.get("CHECKERS_INTERFACE", "native")
# Windows programs, run through CHECKERS_RUNNER (wine); the runner can be
# another (tests/in_chroot.sh) for Linux programs too.
WINDOWS = os.environ.get("CHECKERS_PLATFORM") == "windows"
RUNNER = os.environ.get("CHECKERS_RUNNER", "").split()


# The rows that can't mean the same for Windows programs under wine, each
# kind with its reason: the one place where any row is left out there. The
# runner says how many of each it left out. (A row's peak memory, measured
# on Linux through the process's own accounting, is not measured under
# wine, whose own pages it would count; the row itself runs.)
WINDOWS_LEFT_OUT = [
    ("an address space bounded with RLIMIT_AS bounds wine's, not the program's",
     lambda case: case.address_space_short_kib is not None),
    ("a close() made to fail is a wrapper linked into a Linux test program",
     lambda case: case.program.endswith("_close_fails")),
    ("pairing_judge opens a directory on Linux and can't read it; on Windows it can't"
     " open it (can't open: PATH), as the frame's programs say on both",
     lambda case: case.program == "pairing_judge"
     and any(content is DIRECTORY for content in case.files.values())),
]
VERSION = os.environ.get("CHECKERS_VERSION", "")
# The readers' texts for the output's form (a range's text, "Int[0,1]", is
# a wrong answer): a token that is no integer, real, word or line of the
# kind asked for, the end of the output, output left over.
READER_FORM = re.compile(rb"^(ERROR|WRONG\n)\[line:\d+,token:\d+\] expected: "
                         rb"(Int|Long|Real|Word|Line|EOF)(, read: | with | without | of at most )")


def malformed(text):
    """A rejection of the output's form: the reader's form texts (not a
    range), or pairing's format message."""
    return bool(READER_FORM.match(text)) or text == b"Incorrect output format"


def interface_table():
    """The table of INTERFACE (tests/interface_tables/INTERFACE.py): how a
    native row maps to it, and its own rows."""
    import importlib
    return importlib.import_module("interface_tables." + INTERFACE)


def for_interface(case):
    """The row as the programs of INTERFACE must take it, or None when it has
    no counterpart there (a wrong call, or a file the interface can't be
    handed): those are the interface's own rows. The same files, the same
    texts, moved as the interface's table says: its call (the command
    line, where the output comes from), and what becomes of an acceptance,
    a rejection and a checker failure."""
    if INTERFACE == "native" or not case.native:
        return case
    if len(case.args) != 3:
        return None
    table = interface_table()
    rejected = case.status == 1 and case.stdout != b""
    accepted = case.status == 0
    mapped = Case.__new__(Case)
    mapped.__dict__.update(case.__dict__)
    mapped.files = dict(case.files)
    mapped.expect_files = dict(case.expect_files)
    if case.flags and not getattr(table, "TAKES_FLAGS", False):
        return None
    order = table.call(case, mapped)
    if order is None:
        return None
    mapped.stdout, mapped.stderr = b"", b""
    if case.verdict_to is not None:  # an interface that writes a score on standard output
        mapped.status, mapped.stderr = table.FAILURE, table.text(case.stderr)
    elif accepted:
        table.accepted(mapped, case)
    elif rejected:
        table.rejected(mapped, case, malformed(case.stdout) if case.kind is None
                       else case.kind == "malformed")
    else:
        message = case.stderr
        if case.stderr.startswith(b"can't open: "):
            # The first path that can't be opened in the interface's order.
            def bad(path):
                return path == "" or case.files.get(path, b"") in (MISSING, DIRECTORY)
            culprit = next((p for p in order if p == ""), None)
            if culprit is None:
                culprit = next((p for p in order if bad(p)), None)
            if culprit is None:
                return None
            message = b"can't open: %s\n" % culprit.encode()
        table.failed(mapped, message)
    return mapped


def peak_address_space(case, dirs):
    """The program's peak address space (KiB) on the row's files, unbounded."""
    with tempfile.TemporaryDirectory() as folder:
        vm_file = os.path.join(folder, "vm.txt")
        run_case(case, dirs, vm_file)
        with open(vm_file) as f:
            return int(f.read())


# What wine says when it could not start a program (the second while a
# fresh prefix is being made by another start), when it faulted itself
# (seen once under heavy load on 2 cores, at the end of a run whose verdict
# and status were right, at an address no 32-bit program has), or when its
# connection to the wine server broke (seen once on 2 cores, in place of
# the verdict), or when it finished updating its prefix during a run (seen
# once, before a right verdict, though the prefix was made first), or when
# the Linux loader of wine's own process failed a check of its own as
# that process ended (seen once, two CI runs at once, after a right
# verdict: exit status 127).
WINE_DID_NOT_START = (b"Application could not be started, or no application associated",
                      b"wine: chdir to ", b"wine: Unhandled page fault",
                      b"wine client error:", b"wine: configuration in ",
                      b"Inconsistency detected by ld.so: ")
RESTARTS = []  # the rows run again because the runner did not start the program


def run_case(case, dirs, vm_file=None, attempt=1):
    """Returns a list of the differences found (empty when the row holds).
    With vm_file, only runs the program, unbounded, and writes its peak
    address space there."""
    program = find_program(case.program, dirs)
    measure = (case.max_rss_kib is not None and os.environ.get("CHECKERS_SANITIZED") != "1"
               and vm_file is None and not WINDOWS)
    limit = None
    if case.address_space_short_kib is not None and vm_file is None:
        limit = (peak_address_space(case, dirs) - case.address_space_short_kib) * 1024
    with tempfile.TemporaryDirectory() as folder:
        _lay_out(folder, case.files)
        if case.copied_as is not None:
            copy = os.path.join(folder, case.copied_as)
            shutil.copy(program, copy)
            program = copy
        command = RUNNER + [program] + [a.resolve(folder) if isinstance(a, HerePath) else a
                                        for a in case.args] + case.flags
        rss_file = os.path.join(folder, "peak_rss.txt")
        if measure:
            command = [find_program("peak_rss", dirs), rss_file] + command
        if vm_file is not None:
            command = [find_program("peak_rss", dirs), "--vm", vm_file] + command
        with tempfile.TemporaryFile(dir=folder) as out, \
                tempfile.TemporaryFile(dir=folder) as err:
            stdout, stderr, close_stdout = out, err, None
            if case.verdict_to is CLOSED:
                close_stdout = lambda: os.close(1)
            elif limit is not None:
                close_stdout = lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
            elif case.verdict_to is not None:
                stdout = open(case.verdict_to, "wb")
            if case.stderr_to is not None:
                stderr = open(case.stderr_to, "wb")
            stdin, feed = subprocess.DEVNULL, None
            if case.stdin is not None and case.stdin[0] == "file":
                stdin = open(os.path.join(folder, case.stdin[1]), "rb")
            elif case.stdin is not None:
                stdin, feed = subprocess.PIPE, case.stdin[1]
            executable = None
            if case.called is not None and command[0] == program:
                executable, command = program, [case.called] + command[1:]
            proc = subprocess.Popen(command, executable=executable, cwd=folder, stdin=stdin,
                                    stdout=stdout, stderr=stderr, start_new_session=True,
                                    preexec_fn=close_stdout,
                                    env=dict(os.environ, **case.env) if case.env else None)
            if stdout is not out:
                stdout.close()
            if stderr is not err:
                stderr.close()
            if feed is not None:
                try:
                    proc.stdin.write(feed)
                    proc.stdin.close()
                except BrokenPipeError:
                    pass
            elif stdin is not subprocess.DEVNULL:
                stdin.close()
            try:
                proc.wait(timeout=case.timeout)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, 9)
                proc.wait()
                return ["did not finish within %d s" % case.timeout]
            out.seek(0)
            err.seek(0)
            got_out, got_err = out.read(), err.read()
            if WINDOWS and attempt < 3 and (
                    any(said in got_out + got_err for said in WINE_DID_NOT_START)
                    or got_out == got_err == b"" and (case.stdout or case.stderr)):
                # wine itself fails to start a program now and then under
                # heavy load, saying so or saying nothing at all (every
                # program here writes something, so it never ran), or
                # faults on its own. It is run again (a fault of the
                # program's own shows each time, the same input being
                # read the same way); the table says how often.
                RESTARTS.append(case.name)
                return run_case(case, dirs, vm_file, attempt + 1)
        peak = None
        if measure:
            with open(rss_file) as f:
                peak = int(f.read())
        left, modes = {}, {}
        for name in case.expect_files:
            path = os.path.join(folder, name)
            left[name] = open(path, "rb").read() if os.path.isfile(path) else None
            if left[name] is not None:
                modes[name] = os.stat(path).st_mode & 0o7777
    problems = []
    if proc.returncode != case.status:
        problems.append("exit status %d, expected %d" % (proc.returncode, case.status))
    if got_out != case.stdout:
        problems.append("stdout %s, expected %s" % (_show(got_out), _show(case.stdout)))
    if got_err != case.stderr:
        problems.append("stderr %s, expected %s" % (_show(got_err), _show(case.stderr)))
    if peak is not None and peak > case.max_rss_kib:
        problems.append("peak memory %d KiB, bound %d KiB" % (peak, case.max_rss_kib))
    for name, want in case.expect_files.items():
        if left[name] != want:
            problems.append("%s %s, expected %s" % (name, "absent" if left[name] is None
                                                     else _show(left[name]),
                                                     "absent" if want is None else _show(want)))
        # A verdict file is read by the judging system, which may run as
        # another user: rw-r--r-- as the umask leaves it (or the mode of
        # the file it replaced, which the table made).
        if name in modes and modes[name] not in (0o644 & ~UMASK, 0o666 & ~UMASK):
            problems.append("%s has mode %o, expected %o" % (name, modes[name], 0o644 & ~UMASK))
    return problems


def _show(data):
    if len(data) > 300:
        return repr(data[:300]) + "... (%d bytes)" % len(data)
    return repr(data)


UMASK = os.umask(0)
os.umask(UMASK)
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))  # the project's sources
DIRS = []  # the folders the programs are looked for in: BIN_DIR [TEST_BIN_DIR]
TABLE_NAME = None  # the table run, by its path in the project (tests_frame_cases)
_tables = {}


def load_table(path):
    """The table module at path (relative to the project), loaded once."""
    path = os.path.join(ROOT, path)
    if path not in _tables:
        name = "table_" + re.sub(r"\W", "_", os.path.relpath(path, ROOT))
        found = importlib.util.spec_from_file_location(name, path)
        module = importlib.util.module_from_spec(found)
        _tables[path] = module
        found.loader.exec_module(module)
    return _tables[path]


def make_wine_prefix():
    """wine makes its prefix at the first start: many starts at once on a
    fresh one fail. So it is made here first, one table at a time."""
    import fcntl
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    os.makedirs(os.path.dirname(os.path.abspath(prefix)), exist_ok=True)
    with open(os.path.abspath(prefix) + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        subprocess.run(RUNNER + ["cmd", "/c", "exit"], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sample(cases, seeded):
    """A share of the rows, for a build whose twin of another standard or
    compiler runs them all: SEED/SHARE keeps about one row in SHARE, chosen
    by a hash of the seed and the row's name (the same rows every run of
    that seed), and every kind of row besides: the first of each program,
    verdict (status) and rejection kind. Says so, with the seed."""
    seed, share = seeded.split("/")
    kept, kinds = [], set()
    for case in cases:
        kind = (case.program, case.status, case.kind, bool(case.flags))
        digest = hashlib.sha256(("%s %s" % (seed, case.name)).encode()).digest()
        if kind not in kinds or int.from_bytes(digest[:4], "big") % int(share) == 0:
            kinds.add(kind)
            kept.append(case)
    print("a sample (seed %s, one in %s, and every kind of row): %d of %d rows"
          % (seed, share, len(kept), len(cases)))
    return kept


def main(cases):
    """Runs the rows; exits 1 unless every one holds. With
    CHECKERS_FIRST_FAILURE=1 set, stops at the first row that fails;
    CHECKERS_ROWS=REGEX runs only the rows whose names it finds;
    CHECKERS_SAMPLE=SEED/SHARE a share of them (sample());
    CHECKERS_TABLE_THREADS sets how many rows run at once (8, or CHECKERS_JOBS if fewer)."""
    names = [c.name for c in cases]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit("rows named twice: %s" % ", ".join(sorted(duplicates)))
    if os.environ.get("CHECKERS_SANITIZED") == "1":
        cases = [case for case in cases if case.address_space_short_kib is None]
    if os.environ.get("CHECKERS_STATIC") == "1":
        cases = [case for case in cases if not case.dynamic_only]
    if not WINDOWS:
        cases = [case for case in cases if not case.windows_only]
    # Programs this run has no build of (the one-file sources' runs: the test
    # programs of Linux's own calls have none): their rows are left out, said.
    absent = set(os.environ.get("CHECKERS_LEFT_OUT_PROGRAMS", "").split())
    if absent:
        count = sum(case.program in absent for case in cases)
        cases = [case for case in cases if case.program not in absent]
        if count:
            print("left out: %d rows of %s, which this run has no build of"
                  % (count, ", ".join(sorted(absent))))
    if os.environ.get("CHECKERS_ROWS"):  # a regular expression: the rows it finds alone
        cases = [case for case in cases if re.search(os.environ["CHECKERS_ROWS"], case.name)]
    if os.environ.get("CHECKERS_SAMPLE"):
        cases = sample(cases, os.environ["CHECKERS_SAMPLE"])
    left_out = []
    if WINDOWS:
        for reason, applies in WINDOWS_LEFT_OUT:
            count = sum(map(applies, cases))
            if count:
                left_out.append("left out on Windows: %d rows: %s" % (count, reason))
            cases = [case for case in cases if not applies(case)]
        unmeasured = sum(case.max_rss_kib is not None for case in cases)
        if unmeasured:
            left_out.append("not measured on Windows: the peak memory of %d rows (wine's own"
                            " pages would be counted); the rows run" % unmeasured)
    cases = [run for case in cases for run in [case] + variants(case)]
    cases = [mapped for mapped in map(for_interface, cases) if mapped is not None]
    if WINDOWS:
        make_wine_prefix()
    first_failure = os.environ.get("CHECKERS_FIRST_FAILURE") == "1"
    workers = int(os.environ.get("CHECKERS_TABLE_THREADS", min(8, jobs())))
    results = [None] * len(cases)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        futures = {pool.submit(run_case, case, DIRS): k for k, case in enumerate(cases)}
        for future in concurrent.futures.as_completed(futures):
            results[futures[future]] = future.result()
            if first_failure and results[futures[future]]:
                for other in futures:
                    other.cancel()
                break
    failed = 0
    for case, problems in zip(cases, results):
        if problems:
            failed += 1
            print("FAIL %s [%s]" % (case.name, case.program))
            for p in problems:
                print("     " + p)
    for line in left_out:
        print(line)
    if RESTARTS:
        print("run again, the runner having failed to start or end the program: %d times (%s)"
              % (len(RESTARTS), ", ".join(RESTARTS[:5])))
    print("%d passed, %d failed" % (sum(r == [] for r in results), failed))
    write_row_counts(cases, results)
    sys.exit(1 if failed else 0)


def write_row_counts(cases, results):
    """With CHECKERS_ROW_COUNTS set (a folder), how many rows of this table
    each program passed, for tests/suite_summary.py: "PROGRAM COUNT" lines
    in TABLE.txt, the table named by its path in the project."""
    folder = os.environ.get("CHECKERS_ROW_COUNTS")
    if not folder or TABLE_NAME is None:
        return
    counts = {}
    for case, problems in zip(cases, results):
        if problems == []:
            counts[case.program] = counts.get(case.program, 0) + 1
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, TABLE_NAME + ".txt"), "w") as f:
        f.writelines("%s %d\n" % item for item in sorted(counts.items()))


def run(argv):
    if len(argv) < 2:
        raise SystemExit("usage: checker_table.py TABLE.py BIN_DIR [TEST_BIN_DIR]")
    DIRS[:] = argv[1:]
    FRAME_PROGRAMS.update(name for name, form in listed_programs(DIRS).items()
                          if form != "standalone")
    global TABLE_NAME
    table = os.path.abspath(argv[0])
    TABLE_NAME = os.path.relpath(table, ROOT)[:-len(".py")].replace(os.sep, "_")
    main(load_table(table).cases)


def take_build_settings(bin_dir):
    """A table run by hand takes its build's settings (the interface, the
    version, static, sanitized...) as CTest hands them over: the build
    writes them beside BIN_DIR, in table_env.txt. What is set already wins."""
    settings = os.path.join(bin_dir, os.pardir, "table_env.txt")
    if os.path.isfile(settings):
        with open(settings) as f:
            for line in f:
                key, _, value = line.rstrip("\n").partition("=")
                if key:
                    os.environ.setdefault(key, value)


if __name__ == "__main__":
    if len(sys.argv) >= 3:
        take_build_settings(sys.argv[2])
    import checker_table  # the one module the tables import too
    checker_table.run(sys.argv[1:])
