#!/usr/bin/env python3
"""Checks a run of the road through the dungeon (tests/host/flows/road/demo.txt, the README's first
command, run by tools/demo.sh) from its run folder:

    check_road.py RUN_FOLDER GOLDEN_JSON SCRIPT
    check_road.py --same RUN_FOLDER OTHER_RUN_FOLDER

- each "present" line is a whole line of its dump under RUN_FOLDER/shots/, byte for byte,
  and no line of a dump under "absent_prefixes" starts with one of its prefixes;
- every screenshot of "shots" was written as a PNG file;
- the gateway's record (RUN_FOLDER/peers.log, "RECV gateway ID SIZE HEX ..."): from the
  first command of "sequence" on, the commands the gateway read are those of "sequence", in
  that order (the connection's clock answer, "2/1", comes whenever the gateway's clock asks
  and is left out); each command named in "bytes" is, but for its time stamp (bytes 2 to 5),
  the request tests/host/flows/road/road_expect.py lays out for SCRIPT under that name; the battle's
  report 10185 carries the speed level and the cards of the placed heroes that
  road_expect.py works out;
- with --same: the two runs' gateways read the same commands, in the same order, with the
  same bytes but for the time stamps, the clock answers left out (the same script from the
  same seed fights the same battle).
Where the peer could not tell a command's size it may have kept the batch's pad (up to 7
zero bytes) after it ("pad=?"): those bytes are not held against the command.
Python's standard library only.
"""
import json
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOST = os.path.normpath(os.path.join(HERE, "..", ".."))  # tests/host: the shared modules
sys.path.insert(0, HOST)
from flow_check import dump_failures, shot_failures  # noqa: E402

CLOCK = "2/1"


def record(run):
    """The commands the gateway read: (id, bytes, padded) in order, the clock answers left
    out. `padded` where the peer could not tell the command's size ("pad=?": a command of a
    size it does not know that ended a batch): the batch's pad, up to 7 zero bytes, may then
    still stand at its end."""
    read = []
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        for line in f:
            words = line.split()
            if words[:2] != ["RECV", "gateway"] or words[2] == CLOCK:
                continue
            data = bytes.fromhex(words[4]) if len(words) > 4 and words[4] != "-" else b""
            read.append((words[2], data, "pad=?" in words))
    return read


def unstamped(data):
    return data[:2] + data[6:]


def is_command(recorded, padded, expected):
    """Whether the recorded command is the expected one, but for the time stamp and, where
    the record may hold the pad, up to 7 zero bytes after it."""
    got, want = unstamped(recorded), unstamped(expected)
    if not padded:
        return got == want
    rest = got[len(want):]
    return got[:len(want)] == want and len(rest) <= 7 and not rest.strip(b"\0")


def same_commands(a, b):
    """Two recorded commands (id, bytes, padded) alike but for their time stamps and pads."""
    if a[0] != b[0]:
        return False
    first, second = unstamped(a[1]), unstamped(b[1])
    if a[2] or b[2]:
        first, second = first.rstrip(b"\0"), second.rstrip(b"\0")
    return first == second


def varint(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def fields(message):
    """The fields of a protobuf message: (number, value) with varints and length-delimited
    bytes; nothing else occurs in the report."""
    out = []
    at = 0
    while at < len(message):
        key, at = varint(message, at)
        number, kind = key >> 3, key & 7
        if kind == 0:
            value, at = varint(message, at)
        elif kind == 2:
            size, at = varint(message, at)
            value, at = message[at:at + size], at + size
        else:
            raise ValueError("wire type %d in the report" % kind)
        out.append((number, value))
    return out


def report_failures(commands, expected):
    """The battle's report, Req::stCheckFightDataCmd: the body length at 6, the body from 10,
    msg::check_fight_data_list (1 speed level, 2 battle time, 3 one check_fight_data per
    hero: 1 card id, 2 highest base attack, 3 attacks)."""
    reports = [data for key, data, _ in commands if key == "10185"]
    if not reports:
        return ["the gateway read no battle report 10185"]
    data = reports[-1]
    (length,) = struct.unpack_from("<I", data, 6)
    body = fields(data[10:10 + length])
    failures = []
    speed = [value for number, value in body if number == 1]
    if speed != [expected["speed_level"]]:
        failures.append("the battle report's speed level is %r, not %d"
                        % (speed, expected["speed_level"]))
    cards = sorted(dict(fields(value)).get(1) for number, value in body if number == 3)
    if cards != expected["placed_cards"]:
        failures.append("the battle report names the cards %r, not %r"
                        % (cards, expected["placed_cards"]))
    return failures


def check(run, golden_path, script):
    with open(golden_path, encoding="utf-8") as f:
        golden = json.load(f)
    failures = dump_failures(run, golden) + shot_failures(run, golden.get("shots", []))
    done = subprocess.run([sys.executable, "-B", os.path.join(HERE, "road_expect.py"), script],
                          capture_output=True, text=True, check=True)
    expected = json.loads(done.stdout)
    commands = record(run)
    sequence = [str(key) for key in golden["sequence"]]
    keys = [key for key, _, _ in commands]
    if sequence[0] not in keys:
        failures.append("the gateway never read %s" % sequence[0])
    else:
        read = keys[keys.index(sequence[0]):]
        if read != sequence:
            failures.append("from %s on the gateway read %s, not %s"
                            % (sequence[0], " ".join(read), " ".join(sequence)))
    for key, name in golden.get("bytes", {}).items():
        sent = [(data, padded) for k, data, padded in commands if k == key]
        want = bytes.fromhex(expected[name])
        if len(sent) != 1:
            failures.append("the gateway read %s %d times, not once" % (key, len(sent)))
        elif not is_command(sent[0][0], sent[0][1], want):
            failures.append("%s was %s, not %s" % (key, sent[0][0].hex(), want.hex()))
    failures += report_failures(commands, expected)
    for failure in failures:
        print("check_road: " + failure)
    if not failures:
        print("check_road: the road ran from the start through the battle (%d stars) and back"
              % expected["stars"])
    return 1 if failures else 0


def same(run, other):
    first, second = record(run), record(other)
    for i, (a, b) in enumerate(zip(first, second)):
        if not same_commands(a, b):
            print("check_road: command %d differs: %s %s in %s, %s %s in %s"
                  % (i + 1, a[0], a[1].hex(), run, b[0], b[1].hex(), other))
            return 1
    if len(first) != len(second):
        print("check_road: the gateway read %d commands in %s, %d in %s"
              % (len(first), run, len(second), other))
        return 1
    print("check_road: both runs sent the same %d commands" % len(first))
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "--same":
        return same(argv[2], argv[3])
    if len(argv) == 4:
        return check(argv[1], argv[2], argv[3])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
