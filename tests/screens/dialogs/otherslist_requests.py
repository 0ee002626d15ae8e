#!/usr/bin/env python3
"""The click notices the activities list sends, laid out by tests/peer/request_layouts.py's own
`cmd` from the commands' descriptions: the card drawing 10168 (4 zero body bytes), the common
activity 10173 (20 zero body bytes) and the server opening 10179 (24 zero body bytes), each after
the 6-byte head (the id and the time stamp, 0 before the connection stamps it).

Prints lines "request TYPE HEX"; TYPE is the entry type that sends it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402

for entry_type, data in ((7, cmd(10168, 6 + 4)), (8, cmd(10173, 6 + 20)), (11, cmd(10179, 6 + 24))):
    print("request", entry_type, data.hex())
