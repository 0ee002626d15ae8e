#!/usr/bin/env python3
"""Checks the answers of the developer's scripts (tools/*.sh, tools/*.py, .ci/run) to --help
and to what they do not know:

    check_script_options.py SOURCE_DIR WORK_FOLDER

For each case of the table the script runs with KESRA_BUILD_DIR and KESRA_DEMO_DIR in
WORK_FOLDER, where the demo's folder holds a picture of a "last run", and without a display.
Every case must end with its status and print its text, and none may change anything: the
build folder is never made (nothing configured or built), the last run's picture is still
there (no demo started), no atlas folder is made, and the source tree's own build folders of
the sanitizers and the fuzzers are as they were (none made, none removed).
"""
import os
import shutil
import subprocess
import sys

# (script, arguments, status, a text its output holds[, more environment])
CASES = [
    ("tools/setup.sh", ["--help"], 0, "Usage: tools/setup.sh"),
    ("tools/test.sh", ["--help"], 0, "Usage: tools/test.sh"),
    ("tools/demo.sh", ["--help"], 0, "Usage: tools/demo.sh"),
    ("tools/atlas.sh", ["--help"], 0, "Usage: tools/atlas.sh"),
    ("tools/atlas.sh", ["--only", "ui_login", "--help"], 0, "Usage: tools/atlas.sh"),
    ("tools/sanitize.sh", ["--help"], 0, "Usage: tools/sanitize.sh"),
    ("tools/fuzz.sh", ["--help"], 0, "Usage: tools/fuzz.sh"),
    ("tools/check-format.sh", ["--help"], 0, "Usage: tools/check-format.sh"),
    ("tools/unit-cpu.sh", ["--help"], 0, "A compiler launcher"),
    (".ci/run", ["--help"], 0, "Usage: .ci/run"),
    ("tools/setup.sh", ["--no-such-option"], 2,
     "setup: unknown option or argument '--no-such-option'"),
    ("tools/test.sh", ["--no-such-option"], 2,
     "test: unknown option or argument '--no-such-option'"),
    ("tools/test.sh", ["-R", "host_help"], 2, "test: unknown option or argument '-R'"),
    ("tools/demo.sh", ["--no-such-option"], 2,
     "demo: unknown option or argument '--no-such-option'"),
    ("tools/demo.sh", ["no-such-script.txt"], 2, "demo: cannot read the script no-such-script.txt"),
    ("tools/demo.sh", ["--play", "extra"], 2, "demo: unknown option or argument 'extra'"),
    ("tools/demo.sh", ["--play"], 2, "demo: a window needs a display"),
    ("tools/demo.sh", [], 2, "demo: a window needs a display",
     {"KESRA_DEMO_HOST_OPTIONS": "--window"}),
    ("tools/atlas.sh", ["--no-such-option"], 2,
     "atlas: unknown option or argument '--no-such-option'"),
    ("tools/atlas.sh", ["OUT", "--only"], 2, "atlas: --only needs a value"),
    ("tools/sanitize.sh", ["--no-such-option"], 2,
     "sanitize: unknown option or argument '--no-such-option'"),
    ("tools/sanitize.sh", ["asan", "extra"], 2, "sanitize: unknown option or argument 'extra'"),
    ("tools/fuzz.sh", [], 2, "fuzz: name a target, all or build"),
    ("tools/fuzz.sh", ["--no-such-option"], 2,
     "fuzz: unknown option or argument '--no-such-option'"),
    ("tools/fuzz.sh", ["no_such_target"], 2, "fuzz: there is no target 'no_such_target'"),
    ("tools/fuzz.sh", ["image", "soon"], 2, "fuzz: SECONDS must be a whole number"),
    ("tools/fuzz.sh", ["image", "5", "--no-such-flag"], 2,
     "fuzz: unknown option or argument '--no-such-flag'"),
    ("tools/fuzz.sh", ["build", "extra"], 2, "fuzz: unknown option or argument 'extra'"),
    ("tools/check-format.sh", ["--no-such-option"], 2,
     "check-format: unknown option or argument '--no-such-option'"),
    ("tools/unit-cpu.sh", [], 2, "unit-cpu: no compiler command to run"),
    ("tools/unit-cpu.sh", ["--no-such-option"], 2, "unit-cpu: unknown option '--no-such-option'"),
    ("tools/unit-cpu.sh", ["no-such-compiler", "-c", "x.cpp"], 2,
     "unit-cpu: 'no-such-compiler' is no program to run"),
    (".ci/run", ["--no-such-option"], 2, "ci: unknown option or argument '--no-such-option'"),
]
# The Python tools: argparse's --help and refusal (after the arguments they require).
for tool, required in (("check-layers.py", []), ("check-links.py", []),
                       ("check-upward-interfaces.py", []), ("build-times.py", []),
                       ("replay-build.py", ["BUILD", "--idle", "IDLE"]),
                       ("atlas.py", ["FIXTURES", "OUT"])):
    CASES += [
        ("tools/" + tool, ["--help"], 0, "usage: "),
        ("tools/" + tool, required + ["--no-such-option"], 2,
         "unrecognized arguments: --no-such-option"),
    ]
CASES += [
    ("tools/check-layers.py", ["no-such-folder"], 2, "no-such-folder is no folder"),
    ("tools/build-times.py", ["no-such-folder"], 2, "there is no no-such-folder/.ninja_log"),
]
# The source tree's build folders that a script makes there, not in KESRA_BUILD_DIR.
SOURCE_BUILDS = ("build-asan", "build-tsan", "build-fuzz")


def main(argv):
    source, work = argv[1], argv[2]
    shutil.rmtree(work, ignore_errors=True)
    build = os.path.join(work, "build")
    run = os.path.join(work, "run")
    last_picture = os.path.join(run, "shots", "last.png")
    os.makedirs(os.path.dirname(last_picture))
    with open(last_picture, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
    base_env = dict(os.environ, KESRA_BUILD_DIR=build, KESRA_DEMO_DIR=run)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "KESRA_DEMO_HOST_OPTIONS"):
        base_env.pop(name, None)

    def source_builds():
        return {name: os.path.exists(os.path.join(source, name)) and
                os.stat(os.path.join(source, name)).st_mtime_ns for name in SOURCE_BUILDS}

    builds_before = source_builds()
    failures = 0
    for case in CASES:
        script, args, status, text = case[:4]
        env = dict(base_env, **(case[4] if len(case) > 4 else {}))
        what = "%s %s" % (script, " ".join(args))
        done = subprocess.run([os.path.join(source, script)] + args, env=env, cwd=work,
                              capture_output=True, text=True, timeout=60)
        output = done.stdout + done.stderr
        problems = []
        if done.returncode != status:
            problems.append("ended with %d, not %d" % (done.returncode, status))
        if text not in output:
            problems.append("did not print \"%s\"" % text)
        if os.path.exists(build):
            problems.append("made the build folder")
        if not os.path.exists(last_picture):
            problems.append("deleted the last run's picture")
        if os.path.exists(os.path.join(work, "OUT")):
            problems.append("made the atlas's output folder")
        if source_builds() != builds_before:
            problems.append("made or changed one of %s in the source tree"
                            % ", ".join(SOURCE_BUILDS))
        for problem in problems:
            print("%s: %s\n%s" % (what, problem, output))
        failures += bool(problems)
    print("%d of %d cases as expected" % (len(CASES) - failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
