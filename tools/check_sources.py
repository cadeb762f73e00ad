"""Checks the one-file sources of a build (make sources): each compiles on
its own, warning-free, under every compiler and flag set a judging system
uses, and the whole test suite passes on the programs made from them.

Usage: check_sources.py BUILD_DIR
- BUILD_DIR/sources.txt lists the sources ("INTERFACE PROGRAM FILE").
- Each is compiled with g++ -O2 at -std=gnu++17, gnu++20 and gnu++23, with
  and without -static, and checked by clang++ -O2 at gnu++17 and gnu++20,
  all with -Wall -Wextra -Werror. -static is a link flag alone: the two g++
  programs of a standard share one compile, and each link is held to the
  same flags (a static link's warnings fail it too). clang's warnings all
  come from its front end, and no table runs its programs: a syntax check
  shows them all, at a fifth of a compile.
- Twins (one_file.twin_key: the same code, differing only in the program's
  name and the strings it reads at run time, a preset's fixed flags) are
  compiled under every flag set in the first of them; the others only
  where the suite runs them (g++ at SUITE_STANDARDS, linked dynamically).
  So are the programs no judging system compiles (the tests' and the
  example's), checked by clang besides: what they alone use of the frame
  (a template's instance) meets both compilers and two standards.
- The installed programs' sources of the interfaces CMake lists for
  Windows (native and testlib) are also compiled for Windows with MinGW-w64
  g++, 64- and 32-bit, -O2 -static at gnu++20: make windows compiles the
  same files at gnu++17 for both word sizes (-Werror too), so each word
  size meets each standard once.
  tools/install-windows-tools.sh installs the compilers; without them those
  lines are left out, saying so, unless CHECKERS_REQUIRE_WINDOWS=1 makes
  that a failure.
- The programs compiled at gnu++17 and at gnu++23 are run through every
  table of BUILD_DIR's suite (as CTest lists it), with CHECKERS_INTERFACE
  set to their interface: the tables' own mapping, no rows of this file.
  Each standard's programs run a sample of the rows (checker_table.sample,
  every kind of row in it, a seed of its own), since every row runs on the
  same code built by CMake for each interface (its own make target).
  The Windows programs' suite is make windows': its programs are these
  same one-file sources, compiled alone for each word size and interface
  (under wine, the whole suite on each).
Ends with "N passed, N failed"; exits 1 on any failure."""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tests"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import interface_list  # noqa: E402
import one_file  # noqa: E402
import program_list  # noqa: E402
from jobs import jobs as job_count  # noqa: E402

WARNINGS = ["-Wall", "-Wextra", "-Werror"]
FLAG_SETS = [("g++", ["-std=%s" % std] + static)
             for std in ("gnu++17", "gnu++20", "gnu++23") for static in ([], ["-static"])]
FLAG_SETS += [("clang++", ["-std=gnu++17"]), ("clang++", ["-std=gnu++20"])]
SUITE_STANDARDS = ("gnu++17", "gnu++23")  # the programs the suite runs on
# The rows each standard's programs run: seed/share (checker_table.sample).
SAMPLES = {"gnu++17": "2027/3", "gnu++23": "2028/3"}
WINDOWS_COMPILERS = ["x86_64-w64-mingw32-g++", "i686-w64-mingw32-g++"]
WINDOWS_FLAG_SETS = [(compiler, ["-std=gnu++20", "-static"]) for compiler in WINDOWS_COMPILERS]


def compile_one(job):
    """(job, None or the compiler's complaint). A job's programs differ only
    in their link flags (-static or none), which change nothing of the
    compilation: one compile of the source, then a link of each."""
    compiler, flags, source, programs = job
    for binary, _ in programs:
        os.makedirs(os.path.dirname(binary), exist_ok=True)
    if "clang" in compiler:
        commands = [[compiler, "-O2"] + flags + WARNINGS + ["-fsyntax-only", source]]
    elif len(programs) == 1:
        binary, link = programs[0]
        commands = [[compiler, "-O2"] + flags + link + WARNINGS + ["-o", binary, source]]
    else:
        obj = programs[0][0] + ".o"
        commands = [[compiler, "-O2"] + flags + WARNINGS + ["-c", "-o", obj, source]]
        commands += [[compiler, "-O2"] + flags + link + WARNINGS + ["-o", binary, obj]
                     for binary, link in programs]
    for command in commands:
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0 or done.stderr:
            return job, (done.stderr or "exit %d" % done.returncode).strip()
    return job, None


def tables(build):
    """(name, command, environment) of every table CTest runs in build."""
    listed = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, capture_output=True,
                            text=True, check=True)
    found = []
    for test in json.loads(listed.stdout)["tests"]:
        command = test["command"]
        if len(command) < 4 or not command[1].endswith("checker_table.py"):
            continue
        env = {}
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                env = dict(v.split("=", 1) for v in prop["value"])
        if "CHECKERS_RUNNER" in env:
            continue  # a table of the build's own programs through a runner (the empty root)
        found.append((test["name"], command, env))
    return found


