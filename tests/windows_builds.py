"""make windows: the programs cross-compiled for Windows with MinGW-w64
(64- and 32-bit, each interface the list builds for Windows), warning-free
(-Werror), each build tested by the whole suite under wine, all at once.

Usage: windows_builds.py BUILD JOBS
The interfaces are those of BUILD's list (interfaces.txt) that are built
for Windows: build-windows-ARCH for native, build-windows-ARCH-NAME for
the others.
Each build has a wine prefix of its own (BUILD/wine, as its tests set it),
so that each has its own wineserver. Ends with
"N passed, N failed" over the builds' suites; exits 1 on any failure."""
import concurrent.futures
import os
import shutil
import subprocess
import sys

import interface_list  # noqa: E402

# The tables run in a sample (checker_table.sample: seed/share, every kind
# of row in it) on every build but the 32-bit native one, which runs every
# row under the one FPU of its own (x87): each interface's mapping meets
# Windows in every kind of row, and its every row on Linux (its own build).
SAMPLED = {("x86_64", "native"): "2027/4", ("x86_64", "testlib"): "2027/4",
           ("i686", "testlib"): "2029/4"}


def builds(build):
    return [("build-windows-%s%s" % (arch, "" if name == "native" else "-" + name), arch, name)
            for arch in ("x86_64", "i686") for name in interface_list.names(build, "windows")]


def run(command, **kw):
    return subprocess.run(command, capture_output=True, text=True, **kw)


def build(entry, jobs):
    folder, arch, interface = entry
    done = run(["cmake", "-S", ".", "-B", folder, "-DCMAKE_RULE_MESSAGES=OFF",
                "-DCMAKE_BUILD_TYPE=Release", "-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-%s.cmake" % arch,
                "-DCHECKERS_INTERFACE=%s" % interface, "-DCMAKE_CXX_FLAGS=-Werror"])
    if done.returncode == 0:
        done = run(["cmake", "--build", folder, "-j", str(jobs)])
    if done.returncode != 0:
        return entry, "build failed:\n" + (done.stdout + done.stderr)[-3000:]
    env = dict(os.environ, WINEPREFIX=os.path.abspath(os.path.join(folder, "wine")),
               WINEDEBUG="-all")
    if (arch, interface) in SAMPLED:
        env["CHECKERS_SAMPLE"] = SAMPLED[(arch, interface)]
    # The prefix made once, then its server kept for the whole suite: a
    # server that exits between runs is started again by the next, each
    # time at a cost of its own.
    # (Its output to /dev/null: the server lives on, and would hold a pipe.)
    quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                 stderr=subprocess.DEVNULL)
    subprocess.run(["wine", "cmd", "/c", "exit"], **quiet)
    subprocess.run(["wineserver", "-p"], **quiet)
    suite = run(["ctest", "--output-on-failure", "-j", str(jobs)], cwd=folder, env=env)
    run(["wineserver", "-k"], env=env)
    if suite.returncode != 0:
        return entry, suite.stdout[-6000:]
    return entry, None


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: windows_builds.py BUILD JOBS")
    listed = builds(sys.argv[1])
    jobs = int(sys.argv[2])
    missing = [t for t in ("x86_64-w64-mingw32-g++", "i686-w64-mingw32-g++", "wine")
               if shutil.which(t) is None]
    if missing:
        print("make windows: %s not found: run tools/install-windows-tools.sh first"
              % ", ".join(missing))
        sys.exit(1)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(len(listed)) as pool:
        for (folder, arch, interface), problem in pool.map(lambda e: build(e, jobs), listed):
            if problem is None:
                print("%s (%s, %s): the whole suite passed under wine%s"
                      % (folder, arch, interface,
                         ", its tables in a sample (seed/share %s, every kind of row)"
                         % SAMPLED[(arch, interface)] if (arch, interface) in SAMPLED else ""))
            else:
                failed += 1
                print("FAIL %s (%s, %s)\n%s" % (folder, arch, interface, problem))
    print("no twins table on Windows: its programs take the scalar kernels alone")
    print("%d passed, %d failed" % (len(listed) - failed, failed))
    sys.exit(1 if failed else 0)


main()
