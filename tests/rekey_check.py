"""The reviewed mutants follow the code: renames planted across the shipped
code (members and locals of the frame, on the lines that hold reviewed
mutants and elsewhere) and a move of a run of lines to a new file must
leave no entry of tests/equivalent_mutants.py stale once re-keyed from the
diff (rekey_mutants.py); and an entry whose site really changed (its
operator edited) must be shown for review again, not followed."""
import re
import sys

import rekey_mutants
from rekey_mutants import mutants, rekey

RENAMES = {  # whole words, in every shipped file
    "lineCursor": "lineAt", "readPos": "unreadFrom", "readEnd": "unreadEnd",
    "tokenNo": "tokensSoFar", "correctFile": "juryFile", "magnitude": "absolute",
    "hugePage": "largePage", "grown": "result",
}


def renamed(texts):
    pattern = re.compile(r"\b(%s)\b" % "|".join(RENAMES))
    return {p: pattern.sub(lambda m: RENAMES[m.group(1)], t) for p, t in texts.items()}


def moved(texts):
    """platform.cpp's POSIX growMemory moved whole to a file of its own."""
    out = dict(texts)
    text = out["interfaces/platform.cpp"]
    start = text.index("void* platform::growMemory(")
    end = text.index("\n}\n", start) + 3
    out["interfaces/platform.cpp"] = text[:start] + text[end:]
    out["checker_frame/memory_posix.cpp"] = "#include <sys/mman.h>\n" + text[start:end]
    return out


def main():
    texts = mutants.shipped_texts(rekey_mutants.ROOT)
    lists = rekey_mutants.load_list()
    failed = passed = 0
    for name, new_texts in (("renames", renamed(texts)), ("a move to a new file", moved(texts))):
        made = {m.key() for m in mutants.generate(rekey_mutants.ROOT, new_texts)}
        changed = followed = 0
        stale = []
        for entries in lists:
            out, unresolved = rekey(entries, texts, new_texts)
            stale += unresolved
            changed += sum(tuple(a[:4]) != tuple(b[:4]) for a, b in zip(entries, out))
            followed += sum(tuple(b[:4]) in made for b in out)
        total = sum(map(len, lists))
        if stale or followed != total or changed == 0:
            failed += 1
            print("FAIL %s: %d of %d entries generated after re-keying, %d changed, stale: %s"
                  % (name, followed, total, changed, stale[:3]))
        else:
            passed += 1
            print("%s: %d entries re-keyed, all %d still generated" % (name, changed, total))
    # A real change of a reviewed site: its operator edited, not renamed.
    entry = next(e for e in lists[0] if "shownCount(long long n)" in e[1] and e[3] == "<=")
    edited = dict(texts)
    edited[entry[0]] = edited[entry[0]].replace(entry[1], entry[1].replace(" < ", " > ", 1), 1)
    _, unresolved = rekey([entry], texts, edited)
    if unresolved == [entry]:
        passed += 1
        print("an edited site is shown for review again")
    else:
        failed += 1
        print("FAIL an edited site was followed: %r" % (entry,))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


main()
