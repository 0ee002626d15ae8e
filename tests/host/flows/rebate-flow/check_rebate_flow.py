#!/usr/bin/env python3
"""Checks the phone-credit rebate event through the host (tests/host/flows/rebate-flow/rebate_flow.txt run
by tools/demo.sh) from its run folder:

    check_rebate_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read exactly one recharge.ReqChargeRetMsg and one recharge.ReqRetRewardMsg
  (peers.log, "RECV gateway 10001 SIZE HEX", the carrier's type name at 6), each byte for
  byte as tests/screens/charge/rebate_requests.py lays it out ("event_request" and "claim":
  the claim's channel, consume, index, type and phone number), the time stamp aside;
- the gateway answered the claim with a carrier after reading it (the event's data again);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(HOST, "..", "screens", "charge"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import carriers, carriers_once_failures  # noqa: E402
from rebate_requests import carried, claim  # noqa: E402


def request_failures(run, golden):
    expected = [
        ("recharge.ReqChargeRetMsg", carried("recharge.ReqChargeRetMsg",
                                             bytes.fromhex(golden["event_request"]))),
        ("recharge.ReqRetRewardMsg", claim(*golden["claim"])),
    ]
    return carriers_once_failures(carriers(run), expected, answered=["recharge.ReqRetRewardMsg"])


def main(argv):
    return flow_main(argv, "check_rebate_flow", [request_failures],
                     "a phone credit of the rebate event was claimed")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
