#!/usr/bin/env python3
"""Checks the recharge through the host (tests/host/flows/charge-flow/charge_flow.txt run by tools/demo.sh)
from its run folder:

    check_charge_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the desktop Android side opened exactly the pay views of "pay_views" (RUN/host.log, the
  line "[DesktopAndroidBridge] pay view: PRICE, NAME, ORDER" it logs for each; none when the
  golden has no "pay_views");
- with "claimed_level", the gateway read the VIP reward claim once (peers.log, "RECV gateway
  10129 SIZE HEX"): the id, the run's own time stamp, then that level as 32 bits,
  little-endian;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flow_check import flow_main  # noqa: E402
from gateway_reads import fixed_once_failures  # noqa: E402

PAY_VIEW = "[DesktopAndroidBridge] pay view: "


def pay_view_failures(run, golden):
    expected = golden.get("pay_views", [])
    with open(os.path.join(run, "host.log"), encoding="utf-8", errors="replace") as f:
        seen = [line.rstrip("\n").split(PAY_VIEW, 1)[1] for line in f if PAY_VIEW in line]
    if seen != expected:
        return ["the pay views were %r, not %r" % (seen, expected)]
    return []


def claim_failures(run, golden):
    if "claimed_level" not in golden:
        return []
    expected = struct.pack("<HII", 10129, 0, golden["claimed_level"])
    return fixed_once_failures(run, 10129, expected)


def main(argv):
    return flow_main(argv, "check_charge_flow", [pay_view_failures, claim_failures],
                     "the recharge screens did what the golden says")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
