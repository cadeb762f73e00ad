"""Re-keys the reviewed mutants (tests/equivalent_mutants.py) after the code
moved: a listed mutant is named by its line's text, so an edit of that line
(a rename on it) or a move of it to another file leaves its entry stale.
From the diff between the shipped code at REV and the working tree, each
stale entry is followed to where its line went, when that is certain:

- within its file, a line of an unchanged run, or of a changed run of the
  same length whose line has the same shape (its tokens, every name one
  placeholder: what a rename leaves alone);
- to a line added in any file that has the old line's shape: the one
  such line, or of several the one whose neighbours are clearly the most
  like the old line's (a block moved whole, as when a file is split).

The site is the same token of the line (its column follows the renames
before it) with the same replacement (renamed as the line is, where it is
code of the line), and must still be generated. What
can't be followed so is printed for review again; nothing else changes.

Usage: rekey_mutants.py [REV]   (REV: HEAD by default; make mutate-rekey)
"""
import difflib
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import mutants  # noqa: E402

LIST = os.path.join(HERE, "equivalent_mutants.py")
SUFFIX = re.compile(r" #(\d+)$")


def line_tokens(line):
    return mutants.tokens(line)


def shape(line):
    return tuple("$" if kind == "name" and text not in KEYWORDS else text
                 for kind, text, _ in line_tokens(line))


KEYWORDS = mutants.NOT_CALLS | {"const", "static", "int", "long", "unsigned", "char", "bool",
                                "true", "false", "nullptr", "auto", "void", "size_t",
                                "constexpr", "inline", "break", "continue", "this"}


def nth_line(lines, name_line):
    """The index in lines of the line an entry names (its text, then #N)."""
    m = SUFFIX.search(name_line)
    text, nth = (name_line[:m.start()], int(m.group(1))) if m else (name_line, 1)
    seen = 0
    for i, line in enumerate(lines):
        if line.strip() == text:
            seen += 1
            if seen == nth:
                return i
    return None


def name_of(lines, i):
    """An entry's name for line i of lines (its text, with #N if earlier)."""
    text = lines[i].strip()
    earlier = sum(1 for other in lines[:i] if other.strip() == text)
    return text if earlier == 0 else "%s #%d" % (text, earlier + 1)


def mapped_line(old_lines, new_lines, i):
    """Where line i of the old file is in the new one: its run unchanged, or
    changed to a run of the same length with this line's shape kept."""
    matcher = difflib.SequenceMatcher(None, old_lines, new_lines, autojunk=False)
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if i1 <= i < i2:
            if tag == "equal":
                return j1 + (i - i1)
            if tag == "replace" and i2 - i1 == j2 - j1:
                j = j1 + (i - i1)
                if shape(old_lines[i]) == shape(new_lines[j]):
                    return j
            return None
    return None


def added_lines(old_texts, new_texts):
    """(path, index) of every line of the new texts that its file did not
    have before (a file new in full counts whole)."""
    added = []
    for path, text in new_texts.items():
        new_lines = text.split("\n")
        old_lines = old_texts.get(path, "").split("\n") if path in old_texts else []
        matcher = difflib.SequenceMatcher(None, old_lines, new_lines, autojunk=False)
        for tag, _, _, j1, j2 in matcher.get_opcodes():
            if tag in ("replace", "insert"):
                added += [(path, j) for j in range(j1, j2)]
    return added


def context(lines, i, reach=4):
    return [line.strip() for line in lines[max(0, i - reach):i + reach + 1]]


def closest(old_lines, i, places, new_split):
    """Of several added lines alike, the one whose neighbours are most like
    the old line's (a block moved with its line), when one clearly is."""
    around = context(old_lines, i)
    scored = sorted(((difflib.SequenceMatcher(None, around, context(new_split[p], j)).ratio(),
                      (p, j)) for p, j in places), reverse=True)
    best, second = scored[0][0], scored[1][0]
    return [scored[0][1]] if best >= 0.5 and best > second else places


def site_token(line, column):
    """The index of the token at column of the stripped line, or None."""
    for k, (_, _, start) in enumerate(line_tokens(line)):
        if start == column:
            return k
    return None


