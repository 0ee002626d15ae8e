#!/usr/bin/env python3
"""Checks the guild flow (tests/host/data/guild_flow.txt run by tools/demo.sh) from its run
folder:

    check_guild_flow.py RUN_FOLDER GOLDEN_JSON

- the dumps' "present" and "absent_prefixes" lines, as check_zone_choice.py reads them;
- the guild requests the gateway read (peers.log, "RECV gateway 10001 SIZE HEX": the carrier's
  message type in a zero-filled 32-byte field at 6, one byte, the body's length at 39, the
  body from 43), those of the types "requests" names, in order, each decoded by
  protoc --decode against proto/corps.proto and written on one line as "type fields";
- every screenshot of "shots" was written as a PNG file.
Python's standard library and protoc.
"""
import json
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_zone_choice  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def carriers(run):
    """The carriers the gateway read, in order, as (type, body bytes)."""
    out = []
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        for line in f:
            words = line.split()
            if len(words) < 5 or words[:3] != ["RECV", "gateway", "10001"]:
                continue
            cmd = bytes.fromhex(words[4])
            if len(cmd) < 43:
                continue
            name = cmd[6:38].split(b"\0")[0].decode("ascii", "replace")
            (length,) = struct.unpack_from("<I", cmd, 39)
            out.append((name, cmd[43:43 + length]))
    return out


def decoded(name, body, proto="corps.proto"):
    """protoc's text form of the body as the message `name` of proto/`proto`, on one line."""
    protoc = shutil.which("protoc") or "protoc"
    result = subprocess.run(
        [protoc, "--proto_path=" + os.path.join(SOURCE, "proto"), "--decode=" + name,
         proto], input=body, capture_output=True, check=False)
    if result.returncode != 0:
        return "%s (protoc: %s)" % (name, result.stderr.decode("utf-8", "replace").strip())
    fields = " ".join(result.stdout.decode("utf-8").split())
    return (name + " " + fields).strip()


def request_failures(run, golden):
    wanted = set(golden["request_types"])
    read = [decoded(name, body) for name, body in carriers(run) if name in wanted]
    if read != golden["requests"]:
        return ["the gateway read the guild requests %s, not %s" % (read, golden["requests"])]
    return []


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = check_zone_choice.dump_failures(run, golden)
    failures += request_failures(run, golden)
    failures += check_zone_choice.shot_failures(run, golden["shots"])
    for failure in failures:
        print("check_guild_flow: " + failure)
    if not failures:
        print("check_guild_flow: the guild flow ran from the entrance through the barracks to a "
              "robbery's result and back to the ranking list")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
