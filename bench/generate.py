"""Writes the benchmark instances into a folder: deterministic for a seed,
never committed. Usage: generate.py FOLDER [SEED]."""
import os
import random
import sys

MIB = 1024 * 1024


def write(folder, case, name, data):
    os.makedirs(os.path.join(folder, case), exist_ok=True)
    with open(os.path.join(folder, case, name), "wb") as f:
        f.write(data)


def separators(rng, size):
    """size bytes of separators, mostly spaces and line feeds."""
    table = bytes((b" \n \t \r\n "[i % 8]) for i in range(256))
    return rng.randbytes(size).translate(table)


def number(folder, rng):
    write(folder, "number", "input.txt", b"")
    write(folder, "number", "answer.txt", b"42\n")
    write(folder, "number", "output.txt", b"42\n" + separators(rng, 100 * MIB))


def longs(folder, rng, n=10 ** 7):
    numbers = b"\n".join(b"%d" % rng.randrange(-2 ** 62, 2 ** 62) for _ in range(n)) + b"\n"
    write(folder, "longs", "input.txt", b"")
    write(folder, "longs", "answer.txt", b"%d\n" % n + numbers)
    write(folder, "longs", "output.txt", numbers)


def reals(folder, rng, n=10 ** 7):
    values = [rng.randrange(10 ** 12) for _ in range(n)]
    text = b"\n".join(b"%d.%09d" % divmod(v, 10 ** 9) for v in values) + b"\n"
    write(folder, "reals", "input.txt", b"")
    write(folder, "reals", "answer.txt", b"%d\n" % n + text)
    write(folder, "reals", "output.txt", text)


def token(folder):
    write(folder, "token", "input.txt", b"")
    write(folder, "token", "answer.txt", b"")
    with open(os.path.join(folder, "token", "output.txt"), "wb") as f:
        chunk = b"YES" * (1 << 20)
        for _ in range(342):  # 1 GiB and a little more
            f.write(chunk)


def compare_integers(folder, rng, n=10 ** 7):
    numbers = b"\n".join(b"%d" % rng.randrange(-2 ** 63, 2 ** 63) for _ in range(n)) + b"\n"
    write(folder, "compare_integers", "input.txt", b"")
    write(folder, "compare_integers", "answer.txt", numbers)
    write(folder, "compare_integers", "output.txt", numbers)


def compare_words(folder, rng, lines=10 ** 6):
    words = [bytes(rng.choice(b"abcdefghijklmnopqrstuvwxyz") for _ in range(rng.randint(1, 9)))
             for _ in range(5000)]
    text = b"".join(b" ".join(rng.choice(words) for _ in range(5)) + b"\n" for _ in range(lines))
    write(folder, "compare_words", "input.txt", b"")
    write(folder, "compare_words", "answer.txt", text)
    write(folder, "compare_words", "output.txt", text)


def compare_reals(folder, rng, n=10 ** 7):
    """The jury's reals with 9 decimals, the contestant's off in the last
    few: every one compared as a number."""
    values = [rng.randrange(10 ** 12) for _ in range(n)]
    jury = b"\n".join(b"%d.%09d" % divmod(v, 10 ** 9) for v in values) + b"\n"
    output = b"\n".join(b"%d.%09d" % divmod(v + rng.randrange(-999, 1000), 10 ** 9)
                        for v in values) + b"\n"
    write(folder, "compare_reals", "input.txt", b"")
    write(folder, "compare_reals", "answer.txt", jury)
    write(folder, "compare_reals", "output.txt", output)


def compare_token(folder):
    write(folder, "compare_token", "input.txt", b"")
    for name in ("answer.txt", "output.txt"):
        with open(os.path.join(folder, "compare_token", name), "wb") as f:
            chunk = b"7" * (1 << 20)
            for _ in range(256):
                f.write(chunk)


