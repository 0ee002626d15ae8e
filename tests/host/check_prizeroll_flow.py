#!/usr/bin/env python3
"""Checks the artifact roll event through the host (tests/host/data/prizeroll_flow.txt run by
tools/demo.sh) from its run folder:

    check_prizeroll_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway read the golden's "asked" carrier (the activity list row's request) exactly
  once, with an empty message, laid out as tests/screens/charge/rebate_requests.py's carrier;
- the gateway read exactly one massive.ReqGetNewBoxReward (peers.log as check_rebate_flow.py
  reads its carriers), byte for byte as
  tests/screens/events/events_requests.py lays out the golden's "claim" case, the time stamp
  aside, and sent a carrier after it (the reward and the new record);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "screens", "events"))
sys.path.insert(0, os.path.join(HERE, "..", "screens", "charge"))
import check_zone_choice  # noqa: E402
from check_rebate_flow import carriers  # noqa: E402
from events_requests import CASES  # noqa: E402
from rebate_requests import carried  # noqa: E402

TYPE = "massive.ReqGetNewBoxReward"


def same(got, data):
    """The bytes as laid out, the time stamp (bytes 2 to 5) aside; a batch may pad with 0."""
    return got[:2] + got[6:len(data)] == data[:2] + data[6:] and not any(got[len(data):])


def asked_failures(run, golden):
    name = golden["asked"]
    read = [entry for entry in carriers(run) if entry[2] == name]
    if len(read) != 1:
        return ["the gateway read %s %d times, not once" % (name, len(read))]
    data = carried(name, b"")
    if not same(read[0][3], data):
        return ["the gateway read %s as %s, not %s" % (name, read[0][3].hex(), data.hex())]
    return []


def claim_failures(run, golden):
    seen = carriers(run)
    data = dict(CASES)[golden["claim"]]
    read = [entry for entry in seen if entry[2] == TYPE]
    if len(read) != 1:
        return ["the gateway read %s %d times, not once" % (TYPE, len(read))]
    got = read[0][3]
    # The time stamp (bytes 2 to 5) is the run's own; the batch may pad with zeros.
    tail = got[len(data):]
    if got[:2] + got[6:len(data)] != data[:2] + data[6:] or any(tail):
        return ["the gateway read %s as %s, not %s" % (TYPE, got.hex(), data.hex())]
    if not any(entry[1] == "SEND" and entry[0] > read[0][0] for entry in seen):
        return ["the gateway sent nothing after the claim"]
    return []


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    failures += asked_failures(run, golden)
    failures += claim_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_prizeroll_flow: " + failure)
    if not failures:
        print("check_prizeroll_flow: the artifact roll's gold box was rolled and claimed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
