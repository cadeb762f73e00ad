"""Times every checker against floors measured in the same run and prints
one table: case, time, the floors, the ratios, the target, peak memory.
Usage: run.py BUILD_DIR [RUNS]. Exits 0 whatever the figures: nothing here
is a timed test; a missed target is marked in the table.

The floors, each run on the same files, alternately with the checker:
- simd: simd_floor read()s the three files in 64 KiB blocks and classifies
  every byte with the widest vector unit the machine has: what reading and
  classifying the files costs (the floor of the large cases' targets);
- scan: scan_floor does the same through a byte-by-byte table;
- open: open_floor, a static C program that opens the three files and
  exits: what starting a process costs (the floor of the tiny cases)."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
MIB = 1024

# name, program, folder, output file, exit status, the floor the target is
# against, target ratio, peak memory bound in KiB (None: only reported)
CASES = [
    ("assignment, m = 10^7, n = 1000", "assignment_judge", "assignment", "output.txt", 0,
     "simd", 2.0, 12.8 * MIB),
    ("assignment, m = 10^6, n = 10^6", "assignment_judge", "assignment_gates", "output.txt", 0,
     "simd", 3.0, 19.8 * MIB),
    ("coalition, n = 10^6, k = 500,001", "coalition_judge", "coalition", "output.txt", 0,
     "simd", 3.0, 6.9 * MIB),
    ("coalition, n = 10^7, k = 5,000,001", "coalition_judge", "coalition7", "output.txt", 0,
     "simd", None, None),
    # Both the contestant's parties and the jury's in random order.
    ("coalition, n = 10^6, both random order", "coalition_judge", "coalition_random",
     "output.txt", 0, "simd", 3.0, None),
    ("coalition, n = 10^7, both random order", "coalition_judge", "coalition7_random",
     "output.txt", 0, "simd", None, None),
    # Rejected at once after reading the test input and the jury's answer.
    ("coalition, trusted reads only", "coalition_judge", "coalition", "output_k0.txt", 1,
     "simd", None, None),
    ("number, 100 MiB of separators", "number_judge", "number", "output.txt", 0,
     "simd", 1.0, 2.8 * MIB),
    ("pairing, 20 types", "pairing_judge", "pairing", "output.txt", 0, "open", 2.0, 3.0 * MIB),
    # The kinds of answer beyond 32-bit integers.
    ("10^7 64-bit integers compared", "longs_judge", "longs", "output.txt", 0, "simd", 1.5, None),
    ("10^7 reals, 9 decimals, within 1e-6", "reals_judge", "reals", "output.txt", 0, "simd", 3.0,
     None),
    ("a 1 GiB token against YES", "word_judge", "token", "output.txt", 1, "simd", None, 2 * MIB),
    # The standard comparator (a program's flags after its name).
    ("compare: 10^7 64-bit integers", "compare_judge", "compare_integers", "output.txt", 0,
     "simd", 2.0, 2 * MIB),
    ("compare_integers: 10^7 64-bit integers", "compare_integers_judge", "compare_integers",
     "output.txt", 0, "simd", 2.0, 2 * MIB),
    ("compare: 10^6 lines of words", "compare_judge", "compare_words", "output.txt", 0, "simd",
     2.0, 2 * MIB),
    ("compare_lines: 10^6 lines of words", "compare_lines_judge", "compare_words", "output.txt",
     0, "simd", 2.0, 2 * MIB),
    ("compare: 10^7 reals within 1e-6", "compare_judge float_tolerance 1e-6", "compare_reals",
     "output.txt", 0, "simd", 3.0, 2 * MIB),
    ("compare: a 256 MiB token", "compare_judge", "compare_token", "output.txt", 0, "simd", 2.0,
     2 * MIB),
]
# A tiny test of each program: its task's first example, the right output.
TINY = [("number_judge", "number_judge/examples"), ("coalition_judge", "coalition_judge/examples"),
        ("assignment_judge", "assignment_judge/examples/solvable"),
        ("assignment_judge_wrong", "assignment_judge/examples/solvable"),
        ("pairing_judge", "pairing_judge/examples")]
# Coalition's cost a party at 10^7 within this of that at 10^6: linear.
LINEAR = 1.2


def measure(tools, command):
    """(wall us, cpu us, peak KiB, exit status) of one run."""
    out = subprocess.run([os.path.join(tools, "measure")] + command, check=True,
                         capture_output=True, text=True).stdout.split()
    return tuple(int(x) for x in out)


def timed(tools, checker, floors, status, runs):
    """Median wall times of the checker and of each floor, paired and
    alternating, after a warm-up run of each (the page cache holds the
    files, as a judge's does); and the checker's peak memory."""
    measure(tools, checker)
    for f in floors.values():
        measure(tools, f)
    times, floor_times, peak = [], {k: [] for k in floors}, 0
    for _ in range(runs):
        w, _, rss, code = measure(tools, checker)
        if code != status:
            raise SystemExit("%s: exit status %d, expected %d" % (" ".join(checker), code, status))
        times.append(w)
        peak = max(peak, rss)
        for k, f in floors.items():
            floor_times[k].append(measure(tools, f)[0])
    return (statistics.median(times), {k: statistics.median(v) for k, v in floor_times.items()},
            peak)


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[1].startswith("-"):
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
        print("Medians of %d paired runs, whole processes, on cpu %d of %d; each floor reads"
              " the same three files." % (runs, cpu, os.cpu_count()))
        line = "%-40s %9s %9s %9s %9s %7s %7s %7s %10s  %s"
        print(line % ("case", "time", "simd", "scan", "open", "x simd", "x open", "target",
                      "peak mem", ""))
        per_party = {}
        only = os.environ.get("BENCH_ONLY")
        cases = [(name, program, os.path.join(data, folder), output, status, floor, target, bound)
                 for name, program, folder, output, status, floor, target, bound in CASES
                 if only is None or folder in only.split(",")]
        cases += [] if only is not None else [("tiny: %s" % program, program, os.path.join(ROOT, folder),
                   os.path.join("outputs", "right.txt"), 0, "open", 1.1, None)
                  for program, folder in TINY]
        for name, program, d, output, status, floor, target, bound in cases:
            files = [os.path.join(d, "input.txt"), os.path.join(d, output),
                     os.path.join(d, "answer.txt")]
            floors = {"simd": [os.path.join(tools, "simd_floor")] + files,
                      "scan": [os.path.join(tools, "scan_floor")] + files,
                      "open": [os.path.join(tools, "open_floor")] + files}
            name_of, *flags = program.split(" ")
            t, f, peak = timed(tools, [os.path.join(programs, name_of)] + files + flags, floors, status,
                               runs if not name.startswith("tiny") else 4 * runs + 1)
            ratio = t / f[floor]
            marks = []
            if target is not None and ratio > target:
                marks.append("MISSED ratio")
            if bound is not None and peak > bound:
                marks.append("MISSED peak %.1f MiB" % (bound / MIB))
            if name.startswith("coalition, n = 10^"):
                order = "both in random order" if "random" in name else "the jury's sorted"
                per_party.setdefault(order, {})["10^7" in name] = (
                    t / (10 ** 7 if "10^7" in name else 10 ** 6))
            missed += len(marks)
            target_text = "-" if target is None else "%.1f" % target
            print(line % (name, "%.2fms" % (t / 1000), "%.2fms" % (f["simd"] / 1000),
                          "%.2fms" % (f["scan"] / 1000), "%.2fms" % (f["open"] / 1000),
                          "%.2f" % (t / f["simd"]), "%.2f" % (t / f["open"]), target_text,
                          "%.1fMiB" % (peak / MIB), " ".join(marks)), flush=True)
        for order, sizes in sorted(per_party.items(), reverse=True):
            if len(sizes) < 2:
                continue  # a run of some cases (BENCH_ONLY) without both sizes
            six, seven = sizes[False], sizes[True]
            growth = seven / six
            mark = "" if growth <= LINEAR else "  MISSED"
            missed += bool(mark)
            print("coalition per party, %s: %.1f ns at 10^6, %.1f ns at 10^7: x%.2f "
                  "(target %.1f)%s" % (order, six * 1000, seven * 1000, growth, LINEAR, mark))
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
