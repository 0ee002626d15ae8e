#!/usr/bin/env python3
"""Runs every screen fixture through the host against the loopback servers and checks its texts.

    tools/demo.sh --run tests/host/run_screen_fixtures.py FIXTURES OUT [--sizes WxH,...]
                  [--login ACCOUNT:PASSWORD:ZONE] [--only NAME] [--jobs N]

tools/demo.sh starts the loopback HTTP server, login server and gateway with the sample data
and names them in the environment (KESRA_DEMO_HOST, KESRA_DEMO_RESOURCES,
KESRA_DEMO_SERVER_CONFIG). For every FIXTURES/*.json (tests/screens/fixtures/, the format of
host/screenfixture.h) and every size (640x960 and 640x1136 unless --sizes), the host runs
`kesra --screen-fixture FILE --size WxH` with an empty writable folder of its own, so each
run makes the whole start and, when the fixture's world logs in, the login (by default with
the fixture world's account, its password and its first zone, tests/world/world.json); then
OUT holds
<screen>_WxH.png (checked to be a PNG file), <screen>_WxH.txt (the dump) and the run's log
<fixture>_WxH.log. Each golden line of the fixture must be a whole line of the dump, byte for
byte. The last line counts the runs: "N passed, M failed"; the status is 1 when any failed.
The runs share one set of servers, --jobs N at a time (default 4, or KESRA_FIXTURE_JOBS);
their lines come out in file order. Python's standard library only.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
RUN_SECONDS = 300
WORLD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "world", "world.json")


def world_login():
    """ACCOUNT:PASSWORD:ZONE of the fixture world: its account and its first zone."""
    with open(WORLD, encoding="utf-8") as f:
        world = json.load(f)
    return "%s:%s:%d" % (world["account"]["name"], world["account"]["password"],
                         world["zones"][0]["disc"])


def screen_file_name(name):
    """The host's file name of a screen: anything but letters, digits, '_' and '-' is '_'."""
    return re.sub(r"[^A-Za-z0-9_-]", "_", name)


def environment():
    names = ("KESRA_DEMO_HOST", "KESRA_DEMO_RESOURCES", "KESRA_DEMO_SERVER_CONFIG")
    missing = [n for n in names if not os.environ.get(n)]
    if missing:
        raise SystemExit("run_screen_fixtures: run me through tools/demo.sh --run (missing %s)"
                         % ", ".join(missing))
    return [os.environ[n] for n in names]


def run_one(path, fixture, size, out, login, host, resources, server_config):
    """One fixture at one size: a list of what went wrong (empty when it passed)."""
    stem = os.path.splitext(os.path.basename(path))[0]
    writable = os.path.join(out, "writable", "%s_%s" % (stem, size))
    shutil.rmtree(writable, ignore_errors=True)
    os.makedirs(writable)
    base = os.path.join(out, "%s_%s" % (screen_file_name(fixture["screen"]), size))
    for ending in (".png", ".txt"):
        if os.path.exists(base + ending):
            os.remove(base + ending)
    command = [host, "--fast", "--screen-fixture", path, "--size", size, "--out", out,
               "--resources", resources, "--writable", writable + "/",
               "--server-config", server_config, "--login", login]
    log_path = os.path.join(out, "%s_%s.log" % (stem, size))
    with open(log_path, "wb") as log:
        try:
            status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                    timeout=RUN_SECONDS).returncode
        except subprocess.TimeoutExpired:
            return ["the host did not end within %d s (its log: %s)" % (RUN_SECONDS, log_path)]
    if status != 0:
        with open(log_path, "rb") as log:
            lines = [l for l in log.read().decode("utf-8", "replace").splitlines()
                     if l.startswith("kesra: ")]
        return ["the host ended with %d (its log: %s): %s" % (status, log_path,
                                                             " | ".join(lines[-3:]))]
    problems = []
    try:
        with open(base + ".png", "rb") as shot:
            if shot.read(8) != PNG_SIGNATURE:
                problems.append("%s.png is not a PNG file" % base)
    except OSError:
        problems.append("no picture %s.png" % base)
    try:
        with open(base + ".txt", "rb") as dump:
            lines = set(dump.read().split(b"\n"))
    except OSError:
        return problems + ["no dump %s.txt" % base]
    for golden in fixture.get("golden", []):
        if golden.encode("utf-8") not in lines:
            problems.append("the dump %s.txt lacks the line %r" % (base, golden))
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("fixtures")
    parser.add_argument("out")
    parser.add_argument("--sizes", default="640x960,640x1136")
    parser.add_argument("--login", help="default: the fixture world's account and first zone")
    parser.add_argument("--only", help="run only the fixture of this file name (no .json)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("KESRA_FIXTURE_JOBS", "4")),
                        help="runs at a time (default 4)")
    args = parser.parse_args(argv)
    host, resources, server_config = environment()
    login = args.login or world_login()
    os.makedirs(args.out, exist_ok=True)

    files = sorted(f for f in os.listdir(args.fixtures) if f.endswith(".json")) \
        if os.path.isdir(args.fixtures) else []
    if args.only:
        files = [f for f in files if f == args.only + ".json"]
    if not files:
        print("run_screen_fixtures: no screen fixtures in %s" % args.fixtures)
    passed = failed = 0
    runs = []  # (file name, size, fixture path, fixture) in the order the lines come out
    for name in files:
        path = os.path.abspath(os.path.join(args.fixtures, name))
        try:
            with open(path, encoding="utf-8") as f:
                fixture = json.load(f)
            if not isinstance(fixture, dict) or not isinstance(fixture.get("screen"), str):
                raise ValueError("no \"screen\"")
        except (OSError, ValueError) as e:
            print("FAIL %s: not a screen fixture: %s" % (name, e))
            failed += 1
            continue
        for size in args.sizes.split(","):
            runs.append((name, size, path, fixture))
    # Each run has a writable folder of its own and its own files under OUT, so runs of
    # different fixtures or sizes never share a file; the servers take several clients.
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = [pool.submit(run_one, path, fixture, size, args.out, login, host, resources,
                               server_config) for _, size, path, fixture in runs]
        for (name, size, _, _), result in zip(runs, results):
            problems = result.result()
            if problems:
                failed += 1
                print("FAIL %s at %s:" % (name, size))
                for problem in problems:
                    print("  " + problem)
            else:
                passed += 1
                print("ok   %s at %s" % (name, size))
            sys.stdout.flush()
    print("fixtures: %d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
