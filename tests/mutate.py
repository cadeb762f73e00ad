"""The mutation check: plants faults, one at a time, in a scratch copy of
the sources, rebuilds what each touches and runs the tables on it. A fault
that some row notices has passed; one that every row lets through has
failed, and so has a fault whose text is no longer in its file once (the
code changed: the fault must be written anew) or that does not build.

The faults: those of the frame and the interfaces below, applied to every
program; and each task folder's own, in FOLDER/faults.py (optional). The
programs and their folders are the build's list (programs.txt).

Usage: mutate.py [WORKERS]. Ends with "N passed, N failed"; exits 1 unless
every fault is noticed. Each worker keeps one scratch tree and build of its
own, so a fault costs an incremental build of the programs it touches and
the tables that can notice it, up to the first row that does.
"""
import concurrent.futures
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

FRAME = "checker_frame/text_file.h"
FRAME_CPP = "checker_frame/text_file.cpp"
MAIN = "checker_frame/main.cpp"
NATIVE = "interfaces/native.cpp"

# (what the fault is, file, [(text, replacement), ...]); each text must be
# in its file exactly once.
FAULTS = [
    # The reader's fast path.
    ("fast path: range off by one at the low end", FRAME,
     [("scan.value - lo)", "scan.value - lo + 1)"),
      ("static_cast<long long>(hi) - lo)", "static_cast<long long>(hi) - lo + 1)")]),
    ("fast path: range off by one at the high end", FRAME,
     [("static_cast<long long>(hi) - lo)", "static_cast<long long>(hi) - lo + 1)")]),
    ("fast path: lineNo after the token's line feed", FRAME,
     [("lineNo = frame::shownCount(line);", "lineNo = frame::shownCount(line + (after == '\\n'));")]),
    ("fast path: token not counted", FRAME,
     [("tokenNo += tokenNo != INT_MAX;", "tokenNo += 0;")]),
    ("fast path: separator after the number not required", FRAME,
     [("scan.wellFormed & frame::isSeparator(after) & inRange",
       "scan.wellFormed & inRange")]),
    ("fast path: the line feed that ends a token not counted", FRAME,
     [("lineCursor = line + (after == '\\n');", "lineCursor = line;")]),
    # Syntax, shared by both paths.
    ("strict syntax: -0 accepted", FRAME,
     [("((*digits != '0') | ((count == 1) & !negative))", "((*digits != '0') | (count == 1))")]),
    ("strict syntax: 2147483648 accepted", FRAME,
     [("(magnitude <= 2147483647LL + negative)", "(magnitude <= 2147483648LL)")]),
    ("separator skip: line feeds of a word miscounted", FRAME,
     [("* 0x0101010101010101ULL) >> 56)", "* 0x0101010101010101ULL) >> 57)")]),
    # The reader's general way.
    ("read error taken for the end of the output", FRAME_CPP,
     [("if (got == 0 && ferror(stream))", "if (false)")]),
    ("getToken: token cut one byte late", FRAME_CPP,
     [("while (n < capacity - 1 &&", "while (n < capacity &&")]),
    ("getToken: a token's closing line feed not counted", FRAME_CPP,
     [("            line += c == '\\n';", "            line += 0;")]),
    ("readInt: token judged on its first bytes only", FRAME_CPP,
     [("if (!scan.wellFormed || scan.stop != bytes + length)", "if (!scan.wellFormed)")]),
    ("readInt: range's high end excluded", FRAME_CPP,
     [("if (scan.value < lo || scan.value > hi)", "if (scan.value < lo || scan.value >= hi)")]),
    ("readEof: end-of-output check skipped", FRAME_CPP,
     [("if (getToken(token, sizeof token) == -1) return 0;", "return 0;")]),
    ("reader's message: a space lost", FRAME_CPP,
     [('expected: %s, read: %s\\n"', 'expected: %s, read:%s\\n"')]),
    ("rejection: wrong status", NATIVE,
     [("    flushVerdict();\n    exit(1);", "    flushVerdict();\n    exit(2);")]),
    ("WRONG form: header without its line feed", "checker_frame/header_wrong.cpp",
     [('"WRONG\\n"', '"WRONG "')]),
    ("verdict that can't be written passes", NATIVE,
     [("if (fflush(stdout) != 0 || ferror(stdout))", "if (false)")]),
    ("acceptance written to standard error", NATIVE,
     [("void writeAcceptance(const char* text) { fputs(text, stdout); }",
       "void writeAcceptance(const char* text) { fputs(text, stderr); }")]),
    # The trusted reader.
    ("trusted: 2147483648 read", FRAME_CPP,
     [("const unsigned long long limit = 2147483647ULL + negative;",
       "const unsigned long long limit = 2147483648ULL + negative;")]),
    ("trusted: + sign of a long number not taken", FRAME_CPP,
     [("if (*p == '-' || *p == '+') {", "if (*p == '-') {")]),
    ("digit runs: ':' taken for a digit", FRAME,
     [("low7 + 0x4646464646464646ULL", "low7 + 0x4545454545454545ULL")]),
    ("digit runs: '/' taken for a digit", FRAME,
     [("- 0x3030303030303030ULL)) &", "- 0x2f2f2f2f2f2f2f2fULL)) &")]),
    ("digit runs: count off by one", FRAME,
     [("__builtin_ctzll(nonDigits) >> 3;", "(__builtin_ctzll(nonDigits) >> 3) + 1;")]),
    ("trusted: a number at the block's end taken as whole", FRAME_CPP,
     [("|| p + run.count == f.end)", ")")]),
    ("checker failure: wrong status", FRAME,
     [("constexpr int judgeErrorStatus = 3;", "constexpr int judgeErrorStatus = 2;")]),
    # The driver.
    ("usage error: wrong status", FRAME_CPP,
     [('{"no file names supplied\\n", 1,', '{"no file names supplied\\n", 2,')]),
    ("open error: names the wrong path", MAIN,
     [("if (streams[i] == nullptr) leaveCantOpen(paths[i]);",
       "if (streams[i] == nullptr) leaveCantOpen(paths[2]);")]),
    ("open error: an empty path not named first", MAIN,
     [("if (paths[i] != nullptr && paths[i][0] == '\\0') leaveCantOpen(paths[i]);", "")]),
]


