"""The mutation check: plants each fault of FAULTS, one at a time, in a
scratch copy of the sources, rebuilds what it touches and runs the tables on
it. A fault that some row notices has passed; one that every row lets
through has failed, and so has a fault whose text is no longer in its file
(the code changed: the fault must be written anew).

Usage: mutate.py [WORKERS]. Ends with "N passed, N failed"; exits 1 unless
every fault is noticed. Each worker keeps one scratch tree and build of its
own, so a fault costs an incremental build of the programs it touches.
"""
import concurrent.futures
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
NUMBER = "number_judge/number_judge.cpp"
COALITION = "coalition_judge/coalition_judge.cpp"
ASSIGNMENT = "assignment_judge/assignment_judge.cpp"
PAIRING = "pairing_judge/pairing_judge.cpp"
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
    # number_judge.
    ("number: trailing output looked for after the comparison", NUMBER,
     [("    readEof();  // trailing output rejects before the comparison\n", ""),
      ("        accept();", "        readEof();\n        accept();")]),
    ("number: expected and read swapped in the message", NUMBER,
     [("expected, read);", "read, expected);")]),
    # coalition_judge.
    ("coalition: duplicate check removed", COALITION, [("if (isChosen(p)) {", "if (false) {")]),
    ("coalition: the jury's duplicate check removed", COALITION,
     [('if (isChosen(p)) judgeError("jury\'s answer names party %d twice", p);', "")]),
    ("coalition: majority off by one", COALITION,
     [("if (sum_Contestant <= half)", "if (sum_Contestant < half)")]),
    ("coalition: removable party off by one", COALITION,
     [("if (sum_Contestant - input[p - 1] > half)", "if (sum_Contestant - input[p - 1] >= half)")]),
    ("coalition: seat total compared the wrong way", COALITION,
     [("if (sum_Contestant < sum_Jury)", "if (sum_Jury < sum_Contestant)")]),
    ("coalition: total of exactly INT_MAX seats refused", COALITION,
     [("if (seats > INT_MAX - sum)", "if (seats >= INT_MAX - sum)")]),
    ("coalition: bitmap bit within a 32-bit half", COALITION,
     [("uint64_t{1} << (p & 63)", "uint64_t{1} << (p & 31)")]),
    ("coalition: the jury's count not checked against n", COALITION,
     [("if (k_Jury < 1 || k_Jury > n)", "if (k_Jury < 1)")]),
    # assignment_judge.
    ("assignment: c checked against m + 1", ASSIGNMENT,
     [("c < 1 || c > m)", "c < 1 || c > m + 1)")]),
    ("assignment: first token loosened", ASSIGNMENT,
     [("(token[0] != '0' && token[0] != '1')", "token[0] > '1'")]),
    ("assignment: the jury's I read the other way", ASSIGNMENT,
     [("if (jury != 'I')", "if (jury == 'I')")]),
    ("assignment: a gate closed by one condition alone", ASSIGNMENT,
     [("value[gate.first.first] == gate.first.second &&",
       "value[gate.first.first] == gate.first.second ||")]),
    ("assignment: d not checked", ASSIGNMENT, [("if ((b | d) & ~1)", "if (b & ~1)")]),
    ("assignment: empty jury's answer passes", ASSIGNMENT,
     [('if (jury < 0) judgeError("jury\'s answer is empty");', "")]),
    ("assignment: n < 0 passes", ASSIGNMENT,
     [('if (n < 0) judgeError("test input: %d gates, at least 0 expected", n);', "")]),
    # pairing_judge.
    ("pairing: split search adds a[t] for the right side", PAIRING,
     [("return check(A, B, x, y + b[t], t + 1);", "return check(A, B, x, y + a[t], t + 1);")]),
    ("pairing: left gloves off by one", PAIRING,
     [("if (sum_a < answerA)", "if (sum_a <= answerA)")]),
    ("pairing: a smaller total than the jury's passes", PAIRING,
     [("|| total != juryTotal)", "|| total > juryTotal)")]),
    ("pairing: message text", PAIRING,
     [('"Too little gloves of some type"', '"Too few gloves of some type"')]),
    ("pairing: the jury's A + B overflow passes", PAIRING,
     [("if (__builtin_add_overflow(correctA, correctB, &juryTotal))",
       "juryTotal = correctA + correctB;\n    if (false)")]),
    ("pairing: negative glove counts pass", PAIRING, [("|| counts[i] < 0) {", ") {")]),
    ("pairing: a read error taken for a malformed output", PAIRING,
     [('        checkReadable(f_answer, "contestant\'s output");\n', "")]),
    ("pairing: files opened out of the command line's order", PAIRING,
     [("for (const int i : files.order) {", "for (const int i : {2, 1, 0}) {")]),
]

