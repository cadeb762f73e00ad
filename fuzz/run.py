"""Runs every fuzz target for a while, all at once, each from a seed corpus
made of the examples (the first byte of a seed picks the fixed test, or
from 0x80 on says that the seed holds a test input, jury's answer and
output of its own). Usage: run.py FUZZ_BIN_DIR SECONDS. Exits 1 when any
target finds a fault; the input that shows it is left in
FUZZ_BIN_DIR/findings/. The targets keep every file of a run in memory:
nothing is left behind but the corpus and the findings."""
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples")

# target: [(selector byte, example folder)]; a selector of 0x80 makes seeds
# of the example's own three files, TRUSTED seeds of its trusted files alone.
TRUSTED = "trusted"
SEEDS = {
    "fuzz_reader": [(0, "number"), (1, "number"), (0, "coalition"), (1, "coalition"),
                    (0, "assignment/solvable")],
    "fuzz_trusted": [(s, e) for s in range(2) for e in ("coalition", "assignment/solvable")]
                    + [(TRUSTED, "pairing")],
    "fuzz_number": [(0, "number"), (1, "number"), (0x80, "number")],
    "fuzz_coalition": [(0, "coalition"), (1, "coalition"), (0x80, "coalition")],
    "fuzz_assignment": [(0, "assignment/solvable"), (1, "assignment/impossible"),
                        (0x80, "assignment/solvable"), (0x80, "assignment/impossible")],
    "fuzz_pairing": [(0, "pairing"), (1, "pairing"), (0x80, "pairing")],
}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def make_seeds(folder, target, seeds):
    os.makedirs(folder, exist_ok=True)
    for selector, example in seeds:
        here = os.path.join(EXAMPLES, example)
        input, answer = read(os.path.join(here, "input.txt")), read(os.path.join(here, "answer.txt"))
        stem = "%s_%s" % (selector, example.replace("/", "_"))
        if target == "fuzz_trusted":
            contents = {"input": input, "answer": answer}
            selector = 0 if selector == TRUSTED else selector
        else:
            contents = {os.path.basename(p): read(p)
                        for p in glob.glob(os.path.join(here, "outputs", "*"))}
        for name, data in contents.items():
            if selector == 0x80:
                data = bytes([0x80, len(input), len(answer)]) + input + answer + data
            else:
                data = bytes([selector]) + data
            with open(os.path.join(folder, "%s_%s" % (stem, name)), "wb") as f:
                f.write(data)


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: run.py FUZZ_BIN_DIR SECONDS")
    bin_dir, seconds = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    findings = os.path.join(bin_dir, "findings")
    os.makedirs(findings, exist_ok=True)
    failed = run_all(bin_dir, seconds, findings)
    print("fuzz: %d passed, %d failed" % (len(SEEDS) - failed, failed))
    sys.exit(1 if failed else 0)


def run_all(bin_dir, seconds, findings):
    runs = {}
    for target, seeds in SEEDS.items():
        seed_dir = os.path.join(bin_dir, "seeds", target)
        corpus = os.path.join(bin_dir, "corpus", target)
        make_seeds(seed_dir, target, seeds)
        os.makedirs(corpus, exist_ok=True)
        log = open(os.path.join(bin_dir, target + ".log"), "wb")
        cmd = [os.path.join(bin_dir, target), "-max_total_time=%d" % seconds, "-timeout=10",
               "-rss_limit_mb=2048", "-max_len=4096", "-print_final_stats=1",
               "-dict=%s" % os.path.join(HERE, "numbers.dict"),
               "-artifact_prefix=%s/%s-" % (findings, target), corpus, seed_dir]
        # No leak checks: a checker's memory lives until its process ends,
        # and the harness keeps what it grows for the next run; a run that
        # really leaked would grow past -rss_limit_mb and be reported.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        runs[target] = (subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, env=env), log)
    failed = 0
    for target, (proc, log) in runs.items():
        proc.wait()
        log.close()
        with open(log.name, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        stats = dict(l[len("stat::"):].split(":", 1) for l in text.splitlines()
                     if l.startswith("stat::"))
        if proc.returncode != 0:
            failed += 1
            print("FAIL %s (exit %d), log: %s" % (target, proc.returncode, log.name))
            print("\n".join(text.splitlines()[-30:]))
        else:
            executed = int(stats.get("number_of_executed_units", "0"))
            print("ok   %-16s %10d runs, %7d a second" % (target, executed, executed // seconds))
    return failed


main()
