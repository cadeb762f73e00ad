"""Times every checker against the raw-read baseline on large generated
instances and prints a table. Usage: run.py BUILD_DIR [RUNS]."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# name, program, folder, output file, expected exit status, target ratio,
# whether a raw read of the output is a meaningful baseline
CASES = [
    ("assignment m=10M, 1000 gates", "assignment_judge", "assignment", "output.txt", 0, 2.5, True),
    ("number + 100 MiB separators", "number_judge", "number", "output.txt", 0, 1.5, True),
    ("coalition n=1M, k=500k", "coalition_judge", "coalition", "output.txt", 0, None, True),
    # Rejected at once after reading the test input and the jury's answer.
    ("coalition, trusted reads only", "coalition_judge", "coalition", "output_k0.txt", 1, None,
     False),
    ("pairing 20 types", "pairing_judge", "pairing", "output.txt", 0, None, True),
]


def measure(tools, command):
    """(wall us, cpu us, peak KiB, exit status) of one run."""
    out = subprocess.run([os.path.join(tools, "measure")] + command, check=True,
                         capture_output=True, text=True).stdout.split()
    return tuple(int(x) for x in out)


def ms(us):
    return "%.1fms" % (us / 1000)


def main():
    if len(sys.argv) not in (2, 3):
        raise SystemExit("usage: run.py BUILD_DIR [RUNS]")
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 7
    programs, tools = os.path.join(build, "bin"), os.path.join(build, "bench")
    # Every run on one core: cores of a shared machine differ in speed, and a
    # pair is only fair when both of its runs meet the same one.
    cpu = int(os.environ.get("BENCH_CPU", max(os.sched_getaffinity(0))))
    os.sched_setaffinity(0, {cpu})
    data = tempfile.mkdtemp(prefix="checker-bench-")
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), data], check=True)
        print("Medians of %d paired runs on cpu %d of %d; wall clock and CPU (user + system)"
              " time." % (runs, cpu, os.cpu_count()))
        print("%-31s %9s %9s %6s  %9s %9s %6s %7s %9s" % (
            "case", "wall", "raw read", "ratio", "cpu", "raw read", "ratio", "target", "peak mem"))
        for name, program, folder, output, status, target, paired in CASES:
            d = os.path.join(data, folder)
            checker = [os.path.join(programs, program), os.path.join(d, "input.txt"),
                       os.path.join(d, output), os.path.join(d, "answer.txt")]
            baseline = [os.path.join(tools, "raw_read"), os.path.join(d, output)]
            measure(tools, checker)  # warm the page cache
            measure(tools, baseline)
            wall, cpu, base_wall, base_cpu, peak = [], [], [], [], 0
            for _ in range(runs):  # paired, alternating
                w, c, rss, code = measure(tools, checker)
                if code != status:
                    raise SystemExit("%s: exit status %d, expected %d" % (name, code, status))
                wall.append(w)
                cpu.append(c)
                peak = max(peak, rss)
                if paired:
                    w, c, _, _ = measure(tools, baseline)
                    base_wall.append(w)
                    base_cpu.append(c)
            row = [name, ms(statistics.median(wall))]
            if paired:
                bw, bc = statistics.median(base_wall), statistics.median(base_cpu)
                row += [ms(bw), "%.2f" % (statistics.median(wall) / bw)]
            else:
                row += ["-", "-"]
            row.append(ms(statistics.median(cpu)))
            if paired:
                row += [ms(bc), "%.2f" % (statistics.median(cpu) / max(bc, 1))]
            else:
                row += ["-", "-"]
            row += ["%.1f" % target if target else "-", "%dKiB" % peak]
            print("%-31s %9s %9s %6s  %9s %9s %6s %7s %9s" % tuple(row))
        search = os.path.join(tools, "pairing_search")
        if os.path.exists(search):
            subprocess.run([search, "--benchmark_repetitions=%d" % runs,
                            "--benchmark_report_aggregates_only=true"], check=True)
    finally:
        shutil.rmtree(data)


main()
