#!/usr/bin/env python3
"""Checks the event shops through the host (tests/host/flows/event-shops-flow/event_shops_flow.txt run by
tools/demo.sh) from its run folder:

    check_event_shops_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway's reads of the requests, byte for byte as tests/screens/events/shops_requests.py
  lays them out, the time stamp aside: 10121 twice (the list, then the stone refresh), 10123,
  10201 and 10153 once each, in that order;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
from flow_check import flow_main  # noqa: E402
from gateway_reads import reads_with_answers, sequence_failures  # noqa: E402

REQUESTS = os.path.join(HOST, "..", "screens", "events", "shops_requests.py")


def expected_requests():
    out = {}
    text = subprocess.run([sys.executable, "-B", REQUESTS], check=True, capture_output=True,
                          text=True).stdout
    for line in text.splitlines():
        name, data = line.split()
        out[name] = bytes.fromhex(data)
    return out


def request_failures(run, golden):
    cases = expected_requests()
    wanted = [cases[name] for name in golden["requests"]]
    ids = {int.from_bytes(data[:2], "little") for data in wanted}
    return sequence_failures([data for data, _ in reads_with_answers(run, ids)], wanted)


def main(argv):
    return flow_main(argv, "check_event_shops_flow", [request_failures],
                     "a sunshine offer bought, a bun opened, a meal eaten")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
