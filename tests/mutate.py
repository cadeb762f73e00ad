"""The mutation check: plants faults, one at a time, in a scratch copy of
the sources, rebuilds what each touches and runs the tables on it (and,
for the frame, the check of what its API promises at compile time). A
fault that some row notices is killed; one that every row lets through
survives.

Two sets of faults:
- the hand list (`make mutate`, fast, in CI): the frame's and the
  interfaces' faults below, applied to every program, and each task
  folder's own (FOLDER/faults.py, optional). A hand fault whose text is no
  longer in its file once, or that does not build, fails too: it must be
  written anew.
- the generated set (`make mutate-all`): every mutant of tests/mutants.py's
  operators at every site of the shipped code. A mutant that does not
  build is left out (stillborn); one that survives must be killed by a new
  row or stand, with its reason, in tests/equivalent_mutants.py.
  `--share K/N` takes a fixed, deterministic share of them (those whose
  name hashes to K modulo N), as CI does.

The programs and their folders are the build's list (programs.txt). A
fault in an interface's file is tried in the builds of the interfaces that
use it; one in the frame's shared files, in the scalar build too (and in
every interface's build, for the files that tell the interfaces a
rejection's kind and open the files they name); one in a kernel set's own
file, against its twin first (tests/twins_cases.py), one in the windows'
logic the sets share, against its twin last (the twins differ only where
a fault meets what one set does its own way). The tables are tried
likeliest first: the readers of the kinds of answer their own first (the
exact decimal test the comparator's), a task's its own.
With `--sanitize`, one that the plain builds let through is tried in a
sanitizer build (clang, ASan and UBSan) of the first interface it was
tried in, as the suite runs there. Each worker keeps one scratch tree, and
a build of it per interface, made when first needed, so that a fault costs
an incremental build of the programs it touches (and of those the last one
touched, back as they were) and the tables that can notice it, up to the
first row that does.

`--operators OP,...` tries only the generated mutants of those operators.
`--again LOG` tries again only the generated mutants that a log of an
earlier run names as survivors (after new rows, say); `--since REV` only
those on lines that REV's version of their file does not hold (after an
edit). Both together: either kind.

Usage: mutate.py [--all] [--share K/N] [--operators OP,...] [--again LOG] [--since REV] [--sanitize]
                 [--workers W]
"""
import argparse
import concurrent.futures
import hashlib
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import interface_list  # noqa: E402
import program_list  # noqa: E402
from jobs import jobs  # noqa: E402
import mutants  # noqa: E402

# A fault of the frame names the frame's folder: it is planted in the one
# file of it that holds its text, wherever a refactor moved that.
FRAME = FRAME_CPP = "checker_frame/"
MAIN = "checker_frame/main.cpp"
NATIVE = "interfaces/native.cpp"

# (what the fault is, file, [(text, replacement), ...]); each text must be
# in its file exactly once.
# The comparator's table: what notices a fault of the frame's parts that
# it alone reaches (the exact test of two reals, the alike run).
COMPARE = "compare_judge/cases.py"
# The kinds of answer's own table: what notices a fault of their readers.
KINDS_TABLE = "tests/kinds_cases.py"

