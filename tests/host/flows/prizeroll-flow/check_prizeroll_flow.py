#!/usr/bin/env python3
"""Checks the artifact roll event through the host (tests/host/flows/prizeroll-flow/prizeroll_flow.txt run by
tools/demo.sh) from its run folder:

    check_prizeroll_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the golden's "asked" carrier (the activity list row's request) exactly
  once, with an empty message, laid out as tests/screens/charge/rebate_requests.py's carrier;
- the gateway read exactly one massive.ReqGetNewBoxReward (peers.log as gateway_reads.py
  reads its carriers), byte for byte as
  tests/screens/events/events_requests.py lays out the golden's "claim" case, the time stamp
  aside, and sent a carrier after it (the reward and the new record);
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
from events_requests import CASES  # noqa: E402
from flow_check import flow_main  # noqa: E402
from gateway_reads import carriers, read_once_failures  # noqa: E402
from rebate_requests import carried  # noqa: E402

TYPE = "massive.ReqGetNewBoxReward"


def asked_failures(run, golden):
    name = golden["asked"]
    return read_once_failures(carriers(run), name, carried(name, b""))


def claim_failures(run, golden):
    return read_once_failures(carriers(run), TYPE, dict(CASES)[golden["claim"]], answered=True)


def main(argv):
    return flow_main(
        argv, "check_prizeroll_flow", [asked_failures, claim_failures],
        "the artifact roll's gold box was rolled and claimed")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
