#!/usr/bin/env python3
"""Checks the zone choice through the host (tests/host/data/zone_choice.txt run by
tools/demo.sh) against its goldens:

    check_zone_choice.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, byte for byte;
- no line of a dump named under "absent_prefixes" starts with one of its prefixes (the list
  is closed);
- the stored settings (RUN_FOLDER/writable/stored_settings.txt, "key=value" lines) hold each
  of "settings" as such a line.
Python's standard library only.
"""
import json
import os
import sys


def read_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8").split("\n")


def dump_failures(run, golden):
    """The failures of the dumps under RUN/shots against the golden's "present" lines and
    "absent_prefixes" (also read by the other flows' checks)."""
    failures = []
    for name, lines in golden.get("present", {}).items():
        dump = read_lines(os.path.join(run, "shots", name))
        for line in lines:
            if line not in dump:
                failures.append("%s lacks the line %r" % (name, line))
    for name, prefixes in golden.get("absent_prefixes", {}).items():
        dump = read_lines(os.path.join(run, "shots", name))
        for line in dump:
            if any(line.startswith(p) for p in prefixes):
                failures.append("%s holds the line %r" % (name, line))
    return failures


def request_failures(run, command, expected):
    """The failures of the gateway's record (RUN/peers.log, "RECV gateway ID SIZE HEX") against
    one request `command` whose bytes are `expected` (its time stamp, bytes 2 to 5, is the
    run's own and not compared; the peer cannot tell the command's end from the zero bytes that
    pad its batch to whole 8-byte blocks, "pad=?", so only zero bytes may follow)."""
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        received = [line.split() for line in f
                    if line.startswith("RECV gateway %d " % command)]
    if len(received) != 1:
        return ["the gateway read %d %d times, not once" % (command, len(received))]
    body = bytes.fromhex(received[0][4])
    tail = body[len(expected):]
    if body[:2] + body[6:len(expected)] != expected[:2] + expected[6:] or any(tail):
        return ["the gateway read %d as %s, not %s" % (command, body.hex(), expected.hex())]
    return []


def shot_failures(run, shots):
    """The screenshots of RUN/shots that were not written as PNG files."""
    failures = []
    for shot in shots:
        try:
            with open(os.path.join(run, "shots", shot), "rb") as f:
                if f.read(8) != b"\x89PNG\r\n\x1a\n":
                    failures.append("%s is not a PNG file" % shot)
        except OSError:
            failures.append("%s was not written" % shot)
    return failures


def flow_main(argv, name, checks, success):
    """A flow checker's run: RUN_FOLDER and GOLDEN_JSON from argv; the dumps' failures, then
    those of each of `checks` (each called with the run folder and the golden), then the
    screenshots' of the golden's "shots"; each failure printed after `name`, or else
    `success`. The exit code: 1 with failures, else 0."""
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = dump_failures(run, golden)
    for check in checks:
        failures += check(run, golden)
    failures += shot_failures(run, golden["shots"])
    for failure in failures:
        print(name + ": " + failure)
    if not failures:
        print(name + ": " + success)
    return 1 if failures else 0


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = dump_failures(run, golden)
    settings_path = os.path.join(run, "writable", "stored_settings.txt")
    stored = read_lines(settings_path) if os.path.exists(settings_path) else []
    for key, value in golden.get("settings", {}).items():
        if key + "=" + value not in stored:
            failures.append("the stored settings lack %s=%s" % (key, value))
    for failure in failures:
        print("check_zone_choice: " + failure)
    if not failures:
        print("check_zone_choice: the zone list chose its zone")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
