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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The shared checks, also read from here by the checkers that still import this module.
from flow_check import dump_failures, flow_main, read_lines, shot_failures  # noqa: E402,F401
from gateway_reads import fixed_once_failures as request_failures  # noqa: E402,F401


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
