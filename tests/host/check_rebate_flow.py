#!/usr/bin/env python3
"""Checks the phone-credit rebate event through the host (tests/host/data/rebate_flow.txt run
by tools/demo.sh) from its run folder:

    check_rebate_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read exactly one recharge.ReqChargeRetMsg and one recharge.ReqRetRewardMsg
  (peers.log, "RECV gateway 10001 SIZE HEX", the carrier's type name at 6), each byte for
  byte as tests/screens/charge/rebate_requests.py lays it out ("event_request" and "claim":
  the claim's channel, consume, index, type and phone number), the time stamp aside;
- the gateway answered the claim with a carrier after reading it (the event's data again);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "screens", "charge"))
import check_zone_choice  # noqa: E402
from rebate_requests import carried, claim  # noqa: E402


def carriers(run):
    """(line number, direction, type name, bytes) of the gateway's carriers, in order; a
    sent carrier's bytes and type are not logged, so they stay empty."""
    out = []
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f):
            words = line.split()
            if words[:3] == ["RECV", "gateway", "10001"] and len(words) >= 5:
                data = bytes.fromhex(words[4])
                out.append((number, "RECV", data[6:38].rstrip(b"\0").decode(), data))
            elif words[:3] == ["SEND", "gateway", "10001"]:
                out.append((number, "SEND", "", b""))
    return out


def request_failures(run, golden):
    failures = []
    seen = carriers(run)
    expected = {
        "recharge.ReqChargeRetMsg": carried("recharge.ReqChargeRetMsg",
                                            bytes.fromhex(golden["event_request"])),
        "recharge.ReqRetRewardMsg": claim(*golden["claim"]),
    }
    for type_name, data in expected.items():
        read = [entry for entry in seen if entry[2] == type_name]
        if len(read) != 1:
            failures.append("the gateway read %s %d times, not once" % (type_name, len(read)))
            continue
        got = read[0][3]
        # The time stamp (bytes 2 to 5) is the run's own; the batch may pad with zeros.
        tail = got[len(data):]
        if got[:2] + got[6:len(data)] != data[:2] + data[6:] or any(tail):
            failures.append("the gateway read %s as %s, not %s" % (type_name, got.hex(),
                                                                  data.hex()))
        elif type_name == "recharge.ReqRetRewardMsg" and not any(
                entry[1] == "SEND" and entry[0] > read[0][0] for entry in seen):
            failures.append("the gateway sent nothing after the claim")
    return failures


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    failures += request_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_rebate_flow: " + failure)
    if not failures:
        print("check_rebate_flow: a phone credit of the rebate event was claimed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