def assignment(folder, rng, case, m, gates):
    bits = rng.randbytes(m).translate(bytes(b"01"[i & 1] for i in range(256)))
    lines = ["%d %d" % (gates, m)]
    for _ in range(gates):
        a, c = rng.randrange(m), rng.randrange(m)
        # Closed through value a, the other condition random.
        lines.append("%d %d %d %d" % (a + 1, bits[a] - 48, c + 1, rng.randrange(2)))
    out = bytearray(2 * m)
    out[0::2] = bits
    out[1::2] = b" " * m
    for i in range(2 * 1000 - 1, 2 * m, 2 * 1000):  # a line feed every 1000 values
        out[i] = 10
    write(folder, case, "input.txt", ("\n".join(lines) + "\n").encode())
    write(folder, case, "answer.txt", b"1\n")
    write(folder, case, "output.txt", bytes(out))


def coalition(folder, rng, n, case, jury_sorted=True):
    # n parties of one seat: any n / 2 + 1 of them are a minimal majority.
    # The contestant lists them in random order; the jury in ascending
    # order, or (jury_sorted False) in a random order of its own, as a
    # jury's program may print them too.
    k = n // 2 + 1
    parties = list(range(1, n + 1))
    rng.shuffle(parties)
    chosen = parties[:k]
    write(folder, case, "input.txt", ("%d\n%s\n" % (n, " ".join(["1"] * n))).encode())
    jury = sorted(chosen) if jury_sorted else rng.sample(chosen, k)
    text = ("%d\n%s\n" % (k, " ".join(map(str, jury)))).encode()
    write(folder, case, "answer.txt", text)
    write(folder, case, "output.txt", ("%d\n%s\n" % (k, "\n".join(map(str, chosen)))).encode())
    # The same test, rejected right after the trusted reads: what they cost.
    write(folder, case, "output_k0.txt", b"0\n")


def pairing(folder):
    # 20 types of one left and one right glove: any A + B = 21 with both at
    # least 1 guarantees a pair, so every one of the 2^20 splits is tried.
    write(folder, "pairing", "input.txt", b"20\n" + b"1 " * 20 + b"\n" + b"1 " * 20 + b"\n")
    write(folder, "pairing", "answer.txt", b"10 11\n")
    write(folder, "pairing", "output.txt", b"10 11\n")


def main():
    # An option is never a folder: "--help" once filled a folder of that name.
    if len(sys.argv) not in (2, 3) or sys.argv[1].startswith("-"):
        raise SystemExit("usage: generate.py FOLDER [SEED]")
    folder = sys.argv[1]
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) == 3 else 2026)
    # BENCH_ONLY=a,b: only these instances (the folders' names), for a run of some cases.
    only = os.environ.get("BENCH_ONLY")
    made = {
        "number": lambda: number(folder, rng),
        "assignment": lambda: assignment(folder, rng, "assignment", m=10_000_000, gates=1000),
        "assignment_gates": lambda: assignment(folder, rng, "assignment_gates", m=1_000_000,
                                               gates=1_000_000),
        "coalition": lambda: coalition(folder, rng, 1_000_000, "coalition"),
        "coalition7": lambda: coalition(folder, rng, 10_000_000, "coalition7"),
        "coalition_random": lambda: coalition(folder, rng, 1_000_000, "coalition_random",
                                              jury_sorted=False),
        "coalition7_random": lambda: coalition(folder, rng, 10_000_000, "coalition7_random",
                                               jury_sorted=False),
        "pairing": lambda: pairing(folder),
        "longs": lambda: longs(folder, rng),
        "reals": lambda: reals(folder, rng),
        "token": lambda: token(folder),
        "compare_integers": lambda: compare_integers(folder, rng),
        "compare_words": lambda: compare_words(folder, rng),
        "compare_reals": lambda: compare_reals(folder, rng),
        "compare_token": lambda: compare_token(folder),
    }
    for name, make in made.items():
        if only is None or name in only.split(","):
            make()


main()
