"""Checks the problem packages of make_packages.py the way the judging
systems take them, following each one's published rules (the systems
themselves can't be installed here):

- problemtools (legacy packages): problem.yaml's keys and `validation:
  custom`; names; data/ holds sample and secret, each .in with its .ans;
  input validators, an accepted submission, a statement with its
  \\problemname. The validator is the first entry of output_validators/,
  a folder whose C++ files are compiled together with problemtools' g++
  line; it is called as `run IN ANS FEEDBACK_DIR/ < OUTPUT` (absolute
  paths, a fresh feedback folder), and every jury answer is judged as an
  output too.
- BAPCtools (2025-09 packages): problem.yaml; output_validator/ flat, its
  names, no bits/stdc++.h; compiled with BAPCtools' g++ line; called as
  `run IN ANS FEEDBACK_DIR < OUTPUT` from inside the feedback folder (no
  trailing '/'); every jury answer judged as an output (with
  `case_sensitive space_change_sensitive`) unless ans_is_output is false;
  data/valid_output must get 42, data/invalid_output 43.
- DOMjudge (either package, as its zip): the validator's files are the
  zip's entries under output_validators/ or output_validator, all in one
  folder, one C++ source, compiled alone with DOMjudge's g++ line; called
  as `run testdata.in testdata.out feedback/ < OUTPUT` in the test's
  folder.
- CMS (the Italian YAML folder): task.yaml, the statement, the tests,
  check/checker static; called as `checker input.txt correct_output.txt
  user_output.txt` in a fresh folder with standard input closed: the score
  on standard output and one line of printable ASCII on standard error.

A task's own hidden tests (package/tests/, package/generate.py) must be in
every package's secret data, byte for byte, and the problem's limits
(package.json) in problem.yaml, domjudge-problem.ini and task.yaml.

Every call on every test and every example output must give exactly the
examples' verdict: 42, or 43 with the verdict's text in judgemessage.txt
(CMS: 1.0 and translate:success, or 0.0 and the text on one line). The
input validators accept every test input, and the accepted submission's
output is accepted. Junk outputs of the systems' own self-tests (empty,
random bytes, -1, 2147483648, NaN, a NUL...) get a verdict, never a judge
error.

Usage: check_packages.py BUILD_DIR PACKAGES_DIR"""
import concurrent.futures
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
sys.path.insert(0, os.path.join(ROOT, "tests"))
import make_packages  # noqa: E402  (the tasks and their examples, as the packages took them)
from interface_tables.cms import text as cms_text  # noqa: E402
from jobs import jobs  # noqa: E402

NAME = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")
LEGACY_KEYS = {"problem_format_version", "type", "name", "uuid", "author", "source",
               "source_url", "license", "rights_owner", "limits", "validation",
               "validator_flags", "grading", "keywords"}
