#!/usr/bin/env python3
"""Checks the shop flow through the host (tests/host/flows/shop-flow/shop_flow.txt run by tools/demo.sh)
from its run folder:

    check_shop_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the requests the gateway read (peers.log), in order, laid out with
  tests/peer/request_layouts.py's `cmd`: the purchase 10105 (the row at 6, the count at 10, 14
  bytes), the single and the ten-fold summon 10103 (the kind at 6, the count at 8, 12 bytes)
  and the prop's use 10107 (the card at 6 as u64, the count at 14 as u16, 16 bytes); the time
  stamp (bytes 2 to 5) is the run's own, and only zero bytes may pad a command;
- after each of them, the commands the gateway sent before it read the next one: the golden's
  "answers", in order (the world's gains 10104, the random-card reply 10109, the counters
  10106, the purchase limits 10137, the card taken out 10044);
- every screenshot of "shots" was written as a PNG file.
Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(os.path.dirname(HOST), "peer"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import reads_with_answers, sequence_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402

REQUESTS = (10103, 10105, 10107)


def expected_requests(golden):
    out = []
    for name, values in golden["requests"]:
        if name == "buy":
            out.append(cmd(10105, 14, (6, "I", values[0]), (10, "I", values[1])))
        elif name == "summon":
            out.append(cmd(10103, 12, (6, "H", values[0]), (8, "H", values[1])))
        elif name == "use_prop":
            out.append(cmd(10107, 16, (6, "Q", values[0]), (14, "H", values[1])))
        else:
            raise ValueError("unknown request %s" % name)
    return out


def traffic_failures(run, golden):
    wanted = expected_requests(golden)
    read = reads_with_answers(run, REQUESTS)
    failures = sequence_failures([body for body, _ in read], wanted)
    if len(read) != len(wanted):
        return failures
    for i, ((_, sent), answers) in enumerate(zip(read, golden["answers"])):
        if sent[:len(answers)] != answers:
            failures.append("request %d answered with %s, not %s" % (i, sent, answers))
    return failures


def main(argv):
    return flow_main(argv, "check_shop_flow", [traffic_failures],
                     "three Iron Ore bought, a single and a ten-fold gold summon revealed, the "
                     "Lucky Box opened into the hero screen")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
