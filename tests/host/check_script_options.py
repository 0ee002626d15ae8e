#!/usr/bin/env python3
"""Checks the answers of the README's scripts to --help and to what they do not know:

    check_script_options.py SOURCE_DIR WORK_FOLDER

For each case of the table the script runs with KESRA_BUILD_DIR and KESRA_DEMO_DIR in
WORK_FOLDER, where the demo's folder holds a picture of a "last run". Every case must end with
its status and print its text, and none may change anything: the build folder is never made
(nothing configured or built) and the last run's picture is still there (no demo started).
"""
import os
import shutil
import subprocess
import sys

# (script, arguments, status, a text its output holds)
CASES = [
    ("setup", ["--help"], 0, "Usage: tools/setup.sh"),
    ("test", ["--help"], 0, "Usage: tools/test.sh"),
    ("demo", ["--help"], 0, "Usage: tools/demo.sh"),
    ("atlas", ["--help"], 0, "Usage: tools/atlas.sh"),
    ("atlas", ["--only", "ui_login", "--help"], 0, "Usage: tools/atlas.sh"),
    ("setup", ["--no-such-option"], 2, "setup: unknown option or argument '--no-such-option'"),
    ("test", ["--no-such-option"], 2, "test: unknown option or argument '--no-such-option'"),
    ("test", ["-R", "host_help"], 2, "test: unknown option or argument '-R'"),
    ("demo", ["--no-such-option"], 2, "demo: unknown option or argument '--no-such-option'"),
    ("demo", ["no-such-script.txt"], 2, "demo: cannot read the script no-such-script.txt"),
    ("atlas", ["--no-such-option"], 2, "atlas: unknown option or argument '--no-such-option'"),
    ("atlas", ["OUT", "--only"], 2, "atlas: --only needs a value"),
]


def main(argv):
    source, work = argv[1], argv[2]
    shutil.rmtree(work, ignore_errors=True)
    build = os.path.join(work, "build")
    run = os.path.join(work, "run")
    last_picture = os.path.join(run, "shots", "last.png")
    os.makedirs(os.path.dirname(last_picture))
    with open(last_picture, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
    env = dict(os.environ, KESRA_BUILD_DIR=build, KESRA_DEMO_DIR=run)
    failures = 0
    for script, args, status, text in CASES:
        what = "tools/%s.sh %s" % (script, " ".join(args))
        done = subprocess.run([os.path.join(source, "tools", script + ".sh")] + args, env=env,
                              cwd=work, capture_output=True, text=True, timeout=60)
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
        for problem in problems:
            print("%s: %s\n%s" % (what, problem, output))
        failures += bool(problems)
    print("%d of %d cases as expected" % (len(CASES) - failures, len(CASES)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