CPP = (".cc", ".C", ".cpp", ".cxx", ".c++")
PROBLEMTOOLS = ["g++", "-g", "-O2", "-std=gnu++23", "-static", "-o", "{binary}", "{files}",
                "-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
BAPCTOOLS = ["g++", "-g", "-O2", "-std=gnu++23", "-o", "{binary}", "{files}", "-Wall",
             "-Wfatal-errors", "-fdiagnostics-color=always"]
DOMJUDGE = ["g++", "-Wall", "-O2", "-std=gnu++20", "{files}", "-o", "{binary}"]
# What problemtools' and BAPCtools' self-tests feed a validator as outputs:
# it must give a verdict (42 or 43) on each, never a judge error.
JUNK = [b"", b" \n", b"-1", b"2147483648", b"NaN", b"inf", b"\x00", b"\x80", b"Na\xc3\xafve",
        b"\xe2\x82\xac", b"42 42", bytes(range(256)), b"abc" * 1000]


class Fault(Exception):
    pass


def require(ok, what):
    if not ok:
        raise Fault(what)


def compile_with(line, files, binary):
    command = []
    for word in line:
        command += files if word == "{files}" else [word.replace("{binary}", binary)]
    done = subprocess.run(command, capture_output=True, text=True)
    require(done.returncode == 0, "%s failed:\n%s" % (" ".join(command), done.stderr[-2000:]))


def yaml_keys(text):
    """The top-level keys of a simple problem.yaml, with their values."""
    return {m.group(1): m.group(2).strip() for m in re.finditer(r"^([a-z_]+):(.*)$", text, re.M)}


def yaml_nested(text, key):
    """The keys under a top-level key of a simple problem.yaml (two spaces in)."""
    block = re.search(r"^%s:\n((?:  .*\n)*)" % key, text, re.M)
    return yaml_keys("\n".join(l[2:] for l in block.group(1).splitlines())) if block else {}


def names_ok(folder):
    for here, dirs, files in os.walk(folder):
        for name in dirs + files:
            require(NAME.match(name), "%s: a name problemtools refuses" % os.path.join(here, name))


def kattis_call(binary, input, answer, output, feedback_arg, cwd, extra=()):
    """Runs an output validator the problem-package way: (status, the
    judgemessage.txt it left or None)."""
    with open(output, "rb") as stdin:
        done = subprocess.run([binary, input, answer, feedback_arg] + list(extra), stdin=stdin,
                              cwd=cwd, capture_output=True, timeout=60)
    feedback = feedback_arg if os.path.isabs(feedback_arg) else os.path.join(cwd, feedback_arg)
    message = os.path.join(feedback, "judgemessage.txt")
    text = open(message, "rb").read() if os.path.exists(message) else None
    return done.returncode, text, done.stderr


def expect(what, got, status, stdout):
    code, message, stderr = got
    if status == 0:
        require(code == 42 and message is None, "%s: exit %d (%r, stderr %r), expected 42"
                % (what, code, message, stderr))
    else:
        require(code == 43 and message == stdout, "%s: exit %d with %r, expected 43 with %r"
                % (what, code, message, stdout))


class Task:
    def __init__(self, folder, program, packages, work):
        self.folder, self.program = folder, program
        self.short = make_packages.short_name(folder)
        self.tests = make_packages.examples(folder)
        self.hidden = make_packages.own_tests(folder)
        with open(os.path.join(ROOT, folder, "package", "package.json")) as f:
            meta = json.load(f)
        self.limits = make_packages.limits(meta)
        # The program as its rows name it: with the flags it is called with.
        self.flags = meta.get("validator_flags", "").split()
        self.called = " ".join([program] + self.flags)
        self.cms_program = meta.get("cms_program", program)
        self.answer_is_output = meta["answer_is_output"]
        self.packages = packages
        self.work = os.path.join(work, self.short)
        os.makedirs(self.work)
        self.calls = 0

    def cases(self, program=None):
        """(test name, [(output name, bytes, status, native stdout)]) for the
        package's program with its flags (or another, as its rows name it)."""
        wanted = self.called if program is None else program
        for name, _, _, outputs, rows in self.tests:
            yield name, [(o, outputs[o], s, text) for p, o, s, text in rows if p == wanted]

    def flags_in(self, got, what):
        """The flags a package's file gives, which must be the problem's."""
        require(got == self.flags, "%s: validator flags %s, the problem's %s"
                % (what, got, self.flags))
        return got

    def temp(self, *parts):
        path = os.path.join(self.work, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def fresh(self, name):
        path = tempfile.mkdtemp(prefix=name + "-", dir=self.work)
        return path

    def run_validator(self, binary, data, convention, what, extra=()):
        """Every example output of every test through one validator."""
        for name, outputs in self.cases():
            for output, content, status, text in outputs:
                self.call(binary, data, name, output, content, convention, extra,
                          "%s %s/%s" % (what, name, output), status, text)

    def call(self, binary, data, name, output, content, convention, extra, what, status, text):
        out = self.temp("outputs", "%s_%s" % (name, output))
        with open(out, "wb") as f:
            f.write(content)
        ins = os.path.join(data, name + ".in")
        ans = os.path.join(data, name + ".ans")
        if convention == "problemtools":
            feedback = self.fresh("feedback")
            got = kattis_call(binary, ins, ans, out, feedback + "/", self.work, extra)
        elif convention == "bapctools":
            feedback = self.fresh("feedback")
            got = kattis_call(binary, ins, ans, out, feedback, feedback, extra)
        else:  # domjudge: the test's files by fixed names in a pass folder
            here = self.fresh("pass")
            shutil.copy(ins, os.path.join(here, "testdata.in"))
            shutil.copy(ans, os.path.join(here, "testdata.out"))
            os.mkdir(os.path.join(here, "feedback"))
            got = kattis_call(binary, "testdata.in", "testdata.out", out, "feedback/", here, extra)
        self.calls += 1
        expect(what, got, status, text)

    def junk(self, binary, data, convention, what, extra=()):
        for name, _ in self.cases():
            for k, content in enumerate(JUNK):
                out = self.temp("outputs", "%s_junk%d" % (name, k))
                with open(out, "wb") as f:
                    f.write(content)
                feedback = self.fresh("feedback")
                code, _, stderr = kattis_call(binary, os.path.join(data, name + ".in"),
                                              os.path.join(data, name + ".ans"), out,
                                              feedback + ("/" if convention == "problemtools"
                                                          else ""), feedback, extra)
                self.calls += 1
                require(code in (42, 43), "%s: exit %d on the output %r (%r)"
                        % (what, code, content[:40], stderr))

    def hidden_in(self, data, what):
        """The task's own hidden tests in a package's secret data, byte for byte."""
        for name, input, answer in self.hidden:
            for suffix, content in ((".in", input), (".ans", answer)):
                path = os.path.join(data, name + suffix)
                require(os.path.isfile(path) and open(path, "rb").read() == content,
                        "%s: the hidden test %s%s is not in its secret data" % (what, name, suffix))

    def check_helpers(self, folder, line, what):
        """The input validators accept every test input; the accepted
        submission's output is accepted by the package's validator."""
        validators = os.path.join(folder, "input_validators")
        require(os.listdir(validators), "%s: no input validator" % what)
        for entry in sorted(os.listdir(validators)):
            binary = self.temp(what, "input_validator_" + entry)
            compile_with(line, [os.path.join(validators, entry)], binary)
            for part in ("sample", "secret"):
                for ins in sorted(glob_in(os.path.join(folder, "data", part), ".in")):
                    with open(ins, "rb") as stdin:
                        code = subprocess.run([binary], stdin=stdin, capture_output=True).returncode
                    require(code == 42, "%s: input validator exits %d on %s" % (what, code, ins))
        accepted = os.path.join(folder, "submissions", "accepted")
        require(os.listdir(accepted), "%s: no accepted submission" % what)
        return [os.path.join(accepted, e) for e in sorted(os.listdir(accepted))]

    def submission_accepted(self, submissions, validator, data, convention, what, extra=()):
        for source in submissions:
            binary = self.temp(what, "submission_" + os.path.basename(source))
            compile_with(["g++", "-O2", "-std=gnu++17", "-o", "{binary}", "{files}"], [source],
                         binary)
            for name in [os.path.basename(p)[:-3] for p in glob_in(data, ".in")]:
                with open(os.path.join(data, name + ".in"), "rb") as stdin:
                    produced = subprocess.run([binary], stdin=stdin, capture_output=True,
                                              timeout=60).stdout
                self.call(validator, data, name, "submission", produced, convention, extra,
                          "%s: the submission on %s" % (what, name), 0, None)

    def legacy(self):
        folder = os.path.join(self.packages, "legacy", self.short)
        require(re.match(r"^[a-z0-9]+$", self.short), "legacy: a short name problemtools refuses")
        names_ok(folder)
        keys = yaml_keys(open(os.path.join(folder, "problem.yaml")).read())
        require(set(keys) <= LEGACY_KEYS, "legacy: problem.yaml keys %s" % (set(keys) - LEGACY_KEYS))
        require(keys.get("validation") == "custom", "legacy: validation is not custom")
        text = open(os.path.join(folder, "problem.yaml")).read()
        require(yaml_nested(text, "limits").get("memory") == str(self.limits["memory_limit"]),
                "legacy: problem.yaml's memory limit is not the problem's")
        ini = open(os.path.join(folder, "domjudge-problem.ini")).read()
        require(re.search(r"^timelimit = %s$" % re.escape(str(self.limits["time_limit"])), ini,
                          re.M), "legacy: domjudge-problem.ini's time limit is not the problem's")
        require(set(os.listdir(os.path.join(folder, "data"))) <= {"sample", "secret"},
                "legacy: data/ holds more than sample and secret")
        for part in ("sample", "secret"):
            for ins in glob_in(os.path.join(folder, "data", part), ".in"):
                require(os.path.exists(ins[:-3] + ".ans"), "legacy: %s without its .ans" % ins)
        data = os.path.join(folder, "data", "secret")
        require(glob_in(data, ".in"), "legacy: no secret data")
        self.hidden_in(data, "legacy")
        statement = open(os.path.join(folder, "problem_statement", "problem.en.tex")).read()
        require("\\problemname{" in statement, "legacy: the statement has no \\problemname")
        # problemtools: the entries of output_validators/, sorted; the first.
        entries = sorted(os.listdir(os.path.join(folder, "output_validators")))
        first = os.path.join(folder, "output_validators", entries[0])
        require(os.path.isdir(first) and not os.path.exists(os.path.join(first, "build")),
                "legacy: the validator is not a source folder")
        files = sorted(os.path.join(here, f) for here, _, names in os.walk(first)
                       for f in names if f.endswith(CPP))
        require(files, "legacy: no C++ file in %s" % first)
        binary = self.temp("legacy", "run")
        compile_with(PROBLEMTOOLS, files, binary)
        # problemtools passes problem.yaml's validator_flags after the folder.
        flags = self.flags_in(keys.get("validator_flags", "").split(), "legacy: problem.yaml")
        self.run_validator(binary, data, "problemtools", "legacy", flags)
        self.junk(binary, data, "problemtools", "legacy", flags)
        # problemtools judges every jury answer as an output.
        for part in ("sample", "secret"):
            here = os.path.join(folder, "data", part)
            for ins in glob_in(here, ".in"):
                name = os.path.basename(ins)[:-3]
                self.call(binary, here, name, "answer", open(ins[:-3] + ".ans", "rb").read(),
                          "problemtools", flags, "legacy: %s.ans as an output" % name, 0, None)
        submissions = self.check_helpers(folder, PROBLEMTOOLS, "legacy")
        self.submission_accepted(submissions, binary, data, "problemtools", "legacy", flags)

    def current(self):
        folder = os.path.join(self.packages, "2025-09", self.short)
        names_ok(folder)
        keys = yaml_keys(open(os.path.join(folder, "problem.yaml")).read())
        require(keys.get("problem_format_version") == "2025-09", "2025-09: the version")
        require(keys.get("type") == "pass-fail" and "uuid" in keys and "name" in keys,
                "2025-09: problem.yaml lacks name, uuid or type pass-fail")
        answer_is_output = keys.get("ans_is_output", "true") != "false"
        limits = yaml_nested(open(os.path.join(folder, "problem.yaml")).read(), "limits")
        require(limits == {"time_limit": str(self.limits["time_limit"]),
                           "memory": str(self.limits["memory_limit"])},
                "2025-09: problem.yaml's limits %s are not the problem's" % limits)
        self.hidden_in(os.path.join(folder, "data", "secret"), "2025-09")
        require(os.path.exists(os.path.join(folder, "statement", "problem.en.tex")),
                "2025-09: no statement")
        validator = os.path.join(folder, "output_validator")
        entries = sorted(e for e in os.listdir(validator) if not e.startswith("."))
        for e in entries:
            require(os.path.isfile(os.path.join(validator, e)),
                    "2025-09: %s in output_validator/ is not a file" % e)
        files = [os.path.join(validator, e) for e in entries if e.endswith(CPP)]
        require(files, "2025-09: no C++ file in output_validator/")
        for f in files:
            require("bits/stdc++.h" not in open(f).read(), "2025-09: %s includes bits/stdc++.h" % f)
        binary = self.temp("2025-09", "run")
        compile_with(BAPCTOOLS, files, binary)
        data = os.path.join(folder, "data")
        # BAPCtools: the list output_validator_args of data/test_group.yaml.
        group = os.path.join(data, "test_group.yaml")
        args = yaml_keys(open(group).read()).get("output_validator_args", "[]") \
            if os.path.exists(group) else "[]"
        flags = self.flags_in([a.strip().strip('"') for a in args.strip("[]").split(",")
                               if a.strip()], "2025-09: data/test_group.yaml")
        self.junk(binary, os.path.join(data, "secret"), "bapctools", "2025-09", flags)
        if answer_is_output:  # bt validate judges every jury answer as an output
            for part in ("sample", "secret"):
                for ins in glob_in(os.path.join(data, part), ".in"):
                    name = os.path.basename(ins)[:-3]
                    self.call(binary, os.path.join(data, part), name, "answer",
                              open(ins[:-3] + ".ans", "rb").read(), "bapctools",
                              ["case_sensitive", "space_change_sensitive"] + flags,
                              "2025-09: %s.ans as an output" % name, 0, None)
        texts = {"%s_%s" % (name, os.path.splitext(o)[0]): text
                 for name, outputs in self.cases() for o, _, s, text in outputs}
        for part, status in (("valid_output", 0), ("invalid_output", 1)):
            here = os.path.join(data, part)
            for ins in glob_in(here, ".in"):
                name = os.path.basename(ins)[:-3]
                self.call(binary, here, name, "out", open(ins[:-3] + ".out", "rb").read(),
                          "bapctools", flags, "2025-09: %s/%s" % (part, name), status,
                          texts[name] if status else None)
        require(len(glob_in(os.path.join(data, "valid_output"), ".in"))
                + len(glob_in(os.path.join(data, "invalid_output"), ".in"))
                == sum(len(o) for _, o in self.cases()),
                "2025-09: valid_output and invalid_output don't hold every example output")
        submissions = self.check_helpers(folder, BAPCTOOLS, "2025-09")
        self.submission_accepted(submissions, binary, os.path.join(data, "secret"), "bapctools",
                                 "2025-09", flags)

    def domjudge(self, layout):
        archive = os.path.join(self.packages, layout, self.short + ".zip")
        here = self.temp("domjudge-" + layout, "unpacked", "x")
        here = os.path.dirname(here)
        with zipfile.ZipFile(archive) as z:
            names = z.namelist()
            require("problem.yaml" in names, "DOMjudge %s: no problem.yaml at the zip's root" % layout)
            z.extractall(here)
        validator = [n for n in names if (n.startswith("output_validators/")
                                          or n.startswith("output_validator"))
                     and not n.endswith("/")]
        require(validator, "DOMjudge %s: no validator" % layout)
        top = os.path.dirname(validator[0])
        require(all(os.path.dirname(n) == top for n in validator),
                "DOMjudge %s: Found multiple custom output validators." % layout)
        sources = [n for n in validator if n.endswith((".cpp", ".cc", ".cxx", ".c++"))]
        require(len(sources) == 1 and not any(n.endswith(".c") for n in validator),
                "DOMjudge %s: the validator is not exactly one C++ source" % layout)
        binary = self.temp("domjudge-" + layout, "run")
        compile_with(DOMJUDGE, [os.path.join(here, sources[0])], binary)
        # DOMjudge: the group's output_validator_flags, else problem.yaml's
        # validator_flags, split on spaces.
        group = os.path.join(here, "data", "test_group.yaml")
        flags = yaml_keys(open(group).read()).get("output_validator_flags") \
            if os.path.exists(group) else None
        if flags is None:
            flags = yaml_keys(open(os.path.join(here, "problem.yaml")).read()).get(
                "validator_flags", "")
        flags = self.flags_in(flags.split(), "DOMjudge %s" % layout)
        self.run_validator(binary, os.path.join(here, "data", "secret"), "domjudge",
                           "DOMjudge %s" % layout, flags)

    def cms(self):
        folder = os.path.join(self.packages, "cms", self.short)
        keys = yaml_keys(open(os.path.join(folder, "task.yaml")).read())
        require({"name", "title", "n_input"} <= set(keys), "CMS: task.yaml lacks a key")
        require(open(os.path.join(folder, "statement", "statement.pdf"), "rb").read(5) == b"%PDF-",
                "CMS: no statement.pdf")
        checker = os.path.join(folder, "check", "checker")
        require(os.access(checker, os.X_OK), "CMS: check/checker is not executable")
        linkage = subprocess.run(["ldd", checker], capture_output=True, text=True)
        require("not a dynamic executable" in linkage.stdout + linkage.stderr,
                "CMS: check/checker is not static")
        require(int(keys["n_input"]) == len(self.tests) + len(self.hidden), "CMS: n_input")
        require(keys.get("time_limit") == str(self.limits["time_limit"])
                and keys.get("memory_limit") == str(self.limits["memory_limit"]),
                "CMS: task.yaml's limits are not the problem's")
        for k, (name, input, answer) in enumerate(self.hidden, len(self.tests)):
            for part, content in (("input/input%d.txt", input), ("output/output%d.txt", answer)):
                require(open(os.path.join(folder, part % k), "rb").read() == content,
                        "CMS: the hidden test %s is not %s" % (name, part % k))
            if self.answer_is_output:  # the jury's answer is an accepted output
                box = self.fresh("sandbox")
                shutil.copy(checker, os.path.join(box, "checker"))
                for there, content in (("input.txt", input), ("correct_output.txt", answer),
                                       ("user_output.txt", answer)):
                    with open(os.path.join(box, there), "wb") as f:
                        f.write(content)
                done = subprocess.run(["./checker", "input.txt", "correct_output.txt",
                                       "user_output.txt"], cwd=box, capture_output=True,
                                      preexec_fn=lambda: os.close(0), timeout=60)
                self.calls += 1
                require(done.returncode == 0 and done.stdout == b"1.0\n",
                        "CMS %s: the jury's answer as an output: exit %d, %r, %r"
                        % (name, done.returncode, done.stdout, done.stderr))
        for k, (name, outputs) in enumerate(self.cases(self.cms_program)):
            for output, content, status, text in outputs:
                box = self.fresh("sandbox")
                shutil.copy(checker, os.path.join(box, "checker"))
                shutil.copy(os.path.join(folder, "input", "input%d.txt" % k),
                            os.path.join(box, "input.txt"))
                shutil.copy(os.path.join(folder, "output", "output%d.txt" % k),
                            os.path.join(box, "correct_output.txt"))
                with open(os.path.join(box, "user_output.txt"), "wb") as f:
                    f.write(content)
                done = subprocess.run(["./checker", "input.txt", "correct_output.txt",
                                       "user_output.txt"], cwd=box, capture_output=True,
                                      preexec_fn=lambda: os.close(0), timeout=60)
                self.calls += 1
                score = b"1.0\n" if status == 0 else b"0.0\n"
                line = b"translate:success\n" if status == 0 else cms_text(text)
                require(done.returncode == 0 and done.stdout == score and done.stderr == line,
                        "CMS %s/%s: exit %d, %r, %r; expected %r, %r" % (
                            name, output, done.returncode, done.stdout, done.stderr, score, line))
                require(re.fullmatch(rb"[\x20-\x7e]*\n", done.stderr) and b"%" not in done.stderr,
                        "CMS %s/%s: a text CMS refuses" % (name, output))


def glob_in(folder, suffix):
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(suffix))


def check(task):
    try:
        for step in (task.legacy, task.current, lambda: task.domjudge("legacy"),
                     lambda: task.domjudge("2025-09"), task.cms):
            step()
    except (Fault, subprocess.SubprocessError, OSError) as e:
        return task, str(e)
    return task, None


def main():
    if len(sys.argv) != 3:
        raise SystemExit("usage: check_packages.py BUILD_DIR PACKAGES_DIR")
    build, packages = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    work = tempfile.mkdtemp(prefix="checker-packages-")
    try:
        tasks = [Task(folder, program, packages, work)
                 for folder, program in make_packages.tasks(build)]
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(jobs()) as pool:
            for task, problem in pool.map(check, tasks):
                if problem:
                    failed += 1
                    print("FAIL %s: %s" % (task.short, problem))
                else:
                    print("ok   %-10s problemtools, BAPCtools, DOMjudge (both zips), CMS: %d calls"
                          % (task.short, task.calls))
    finally:
        shutil.rmtree(work)
    print("package check: %d passed, %d failed" % (len(tasks) - failed, failed))
    sys.exit(1 if failed else 0)


main()
