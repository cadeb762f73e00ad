"""The mechanical mutants of the shipped code: every site of a fixed set of
operators, one mutant each (tests/mutate.py --all plants them).

Operators:
- relational: < <=, > >=, == != each replaced by its neighbour;
- logical: && and || each by the other;
- arithmetic: a binary + or - on integers by the other;
- constant: an integer literal c by c+1 and by c-1;
- condition: the whole condition of an `if` made false;
- call: a statement that is a call, removed;
- term: the right term of a binary + or - dropped (`a - b` -> `a`);
- choice: `min(a, b)` / `max(a, b)` and `c ? a : b` replaced by either side;
- conjunct: one operand of && or || dropped (`a && b` -> `a`, -> `b`);
- statement: a whole `if` statement removed, its `else` branches too;
- narrow: a wide integer type (long long, int64_t, size_t, ...) narrowed to
  int (unsigned ones to unsigned);
- bit: a mask (an operand of &, |, ^ or ~) or a shift's count with one bit
  changed: its lowest, its highest set bit, or the one above that.

A mutant is named by its file, the line it changes (its text, without the
indentation), the column of the site in that text and the replacement, so
that a name stays the same while that line does: the reviewed list of
equivalent mutants (tests/equivalent_mutants.py) refers to them so. A line
whose text stands earlier in its file too is named with " #N" after its
text, N its place among them (2 for the second), so that listing one of
two alike lines does not leave the other untried.
"""
import os
import re

