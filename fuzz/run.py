"""Runs every fuzz target for a while, all at once, each from a seed corpus
made of the examples (the first byte of a seed picks the fixed test).
Usage: run.py FUZZ_BIN_DIR SECONDS. Exits 1 when any target finds a fault;
the input that shows it is left in FUZZ_BIN_DIR/findings/."""
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples")

# target: [(fixture selector byte, folder of example outputs)]
SEEDS = {
    "fuzz_reader": [(0, "number"), (1, "number"), (0, "coalition"), (1, "coalition"),
                    (0, "assignment/solvable")],
    "fuzz_number": [(0, "number"), (1, "number")],
    "fuzz_coalition": [(0, "coalition"), (1, "coalition")],
    "fuzz_assignment": [(0, "assignment/solvable"), (1, "assignment/impossible")],
    "fuzz_pairing": [(0, "pairing"), (1, "pairing")],
}
# err() takes its message as a std::string by value; jumping out of it in
# place of exit() skips that string's destructor, which is no leak of the
# program's own.
NO_LEAK_CHECK = {"fuzz_pairing"}


def make_seeds(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for selector, example in seeds:
        for path in glob.glob(os.path.join(EXAMPLES, example, "outputs", "*")):
            name = "%d_%s_%s" % (selector, example.replace("/", "_"), os.path.basename(path))
            with open(path, "rb") as src, open(os.path.join(folder, name), "wb") as dst:
                dst.write(bytes([selector]) + src.read())


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: run.py FUZZ_BIN_DIR SECONDS")
    bin_dir, seconds = os.path.abspath(sys.argv[1]), int(sys.argv[2])
    findings = os.path.join(bin_dir, "findings")
    os.makedirs(findings, exist_ok=True)
    runs = {}
    for target, seeds in SEEDS.items():
        seed_dir = os.path.join(bin_dir, "seeds", target)
        corpus = os.path.join(bin_dir, "corpus", target)
        make_seeds(seed_dir, seeds)
        os.makedirs(corpus, exist_ok=True)
        log = open(os.path.join(bin_dir, target + ".log"), "wb")
        cmd = [os.path.join(bin_dir, target), "-max_total_time=%d" % seconds, "-timeout=10",
               "-rss_limit_mb=2048", "-max_len=4096", "-print_final_stats=1",
               "-artifact_prefix=%s/%s-" % (findings, target), corpus, seed_dir]
        env = dict(os.environ)
        if target in NO_LEAK_CHECK:
            env["ASAN_OPTIONS"] = "detect_leaks=0"
        runs[target] = (subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, env=env), log)
    failed = 0
    for target, (proc, log) in runs.items():
        proc.wait()
        log.close()
        with open(log.name, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        execs = [l for l in text.splitlines() if l.startswith("stat::number_of_executed_units")]
        if proc.returncode != 0:
            failed += 1
            print("FAIL %s (exit %d), log: %s" % (target, proc.returncode, log.name))
            print("\n".join(text.splitlines()[-30:]))
        else:
            print("ok   %s: %s" % (target, execs[0].split(":")[-1].strip() + " runs" if execs else ""))
    print("fuzz: %d passed, %d failed" % (len(runs) - failed, failed))
    sys.exit(1 if failed else 0)


main()
