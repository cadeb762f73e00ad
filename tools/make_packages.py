"""Writes problem packages for every task of a build that has a package/
folder: a legacy package and a 2025-09 package (each as a folder and as a
zip of its contents, for DOMjudge), and a CMS task folder in the Italian
YAML layout.

Usage: make_packages.py BUILD_DIR OUT_DIR

From the task's folder:
- package/package.json: {"title": ..., "uuid": ..., "answer_is_output": ...,
  "time_limit": SECONDS, "memory_limit": MIB} (answer_is_output false where
  a jury's answer is not a contestant's output; the limits, the problem's,
  1 s and 256 MiB when left out);
- package/statement.txt: paragraphs; one starting "Input:" or "Output:"
  is that section;
- package/solution.cpp: an accepted submission;
- package/input_validator.cpp: exits 42 on a valid test input (it may
  include tools/package/validate.h, which is written into it);
- examples/: the tests (input.txt, answer.txt), their outputs and the
  verdicts they get (verdicts.tsv);
- the problem's own hidden tests, beside the examples: package/tests/NAME.in
  with NAME.ans, and what package/generate.py writes (run as `python3
  generate.py FOLDER`, it writes NAME.in and NAME.ans there: tests of full
  size need not be kept in the repository).
The output validator is the one-file kattis source of the folder's first
program (make sources), the CMS checker its one-file cms source compiled
static. A package's folder is the task's short name, its folder's name
without "_judge" and anything but [a-z0-9]."""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import one_file  # noqa: E402
sys.path.insert(0, os.path.join(ROOT, "tests"))
import program_list  # noqa: E402


def short_name(folder):
    return re.sub(r"[^a-z0-9]", "", folder.lower().replace("_judge", ""))


def tasks(build):
    """(folder, its first program) of every listed folder with a package/."""
    found = []
    for program, _, folder, _, _, _ in program_list.read(build):
        if folder not in [t[0] for t in found] and os.path.isdir(
                os.path.join(ROOT, folder, "package")):
            found.append((folder, program))
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


def packaged_examples(folder):
    """The examples a task's package takes: package.json's "examples" (the
    names of examples/' sub-folders) where it lists them; None: all."""
    path = os.path.join(ROOT, folder, "package", "package.json")
    meta = json.load(open(path)) if os.path.isfile(path) else {}
    return set(meta["examples"]) if "examples" in meta else None


def examples(folder):
    """The task's example tests: [(name, input, answer, {output: bytes},
    [(program, output, status, stdout)])]; a test in examples/ itself is
    named "example", one in a sub-folder by it."""
    found = []
    for table in sorted(glob.glob(os.path.join(ROOT, folder, "examples", "**", "verdicts.tsv"),
                                  recursive=True)):
        here = os.path.dirname(table)
        name = os.path.relpath(here, os.path.join(ROOT, folder, "examples"))
        name = "example" if name == "." else name.replace("/", "_")
        taken = packaged_examples(folder)
        if taken is not None and name not in taken:
            continue
        rows = []
        with open(table, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line and not line.startswith("#"):
                    program, output, status, stdout = line.split("\t")
                    rows.append((program, output, int(status),
                                 stdout.replace("\\n", "\n").encode()))
        outputs = {os.path.basename(p): read(p)
                   for p in sorted(glob.glob(os.path.join(here, "outputs", "*")))}
        found.append((name, read(os.path.join(here, "input.txt")),
                      read(os.path.join(here, "answer.txt")), outputs, rows))
    return found


DEFAULT_LIMITS = {"time_limit": 1, "memory_limit": 256}


def limits(meta):
    """The problem's time limit (seconds) and memory limit (MiB)."""
    return {key: meta.get(key, value) for key, value in DEFAULT_LIMITS.items()}


def own_tests(folder):
    """The task's hidden tests, [(name, input, answer)]: package/tests/ and
    what package/generate.py writes, by name."""
    here = os.path.join(ROOT, folder, "package")
    found = {}
    sources = [os.path.join(here, "tests")]
    made = None
    if os.path.isfile(os.path.join(here, "generate.py")):
        made = tempfile.mkdtemp(prefix="checker-tests-")
        subprocess.run([sys.executable, os.path.join(here, "generate.py"), made], check=True)
        sources.append(made)
    try:
        for source in sources:
            for path in sorted(glob.glob(os.path.join(source, "*.in"))):
                name = os.path.basename(path)[:-3]
                answer = path[:-3] + ".ans"
                if not os.path.isfile(answer):
                    raise SystemExit("%s: %s has no %s.ans" % (folder, path, name))
                if name in found or name == "example" or not re.match(r"^[a-z0-9_]+$", name):
                    raise SystemExit("%s: a hidden test named %r twice, or not [a-z0-9_]+"
                                     % (folder, name))
                found[name] = (name, read(path), read(answer))
    finally:
        if made:
            shutil.rmtree(made)
    return sorted(found.values())


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())


