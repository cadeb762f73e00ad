"""make windows: the programs cross-compiled for Windows with MinGW-w64
(64- and 32-bit, each interface the list builds for Windows), warning-free
(-Werror), each build tested by the whole suite under wine, all at once.

Usage: windows_builds.py BUILD JOBS
The interfaces are those of BUILD's list (interfaces.txt) that are built
for Windows: build-windows-ARCH for native, build-windows-ARCH-NAME for
the others.
Each build has a wine prefix of its own (BUILD/wine, as its tests set it),
so that each has its own wineserver: made once for all and copied, its
1.3 GiB of system files hard links, and removed after the suite. Ends with
"N passed, N failed" over the builds' suites; exits 1 on any failure."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import threading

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


def make_template(folder, made):
    """A fresh prefix, its server gone once it is written (wine makes one in
    about 10 s, 1.3 GiB of it copies of its system files)."""
    try:
        shutil.rmtree(folder, ignore_errors=True)
        env = dict(os.environ, WINEPREFIX=folder, WINEDEBUG="-all")
        quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
        subprocess.run(["wine", "cmd", "/c", "exit"], **quiet)
        subprocess.run(["wineserver", "-w"], **quiet)
    finally:
        made.set()


def copy_prefix(template, folder):
    """The template's system files as hard links: no run writes them (the
    registry files, which the server rewrites in place, and the rest of the
    prefix's top are copies). Four builds at once then hold one prefix's
    disk, not four (a full disk failed a run's tables)."""
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
    for name in os.listdir(template):
        source, target = os.path.join(template, name), os.path.join(folder, name)
        if name == "drive_c":
            shutil.copytree(source, target, symlinks=True, copy_function=os.link)
        elif os.path.isdir(source) and not os.path.islink(source):
            shutil.copytree(source, target, symlinks=True)
        else:
            shutil.copy2(source, target, follow_symlinks=False)


def build(entry, jobs, template, made):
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
    made.wait()
    copy_prefix(template, env["WINEPREFIX"])
    subprocess.run(["wine", "cmd", "/c", "exit"], **quiet)
    subprocess.run(["wineserver", "-p"], **quiet)
    suite = run(["ctest", "--output-on-failure", "-j", str(jobs)], cwd=folder, env=env)
    run(["wineserver", "-k"], env=env)
    run(["wineserver", "-w"], env=env)
    shutil.rmtree(env["WINEPREFIX"], ignore_errors=True)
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
    template = os.path.abspath(os.path.join(sys.argv[1], "wine-template"))
    made = threading.Event()
    maker = threading.Thread(target=make_template, args=(template, made))
    maker.start()
    with concurrent.futures.ThreadPoolExecutor(len(listed)) as pool:
        for (folder, arch, interface), problem in pool.map(
                lambda e: build(e, jobs, template, made), listed):
            if problem is None:
                print("%s (%s, %s): the whole suite passed under wine%s"
                      % (folder, arch, interface,
                         ", its tables in a sample (seed/share %s, every kind of row)"
                         % SAMPLED[(arch, interface)] if (arch, interface) in SAMPLED else ""))
            else:
                failed += 1
                print("FAIL %s (%s, %s)\n%s" % (folder, arch, interface, problem))
    maker.join()
    shutil.rmtree(template, ignore_errors=True)
    print("no twins table on Windows: its programs take the scalar kernels alone")
    print("%d passed, %d failed" % (len(listed) - failed, failed))
    sys.exit(1 if failed else 0)


main()
