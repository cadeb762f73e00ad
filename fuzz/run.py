"""Runs every fuzz target of a build for a while, all at once, each from
seeds made of the tasks' examples. Usage: run.py FUZZ_BIN_DIR SECONDS.

The targets are FUZZ_BIN_DIR/targets.txt ("TARGET KIND FOLDER" a line):
- reader, trusted: the frame's readers; seeds from every task's examples,
  a first byte picking the mode (0 or 1; for trusted, 0 to 7: every reader);
- kernels: the vector kernels against their scalar twins, and the readers
  with either; seeds from the examples' outputs after three bytes that
  pick the mode, the numbers wanted and their range;
- output: a frame program on the sample test of its task's table (SAMPLE),
  whose files are handed over by FUZZ_TEST_INPUT and FUZZ_JURY_ANSWER;
  seeds are the sample's outputs and the task's example outputs;
- model: a task's own fuzz.cpp; the first byte of a seed picks one of its
  fixed tests, or from 0x80 on says that the seed holds a test input, a
  jury's answer and an output of its own (each example's).

Exits 1 when any target finds a fault; the input that shows it is left in
FUZZ_BIN_DIR/findings/. The targets keep every file of a run in memory:
nothing is left behind but the corpus and the findings."""
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests"))
import checker_table  # noqa: E402  (the tables, for each task's SAMPLE)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def examples(folder):
    """The example tests of a task folder: (name, input, answer, [outputs])."""
    found = []
    for table in sorted(glob.glob(os.path.join(ROOT, folder, "examples", "**", "verdicts.tsv"),
                                  recursive=True)):
        here = os.path.dirname(table)
        outputs = [read(p) for p in sorted(glob.glob(os.path.join(here, "outputs", "*")))]
        found.append((os.path.relpath(here, ROOT).replace("/", "_"),
                      read(os.path.join(here, "input.txt")), read(os.path.join(here, "answer.txt")),
                      outputs))
    return found


def seeds(kind, folder, folders):
    """name -> bytes of every seed of one target."""
    made = {}
    if kind in ("reader", "trusted", "kernels"):
        for task in folders:
            for name, input, answer, outputs in examples(task):
                # The trusted target's first byte: a byte read first or not,
                # and the reader (integers, longs one at a time and in bulk, reals).
                modes = {"reader": (0, 1), "trusted": range(8),
                         "kernels": (b"\x00\x10\x01", b"\x01\x20\x02", b"\x02\x08\x00",
                                     b"\x03\x40\x00")}[kind]
                for mode in modes:
                    files = [input, answer] if kind == "trusted" else outputs
                    head = mode if kind == "kernels" else bytes([mode])
                    for k, data in enumerate(files):
                        made["%s_%d_%d" % (name, head[0], k)] = head + data
    elif kind == "output":
        sample = checker_table.load_table(folder + "/cases.py").SAMPLE
        made["right"], made["wrong"] = sample.right, sample.wrong
        for name, _, _, outputs in examples(folder):
            for k, data in enumerate(outputs):
                made["%s_%d" % (name, k)] = data
    else:
        for i, (name, input, answer, outputs) in enumerate(examples(folder)):
            for k, data in enumerate(outputs):
                made["%s_%d" % (name, k)] = bytes([i]) + data
                made["%s_%d_files" % (name, k)] = (bytes([0x80, len(input), len(answer)]) + input
                                                   + answer + data)
    return made


# The lines of a failing run's log that say what failed, in their order:
# the property the harness found broken and the run it printed (status,
# standard output and error, the output's size), a sanitizer's report and
# its summary, libFuzzer's own reason (out of memory, a time-out, a
# crash), and where the input that shows it was written.
SAYS_WHAT = ("property failed:", "status ", "stdout (", "stderr:", "output (", "==ERROR:",
             "SUMMARY:", "ERROR: libFuzzer:", "==WARNING:", "Test unit written to ",
             "artifact_prefix", "Live Heap Allocations", "Slowest unit:")


def what_failed(text):
    """The few lines of a failing run's log that matter, with the command
    that runs the failing input again; the last lines when none is found."""
    lines = text.splitlines()
    said = [line for line in lines if line.startswith(SAYS_WHAT)
            or line.lstrip().startswith(("ERROR: libFuzzer:", "SUMMARY:"))]
    return (said or lines[-30:]) + ["(the whole log has the stack trace; the input in the"
                                    " findings/ file named above runs again as the target's"
                                    " one argument)"]


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: run.py FUZZ_BIN_DIR SECONDS")
    bin_dir, seconds = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    findings = os.path.join(bin_dir, "findings")
    os.makedirs(findings, exist_ok=True)
    with open(os.path.join(bin_dir, "targets.txt")) as f:
        targets = [line.split() for line in f if line.strip()]
    folders = sorted({folder for _, kind, folder in targets if kind in ("output", "model")})
    runs = {}
    for target, kind, folder in targets:
        seed_dir = os.path.join(bin_dir, "seeds", target)
        corpus = os.path.join(bin_dir, "corpus", target)
        os.makedirs(seed_dir, exist_ok=True)
        os.makedirs(corpus, exist_ok=True)
        for name, data in seeds(kind, folder, folders).items():
            with open(os.path.join(seed_dir, name), "wb") as f:
                f.write(data)
        # No leak checks: a checker's memory lives until its process ends,
        # and the harness keeps what it grows for the next run; a run that
        # really leaked would grow past -rss_limit_mb and be reported.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        if kind == "output":
            # What a run left is given back with operator delete, whether it
            # came from new or malloc (task_state.cpp).
            env["ASAN_OPTIONS"] += ":alloc_dealloc_mismatch=0"
            sample = checker_table.load_table(folder + "/cases.py").SAMPLE
            for variable, content in (("FUZZ_TEST_INPUT", sample.input),
                                      ("FUZZ_JURY_ANSWER", sample.answer)):
                path = os.path.join(bin_dir, "seeds", "%s_%s" % (target, variable))
                with open(path, "wb") as f:
                    f.write(content)
                env[variable] = path
        log = open(os.path.join(bin_dir, target + ".log"), "wb")
        cmd = [os.path.join(bin_dir, target), "-max_total_time=%d" % seconds, "-timeout=10",
               "-rss_limit_mb=2048", "-max_len=4096", "-print_final_stats=1",
               "-dict=%s" % os.path.join(HERE, "numbers.dict"),
               "-artifact_prefix=%s/%s-" % (findings, target), corpus, seed_dir]
        runs[target] = (subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, env=env), log)
    failed = 0
    for target, (proc, log) in runs.items():
        proc.wait()
        log.close()
        with open(log.name, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        stats = dict(line[len("stat::"):].split(":", 1) for line in text.splitlines()
                     if line.startswith("stat::"))
        if proc.returncode != 0:
            failed += 1
            print("FAIL %s (exit %d), log: %s" % (target, proc.returncode, log.name))
            for line in what_failed(text):
                print("     " + line)
        else:
            executed = int(stats.get("number_of_executed_units", "0"))
            print("ok   %-34s %10d runs, %7d a second" % (target, executed, executed // seconds))
    print("fuzz: %d passed, %d failed" % (len(runs) - failed, failed))
    sys.exit(1 if failed else 0)


main()
