#!/usr/bin/env python3
"""Checks that `kesra --help` names every script step docs/host.md documents, as the document
writes it, and says where a start without a server configuration stays:

    check_help_steps.py HOST DOCS_HOST_MD

The steps are read from the document's table of steps (the rows after "| Step | Effect |"):
every text in backticks in a row's first column ("tap battle/PATH", "until state N [S]").
The help's lines are joined, their spaces run together, so a step may wrap onto the next line.
"""
import re
import subprocess
import sys


def documented_steps(path):
    steps = []
    in_table = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("| Step | Effect |"):
                in_table = True
                continue
            if not in_table:
                continue
            if not line.startswith("|"):
                break
            first = line.split("|")[1]
            steps.extend(re.findall(r"`([^`]+)`", first))
    return steps


def main(argv):
    host, doc = argv[1], argv[2]
    steps = documented_steps(doc)
    if len(steps) < 2:
        print("no steps found in the table of %s" % doc)
        return 1
    shown = subprocess.run([host, "--help"], capture_output=True, text=True, check=True).stdout
    text = " ".join(shown.split())
    missing = [step for step in steps
               if not re.search(r"(?<![\w/])" + re.escape(step) + r"(?![\w/\[])", text)]
    for step in missing:
        print("kesra --help does not name the step '%s' of %s" % (step, doc))
    if "start-up state 0" not in text or "--server-config" not in text:
        print("kesra --help does not say that without --server-config the start waits at "
              "start-up state 0")
        return 1
    print("%d steps of %s named by kesra --help" % (len(steps), doc))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
