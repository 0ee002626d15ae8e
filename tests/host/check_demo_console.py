#!/usr/bin/env python3
"""Runs tools/demo.sh and checks what its console says, for the run folder's case:

    check_demo_console.py road SOURCE_DIR            (the README's first command, as written)
    check_demo_console.py failed SOURCE_DIR RUN_FOLDER

- road: the demo (its run folder <build>/demo, KESRA_BUILD_DIR's) ends with 0 and prints the
  battle's outcome, "the battle of level L: won, N stars", with the level, the win and the
  stars that tests/host/flows/road/road_expect.py works out from the world's rows, the map
  and the script's touches; its console and the run's status are those of the demo (it is the
  demo's CTest, demo_main_job).
- failed: in RUN_FOLDER, whose shots/ holds the picture of a "last run", the demo runs
  tests/host/data/missing_widget.txt (a tap on a widget no screen has, at line 4): it ends
  with 1 and says why on its console ("the host ended with 1: script line 4: no visible
  widget at ui_nowhere/btn_ok"), the last run's picture is still in shots/, and this run's
  start-up picture is in shots.failed/.
Python's standard library only.
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def run_demo(source, args, env):
    done = subprocess.run([os.path.join(source, "tools", "demo.sh")] + args, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=280)
    output = done.stdout.decode("utf-8", "replace")
    sys.stdout.write(output)
    return done.returncode, output


def road(source):
    sys.path.insert(0, os.path.join(HERE, "flows", "road"))
    import road_expect  # noqa: E402
    expected = road_expect.expect(os.path.join(HERE, "flows", "road", "demo.txt"))
    status, output = run_demo(source, [], dict(os.environ))
    line = "demo:   the battle of level %d: %s, %d stars" % (
        expected["level"], "won" if expected["won"] else "lost", expected["stars"])
    failures = []
    if line not in output.splitlines():
        failures.append("the console lacks the line %r" % line)
    return status, failures


def failed(source, run):
    shutil.rmtree(run, ignore_errors=True)
    last = os.path.join(run, "shots", "last.png")
    os.makedirs(os.path.dirname(last))
    with open(last, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
    status, output = run_demo(source, [os.path.join(HERE, "data", "missing_widget.txt")],
                              dict(os.environ, KESRA_DEMO_DIR=run))
    failures = []
    if status != 1:
        failures.append("the demo ended with %d, not 1" % status)
    reason = "demo: the host ended with 1: script line 4: no visible widget at ui_nowhere/btn_ok"
    if not any(l.startswith(reason) for l in output.splitlines()):
        failures.append("the console lacks the line %r" % reason)
    if not os.path.exists(last):
        failures.append("the last run's picture was removed from shots/")
    if not os.path.exists(os.path.join(run, "shots.failed", "screen-01-start-up.png")):
        failures.append("this run's start-up picture is not in shots.failed/")
    if os.path.exists(os.path.join(run, "shots.last")):
        failures.append("shots.last/ was left")
    return 0, failures


def main(argv):
    if len(argv) < 3 or argv[1] not in ("road", "failed") or (argv[1] == "failed") != (
            len(argv) == 4):
        sys.stderr.write(__doc__)
        return 2
    status, failures = road(argv[2]) if argv[1] == "road" else failed(argv[2], argv[3])
    for failure in failures:
        print("check_demo_console: " + failure)
    if failures:
        return 1
    print("check_demo_console: as expected")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
