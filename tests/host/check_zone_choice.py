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
    "absent_prefixes" (also read by check_hero_flow.py)."""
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