def task_faults(folders):
    """Every task folder's own faults, their files made relative to the
    project."""
    found = []
    for folder in folders:
        path = os.path.join(ROOT, folder, "faults.py")
        if not os.path.exists(path):
            continue
        spec = importlib.util.spec_from_file_location("faults_" + folder, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        found += [(what, folder + "/" + file, edits) for what, file, edits in module.FAULTS]
    return found


class Failure(Exception):
    """What stops the check before any fault is tried: said in one line."""


def sources():
    """The project's files as git sees them: tracked, and new ones not yet
    added (but not ignored), so that a file just written is in the copy."""
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, capture_output=True, text=True)
    if listed.returncode != 0:
        raise Failure("git ls-files failed: " + listed.stderr.strip())
    return [p for p in listed.stdout.split("\n") if p and os.path.isfile(os.path.join(ROOT, p))]


def read_programs(build):
    """(name, folder) of every program the build lists, test programs too."""
    programs = []
    for listing in ("programs.txt", "test_bin/programs.txt"):
        with open(os.path.join(build, listing)) as f:
            programs += [tuple(line.split()[::2][:2]) for line in f if line.strip()]
    return programs


class Worker:
    """A scratch copy of the sources with a release build of its own."""

    def __init__(self, folder, files):
        self.src = os.path.join(folder, "src")
        self.build = os.path.join(folder, "build")
        for path in files:
            target = os.path.join(self.src, path)
            try:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy2(os.path.join(ROOT, path), target)
            except OSError as e:
                raise Failure("can't copy %s into the scratch tree: %s" % (path, e.strerror))
        for step in (["cmake", "-S", self.src, "-B", self.build, "-DCMAKE_BUILD_TYPE=Release"],
                     ["cmake", "--build", self.build, "-j", "2"]):
            done = subprocess.run(step, capture_output=True, text=True)
            if done.returncode != 0:
                raise Failure("the scratch tree's %s failed:\n%s" % (
                    "build" if "--build" in step else "configuration",
                    (done.stdout + done.stderr).strip()))
        self.programs = read_programs(self.build)
        with open(os.path.join(self.build, "CMakeCache.txt")) as f:
            self.version = next(line.split("=", 1)[1].strip() for line in f
                                if line.startswith("CMAKE_PROJECT_VERSION:"))

    def targets_and_tables(self, path):
        """What a fault in path needs rebuilt, and the tables that can notice
        it, likeliest first."""
        folder = path.split("/")[0]
        tasks = []
        for _, f in self.programs:
            if f not in tasks and os.path.exists(os.path.join(self.src, f, "cases.py")):
                tasks.append(f)
        task_tables = [f + "/cases.py" for f in tasks]
        if folder == "checker_frame":
            frame = [name for name, f in self.programs if f != "pairing_judge"]
            return frame, ["tests/frame_cases.py"] + task_tables + ["tests/hostile_cases.py"]
        if folder == "interfaces":
            return ([name for name, _ in self.programs],
                    ["tests/frame_cases.py", "tests/interface_cases.py", "tests/hostile_cases.py"]
                    + task_tables)
        return ([name for name, f in self.programs if f == folder],
                [folder + "/cases.py", "tests/hostile_cases.py"])

    def try_fault(self, fault):
        """None when a row noticed the fault, else why it was not."""
        what, path, edits = fault
        file = os.path.join(self.src, path)
        with open(file) as f:
            original = f.read()
        text = original
        for old, new in edits:
            if text.count(old) != 1:
                return "its text is no longer in %s once: %r" % (path, old)
            text = text.replace(old, new)
        targets, tables = self.targets_and_tables(path)
        env = dict(os.environ, CHECKERS_INTERFACE="native", CHECKERS_VERSION=self.version,
                   CHECKERS_FIRST_FAILURE="1")
        try:
            with open(file, "w") as f:
                f.write(text)
            built = subprocess.run(["cmake", "--build", self.build, "-j", "2", "--target"]
                                   + targets, capture_output=True)
            if built.returncode != 0:
                return "does not build"
            for table in tables:
                run = subprocess.run([sys.executable, os.path.join(self.src, "tests",
                                                                   "checker_table.py"),
                                      os.path.join(self.src, table),
                                      os.path.join(self.build, "bin"),
                                      os.path.join(self.build, "test_bin")],
                                     capture_output=True, timeout=300, env=env)
                if run.returncode != 0:
                    return None
            return "no row noticed it"
        finally:
            with open(file, "w") as f:
                f.write(original)