def run_table(job):
    name, command, env, bin_dir = job
    # BIN_DIR replaced; the build's test folder stays second, for its helpers.
    # The test programs of the build alone (Linux's own calls, the kernels'
    # twins) have no one-file source: their rows are the build's suite's,
    # which runs the same program on the same bytes.
    with open(os.path.join(command[4], "build_only.txt")) as f:
        left_out = " ".join(f.read().split())
    run = subprocess.run(command[:3] + [bin_dir] + command[4:], capture_output=True, text=True,
                         env=dict(os.environ, CHECKERS_LEFT_OUT_PROGRAMS=left_out, **env),
                         timeout=600)
    return job, None if run.returncode == 0 else run.stdout[-3000:]


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: check_sources.py BUILD_DIR")
    build = os.path.abspath(sys.argv[1])
    with open(os.path.join(build, "sources.txt")) as f:
        sources = [line.split() for line in f if line.strip()]
    out = os.path.join(build, "sources_bin")
    shutil.rmtree(out, ignore_errors=True)
    windows_interfaces = interface_list.names(build, "windows")
    windows = all(shutil.which(c) for c in WINDOWS_COMPILERS)
    if not windows:
        print("Windows compilers not found (tools/install-windows-tools.sh): "
              "the Windows compiles left out")
        if os.environ.get("CHECKERS_REQUIRE_WINDOWS") == "1":
            print("0 passed, 1 failed")
            sys.exit(1)
    jobs, first_twins, twins, unshipped = [], set(), 0, 0
    suite_sets = [("g++", ["-std=%s" % std]) for std in SUITE_STANDARDS]
    installed = {p.name for p in program_list.read(build, tests=True) if p.installed}
    for interface, program, source in sources:
        flag_sets = FLAG_SETS + (WINDOWS_FLAG_SETS if windows and interface in windows_interfaces
                                 else [])
        key = (interface, one_file.twin_key(source))
        if key in first_twins:
            flag_sets, twins = suite_sets, twins + 1
        elif program not in installed:
            flag_sets, unshipped = suite_sets + [s for s in FLAG_SETS if s[0] == "clang++"], unshipped + 1
        first_twins.add(key)
        # The g++ sets with and without -static share their compile.
        shared = {}
        for compiler, flags in flag_sets:
            tag = "-".join([compiler] + [f.lstrip("-").replace("std=", "") for f in flags])
            suffix = ".exe" if "mingw32" in compiler else ""
            binary = os.path.join(out, interface, tag, program + suffix)
            if "mingw32" in compiler:
                jobs.append((compiler, flags, source, [(binary, [])]))
                continue
            compiled = [f for f in flags if f != "-static"]
            shared.setdefault((compiler, tuple(compiled)), []).append(
                (binary, [f for f in flags if f == "-static"]))
        jobs += [(compiler, list(compiled), source, programs)
                 for (compiler, compiled), programs in shared.items()]
    started = time.monotonic()
    made = sum(len(job[3]) for job in jobs)
    failed = 0
    workers = job_count()
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for (compiler, flags, source, programs), problem in pool.map(compile_one, jobs):
            if problem is not None:
                failed += len(programs)
                print("FAIL %s %s %s\n%s" % (compiler, " ".join(flags), source, problem))
    print("compiled: %d of %d in %d compiles (%d sources, %d of them twins and %d of programs"
          " not installed, compiled as the suite runs them; %d flag sets; %s)" % (
        made - failed, made, len(jobs), len(sources), twins, unshipped, len(FLAG_SETS),
        "and %d Windows ones for the native and testlib sources installed"
        % len(WINDOWS_FLAG_SETS)
        if windows else "no Windows ones"))
    print("the compiles took %d s" % (time.monotonic() - started))
    started = time.monotonic()
    if failed:
        print("%d passed, %d failed" % (made - failed, failed))
        sys.exit(1)

    listing = program_list.read(build, tests=True)
    runs = []
    for interface in sorted({s[0] for s in sources}):
        for std in SUITE_STANDARDS:
            bin_dir = os.path.join(out, interface, "g++-" + std)
            program_list.write(os.path.join(bin_dir, "programs.txt"), listing)
            for name, command, env in tables(build):
                # The suite's programs here are linked dynamically, whatever
                # the build's were.
                env = {k: v for k, v in env.items() if k != "CHECKERS_STATIC"}
                env = dict(env, CHECKERS_INTERFACE=interface)
                # A sample, fixed by its seed (the log says it), with every
                # kind of row: each row runs whole on the interface's own
                # build, and what differs here is the compile, which every
                # program has.
                env["CHECKERS_SAMPLE"] = SAMPLES[std]
                runs.append(("%s (%s, %s)" % (name, interface, std), command, env, bin_dir))
    passed = 0
    with concurrent.futures.ThreadPoolExecutor(max(1, workers // 4)) as pool:
        for (name, _, _, _), problem in pool.map(run_table, runs):
            if problem is None:
                passed += 1
            else:
                failed += 1
                print("FAIL %s\n%s" % (name, problem))
    print("the table runs took %d s" % (time.monotonic() - started))
    print("one-file sources: %d programs, %d table runs: %d passed, %d failed (on each standard a"
          " sample, every kind of row in it: seed/share %s)"
          % (made, len(runs), passed, failed,
             ", ".join("%s %s" % (std, SAMPLES[std]) for std in SUITE_STANDARDS)))
    sys.exit(1 if failed else 0)


main()