def paragraphs(folder):
    with open(os.path.join(ROOT, folder, "package", "statement.txt")) as f:
        return [p.strip().replace("\n", " ") for p in f.read().split("\n\n") if p.strip()]


def latex(title, texts):
    def escape(t):
        t = re.sub(r"([#$%&_{}])", r"\\\1", t)
        return t.replace("<=", "$\\le$").replace("^", "\\^{}")
    body = ["\\problemname{%s}" % escape(title), ""]
    for p in texts:
        for section in ("Input", "Output"):
            if p.startswith(section + ":"):
                body += ["\\section*{%s}" % section, ""]
                p = p[len(section) + 1:].strip()
        body += [escape(p), ""]
    return "\n".join(body)


def pdf(title, texts):
    """A one-page PDF of the statement: the title, then the paragraphs."""
    lines = [(16, title), (11, "")]
    for p in texts:
        words, line = p.split(), ""
        for w in words:
            if len(line) + len(w) + 1 > 88:
                lines.append((11, line))
                line = w
            else:
                line = (line + " " + w).strip()
        lines += [(11, line), (11, "")]
    stream = ["BT", "72 770 Td"]
    for size, text in lines:
        text = text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")
        stream += ["/F1 %d Tf" % size, "(%s) Tj" % text, "0 -%d Td" % (size + 5)]
    stream.append("ET")
    content = "\n".join(stream).encode("latin-1")
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 842] "
               b"/Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
               b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream"]
    out = bytearray(b"%PDF-1.4\n")
    offsets = []
    for k, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % k + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, xref)
    return bytes(out)


def one_file_text(sources, dirs):
    out = os.path.join(os.path.dirname(sources[0]), ".one_file.tmp")
    one_file.main([out] + sources + [a for d in dirs for a in ("-I", d)])
    text = read(out)
    os.remove(out)
    return text


