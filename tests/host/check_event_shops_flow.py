#!/usr/bin/env python3
"""Checks the event shops through the host (tests/host/data/event_shops_flow.txt run by
tools/demo.sh) from its run folder:

    check_event_shops_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the gateway's reads of the requests, byte for byte as tests/screens/events/shops_requests.py
  lays them out, the time stamp aside: 10121 twice (the list, then the stone refresh), 10123,
  10201 and 10153 once each, in that order;
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_zone_choice  # noqa: E402

REQUESTS = os.path.join(HERE, "..", "screens", "events", "shops_requests.py")


def expected_requests():
    out = {}
    text = subprocess.run([sys.executable, "-B", REQUESTS], check=True, capture_output=True,
                          text=True).stdout
    for line in text.splitlines():
        name, data = line.split()
        out[name] = bytes.fromhex(data)
    return out


def same(body, expected):
    # The time stamp (bytes 2 to 5) is the run's own; the batch may pad with zero bytes.
    tail = body[len(expected):]
    return body[:2] + body[6:len(expected)] == expected[:2] + expected[6:] and not any(tail)


def request_failures(run, golden):
    cases = expected_requests()
    wanted = [cases[name] for name in golden["requests"]]
    ids = {int.from_bytes(data[:2], "little") for data in wanted}
    read = []
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        for line in f:
            words = line.split()
            if words[:2] == ["RECV", "gateway"] and len(words) >= 5 and words[2].isdigit() \
                    and int(words[2]) in ids:
                read.append(bytes.fromhex(words[4]))
    if len(read) != len(wanted):
        return ["the gateway read %d of the requests, not %d: %s" %
                (len(read), len(wanted), " ".join(data.hex() for data in read))]
    return ["request %d read as %s, not %s" % (i, got.hex(), want.hex())
            for i, (got, want) in enumerate(zip(read, wanted)) if not same(got, want)]


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    failures += request_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_event_shops_flow: " + failure)
    if not failures:
        print("check_event_shops_flow: a sunshine offer bought, a bun opened, a meal eaten")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
