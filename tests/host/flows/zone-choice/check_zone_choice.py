#!/usr/bin/env python3
"""Checks the zone choice through the host (tests/host/flows/zone-choice/zone_choice.txt run by
tools/demo.sh) against its goldens:

    check_zone_choice.py RUN_FOLDER GOLDEN_JSON

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, byte for byte;
- no line of a dump named under "absent_prefixes" starts with one of its prefixes (the list
  is closed; flow_check.py);
- the stored settings (RUN_FOLDER/writable/stored_settings.txt, "key=value" lines) hold each
  of "settings" as such a line.
Python's standard library only.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from flow_check import flow_main, read_lines  # noqa: E402


def settings_failures(run, golden):
    settings_path = os.path.join(run, "writable", "stored_settings.txt")
    stored = read_lines(settings_path) if os.path.exists(settings_path) else []
    return ["the stored settings lack %s=%s" % (key, value)
            for key, value in golden.get("settings", {}).items()
            if key + "=" + value not in stored]


def main(argv):
    return flow_main(argv, "check_zone_choice", [settings_failures],
                     "the zone list chose its zone", shots=())


if __name__ == "__main__":
    sys.exit(main(sys.argv))