def run_faults(faults, workers, files):
    """[(fault, None or why it survived)] for every fault, on WORKERS scratch
    trees."""
    scratch = tempfile.mkdtemp(prefix="checker-mutate-")
    try:
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            ready = list(pool.map(lambda i: Worker(os.path.join(scratch, str(i)), files),
                                  range(workers)))
            free = list(ready)
            lock = threading.Lock()

            def attempt(fault):
                with lock:
                    worker = free.pop()
                try:
                    return fault, worker.try_fault(fault)
                finally:
                    with lock:
                        free.append(worker)

            return list(pool.map(attempt, faults))
    finally:
        shutil.rmtree(scratch)


def main():
    workers = int(sys.argv[1]) if len(sys.argv) > 1 else max(2, (os.cpu_count() or 2) // 2)
    try:
        files = sources()
        folders = sorted({os.path.dirname(p) for p in files if p.endswith("/faults.py")})
        faults = FAULTS + task_faults(folders)
        results = run_faults(faults, min(workers, len(faults)), files)
    except Failure as e:
        print("mutation check: %s" % e)
        sys.exit(2)
    failed = 0
    for (what, path, _), survived in results:
        if survived is not None:
            failed += 1
            print("SURVIVED %s (%s): %s" % (what, path, survived))
    print("mutation check: %d passed, %d failed" % (len(faults) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
