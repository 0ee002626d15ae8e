#!/usr/bin/env python3
"""Checks the card-drawing and angel events through the host (tests/host/flows/events-flow/events_flow.txt
run by tools/demo.sh) from its run folder:

    check_events_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read each fixed command of "fixed" (10169, 10170) at least once, each time byte
  for byte as tests/screens/events/eventscreens_requests.py lays the named case out, the time
  stamp aside (10169 goes out with every creation of the card screen and its tips button);
- the gateway read each carrier of "carried" exactly once, laid out as the named case, and of
  "carried_empty" exactly once with an empty message;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(HOST, "..", "screens", "events"))
sys.path.insert(0, os.path.join(HOST, "..", "screens", "charge"))
from eventscreens_requests import CASES  # noqa: E402
from flow_check import flow_main  # noqa: E402
from gateway_reads import carriers, carriers_once_failures, fixed_reads, same  # noqa: E402
from rebate_requests import carried  # noqa: E402


def request_failures(run, golden):
    cases = dict(CASES)
    failures = []
    for command, case in golden["fixed"].items():
        reads = fixed_reads(run, command)
        if not reads:
            failures.append("the gateway never read %s" % command)
        for got in reads:
            if not same(got, cases[case]):
                failures.append("the gateway read %s as %s, not %s" % (command, got.hex(),
                                                                      cases[case].hex()))
    seen = carriers(run)
    expected = {name: cases[case] for name, case in golden["carried"].items()}
    for name in golden["carried_empty"]:
        expected[name] = carried(name, b"")
    return failures + carriers_once_failures(seen, expected.items())


def main(argv):
    return flow_main(argv, "check_events_flow", [request_failures],
                     "a free card draw and an angel summon went through")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