def rekey(entries, old_texts, new_texts):
    """(entries re-keyed, the stale ones that could not be followed)."""
    made = {m.key() for m in mutants.generate(ROOT, new_texts)}
    new_split = {p: t.split("\n") for p, t in new_texts.items()}
    added = None
    out, unresolved = [], []
    for entry in entries:
        path, name_line, column, replacement = entry[:4]
        if (path, name_line, column, replacement) in made:
            out.append(entry)
            continue
        followed = None
        old_lines = old_texts.get(path, "").split("\n")
        i = nth_line(old_lines, name_line) if path in old_texts else None
        if i is not None:
            old_line = old_lines[i].strip()
            k = site_token(old_line, column)
            places = []
            if path in new_split:
                j = mapped_line(old_lines, new_split[path], i)
                if j is not None:
                    places = [(path, j)]
            if not places:
                if added is None:
                    added = added_lines(old_texts, new_texts)
                places = [(p, j) for p, j in added if shape(new_split[p][j]) == shape(old_line)]
                if len(places) > 1:
                    places = closest(old_lines, i, places, new_split)
            if len(places) == 1 and k is not None:
                new_path, j = places[0]
                new_line = new_split[new_path][j].strip()
                new_tokens = line_tokens(new_line)
                old_tokens = line_tokens(old_line)
                if k < len(new_tokens) and len(new_tokens) == len(old_tokens) \
                        and (new_tokens[k][0] == "name" or new_tokens[k][1] == old_tokens[k][1]):
                    # A replacement that is code of the line (one side of a
                    # choice) takes the line's renames too.
                    renames = {o[1]: n[1] for o, n in zip(old_tokens, new_tokens)
                               if o[0] == "name" and o[1] != n[1]}
                    if renames:
                        replacement = re.sub(r"\b(%s)\b" % "|".join(map(re.escape, renames)),
                                             lambda m: renames[m.group(1)], replacement)
                    key = (new_path, name_of(new_split[new_path], j), new_tokens[k][2], replacement)
                    if key in made:
                        followed = key
        if followed is None:
            unresolved.append(entry)
            out.append(entry)
        else:
            out.append(followed + tuple(entry[4:]))
    return out, unresolved


def texts_at(rev):
    listed = subprocess.run(["git", "ls-tree", "-r", "--name-only", rev], cwd=ROOT,
                            capture_output=True, text=True, check=True).stdout.split()
    wanted = set(mutants.shipped_files(ROOT)) | {
        p for p in listed if any(__import__("fnmatch").fnmatch(p, g) for g in mutants.SHIPPED)}
    texts = {}
    for path in sorted(wanted):
        if path in listed:
            texts[path] = subprocess.run(["git", "show", "%s:%s" % (rev, path)], cwd=ROOT,
                                         capture_output=True, text=True, check=True).stdout
    return texts


def load_list():
    namespace = {}
    with open(LIST) as f:
        exec(compile(f.read(), LIST, "exec"), namespace)
    return namespace["EQUIVALENT"], namespace["OUT_OF_REACH"]


def rewrite(pairs):
    """Writes each old entry's key as its new one, in place in the list."""
    with open(LIST) as f:
        text = f.read()
    for old, new in pairs:
        before = "(%r, %r, %r, %r," % tuple(old[:4])
        after = "(%r, %r, %r, %r," % tuple(new[:4])
        if before not in text:
            raise SystemExit("rekey_mutants.py: can't find %s in the list" % before)
        text = text.replace(before, after, 1)
    with open(LIST, "w") as f:
        f.write(text)


def main():
    rev = sys.argv[1] if len(sys.argv) > 1 else "HEAD"
    old_texts = texts_at(rev)
    new_texts = mutants.shipped_texts(ROOT)
    pairs, unresolved = [], []
    for entries in load_list():
        out, stale = rekey(entries, old_texts, new_texts)
        pairs += [(a, b) for a, b in zip(entries, out) if tuple(a[:4]) != tuple(b[:4])]
        unresolved += stale
    rewrite(pairs)
    for old, new in pairs:
        print("followed: %s:%r @%d -> %s:%r @%d" % (old[0], old[1], old[2], new[0], new[1], new[2]))
    for entry in unresolved:
        print("REVIEW AGAIN: %s:%r @%d -> %r (its line changed)" % tuple(entry[:4]))
    print("reviewed mutants: %d followed, %d to review again" % (len(pairs), len(unresolved)))
    sys.exit(1 if unresolved else 0)


if __name__ == "__main__":
    main()
