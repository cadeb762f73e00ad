"""Checks the one-file sources of a build (make sources): each compiles on
its own, warning-free, under every compiler and flag set a judging system
uses, and the whole test suite passes on the programs made from them.

Usage: check_sources.py BUILD_DIR
- BUILD_DIR/sources.txt lists the sources ("INTERFACE PROGRAM FILE").
- Each is compiled with g++ -O2 at -std=gnu++17, gnu++20 and gnu++23, with
  and without -static, and with clang++ -O2 at gnu++17 and gnu++20, all
  with -Wall -Wextra -Werror.
- The programs compiled at gnu++17 and at gnu++23 are run through every
  table of BUILD_DIR's suite (as CTest lists it), with CHECKERS_INTERFACE
  set to their interface: the tables' own mapping, no rows of this file.
Ends with "N passed, N failed"; exits 1 on any failure."""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

WARNINGS = ["-Wall", "-Wextra", "-Werror"]
FLAG_SETS = [("g++", ["-std=%s" % std] + static)
             for std in ("gnu++17", "gnu++20", "gnu++23") for static in ([], ["-static"])]
FLAG_SETS += [("clang++", ["-std=gnu++17"]), ("clang++", ["-std=gnu++20"])]
SUITE_STANDARDS = ("gnu++17", "gnu++23")  # the programs the suite runs on


def compile_one(job):
    """(job, None or the compiler's complaint)."""
    compiler, flags, source, binary = job
    os.makedirs(os.path.dirname(binary), exist_ok=True)
    done = subprocess.run([compiler, "-O2"] + flags + WARNINGS + ["-o", binary, source],
                          capture_output=True, text=True)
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
        found.append((test["name"], command, env))
    return found


def run_table(job):
    name, command, env, bin_dir = job
    # BIN_DIR replaced; the build's test folder stays second, for its helpers.
    run = subprocess.run(command[:3] + [bin_dir] + command[4:], capture_output=True, text=True,
                         env=dict(os.environ, **env), timeout=600)
    return job, None if run.returncode == 0 else run.stdout[-3000:]


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: check_sources.py BUILD_DIR")
    build = os.path.abspath(sys.argv[1])
    with open(os.path.join(build, "sources.txt")) as f:
        sources = [line.split() for line in f if line.strip()]
    out = os.path.join(build, "sources_bin")
    shutil.rmtree(out, ignore_errors=True)
    jobs = []
    for interface, program, source in sources:
        for compiler, flags in FLAG_SETS:
            tag = "-".join([compiler] + [f.lstrip("-").replace("std=", "") for f in flags])
            jobs.append((compiler, flags, source,
                         os.path.join(out, interface, tag, program)))
    failed = 0
    workers = os.cpu_count() or 2
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        for (compiler, flags, source, _), problem in pool.map(compile_one, jobs):
            if problem is not None:
                failed += 1
                print("FAIL %s %s %s\n%s" % (compiler, " ".join(flags), source, problem))
    print("compiled: %d of %d (%d sources, %d flag sets)" % (len(jobs) - failed, len(jobs),
                                                             len(sources), len(FLAG_SETS)))
    if failed:
        print("%d passed, %d failed" % (len(jobs) - failed, failed))
        sys.exit(1)

    with open(os.path.join(build, "programs.txt")) as f:
        listing = f.read()
    with open(os.path.join(build, "test_bin", "programs.txt")) as f:
        listing += f.read()
    runs = []
    for interface in sorted({s[0] for s in sources}):
        for std in SUITE_STANDARDS:
            bin_dir = os.path.join(out, interface, "g++-" + std)
            with open(os.path.join(bin_dir, "programs.txt"), "w") as f:
                f.write(listing)
            for name, command, env in tables(build):
                env = dict(env, CHECKERS_INTERFACE=interface)
                runs.append(("%s (%s, %s)" % (name, interface, std), command, env, bin_dir))
    passed = 0
    with concurrent.futures.ThreadPoolExecutor(max(1, workers // 4)) as pool:
        for (name, _, _, _), problem in pool.map(run_table, runs):
            if problem is None:
                passed += 1
            else:
                failed += 1
                print("FAIL %s\n%s" % (name, problem))
    print("one-file sources: %d compiles, %d table runs: %d passed, %d failed"
          % (len(jobs), len(runs), passed, failed))
    sys.exit(1 if failed else 0)


main()
