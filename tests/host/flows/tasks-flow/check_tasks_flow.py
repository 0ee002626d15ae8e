#!/usr/bin/env python3
"""Checks the activity list and the spending rewards through the host
(tests/host/flows/tasks-flow/tasks_flow.txt run by tools/demo.sh) from its run folder:

    check_tasks_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as flow_check.py reads them;
- the gateway read the task's collect 10196 once, byte for byte as
  tests/peer/request_layouts.py's `cmd` lays it out with the golden's "task" at 6;
- it read massive.ReqDiamondConsumeInfo and massive.ReqGetConsumeReward once each, their
  bodies the golden's hex ("event_request", "claim"), and answered the claim after reading it;
- every screenshot of "shots" was written as a PNG file.
The time stamps (bytes 2 to 5) are the run's own. Python's standard library only.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
sys.path.insert(0, os.path.join(HOST, "..", "peer"))
sys.path.insert(0, os.path.join(HOST, "..", "screens", "charge"))
from flow_check import flow_main  # noqa: E402
from gateway_reads import carriers, carriers_once_failures, fixed_once_failures  # noqa: E402
from request_layouts import cmd  # noqa: E402
from rebate_requests import carried  # noqa: E402


def request_failures(run, golden):
    failures = fixed_once_failures(run, 10196, cmd(10196, 10, (6, "I", golden["task"])))
    expected = [(type_name, carried(type_name, bytes.fromhex(body)))
                for type_name, body in (("massive.ReqDiamondConsumeInfo", golden["event_request"]),
                                        ("massive.ReqGetConsumeReward", golden["claim"]))]
    return failures + carriers_once_failures(carriers(run), expected,
                                             answered=["massive.ReqGetConsumeReward"])


def main(argv):
    return flow_main(argv, "check_tasks_flow", [request_failures],
                     "a task was collected and a spending reward claimed")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
