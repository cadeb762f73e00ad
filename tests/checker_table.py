"""Runs the built checker programs on real files and compares stdout, stderr
and exit status byte for byte against a table of cases.

A table file builds a list of Case rows and hands it to main(); the command
line is: table.py BIN_DIR [TEST_BIN_DIR].

Every row in which a frame checker reads the contestant's output and writes
a verdict is run twice more, on the same output laid out so that the
reader takes another road to the same verdict (see variants()).
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

# Markers for a file slot that holds no regular file.
MISSING = object()    # no file at that path
DIRECTORY = object()  # a directory at that path
CLOSED = object()     # standard output closed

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
                 timeout=60, verdict_to=None, variants=True):
        self.name = name
        self.program = program
        self.files = dict(zip(DEFAULT_NAMES, (input, output, answer)))
        self.args = list(DEFAULT_NAMES) if args is None else list(args)
        self.stdout = stdout
        self.stderr = stderr
        self.status = status
        self.max_rss_kib = max_rss_kib
        self.timeout = timeout
        self.verdict_to = verdict_to
        self.variants = variants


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
        path = os.path.join(d, name)
        if os.path.exists(path):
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
        with open(path, "wb") as f:
            f.write(content)


# The programs built on the frame's token reader.
FRAME_PROGRAMS = {"number_judge", "coalition_judge", "assignment_judge",
                  "assignment_judge_wrong", "number_judge_wrong_form"}
BLOCK = 65536          # the reader's block
FAST_WINDOW = 12       # bytes of the block from a token's start its fast path needs
SEPARATOR_RUN = re.compile(rb"[ \t\r\n]+")


def variants(case):
    """The same row on outputs that only separators tell apart, so that the
    verdict must be the same:
    - wide: 16 more spaces after every token, so that each token is taken
      by readInt's fast path (a short output otherwise never is);
    - split: the output moved by spaces until its first token starts on the
      last byte of the reader's first block, so that it is read across two.
    Spaces change no line number. Rows without such an output keep one run."""
    output = case.files["output.txt"]
    if (not case.variants or case.program not in FRAME_PROGRAMS or case.args != list(DEFAULT_NAMES)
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


def run_case(case, dirs):
    """Returns a list of the differences found (empty when the row holds)."""
    program = find_program(case.program, dirs)
    measure = case.max_rss_kib is not None and os.environ.get("CHECKERS_SANITIZED") != "1"
    with tempfile.TemporaryDirectory() as folder:
        _lay_out(folder, case.files)
        command = [program] + case.args
        rss_file = os.path.join(folder, "peak_rss.txt")
        if measure:
            command = [find_program("peak_rss", dirs), rss_file] + command
        with tempfile.TemporaryFile(dir=folder) as out, \
                tempfile.TemporaryFile(dir=folder) as err:
            stdout, close_stdout = out, None
            if case.verdict_to is CLOSED:
                close_stdout = lambda: os.close(1)
            elif case.verdict_to is not None:
                stdout = open(case.verdict_to, "wb")
            proc = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL,
                                    stdout=stdout, stderr=err, start_new_session=True,
                                    preexec_fn=close_stdout)
            if stdout is not out:
                stdout.close()
            try:
                proc.wait(timeout=case.timeout)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, 9)
                proc.wait()
                return ["did not finish within %d s" % case.timeout]
            out.seek(0)
            err.seek(0)
            got_out, got_err = out.read(), err.read()
        peak = None
        if measure:
            with open(rss_file) as f:
                peak = int(f.read())
    problems = []
    if proc.returncode != case.status:
        problems.append("exit status %d, expected %d" % (proc.returncode, case.status))
    if got_out != case.stdout:
        problems.append("stdout %s, expected %s" % (_show(got_out), _show(case.stdout)))
    if got_err != case.stderr:
        problems.append("stderr %s, expected %s" % (_show(got_err), _show(case.stderr)))
    if peak is not None and peak > case.max_rss_kib:
        problems.append("peak memory %d KiB, bound %d KiB" % (peak, case.max_rss_kib))
    return problems


def _show(data):
    if len(data) > 300:
        return repr(data[:300]) + "... (%d bytes)" % len(data)
    return repr(data)


def main(cases):
    if len(sys.argv) < 2:
        raise SystemExit("usage: %s BIN_DIR [TEST_BIN_DIR]" % sys.argv[0])
    dirs = sys.argv[1:]
    names = [c.name for c in cases]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit("rows named twice: %s" % ", ".join(sorted(duplicates)))
    cases = [run for case in cases for run in [case] + variants(case)]
    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        results = list(pool.map(lambda case: run_case(case, dirs), cases))
    failed = 0
    for case, problems in zip(cases, results):
        if problems:
            failed += 1
            print("FAIL %s [%s]" % (case.name, case.program))
            for p in problems:
                print("     " + p)
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    sys.exit(1 if failed else 0)