# What a file's fault needs rebuilt: the programs built from it.
FRAME_TARGETS = ["number_judge", "coalition_judge", "assignment_judge", "assignment_judge_wrong",
                 "number_judge_wrong_form"]
TARGETS = {"checker_frame": FRAME_TARGETS, "interfaces": FRAME_TARGETS + ["pairing_judge"], "number_judge": ["number_judge", "number_judge_wrong_form"],
           "coalition_judge": ["coalition_judge"],
           "assignment_judge": ["assignment_judge", "assignment_judge_wrong"],
           "pairing_judge": ["pairing_judge"]}
# The tables, the quickest and likeliest to notice first: the first that
# fails ends a fault's run.
TABLES = {"checker_frame": ["frame", "number", "coalition", "assignment", "hostile"],
          "interfaces": ["frame", "pairing", "hostile", "number", "coalition", "assignment"],
          "number_judge": ["number", "frame", "hostile"],
          "coalition_judge": ["coalition", "hostile"],
          "assignment_judge": ["assignment", "hostile"],
          "pairing_judge": ["pairing", "hostile"]}


def sources():
    listed = subprocess.run(["git", "ls-files"], cwd=ROOT, check=True, capture_output=True,
                            text=True).stdout.split()
    return [p for p in listed if os.path.isfile(os.path.join(ROOT, p))]


class Worker:
    """A scratch copy of the sources with a release build of its own."""

    def __init__(self, folder, files):
        self.src = os.path.join(folder, "src")
        self.build = os.path.join(folder, "build")
        for path in files:
            target = os.path.join(self.src, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(ROOT, path), target)
        quiet = dict(check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["cmake", "-S", self.src, "-B", self.build, "-DCMAKE_BUILD_TYPE=Release"],
                       **quiet)
        subprocess.run(["cmake", "--build", self.build, "-j", "2"], **quiet)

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
        folder = path.split("/")[0]
        try:
            with open(file, "w") as f:
                f.write(text)
            built = subprocess.run(["cmake", "--build", self.build, "-j", "2", "--target"]
                                   + TARGETS[folder], capture_output=True)
            if built.returncode != 0:
                return "does not build"
            for table in TABLES[folder]:
                run = subprocess.run([sys.executable, os.path.join(self.src, "tests",
                                                                   table + "_cases.py"),
                                      os.path.join(self.build, "bin"),
                                      os.path.join(self.build, "test_bin")],
                                     capture_output=True, timeout=300)
                if run.returncode != 0:
                    return None
            return "no row noticed it"
        finally:
            with open(file, "w") as f:
                f.write(original)


def main():
    workers = int(sys.argv[1]) if len(sys.argv) > 1 else max(2, (os.cpu_count() or 2) // 2)
    workers = min(workers, len(FAULTS))
    files = sources()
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

            results = list(pool.map(attempt, FAULTS))
    finally:
        shutil.rmtree(scratch)
    failed = 0
    for (what, path, _), survived in results:
        if survived is not None:
            failed += 1
            print("SURVIVED %s (%s): %s" % (what, path, survived))
    print("mutation check: %d passed, %d failed" % (len(FAULTS) - failed, failed))
    sys.exit(1 if failed else 0)


main()
