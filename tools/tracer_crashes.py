#!/usr/bin/env python3
"""Sorts the failures of the last sanitized CTest run in a build folder:

    tracer_crashes.py BUILD_DIR

prints, one a line, the failed tests whose only fault came after every test of the program
had passed, at the program's end, where LeakSanitizer's leak check runs: its own tracer
crashing ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error") or the
check never ending until CTest's timeout killed the program (its output ends with the tests
passed); and the tests that are no test program (a checker running the host) whose output
quotes that crash of a program they ran, with no other report. It exits 0 when every failure is such a one; any other failure (a failed test, a
leak report, an ASan or UBSan report, a test that had not passed when it was stopped) makes it
print nothing and exit 1. tools/sanitize.sh runs the ones found again on their own, so a real
fault at the end fails a second time.
"""
import os
import re
import sys

TRACER = "LeakSanitizer has encountered a fatal error"
# What a failed program quotes of the tracer's crash when it is not a test program itself (a
# checker quoting the last line of a host it ran).
TRACER_HINT = "LeakSanitizer does not work under ptrace"
REPORTS = ("ERROR: LeakSanitizer: detected memory leaks", "ERROR: AddressSanitizer",
           "runtime error:", "[  FAILED  ]")


def outputs(log_text):
    """The output of each test in CTest's LastTest.log, by test name."""
    found = {}
    for match in re.finditer(r"^\d+/\d+ Testing: (.+?)\n(.*?)^\"\1\" end time", log_text,
                             re.S | re.M):
        found[match.group(1)] = match.group(2)
    return found


def main(argv):
    temporary = os.path.join(argv[1], "Testing", "Temporary")
    try:
        with open(os.path.join(temporary, "LastTestsFailed.log"), encoding="utf-8") as f:
            failed = [line.strip().split(":", 1)[1] for line in f if ":" in line]
        with open(os.path.join(temporary, "LastTest.log"), encoding="utf-8",
                  errors="replace") as f:
            by_name = outputs(f.read())
    except OSError as error:
        print("tracer_crashes: %s" % error, file=sys.stderr)
        return 1
    crashed = []
    for name in failed:
        text = by_name.get(name, "")
        tracer = TRACER in text or TRACER_HINT in text
        if ("[  PASSED  ]" not in text and not tracer) or \
                any(report in text for report in REPORTS) or "Test Passed." in text:
            print("tracer_crashes: %s failed for another reason" % name, file=sys.stderr)
            return 1
        how = "its tracer crashed" if tracer else "it never ended"
        print("tracer_crashes: %s passed, then at its end %s" % (name, how), file=sys.stderr)
        crashed.append(name)
    for name in crashed:
        print(name)
    return 0 if crashed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
