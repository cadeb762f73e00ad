"""Times every checker against the scan floor of the same files and prints
one table: case, time, the ratio to the floor, the target, peak memory.
Usage: run.py BUILD_DIR [RUNS]. Exits 0 whatever the figures: nothing here
is a timed test; a missed target is marked in the table."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MIB = 1024

# name, program, folder, output file, expected exit status, target ratio,
# peak memory bound in KiB (None: only reported)
CASES = [
    ("assignment, m = 10^7, n = 1000", "assignment_judge", "assignment", "output.txt", 0, 2.5,
     16 * MIB),
    ("assignment, m = 10^6, n = 10^6", "assignment_judge", "assignment_gates", "output.txt", 0,
     4.0, None),
    ("coalition, n = 10^6, k = 500,001", "coalition_judge", "coalition", "output.txt", 0, 5.0,
     None),
    # Rejected at once after reading the test input and the jury's answer.
    ("coalition, trusted reads only", "coalition_judge", "coalition", "output_k0.txt", 1, None,
     None),
    ("number, 100 MiB of separators", "number_judge", "number", "output.txt", 0, 1.0, 4 * MIB),
    ("pairing, 20 types", "pairing_judge", "pairing", "output.txt", 0, None, None),
]


def measure(tools, command):
    """(wall us, cpu us, peak KiB, exit status) of one run."""
    out = subprocess.run([os.path.join(tools, "measure")] + command, check=True,
                         capture_output=True, text=True).stdout.split()
    return tuple(int(x) for x in out)


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit("usage: run.py BUILD_DIR [RUNS]")
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 11
    programs, tools = os.path.join(build, "bin"), os.path.join(build, "bench")
    # Every run on one core: cores of a shared machine differ in speed, and a
    # pair is only fair when both of its runs meet the same one.
    cpu = int(os.environ.get("BENCH_CPU", max(os.sched_getaffinity(0))))
    os.sched_setaffinity(0, {cpu})
    data = tempfile.mkdtemp(prefix="checker-bench-")
    missed = 0
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), data], check=True)
        print("Medians of %d paired runs, whole processes, on cpu %d of %d; the scan floor"
              " reads the same three files." % (runs, cpu, os.cpu_count()))
        row = "%-34s %9s %9s %8s %7s %10s  %s"
        print(row % ("case", "time", "floor", "x floor", "target", "peak mem", ""))
        for name, program, folder, output, status, target, peak_bound in CASES:
            d = os.path.join(data, folder)
            files = [os.path.join(d, "input.txt"), os.path.join(d, output),
                     os.path.join(d, "answer.txt")]
            checker = [os.path.join(programs, program)] + files
            floor = [os.path.join(tools, "scan_floor")] + files
            measure(tools, checker)  # warm the page cache
            measure(tools, floor)
            times, floors, peak = [], [], 0
            for _ in range(runs):  # paired, alternating
                w, _, rss, code = measure(tools, checker)
                if code != status:
                    raise SystemExit("%s: exit status %d, expected %d" % (name, code, status))
                times.append(w)
                peak = max(peak, rss)
                floors.append(measure(tools, floor)[0])
            t, f = statistics.median(times), statistics.median(floors)
            ratio = t / f
            marks = []
            if target is not None and ratio > target:
                marks.append("MISSED ratio")
            if peak_bound is not None and peak > peak_bound:
                marks.append("MISSED peak %.0f MiB" % (peak_bound / MIB))
            missed += len(marks)
            target_text = "-" if target is None else "%.1f" % target
            if peak_bound is not None:
                target_text += ", %dM" % (peak_bound // MIB)
            print(row % (name, "%.1fms" % (t / 1000), "%.1fms" % (f / 1000), "%.2f" % ratio,
                         target_text, "%.1fMiB" % (peak / MIB), " ".join(marks)))
        print("targets missed: %d" % missed)
        search = os.path.join(tools, "pairing_search")
        if os.path.exists(search):
            subprocess.run([search, "--benchmark_repetitions=%d" % runs,
                            "--benchmark_report_aggregates_only=true"], check=True)
        else:
            print("pairing search alone: skipped (Google Benchmark not found at build time)")
    finally:
        shutil.rmtree(data)


main()
