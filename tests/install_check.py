"""tools/install-windows-tools.sh against a package manager that another
process holds (stand-ins for dpkg, dpkg-query and apt-get first on PATH):
it waits, says so once, then installs; a package that can't be had is
named with the package manager's own reason, never a bare status."""
import os
import stat
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPT = os.path.join(ROOT, "tools", "install-windows-tools.sh")

# apt-get: refused for the lock LOCKED times (counted in a file), then as
# MODE says: "ok", or "missing" (the install names a package it lacks).
APT = r"""#!/bin/sh
n=$(cat "$STATE/count" 2>/dev/null || echo 0)
echo $((n + 1)) > "$STATE/count"
echo "$*" >> "$STATE/calls"
if [ "$n" -lt "$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
case "$*" in
  *install*) [ "$MODE" = missing ] && { echo "E: Unable to locate package wine32:i386" >&2; exit 100; } ;;
esac
exit 0
"""
DPKG = "#!/bin/sh\n[ \"$1\" = --print-foreign-architectures ] && echo i386\nexit 0\n"
DPKG_QUERY = "#!/bin/sh\nexit 1\n"  # nothing installed


def run(locked, mode, wait="60"):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in (("apt-get", APT), ("dpkg", DPKG), ("dpkg-query", DPKG_QUERY),
                           ("sudo", "#!/bin/sh\nexec \"$@\"\n")):
            path = os.path.join(folder, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, stat.S_IRWXU)
        env = dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"], STATE=folder,
                   LOCKED=str(locked), MODE=mode, CHECKERS_LOCK_POLL="0.05",
                   CHECKERS_LOCK_WAIT=wait)
        done = subprocess.run(["bash", SCRIPT], env=env, capture_output=True, text=True,
                              timeout=120)
        with open(os.path.join(folder, "calls")) as f:
            calls = f.read().splitlines()
        return done, calls


def main():
    problems = []

    def expect(what, condition, done):
        if not condition:
            problems.append("%s: status %d, stdout %r, stderr %r" % (what, done.returncode,
                                                                   done.stdout, done.stderr))

    done, calls = run(locked=3, mode="ok")
    expect("a held lock is waited for, then the install succeeds", done.returncode == 0
           and done.stdout.count("waiting up to 60 s") == 1
           and "windows tools: installed" in done.stdout and len(calls) == 5, done)
    done, calls = run(locked=0, mode="missing")
    expect("a missing package is named with the package manager's reason", done.returncode == 1
           and "E: Unable to locate package wine32:i386" in done.stderr
           and "could not install g++-mingw-w64-x86-64-posix" in done.stderr, done)
    done, calls = run(locked=1000, mode="ok", wait="2")
    expect("a lock held past the wait fails with the reason", done.returncode == 1
           and "Could not get lock" in done.stderr and "waiting up to 2 s" in done.stdout, done)
    for problem in problems:
        print("FAIL " + problem)
    print("install: %d passed, %d failed" % (3 - len(problems), len(problems)))
    sys.exit(1 if problems else 0)


main()
