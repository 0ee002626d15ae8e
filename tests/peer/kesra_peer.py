#!/usr/bin/env python3
"""Loopback login server and gateway of the game connection, for tests.

  python3 tests/peer/kesra_peer.py [--settings FILE] [--scenario FILE.json]
                                   [--login-port N] [--gateway-port N] [--log FILE]

Listens on 127.0.0.1 (port 0 picks a free one) and prints "LOGIN_PORT <n>" and then
"GATEWAY_PORT <n>" as the first two lines of stdout. The record lines follow on stdout, or go
to the log file when one is given. Runs until SIGTERM or SIGINT, or until its parent process
ends. See tests/peer/README.md for the scenario format and the record lines.
"""
import argparse
import os
import signal
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kesrapeer import scenario as scenario_file  # noqa: E402
from kesrapeer import settings as settings_file  # noqa: E402
from kesrapeer.peer import Peer  # noqa: E402

DEFAULT_SETTINGS = os.path.join(HERE, "..", "..", "assets", "settings", "client.cfg")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--settings", default=DEFAULT_SETTINGS)
    parser.add_argument("--scenario", help="scenario file (JSON); none: a plain good login")
    parser.add_argument("--login-port", type=int, default=0)
    parser.add_argument("--gateway-port", type=int, default=0)
    parser.add_argument("--log", help="file the record lines are appended to")
    args = parser.parse_args(argv)

    try:
        settings = settings_file.load(args.settings)
        if args.scenario:
            scenario = scenario_file.load_file(args.scenario)
        else:
            scenario = scenario_file.load("")
    except (OSError, ValueError, scenario_file.ScenarioError) as e:
        print("kesra_peer: %s" % e, file=sys.stderr)
        return 2
    try:
        peer = Peer(settings, scenario, args.login_port, args.gateway_port, args.log)
    except OSError as e:
        print("kesra_peer: cannot listen: %s" % e, file=sys.stderr)
        return 2

    stop = threading.Event()
    for sig in (signal.SIGTERM, signal.SIGINT):
        signal.signal(sig, lambda *_: stop.set())
    # Both ports are bound already; connections wait in the backlog until the roles start.
    sys.stdout.write("LOGIN_PORT %d\nGATEWAY_PORT %d\n" % (peer.login.port, peer.gateway.port))
    sys.stdout.flush()
    peer.start()
    parent = os.getppid()
    # An orphaned peer would keep its ports; it ends with the test that started it.
    while not stop.wait(0.2):
        if os.getppid() != parent:
            break
    peer.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
