"""What every host flow's checker reads of its run folder apart from the gateway's record
(gateway_reads.py): the dumps under RUN/shots against a golden's "present" lines and
"absent_prefixes", the screenshots written as PNG files, and the run every checker makes of
them with its own checks (`flow_main`). Python's standard library only.
"""
import json
import os


def read_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8").split("\n")


def dump_failures(run, golden):
    """The failures of the dumps under RUN/shots against the golden's "present" lines (each a
    whole line of its dump, byte for byte) and "absent_prefixes" (no line of the dump starts
    with one of them)."""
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


def flow_main(argv, name, checks, success, shots=None):
    """A flow checker's run: RUN_FOLDER and GOLDEN_JSON from argv; the dumps' failures, then
    those of each of `checks` (each called with the run folder and the golden), then the
    screenshots' of `shots` (by default the golden's "shots", which it must hold); each
    failure printed after `name`, or else `success`. The exit code: 1 with failures, else 0."""
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = dump_failures(run, golden)
    for check in checks:
        failures += check(run, golden)
    failures += shot_failures(run, golden["shots"] if shots is None else shots)
    for failure in failures:
        print(name + ": " + failure)
    if not failures:
        print(name + ": " + success)
    return 1 if failures else 0
