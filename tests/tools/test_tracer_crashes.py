#!/usr/bin/env python3
"""tools/tracer_crashes.py on CTest logs written here: a test whose program passed all of its
tests and then failed at its end (the leak check's tracer crashed, or the check never ended
until the timeout) is listed for a run on its own; a failed test, a leak report or a test
stopped before it had passed makes the script list nothing and fail."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "tracer_crashes.py")

PASSED = "[==========] 1 test from 1 test suite ran. (10 ms total)\n[  PASSED  ] 1 test.\n"
TRACER = ("==7==LeakSanitizer has encountered a fatal error.\n"
          "==7==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n")
LEAK = "==7==ERROR: LeakSanitizer: detected memory leaks\n"
FAILED = "[  FAILED  ] A.B\n"


def entry(number, name, output, passed=False):
    """One test's record in LastTest.log, as CTest writes it."""
    result = "Test Passed." if passed else "Test Failed."
    return ("%d/9 Testing: %s\n%d/9 Test: %s\nOutput:\n----\n%s<end of output>\n"
            "Test time =   1.00 sec\n----\n%s\n\"%s\" end time: Dec 29 00:00 UTC\n"
            "\"%s\" time elapsed: 00:00:01\n----\n\n" % (number, name, number, name, output,
                                                         result, name, name))


def run(entries, failed):
    """The script's status, standard output and error on a build folder holding the logs."""
    with tempfile.TemporaryDirectory() as build:
        temporary = os.path.join(build, "Testing", "Temporary")
        os.makedirs(temporary)
        with open(os.path.join(temporary, "LastTest.log"), "w", encoding="utf-8") as f:
            f.write("Start testing\n" + "".join(entries))
        with open(os.path.join(temporary, "LastTestsFailed.log"), "w", encoding="utf-8") as f:
            f.write("".join("%d:%s\n" % (i + 1, name) for i, name in enumerate(failed)))
        done = subprocess.run([sys.executable, "-B", SCRIPT, build], capture_output=True,
                              text=True, check=False)
        return done.returncode, done.stdout.split(), done.stderr


class TracerCrashes(unittest.TestCase):
    def test_a_crash_or_a_hang_after_the_tests_passed_is_listed(self):
        status, listed, _ = run([entry(1, "A.Crash", PASSED + TRACER),
                                 entry(2, "A.Hang", PASSED),
                                 entry(3, "A.Fine", PASSED, passed=True)],
                                ["A.Crash", "A.Hang"])
        self.assertEqual(status, 0)
        self.assertEqual(listed, ["A.Crash", "A.Hang"])

    def test_a_checker_quoting_the_crash_of_a_program_it_ran_is_listed(self):
        quoted = ("check: the contact sheet was not drawn: ['==9==HINT: LeakSanitizer does not "
                  "work under ptrace (strace, gdb, etc)']\n")
        status, listed, _ = run([entry(1, "host_check", quoted)], ["host_check"])
        self.assertEqual((status, listed), (0, ["host_check"]))
        status, listed, _ = run([entry(1, "host_check", "check: a golden line is missing\n")],
                                ["host_check"])
        self.assertEqual((status, listed), (1, []))

    def test_any_other_failure_lists_nothing(self):
        cases = {
            "a failed test": FAILED + TRACER,
            "a leak": PASSED + LEAK + TRACER,
            "stopped before passing": "[ RUN      ] A.B\n",
            "an address fault": PASSED + "==7==ERROR: AddressSanitizer: SEGV\n",
        }
        for what, output in cases.items():
            with self.subTest(what):
                status, listed, error = run([entry(1, "A.Crash", PASSED + TRACER),
                                             entry(2, "A.Other", output)],
                                            ["A.Crash", "A.Other"])
                self.assertEqual(status, 1)
                self.assertEqual(listed, [])
                self.assertIn("A.Other failed for another reason", error)

    def test_no_failure_or_no_log_fails(self):
        self.assertEqual(run([entry(1, "A.Fine", PASSED, passed=True)], [])[0], 1)
        with tempfile.TemporaryDirectory() as build:
            done = subprocess.run([sys.executable, "-B", SCRIPT, build], capture_output=True,
                                  check=False)
            self.assertEqual(done.returncode, 1)


if __name__ == "__main__":
    unittest.main()