def zip_folder(folder, path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for here, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                full = os.path.join(here, name)
                z.write(full, os.path.relpath(full, folder))


def one_file_sources(build):
    """(interface, program) -> the one-file source, from the build's list."""
    with open(os.path.join(build, "sources.txt")) as f:
        return {(i, p): path for i, p, path in (line.split() for line in f if line.strip())}


def package(folder, program, out, build):
    with open(os.path.join(ROOT, folder, "package", "package.json")) as f:
        meta = json.load(f)
    short, title = short_name(folder), meta["title"]
    texts = paragraphs(folder)
    tests = examples(folder)
    if not tests:
        raise SystemExit("%s: no examples to make a package's tests of" % folder)
    sources = one_file_sources(build)
    kattis = read(sources["kattis", program])
    # A program that takes flags (the comparator) is named with them, as
    # the package's validator flags pass them; CMS passes none: a program
    # with its flags fixed stands in (cms_program).
    flags = meta.get("validator_flags", "")
    called = " ".join([program] + flags.split())
    cms_program = meta.get("cms_program", program)
    validator = one_file_text([os.path.join(ROOT, folder, "package", "input_validator.cpp")],
                              [os.path.join(HERE, "package")])
    solution = read(os.path.join(ROOT, folder, "package", "solution.cpp"))
    statement = latex(title, texts)

    hidden = own_tests(folder)
    limit = limits(meta)
    common = {"input_validators/validate.cpp": validator,
              "submissions/accepted/solution.cpp": solution}
    for name, input, answer, _, _ in tests:
        for part in ("secret",) + (("sample",) if name == tests[0][0] else ()):
            common["data/%s/%s.in" % (part, name)] = input
            common["data/%s/%s.ans" % (part, name)] = answer
    for name, input, answer in hidden:
        common["data/secret/%s.in" % name], common["data/secret/%s.ans" % name] = input, answer

    # problemtools sets a legacy problem's time limit from its submissions;
    # DOMjudge takes it from domjudge-problem.ini.
    legacy = dict(common)
    legacy["problem.yaml"] = ("problem_format_version: legacy\nname: %s\nuuid: %s\n"
                              "validation: custom\nlimits:\n  memory: %d\n"
                              % (title, meta["uuid"], limit["memory_limit"])
                              + ("validator_flags: %s\n" % flags if flags else ""))
    legacy["domjudge-problem.ini"] = "timelimit = %s\n" % limit["time_limit"]
    legacy["problem_statement/problem.en.tex"] = statement
    legacy["output_validators/%s/%s.cpp" % (program, program)] = kattis

    current = dict(common)
    current["problem.yaml"] = ("problem_format_version: 2025-09\nname:\n  en: %s\nuuid: %s\n"
                               "type: pass-fail\nlimits:\n  time_limit: %s\n  memory: %d\n"
                               % (title, meta["uuid"], limit["time_limit"], limit["memory_limit"])
                               + ("" if meta["answer_is_output"] else "ans_is_output: false\n"))
    current["statement/problem.en.tex"] = statement
    current["output_validator/%s.cpp" % program] = kattis
    if flags:
        # BAPCtools reads the list, DOMjudge the string.
        current["data/test_group.yaml"] = ("output_validator_args: [%s]\noutput_validator_flags: %s\n"
                                           % (", ".join('"%s"' % f for f in flags.split()), flags))
    for name, input, answer, outputs, rows in tests:
        for row_program, output, status, _ in rows:
            if row_program != called:
                continue
            case = "data/%s/%s_%s" % ("valid_output" if status == 0 else "invalid_output",
                                      name, os.path.splitext(output)[0])
            current[case + ".in"], current[case + ".ans"] = input, answer
            current[case + ".out"] = outputs[output]

    everything = [(input, answer) for _, input, answer, _, _ in tests] + [
        (input, answer) for _, input, answer in hidden]
    cms = {"task.yaml": ('name: %s\ntitle: %s\nn_input: %d\ntime_limit: %s\nmemory_limit: %d\n'
                         'infile: ""\noutfile: ""\ntoken_mode: disabled\n'
                         % (short, title, len(everything), limit["time_limit"],
                            limit["memory_limit"])),
           "statement/statement.pdf": pdf(title, texts)}
    for k, (input, answer) in enumerate(everything):
        cms["input/input%d.txt" % k], cms["output/output%d.txt" % k] = input, answer

    for layout, files in (("legacy", legacy), ("2025-09", current), ("cms", cms)):
        target = os.path.join(out, layout, short)
        shutil.rmtree(target, ignore_errors=True)
        for name, data in files.items():
            write(os.path.join(target, name), data)
        if layout != "cms":
            zip_folder(target, target + ".zip")
    checker = os.path.join(out, "cms", short, "check", "checker")
    os.makedirs(os.path.dirname(checker), exist_ok=True)
    subprocess.run(["g++", "-std=gnu++17", "-O2", "-static", "-o", checker,
                    sources["cms", cms_program]], check=True)
    return short


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: make_packages.py BUILD_DIR OUT_DIR")
    build, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    made = [package(folder, program, out, build) for folder, program in tasks(build)]
    print("packages: %s, each in %s/{legacy,2025-09,cms}/" % (", ".join(made),
                                                            os.path.relpath(out)))


if __name__ == "__main__":
    main()
