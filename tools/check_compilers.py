"""make compilers: every one-file source of a build (make sources) compiled
alone, warning-free (-O2 -Wall -Wextra -Werror; clang++ as a syntax check,
which shows all its warnings), with every g++ and clang++
on the machine at gnu++17, gnu++20 and gnu++23 (gnu++2b where a compiler
knows it by that name). Says which compilers it found and which of the
usual ones it did not; a compiler and standard that make sources-check
compiles with already (the machine's g++ at all three, its clang++ at
gnu++17 and gnu++20) are left to it, so that in CI one compile serves both.
Of twins (one_file.twin_key: the same code but the program's name and the
strings it reads at run time) only the first is compiled: it stands for
the others' compile. The programs no judging system compiles (the tests'
and the example's: what they alone use of the frame, a template's
instance) are compiled at gnu++17 alone, the installed ones at all three.
tools/install-compilers.sh installs the others on Debian.
Usage: check_compilers.py BUILD_DIR. Ends with "N passed, N failed"."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tests"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jobs import jobs as job_count  # noqa: E402
import one_file  # noqa: E402
import program_list  # noqa: E402

USUAL = ["g++-11", "g++-12", "g++-13", "g++-14", "clang++-13", "clang++-14", "clang++-15",
         "clang++-16", "clang++-17", "clang++-18", "clang++-19"]
STANDARDS = ["gnu++17", "gnu++20", "gnu++23"]
# What make sources-check compiles already (tools/check_sources.py's flag sets).
COVERED = {("g++", "gnu++17"), ("g++", "gnu++20"), ("g++", "gnu++23"),
           ("clang++", "gnu++17"), ("clang++", "gnu++20")}
WARNINGS = ["-O2", "-Wall", "-Wextra", "-Werror"]


def version(compiler):
    """Its first line but the name it was called by: g++ and g++-12 say the same."""
    done = subprocess.run([compiler, "--version"], capture_output=True, text=True)
    if done.returncode != 0 or not done.stdout:
        return None
    first = done.stdout.splitlines()[0]
    return first.split(" ", 1)[1] if first.startswith(compiler + " ") else first


def standard_flag(compiler, std, folder):
    """The flag this compiler takes for std: its own name, or the draft's."""
    empty = os.path.join(folder, "empty.cpp")
    open(empty, "w").close()
    for name in (std, std.replace("23", "2b")):
        done = subprocess.run([compiler, "-std=" + name, "-fsyntax-only", empty],
                              capture_output=True, text=True)
        if done.returncode == 0:
            return "-std=" + name
    return None


def compile_one(job):
    compiler, flag, source = job
    # clang's warnings all come from its front end: a syntax check shows
    # them all, at a fraction of a compile. g++ warns from its optimiser
    # too (a value maybe used uninitialised): a whole compile at -O2.
    output = ["-fsyntax-only"] if "clang" in compiler else ["-c", "-o", os.devnull]
    done = subprocess.run([compiler, flag] + output + [source] + WARNINGS,
                          capture_output=True, text=True)
    return job, (done.stderr or "exit %d" % done.returncode).strip() if (
        done.returncode != 0 or done.stderr) else None


def main():
    build = os.path.abspath(sys.argv[1])
    with open(os.path.join(build, "sources.txt")) as f:
        listed = [line.split() for line in f if line.strip()]
    installed = {p.name for p in program_list.read(build, tests=True) if p.installed}
    keys, sources = set(), []
    for _, program, source in listed:
        key = one_file.twin_key(source)
        if key not in keys:
            sources.append((source, program in installed))
        keys.add(key)
    print("%d sources, %d of them twins of another, compiled in it; %d of programs not installed,"
          " at gnu++17 alone" % (len(listed), len(listed) - len(sources),
                                 sum(1 for _, shipped in sources if not shipped)))
    # Each compiler once, by what it says it is; the plain names first.
    found, seen = [], {}
    for name in ["g++", "clang++"] + USUAL:
        if shutil.which(name) is None:
            continue
        said = version(name)
        if said is None:
            continue
        if said in seen:
            seen[said].append(name)
            continue
        seen[said] = [name]
        found.append((name, said))
    print("compilers found: %s" % "; ".join("%s (%s)" % (said, ", ".join(seen[said]))
                                            for _, said in found))
    missing = [n for n in USUAL if shutil.which(n) is None]
    print("compilers not on this machine, skipped: %s" % (", ".join(missing) or "none"))
    jobs = []
    with tempfile.TemporaryDirectory() as folder:
        for name, said in found:
            for std in STANDARDS:
                if any((alias, std) in COVERED for alias in seen[said]):
                    continue
                flag = standard_flag(name, std, folder)
                if flag is None:
                    print("%s: no %s, skipped" % (name, std))
                    continue
                jobs += [(name, flag, source) for source, shipped in sources
                         if shipped or std == "gnu++17"]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(job_count()) as pool:
        for (compiler, flag, source), problem in pool.map(compile_one, jobs):
            if problem is not None:
                failed += 1
                print("FAIL %s %s %s\n%s" % (compiler, flag, source, problem[-2000:]))
    print("compiled %d sources %d times (each compiler and standard not left to"
          " make sources-check)" % (len(sources), len(jobs)))
    print("%d passed, %d failed" % (len(jobs) - failed, failed))
    sys.exit(1 if failed else 0)


main()