FAULTS = [
    # The reader's fast path.
    ("fast path: range off by one at the low end", FRAME,
     [("static_cast<unsigned long long>(value - lo) <=", "static_cast<unsigned long long>(value - lo + 1) <="),
      ("static_cast<long long>(hi) - lo);\n    const bool wellFormed", "static_cast<long long>(hi) - lo + 1);\n    const bool wellFormed")], "coalition_judge/cases.py"),
    ("fast path: range off by one at the high end", FRAME,
     [("static_cast<long long>(hi) - lo);\n    const bool wellFormed", "static_cast<long long>(hi) - lo + 1);\n    const bool wellFormed")]),
    ("fast path: lineNo after the token's line feed", "checker_frame/reader_inline.h",
     [("lineNo = frame::shownCount(line);", "lineNo = frame::shownCount(line + (after == '\\n'));")]),
    ("fast path: token not counted", FRAME,
     [("    tokenNo += tokenNo != INT_MAX;\n    lineCursor = line", "    lineCursor = line")]),
    ("fast path: separator after the number not required", FRAME,
     [("wellFormed & frame::isSeparator(after) & inRange", "wellFormed & inRange")]),
    ("fast path: the line feed that ends a token not counted", FRAME,
     [("lineCursor = line + (after == '\\n');", "lineCursor = line;")]),
    # Syntax, shared by both paths.
    ("strict syntax: -0 accepted", FRAME,
     [("((*digits != '0') | ((count == 1) & !negative))", "((*digits != '0') | (count == 1))")]),
    ("strict syntax: 2147483648 accepted", FRAME,
     [("(magnitude <= 2147483647LL + negative)", "(magnitude <= 2147483648LL)")]),
    ("separator skip: line feeds of a word miscounted", "checker_frame/kernels_scalar.cpp",
     [("*line += __builtin_popcountll(feeds);", "*line += __builtin_popcountll(feeds) / 2;")]),
    ("vector separator skip: line feeds of 32 bytes miscounted", "checker_frame/kernels_avx2.cpp",
     [("        *line += __builtin_popcount(feeds);\n        p += 32;",
       "        *line += __builtin_popcount(feeds) / 2;\n        p += 32;")]),
    ("AVX-512 separator skip: line feeds of 64 bytes miscounted", "checker_frame/kernels_avx512.cpp",
     [("        *line += __builtin_popcountll(feeds);\n        p += 64;",
       "        *line += __builtin_popcountll(feeds) / 2;\n        p += 64;")]),
    ("AVX-512 places: the line feeds before the last eight of a window", "checker_frame/kernels_avx512.cpp",
     [("if (count > 24) eight(24, _mm_srli_si128(upper, 8));", "if (count > 25) eight(24, _mm_srli_si128(upper, 8));")]),
    ("windows: the line of the last of the values", "checker_frame/vector_windows.h",
     [("before = feeds + w.feedsBefore;", "before = feeds;")]),
    ("windows: a run of nine digits taken", "checker_frame/vector_windows.h",
     [("    const uint64_t stop = others | nine;", "    const uint64_t stop = others;")]),
    ("windows: a leading zero taken", "checker_frame/vector_windows.h",
     [(" | (starts & m.zero & digit >> 1);", ";")]),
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
    # The kinds of answer beyond 32-bit integers.
    ("readLong: range's high end excluded", "checker_frame/token_reader.cpp",
     [("if (value < lo || value > hi) {\n        char range[100];\n        snprintf(range, sizeof range, \"Long[",
       "if (value < lo || value >= hi) {\n        char range[100];\n        snprintf(range, sizeof range, \"Long[")], KINDS_TABLE),
    ("trusted long: 2^63 read", "checker_frame/trusted_reader.cpp",
     [("9223372036854775807ULL) + negative;", "9223372036854775808ULL) + negative;")], KINDS_TABLE),
    ("trusted read of an unknown stream taken as the test input", "checker_frame/trusted_reader.cpp",
     [("    notTrusted();\n}", "    return trustedFiles[0];\n}")], KINDS_TABLE),
    ("real: the double's test without its margin on the far side", "checker_frame/real_reader.cpp",
     [("} else if (difference - margin > bound) {", "} else if (difference > bound) {")]),
    ("real: digits cut below the fixed point taken for none", "checker_frame/decimal.cpp",
     [("if (h > 0 || (h == 0 && cut)) return false;", "if (h > 0) return false;")]),
    ("real: the relative bound not taken where it is the larger", "checker_frame/decimal.cpp",
     [("toFixed(p, part, &ignored);\n        if (compareMagnitudes(part, bound) > 0) bound = part;",
       "toFixed(p, part, &ignored);\n        if (compareMagnitudes(part, bound) < 0) bound = part;")]),
    ("alike run: the byte before a window not carried", "checker_frame/vector_windows.h",
     [("const uint64_t previous = (m.space << 1) | before;", "const uint64_t previous = m.space << 1;")],
     COMPARE),
    ("alike run: the differing byte taken as alike", "checker_frame/vector_windows.h",
     [("(uint64_t{1} << __builtin_ctzll(differ)) - 1;", "(uint64_t{1} << __builtin_ctzll(differ)) * 2 - 1;")],
     COMPARE),
    ("alike run: the last bytes' token starts not counted", "checker_frame/vector_windows.h",
     [("        tokens += !space && before;\n", "")],
     COMPARE),
    ("alike run, integers: a '-' inside a token let through", "checker_frame/vector_windows.h",
     [(" | (m.minus & ~starts) |", " |")],
     COMPARE),
    ("alike run, integers: a leading zero let through", "checker_frame/vector_windows.h",
     [("(((leadingZero << 1) | zeroBefore) & ~m.space);", "0;")],
     COMPARE),
    ("alike run, integers: the last bytes' '-0' let through", "checker_frame/vector_windows.h",
     [("(minusBefore && !(digit && c != '0'))", "(minusBefore && !digit)")],
     COMPARE),
    ("real, any exponent: the relative bound not taken where it is the larger",
     "checker_frame/decimal.cpp",
     [("multiply(magnitude, *relative, part);\n        if (compareMagnitudes(part, bound) > 0) bound = part;",
       "multiply(magnitude, *relative, part);\n        if (compareMagnitudes(part, bound) < 0) bound = part;")],
     COMPARE),
    ("real, any exponent: a cut contestant's real taken at its kept digits",
     "checker_frame/decimal.cpp",
     [("    if (!c.sticky) {\n        if (!j.sticky) return Decided::no;",
       "    if (true) {\n        if (!j.sticky) return Decided::no;")],
     COMPARE),
    ("real, any exponent: a far smaller addend's share dropped", "checker_frame/decimal.cpp",
     [("out.tie = (aLarger ? bNegative : a.negative) ? -1 : 1;", "out.tie = 0;")],
     COMPARE),
    ("real, any exponent: 99..9 plus one unit", "checker_frame/decimal.cpp",
     [("            w.d[0] = 1;\n            w.count = 1;\n            ++w.point;",
       "            w.d[0] = 1;\n            w.count = 1;")],
     COMPARE),
    ("words: a byte past Z folded", "checker_frame/word_reader.cpp",
     [("c >= 'A' && c <= 'Z'", "c >= 'A' && c <= 'Z' + 1")]),
    ("words: a token shorter than the word taken", "checker_frame/word_reader.cpp",
     [("if ((m.alive >> i & 1) != 0 && lengths[i] == m.length) return i;",
       "if ((m.alive >> i & 1) != 0 && lengths[i] >= m.length) return i;")]),
    ("lines: the CR before a line feed kept", "checker_frame/word_reader.cpp",
     [("if (cr && (ended || pos == end)) --length;", "if (false) --length;")]),
    ("getToken: a cut token's rest left for the next", "checker_frame/token_reader.cpp",
     [("if (n == capacity - 1 && (readPos != readEnd || refill(readPos, readEnd))) {",
       "if (false) {")], KINDS_TABLE),
    # The calls for a task's author.
    ("accept: the end of the output not confirmed", FRAME,
     [("    readEof();\n    writeAcceptance", "    writeAcceptance")]),
    ("a check that returns taken for an acceptance", "checker_frame/main.cpp",
     [("    frame::returnedWithoutVerdict();", "    leaveAccepted();")]),
    ("reject: the text formatted again, as a format", FRAME,
     [('    snprintf(verdictText, sizeof verdictText, "%s[line:%d] %s\\n", verdictHeader, lineNo, message);',
       '    char f[1100];\n    snprintf(f, sizeof f, "%%s[line:%%d] %s\\n", message);\n'
       '    snprintf(verdictText, sizeof verdictText, f, verdictHeader, lineNo);')]),
    ("trusted range: its low end excluded", FRAME,
     [("if (value < lo || value > hi)\n        judgeError(\"%s: %s = %d,",
       "if (value <= lo || value > hi)\n        judgeError(\"%s: %s = %d,")]),
    ("trusted list: read past its count", FRAME,
     [("readSomeIntsUnchecked(stream, numbers, count < room ? count : room);",
       "readSomeIntsUnchecked(stream, numbers, room);")]),
    ("bits into an array: not grown at its room's end", FRAME,
     [("while (at >= 64 * words.capacity)", "while (at > 64 * words.capacity)")]),
    ("a token cut at the block's end (the next block's bytes a token of their own)", FRAME,
     [("while (n < capacity - 1 && (pos != end || refill(pos, end))) {",
       "while (n < capacity - 1 && pos != end) {")]),
    ("seekEof: a token's line taken for the separators'", FRAME,
     [("    if (!skipToToken(pos, end, line)) return true;\n",
       "    if (!skipToToken(pos, end, line)) return true;\n    lineNo = static_cast<int>(line);\n")]),
    ("reader's message: a space lost", FRAME_CPP,
     [('expected: %s, read: %s\\n"', 'expected: %s, read:%s\\n"')]),
    ("rejection: wrong status", NATIVE,
     [("    flushVerdict();\n    exit(1);", "    flushVerdict();\n    exit(2);")]),
    ("WRONG form: header without its line feed", "checker_frame/header_wrong.cpp",
     [('"WRONG\\n"', '"WRONG "')]),
    ("a verdict file whose close fails taken for written", "interfaces/platform.cpp",
     [("    return close(fd) == 0 && written;", "    close(fd);\n    return written;")]),
    ("verdict that can't be written passes", NATIVE,
     [("if (fflush(stdout) != 0 || ferror(stdout))", "if (false)")], "tests/hostile_cases.py"),
    ("acceptance written to standard error", NATIVE,
     [("void writeAcceptance(const char* text) { fputs(text, stdout); }",
       "void writeAcceptance(const char* text) { fputs(text, stderr); }")]),
    # The trusted reader.
    ("trusted: 2147483648 read", FRAME_CPP,
     [("(bits == 32 ? 2147483647ULL : 9223372036854775807ULL) + negative;",
       "(bits == 32 ? 2147483648ULL : 9223372036854775807ULL) + negative;")], "number_judge/cases.py"),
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
        loader = importlib.util.spec_from_file_location("faults_" + folder, path)
        module = importlib.util.module_from_spec(loader)
        loader.loader.exec_module(module)
        found += [(what, folder + "/" + file, edits) for what, file, edits in module.FAULTS]
    return found


class Failure(Exception):
    """What stops the check before any fault is tried: said in one line."""


class HandFault:
    """first: the table likeliest to notice it, tried before the others (a
    fault of the frame that one program alone reaches)."""

    def __init__(self, what, path, edits, first=None):
        self.what, self.path, self.edits, self.first = what, path, edits, first
        if path.endswith("/"):
            holding = [p for p in mutants.shipped_files(ROOT) if p.startswith(path)
                       and open(os.path.join(ROOT, p)).read().count(edits[0][0]) == 1]
            self.path = holding[0] if len(holding) == 1 else path + "?"

    def apply(self, text):
        for old, new in self.edits:
            if text.count(old) != 1:
                return None, "its text is no longer in %s once: %r" % (self.path, old)
            text = text.replace(old, new)
        return text, None

    def __str__(self):
        return "%s (%s)" % (self.what, self.path)


class Generated:
    def __init__(self, mutant):
        self.mutant = mutant
        self.path = mutant.path

    def apply(self, text):
        return self.mutant.apply(text), None

    def __str__(self):
        return str(self.mutant)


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
    return [(p.name, p.folder) for p in program_list.read(build, tests=True)]


def listed_interfaces():
    """CMake's one list of interfaces (interfaces.txt of a configure made
    for it): the names, and each interface file's users (a header by its
    source's name)."""
    folder = tempfile.mkdtemp(prefix="mutate-list-")
    try:
        done = subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-DCHECKERS_STATIC=OFF"],
                              capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit("mutate.py: cmake failed: " + done.stderr.strip())
        listed = interface_list.read(folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    used_by = {}
    for name, _, files in listed:
        for file in files:
            for each in (file, file[:-len(".cpp")] + ".h"):
                used_by.setdefault(each, []).append(name)
    return [name for name, _, _ in listed], used_by


# The interfaces whose builds a fault in an interface's file is tried in.
INTERFACES, USED_BY = listed_interfaces()


# The frame's files that only a build without the vector kernels runs, and
# those that only a build with them runs; the kernels and the windows' logic
# they share, which the build with them also holds against each other
# (tests/twins_cases.py), and every build against what the windows' rules
# let them take (tests/takes_cases.py).
SCALAR_ONLY = {"checker_frame/kernel_choice_scalar.cpp"}
VECTOR_ONLY = {"checker_frame/kernels_avx2.cpp", "checker_frame/kernels_avx512.cpp",
               "checker_frame/kernel_choice.cpp"}
KERNELS = {"checker_frame/kernels_scalar.cpp", "checker_frame/kernels_avx2.cpp",
           "checker_frame/kernels_avx512.cpp", "checker_frame/vector_windows.h"}
TWINS = "tests/twins_cases.py"
GRAMMAR = "checker_frame/grammar.h"
WINDOWS_LOGIC = "checker_frame/vector_windows.h"  # the kernel sets' shared logic
# The kinds of answer beyond 32-bit integers, through the test programs
# that read them (kinds_judge, the guide's small checkers).
KINDS = [KINDS_TABLE, "guide_examples/cases.py"]
# The frame's files of those readers alone: their tables first.
KINDS_READERS = {"checker_frame/decimal.cpp", "checker_frame/real_reader.cpp",
                 "checker_frame/word_reader.cpp"}
# What the kernel set the readers run takes: the table that sees a kernel
# (or a reader around it) that declines what it may take.
TAKES = "tests/takes_cases.py"
# The frame's files that hand the interfaces what a rejection is (the
# readers say which kind theirs are), and open
# the files as each interface names them: only the systems that tell a
# malformed output from a wrong one show a fault in the first, and only one
# whose output is standard input one in the way a missing path is handled;
# so a survivor of the native and scalar builds is tried in every
# interface's.
INTERFACE_FACING = {"checker_frame/verdicts.cpp", "checker_frame/text_file.cpp",
                    "checker_frame/main.cpp", "checker_frame/token_reader.cpp",
                    "checker_frame/real_reader.cpp", "checker_frame/word_reader.cpp"}


# The platform's calls: the frame's programs and every interface use them
# (the verdict files, the called name), so they are tried as an
# interface's file is, in every interface's build.
PLATFORM = {"interfaces/platform.cpp", "interfaces/platform.h"}


def builds_for(path):
    """The builds (interface, or "scalar": native without the vector
    kernels) a fault in path is tried in, in order. The rest of the frame
    is in both: a fault there that only the scalar paths meet (as CI runs
    the suite on a scalar build too) is tried there once the native build
    lets it through."""
    if path in SCALAR_ONLY:
        return ["scalar"]
    if path in PLATFORM:
        return INTERFACES
    if path in INTERFACE_FACING:
        return ["native", "scalar"] + [i for i in INTERFACES if i != "native"]
    if path.startswith("checker_frame/") and path not in VECTOR_ONLY:
        return ["native", "scalar"]
    if not path.startswith("interfaces/"):
        # A task's program with a main of its own reads its files as the
        # interface hands them over (standard input, say): every interface.
        with open(os.path.join(ROOT, path)) as f:
            return INTERFACES if "int main(" in f.read() else ["native"]
    return USED_BY.get(os.path.basename(path), INTERFACES)


def interface_of(variant):
    variant = variant[len("sanitize-"):] if variant.startswith("sanitize-") else variant
    return variant if variant in INTERFACES else "native"


# As tests/CMakeLists.txt runs the tables on a sanitizer build: a report
# fails the row.
SANITIZED_ENV = {"CHECKERS_SANITIZED": "1",
                 "ASAN_OPTIONS": "exitcode=86:detect_leaks=1:abort_on_error=0",
                 "UBSAN_OPTIONS": "exitcode=87:halt_on_error=1:print_stacktrace=1"}


# A fault's rebuild is mostly the build tool's own walk and the links of
# every program: with Ninja and lld, where the machine has them, it takes
# a third less time than with make and ld (the same objects and programs).
QUICK_BUILD = ((["-G", "Ninja"] if shutil.which("ninja") else [])
               + (["-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld"] if shutil.which("ld.lld") else []))


def run(command, **kw):
    return subprocess.run(command, capture_output=True, text=True, **kw)


class Worker:
    """A scratch copy of the sources with a release build of its own per
    interface, made when first needed."""

    def __init__(self, folder, files, sanitize=False):
        self.folder = folder
        self.sanitize = sanitize
        self.src = os.path.join(folder, "src")
        self.builds = {}
        for path in files:
            target = os.path.join(self.src, path)
            try:
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copy2(os.path.join(ROOT, path), target)
            except OSError as e:
                raise Failure("can't copy %s into the scratch tree: %s" % (path, e.strerror))
        self.build("native")

    def build(self, variant):
        if variant not in self.builds:
            build = os.path.join(self.folder, "build-" + variant)
            interface = interface_of(variant)
            # Dynamic: quicker to link, and the rows for dynamic programs run.
            # -O1: quicker to build, the same behaviour.
            extra = (["-DCMAKE_CXX_COMPILER=clang++", "-DCHECKERS_SANITIZE=ON"]
                     if variant.startswith("sanitize-") else []) + QUICK_BUILD
            for step in (["cmake", "-S", self.src, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
                          "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG",
                          "-DCHECKERS_STATIC=OFF", "-DCHECKERS_INTERFACE=" + interface,
                          "-DCHECKERS_VECTOR=" + ("OFF" if variant == "scalar" else "ON")]
                         + extra,
                         ["cmake", "--build", build, "-j", "2"]):
                done = run(step)
                if done.returncode != 0:
                    raise Failure("the scratch tree's %s (%s) failed:\n%s" % (
                        "build" if "--build" in step else "configuration", variant,
                        (done.stdout + done.stderr).strip()))
            self.builds[variant] = build
            if variant == "native":
                self.programs = read_programs(build)
                with open(os.path.join(build, "CMakeCache.txt")) as f:
                    self.version = next(line.split("=", 1)[1].strip() for line in f
                                        if line.startswith("CMAKE_PROJECT_VERSION:"))
        return self.builds[variant]

    def tables(self, path):
        """The tables that can notice a fault in path, likeliest first."""
        folder = path.split("/")[0]
        tasks = []
        for _, f in self.programs:
            if f not in tasks and os.path.exists(os.path.join(self.src, f, "cases.py")):
                tasks.append(f)
        task_tables = [f + "/cases.py" for f in tasks]
        if path == WINDOWS_LOGIC:
            # Every set's logic alike: their twins differ only where a
            # fault meets what one set does its own way (its places, its
            # decoding), so they come last.
            return ([TAKES, "tests/frame_cases.py"] + KINDS + task_tables
                    + ["tests/hostile_cases.py", TWINS])
        if path in KERNELS:
            return ([TWINS, TAKES, "tests/frame_cases.py"] + task_tables + KINDS
                    + ["tests/hostile_cases.py"])
        if path in KINDS_READERS:
            return (KINDS + ["tests/frame_cases.py"] + task_tables
                    + ["tests/hostile_cases.py", TAKES])
        if folder == "checker_frame" and path not in PLATFORM:
            # The grammar holds the scalar twin of the reals' scan, which a
            # build with the vector kernels runs only against its twin.
            return (["tests/frame_cases.py"] + KINDS + task_tables
                    + ["tests/hostile_cases.py", TAKES] + ([TWINS] if path == GRAMMAR else []))
        if folder == "interfaces" or path in PLATFORM:
            return (["tests/interface_cases.py", "tests/frame_cases.py", "tests/hostile_cases.py"]
                    + KINDS + task_tables)
        return [folder + "/cases.py", "tests/hostile_cases.py"]

    def try_fault(self, fault):
        """"killed", or why the fault was not: "survived", "stillborn" (it
        does not build), or what went wrong."""
        file = os.path.join(self.src, fault.path)
        with open(file) as f:
            original = f.read()
        text, problem = fault.apply(original)
        if problem is not None:
            return problem
        tables = self.tables(fault.path)
        first = getattr(fault, "first", None)
        if first is not None:
            tables = [first] + [t for t in tables if t != first]
        try:
            with open(file, "w") as f:
                f.write(text)
            variants = builds_for(fault.path)
            # A fault the plain builds let through is tried under the
            # sanitizers too, as the suite runs (make test-sanitize): a write
            # past an array that changes no verdict is noticed only there.
            # In the first build it is tried in: an interface's own file in
            # that interface's.
            if self.sanitize and variants[0] != "scalar":
                variants = variants + ["sanitize-" + variants[0]]
            for variant in variants:
                build = self.build(variant)
                # The whole build: this fault's programs, and those the last
                # fault changed and its restored file changes back.
                built = run(["cmake", "--build", build, "-j", "2"])
                if built.returncode != 0:
                    return "stillborn"
                env = dict(os.environ, CHECKERS_INTERFACE=interface_of(variant),
                           CHECKERS_VERSION=self.version, CHECKERS_FIRST_FAILURE="1",
                           CHECKERS_TIMEOUT="60" if variant.startswith("sanitize-") else "20",
                           CHECKERS_TABLE_THREADS="3")
                if variant.startswith("sanitize-"):
                    env.update(SANITIZED_ENV)
                for table in tables:
                    if table == TWINS and not os.path.exists(
                            os.path.join(build, "test_bin", "kernel_twins")):
                        continue  # a build without the vector kernels has no twins
                    done = run([sys.executable, os.path.join(self.src, "tests", "checker_table.py"),
                                os.path.join(self.src, table), os.path.join(build, "bin"),
                                os.path.join(build, "test_bin")], timeout=900, env=env)
                    if done.returncode != 0:
                        return "killed"
            # What the frame's API promises at compile time (a rejection's
            # format checked), which no run of a program can see.
            if fault.path.startswith("checker_frame/"):
                done = run([sys.executable, os.path.join(self.src, "tests", "format_check.py"),
                            "g++", os.path.join(self.src, "checker_frame")], timeout=300)
                if done.returncode != 0:
                    return "killed"
            return "survived"
        finally:
            with open(file, "w") as f:
                f.write(original)


def run_faults(faults, workers, files, progress=False, sanitize=False):
    """[(fault, outcome)] for every fault, on WORKERS scratch trees."""
    scratch = tempfile.mkdtemp(prefix="checker-mutate-")
    done = [0]
    try:
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            ready = list(pool.map(lambda i: Worker(os.path.join(scratch, str(i)), files, sanitize),
                                  range(workers)))
            free = list(ready)
            lock = threading.Lock()

            def attempt(fault):
                with lock:
                    worker = free.pop()
                try:
                    outcome = worker.try_fault(fault)
                    if progress and outcome not in ("killed", "stillborn"):
                        print("  survived: %s" % fault, flush=True)
                    return fault, outcome
                finally:
                    with lock:
                        free.append(worker)
                        done[0] += 1
                        if progress and done[0] % 100 == 0:
                            print("  %d of %d tried" % (done[0], len(faults)), flush=True)

            return list(pool.map(attempt, faults))
    finally:
        shutil.rmtree(scratch)


def equivalents():
    """The reviewed mutants that are not to be tried: key -> kind
    ("equivalent", or "out of reach": a change no table can show)."""
    loader = importlib.util.spec_from_file_location(
        "equivalent_mutants", os.path.join(HERE, "equivalent_mutants.py"))
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    listed = {}
    for kind, entries in (("equivalent", module.EQUIVALENT), ("out of reach", module.OUT_OF_REACH)):
        for path, line, column, replacement, reason in entries:
            if not reason.strip():
                raise Failure("a listed mutant without its reason: %s:%r" % (path, line))
            listed[(path, line, column, replacement)] = kind
    return listed


def listed_counts(listed, stale):
    kinds = [kind for key, kind in listed.items() if key not in stale]
    return "%d listed as equivalent, %d as out of reach" % (kinds.count("equivalent"),
                                                            kinds.count("out of reach"))


def in_share(mutant, share):
    if share is None:
        return True
    k, n = share
    digest = hashlib.sha1(repr(mutant.key()).encode()).digest()
    return int.from_bytes(digest[:4], "big") % n == k


def without_line_number(shown):
    """A mutant as printed, less its line and column numbers, which move
    with edits above it and before it."""
    path, _, rest = shown.split(":", 2)
    column, colon, after = rest.partition(":")
    if colon and column.isdigit():
        rest = after
    return path + ":" + rest


def survivors_in(log):
    """The mutants an earlier run's log names as survivors, as printed,
    less their line numbers."""
    try:
        with open(log) as f:
            lines = f.read().split("\n")
    except OSError as e:
        raise Failure("can't read %s: %s" % (log, e.strerror))
    found = set()
    for line in lines:
        for prefix in ("  survived: ", "SURVIVED "):
            if line.startswith(prefix):
                found.add(without_line_number(line[len(prefix):]))
    return found


def lines_at(revision):
    """(path, stripped line) of every line of the shipped files at a git
    revision."""
    found = set()
    for path in mutants.shipped_files(ROOT):
        shown = run(["git", "show", "%s:%s" % (revision, path)], cwd=ROOT)
        if shown.returncode == 0:  # a file new since has no old lines
            found.update((path, line.strip()) for line in shown.stdout.split("\n"))
    return found


def main():
    parser = argparse.ArgumentParser(description="the mutation check")
    parser.add_argument("--all", action="store_true", help="the generated mutants")
    parser.add_argument("--share", help="K/N: a fixed share of the generated mutants")
    parser.add_argument("--again", help="a log: only the mutants it names as survivors")
    parser.add_argument("--since", help="a git revision: only the mutants of lines new since")
    parser.add_argument("--operators", help="OP,OP,...: only the mutants of these operators")
    parser.add_argument("--sanitize", action="store_true",
                        help="a survivor tried once more on a sanitizer build")
    parser.add_argument("--workers", type=int,
                        default=max(2, jobs() // 2))
    args = parser.parse_args()
    share = tuple(int(x) for x in args.share.split("/")) if args.share else None
    started = time.time()
    try:
        again = survivors_in(args.again) if args.again else None
        old_lines = lines_at(args.since) if args.since else None
        operators = set(args.operators.split(",")) if args.operators else None
        narrowed = again is not None or old_lines is not None
        args.all = args.all or narrowed or operators is not None
        files = sources()
        if args.all or share:
            listed = equivalents()
            made = mutants.generate(ROOT)
            keys = {m.key() for m in made}
            stale = [k for k in listed if k not in keys]
            chosen = [m for m in made if in_share(m, share) and m.key() not in listed
                      and (operators is None or m.operator in operators)
                      and (not narrowed
                           or again is not None and without_line_number(str(m)) in again
                           or old_lines is not None and (m.path, m.line) not in old_lines)]
            faults = [Generated(m) for m in chosen]
            print("mutants: %d generated, %s, %d to try%s" % (
                len(made), listed_counts(listed, stale), len(faults),
                " (share %d/%d)" % share if share else ""), flush=True)
        else:
            folders = sorted({os.path.dirname(p) for p in files if p.endswith("/faults.py")})
            faults = [HandFault(*f) for f in FAULTS + task_faults(folders)]
            stale, listed = [], {}
        results = run_faults(faults, min(args.workers, max(1, len(faults))), files,
                             progress=args.all or bool(share), sanitize=args.sanitize)
    except Failure as e:
        print("mutation check: %s" % e)
        sys.exit(2)
    minutes = (time.time() - started) / 60
    if args.all or share:
        survived = [f for f, outcome in results if outcome != "killed" and outcome != "stillborn"]
        stillborn = sum(1 for _, outcome in results if outcome == "stillborn")
        killed = sum(1 for _, outcome in results if outcome == "killed")
        for fault in survived:
            print("SURVIVED %s" % fault)
        for key in stale:
            print("STALE equivalent mutant, no longer generated: %s:%r @%d -> %r" % key)
        if stale:
            print("(make mutate-rekey MUTATE_REV=REV follows the entries whose lines were"
                  " renamed or moved since REV; the rest are to be reviewed again)")
        live = len(results) - stillborn
        print("mutants: %d tried, %d stillborn (do not build), %d killed, %d survived; "
              "%s; kill ratio %.1f %% of the live ones tried; %.1f min"
              % (len(results), stillborn, killed, len(survived), listed_counts(listed, stale),
                 100.0 * killed / live if live else 100.0, minutes))
        sys.exit(1 if survived or stale else 0)
    failed = 0
    for fault, outcome in results:
        if outcome != "killed":
            failed += 1
            print("SURVIVED %s: %s" % (fault, "no row noticed it" if outcome == "survived"
                                       else "does not build" if outcome == "stillborn"
                                       else outcome))
    print("mutation check: %d passed, %d failed" % (len(faults) - failed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