# The shipped code: the frame, the interfaces, the five programs and the
# standard comparator (its presets are the same source).
SHIPPED = ["checker_frame/*.h", "checker_frame/*.cpp", "interfaces/*.h", "interfaces/*.cpp",
           "number_judge/number_judge.cpp", "coalition_judge/coalition_judge.cpp",
           "assignment_judge/assignment_judge.cpp", "pairing_judge/pairing_judge.cpp",
           "compare_judge/compare_judge.cpp"]

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<preprocessor>^[ \t]*\#[^\n]*)
  | (?P<string>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*')
  | (?P<number>(?:0[xX][0-9a-fA-F']+|\d[\d']*(?:\.\d+)?(?:[eE][+-]?\d+)?)[uUlLfF]*)
  | (?P<name>[A-Za-z_]\w*)
  | (?P<punct>->\*|<<=|>>=|<=>|\.\.\.|->|<<|>>|<=|>=|==|!=|&&|\|\||\+\+|--|\+=|-=|\*=|/=|%=|&=|\|=|\^=|::|[^\s])
""", re.X | re.S | re.M)

# Names after which a < opens a template's arguments, not a comparison.
TEMPLATES = {"static_cast", "reinterpret_cast", "const_cast", "dynamic_cast", "template",
             "GrowArray", "pair", "vector", "is_trivially_destructible_v", "numeric_limits",
             "deque", "set", "array"}
KEYWORDS_BEFORE_UNARY = {"return", "case", "throw", "sizeof"}
NOT_CALLS = {"return", "if", "while", "for", "switch", "case", "delete", "new", "throw", "goto",
             "else", "do", "sizeof", "static_assert", "using", "namespace", "typedef"}
RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}


def tokens(text):
    """(kind, text, start) of every token but space and comments."""
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        if kind not in ("space", "comment"):
            out.append((kind, m.group(), m.start()))
    return out


def template_brackets(toks):
    """Indices of the < and > tokens that bracket template arguments."""
    skip = set()
    for i, (kind, text, _) in enumerate(toks):
        if text == "<" and i > 0 and toks[i - 1][1] in TEMPLATES:
            depth = 0
            for j in range(i, len(toks)):
                if toks[j][1] == "<":
                    depth += 1
                elif toks[j][1] == ">":
                    depth -= 1
                elif toks[j][1] == ">>":
                    depth -= 2
                if toks[j][1] in ("<", ">", ">>"):
                    skip.add(j)
                if depth <= 0 or toks[j][1] in (";", "{"):
                    break
    return skip


def matching(toks, i):
    """The index of the bracket closing the one at i."""
    pair = {"(": ")", "[": "]", "{": "}"}[toks[i][1]]
    depth = 0
    for j in range(i, len(toks)):
        if toks[j][1] == toks[i][1]:
            depth += 1
        elif toks[j][1] == pair:
            depth -= 1
            if depth == 0:
                return j
    return len(toks) - 1


def integer_value(text):
    """(value, suffix, hex) of an integer literal, or None for a float."""
    m = re.fullmatch(r"(0[xX][0-9a-fA-F']+|\d[\d']*)([uUlL]*)", text)
    if m is None:
        return None
    digits = m.group(1).replace("'", "")
    return int(digits, 0) if digits.startswith(("0x", "0X")) or digits == "0" else int(digits, 10), \
        m.group(2), digits.lower().startswith("0x")


def sites(text):
    """(start, end, replacement, operator) of every mutant of one file."""
    toks = tokens(text)
    templates = template_brackets(toks)
    found = []
    for i, (kind, tok, start) in enumerate(toks):
        end = start + len(tok)
        before = toks[i - 1] if i > 0 else ("punct", ";", 0)
        if kind == "punct" and tok in RELATIONAL and i not in templates:
            found.append((start, end, RELATIONAL[tok], "relational"))
        elif kind == "punct" and tok in ("&&", "||") and before[1] not in ("(", ","):
            found.append((start, end, "||" if tok == "&&" else "&&", "logical"))
        elif kind == "punct" and tok in ("+", "-"):
            binary = before[0] in ("name", "number", "char") and before[1] not in \
                KEYWORDS_BEFORE_UNARY or before[1] in (")", "]")
            if binary:
                found.append((start, end, "-" if tok == "+" else "+", "arithmetic"))
        elif kind == "number":
            parsed = integer_value(tok)
            if parsed is None:
                continue
            value, suffix, hexadecimal = parsed
            for new in (value + 1, value - 1):
                if new < 0 and suffix:
                    continue  # an unsigned literal has no -1
                shown = ("0x%x" % new if hexadecimal and new >= 0 else str(new)) + suffix
                found.append((start, end, shown if new >= 0 else "(%s)" % shown, "constant"))
        elif kind == "name" and tok == "if" and i + 1 < len(toks) and toks[i + 1][1] == "(":
            close = matching(toks, i + 1)
            found.append((toks[i + 1][2] + 1, toks[close][2], "false", "condition"))
        elif kind == "name" and before[1] in (";", "{", "}", "else") or (
                kind == "name" and before[1] == ")" and is_condition_end(toks, i - 1)):
            if tok in NOT_CALLS or tok[0].isupper():  # a type's: a constructor, a declaration
                continue
            # name, then (.name | ::name | ->name)*, then ( ... ) ;
            j = i + 1
            while j + 1 < len(toks) and toks[j][1] in (".", "::", "->") and toks[j + 1][0] == "name":
                j += 2
            if j < len(toks) and toks[j][1] == "(":
                close = matching(toks, j)
                if close + 1 < len(toks) and toks[close + 1][1] == ";":
                    found.append((start, toks[close + 1][2] + 1, ";", "call"))
    return found + more_sites(text, toks, templates)


# Where an operand of a binary operator ends at its own level: the tokens
# that bind less tightly than it, or close what holds it.
ENDS_ALWAYS = {")", "]", "}", ",", ";", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=",
               "^=", "<<=", ">>="}
ENDS_TERM = ENDS_ALWAYS | {"+", "-", "<<", ">>", "<", ">", "<=", ">=", "==", "!=", "&", "^",
                           "|", "&&", "||"}
STARTS_ALWAYS = {"(", "[", "{", ",", ";", "?", ":", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=",
                 "^=", "<<=", ">>=", "return"}


def operand_after(toks, i, ends, templates):
    """The index one past the operand that starts after toks[i]."""
    j = i + 1
    while j < len(toks):
        t = toks[j][1]
        if t in ("(", "[", "{"):
            j = matching(toks, j) + 1
            continue
        if t in ends and j not in templates and not (j == i + 1 and t in ("-", "+")):
            break
        j += 1
    return j


def operand_before(toks, i, starts):
    """The index of the first token of the operand that ends before toks[i]."""
    j = i - 1
    while j >= 0:
        t = toks[j][1]
        if t in (")", "]"):
            depth = 0
            while j >= 0:
                if toks[j][1] in (")", "]"):
                    depth += 1
                elif toks[j][1] in ("(", "["):
                    depth -= 1
                    if depth == 0:
                        break
                j -= 1
            j -= 1
            continue
        if t in starts:
            break
        j -= 1
    return j + 1


def statement_end(toks, i):
    """The index one past the statement that starts at toks[i]."""
    if toks[i][1] == "{":
        return matching(toks, i) + 1
    if toks[i][1] in ("if", "while", "for", "switch") and i + 1 < len(toks) and toks[i + 1][1] == "(":
        end = statement_end(toks, matching(toks, i + 1) + 1)
        if toks[i][1] == "if" and end < len(toks) and toks[end][1] == "else":
            end = statement_end(toks, end + 1)
        return end
    j = i
    while j < len(toks) and toks[j][1] != ";":
        j = matching(toks, j) + 1 if toks[j][1] in ("(", "[", "{") else j + 1
    return j + 1


NARROW = {"long long": "int", "int64_t": "int", "size_t": "int", "ssize_t": "int",
          "ptrdiff_t": "int", "intptr_t": "int", "off_t": "int",
          "unsigned long long": "unsigned", "uint64_t": "unsigned", "uintptr_t": "unsigned"}
BITWISE = {"&", "|", "^", "&=", "|=", "^=", "~"}
SHIFTS = {"<<", ">>", "<<=", ">>="}  # a shift's count


def one_bit_changes(value):
    """The masks one bit away: the lowest bit flipped, the highest set bit
    cleared, the bit above it set; c+1 and c-1 are the constant operator's."""
    top = value.bit_length() - 1 if value else 0
    found = []
    for new in (value ^ 1, value & ~(1 << top) if value else None, value | (1 << (top + 1))):
        if new is not None and new >= 0 and new not in (value, value + 1, value - 1) and \
                new not in found:
            found.append(new)
    return found


def more_sites(text, toks, templates):
    """(start, end, replacement, operator) of the operators that replace a
    span of tokens: term, choice, conjunct, statement, narrow, bit."""
    found = []

    def span(a, b):  # the text of toks[a:b]
        return text[toks[a][2]:toks[b - 1][2] + len(toks[b - 1][1])]

    for i, (kind, tok, start) in enumerate(toks):
        before = toks[i - 1] if i > 0 else ("punct", ";", 0)
        after = toks[i + 1] if i + 1 < len(toks) else ("punct", ";", len(text))
        if kind == "punct" and tok in ("+", "-"):
            binary = before[0] in ("name", "number", "char") and before[1] not in \
                KEYWORDS_BEFORE_UNARY or before[1] in (")", "]")
            if binary:
                end = operand_after(toks, i, ENDS_TERM, templates)
                if end > i + 1:
                    found.append((start, toks[end - 1][2] + len(toks[end - 1][1]), "", "term"))
        elif kind == "name" and tok in ("min", "max") and after[1] == "(":
            close = matching(toks, i + 1)
            commas = [j for j in range(i + 2, close) if toks[j][1] == "," and
                      all(matching(toks, k) < j for k in range(i + 2, j) if toks[k][1] in "([{")]
            if len(commas) == 1:
                first = i - 2 if i >= 2 and toks[i - 1][1] == "::" else i
                for a, b in ((i + 2, commas[0]), (commas[0] + 1, close)):
                    found.append((toks[first][2], toks[close][2] + 1, "(%s)" % span(a, b),
                                  "choice"))
        elif kind == "punct" and tok == "?":
            depth, colon = 0, None
            for j in range(i + 1, len(toks)):
                t = toks[j][1]
                if t in ("(", "[", "{", "?"):
                    depth += 1
                elif t in (")", "]", "}"):
                    if depth == 0:
                        break
                    depth -= 1
                elif t == ":" and depth == 0:
                    colon = j
                    break
                elif t == ":":
                    depth -= 1  # a nested conditional's
                elif t in (";", ",") and depth == 0:
                    break
            if colon is None:
                continue
            first = operand_before(toks, i, STARTS_ALWAYS | {"&&", "||"} - {"?"})
            end = operand_after(toks, colon, {")", "]", "}", ",", ";", ":"}, templates)
            if first < i and end > colon + 1:
                for a, b in ((i + 1, colon), (colon + 1, end)):
                    found.append((toks[first][2], toks[end - 1][2] + len(toks[end - 1][1]),
                                  "(%s)" % span(a, b), "choice"))
        elif kind == "punct" and tok in ("&&", "||") and before[1] not in ("(", ","):
            stops = {"&&", "||"} if tok == "&&" else {"||"}
            first = operand_before(toks, i, STARTS_ALWAYS | stops)
            end = operand_after(toks, i, ENDS_ALWAYS | stops, templates)
            if first < i < end - 1:
                # keep the left operand, or the right one
                found.append((start, toks[end - 1][2] + len(toks[end - 1][1]), "", "conjunct"))
                found.append((toks[first][2], toks[i + 1][2], "", "conjunct"))
        elif kind == "name" and tok == "if" and after[1] == "(" and before[1] != "constexpr":
            end = statement_end(toks, i)
            found.append((start, toks[end - 1][2] + len(toks[end - 1][1]), "{}", "statement"))
        elif kind == "name" and tok == "long" and after[1] == "long" and before[1] != "unsigned":
            found.append((start, after[2] + 4, NARROW["long long"], "narrow"))
        elif kind == "name" and tok == "unsigned" and after[1] == "long" and i + 2 < len(toks) \
                and toks[i + 2][1] == "long":
            found.append((start, toks[i + 2][2] + 4, NARROW["unsigned long long"], "narrow"))
        elif kind == "name" and tok in NARROW and before[1] not in (".", "->"):
            found.append((start, start + len(tok), NARROW[tok], "narrow"))
        elif kind == "number" and (before[1] in BITWISE | SHIFTS or after[1] in BITWISE - {"~"}):
            parsed = integer_value(tok)
            if parsed is None:
                continue
            value, suffix, hexadecimal = parsed
            for new in one_bit_changes(value):
                if new >= 1 << (64 if "ll" in suffix.lower() else 32):
                    continue  # wider than its type: it would not build
                found.append((start, start + len(tok),
                              ("0x%x" % new if hexadecimal else str(new)) + suffix, "bit"))
    return found


def is_condition_end(toks, k):
    """Whether the ) at k closes the condition of an if, while or for."""
    depth = 0
    for j in range(k, -1, -1):
        if toks[j][1] == ")":
            depth += 1
        elif toks[j][1] == "(":
            depth -= 1
            if depth == 0:
                return j > 0 and toks[j - 1][1] in ("if", "while", "for")
    return False


class Mutant:
    def __init__(self, path, text, start, end, replacement, operator):
        line_start = text.rfind("\n", 0, start) + 1
        line_end = text.find("\n", start)
        line = text[line_start:line_end if line_end >= 0 else len(text)]
        indent = len(line) - len(line.lstrip())
        self.path = path
        self.start, self.end = start, end
        self.original = text[start:end]
        self.replacement = replacement
        self.operator = operator
        self.line = line.strip()
        earlier = sum(1 for other in text[:line_start].split("\n") if other.strip() == self.line)
        self.name_line = self.line if earlier == 0 else "%s #%d" % (self.line, earlier + 1)
        self.column = start - line_start - indent
        self.line_number = text.count("\n", 0, start) + 1
        self.shown_column = start - line_start + 1  # as a compiler counts it

    def key(self):
        return (self.path, self.name_line, self.column, self.replacement)

    def apply(self, text):
        assert text[self.start:self.end] == self.original
        return text[:self.start] + self.replacement + text[self.end:]

    def __str__(self):
        shown = self.original if len(self.original) < 40 else self.original[:37] + "..."
        return "%s:%d:%d: %s: %r -> %r in: %s" % (self.path, self.line_number, self.shown_column,
                                                  self.operator, shown, self.replacement,
                                                  self.line)


def shipped_files(root):
    import glob
    files = []
    for pattern in SHIPPED:
        files += sorted(os.path.relpath(p, root) for p in glob.glob(os.path.join(root, pattern)))
    return files


# A section compiled for Windows alone ("#if defined(_WIN32)" up to its
# "#elif", "#else" or "#endif"): the builds the mutation check makes never compile
# it, so a mutant there could only survive. Those sections are held by the
# whole suite run on the Windows programs (make windows).
WINDOWS_SECTION = re.compile(r"^#if defined\(_WIN32\)\n.*?^#(?:elif|else|endif)\b", re.M | re.S)


def windows_sections(text):
    return [(m.start(), m.end()) for m in WINDOWS_SECTION.finditer(text)]


def shipped_texts(root):
    texts = {}
    for path in shipped_files(root):
        with open(os.path.join(root, path)) as f:
            texts[path] = f.read()
    return texts


def generate(root, texts=None):
    """Every mutant of the shipped code that a Linux build compiles, in a
    fixed order (of texts, path -> text, where given)."""
    mutants = []
    for path, text in (texts or shipped_texts(root)).items():
        skipped = windows_sections(text)
        mutants += [Mutant(path, text, *site) for site in sites(text)
                    if not any(a <= site[0] < b for a, b in skipped)]
    return mutants


if __name__ == "__main__":
    import collections
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    made = generate(root)
    for m in made:
        print(m)
    print(collections.Counter(m.operator for m in made), len(made))
