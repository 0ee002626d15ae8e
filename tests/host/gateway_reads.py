"""What the host flows' checkers read of the gateway in a run folder's peers.log ("RECV gateway
CMD SIZE HEX" for a command the gateway read, "SEND gateway CMD ..." for one it sent): the fixed
commands and the carriers 10001 it read, compared byte for byte apart from the run's own time
stamp (bytes 2 to 5), or decoded by protoc, and the commands it sent. Python's standard
library (and protoc for `decoded`) only.
"""
import os
import shutil
import struct
import subprocess

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def _log_words(run):
    with open(os.path.join(run, "peers.log"), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f):
            yield number, line.split()


def fixed_reads(run, command, numbered=False):
    """The bytes of each command `command` the gateway read, in order; `numbered`, each as
    (line number, bytes)."""
    out = [(number, bytes.fromhex(words[4])) for number, words in _log_words(run)
           if words[:3] == ["RECV", "gateway", str(command)] and len(words) >= 5]
    return out if numbered else [data for _, data in out]


def commands_read(run):
    """The ids (as written) of the commands the gateway read, in order."""
    return [words[2] for _, words in _log_words(run)
            if len(words) > 2 and words[:2] == ["RECV", "gateway"]]


def reads_with_answers(run, commands):
    """The commands of `commands` the gateway read, in order, each as (bytes, the ids of the
    commands it sent until it read the next of them)."""
    read = []
    for _, words in _log_words(run):
        if len(words) < 4 or words[1] != "gateway" or not words[2].isdigit():
            continue
        command = int(words[2])
        if words[0] == "RECV" and command in commands and len(words) >= 5:
            read.append((bytes.fromhex(words[4]), []))
        elif words[0] == "SEND" and read:
            read[-1][1].append(command)
    return read


def sent_once_failures(run, commands):
    """The failures of the commands `commands` the gateway sent: each exactly once."""
    failures = []
    for command in commands:
        count = sum(1 for _, words in _log_words(run)
                    if words[:3] == ["SEND", "gateway", str(command)])
        if count != 1:
            failures.append("the gateway sent %d %d times, not once" % (command, count))
    return failures


def carriers(run):
    """(line number, direction, type name, bytes) of the gateway's carriers, in order; a
    sent carrier's bytes and type are not logged, so they stay empty."""
    out = []
    for number, words in _log_words(run):
        if words[:3] == ["RECV", "gateway", "10001"] and len(words) >= 5:
            data = bytes.fromhex(words[4])
            out.append((number, "RECV", data[6:38].rstrip(b"\0").decode(), data))
        elif words[:3] == ["SEND", "gateway", "10001"]:
            out.append((number, "SEND", "", b""))
    return out


def carrier_bodies(run):
    """The carriers the gateway read, in order, as (type, body bytes)."""
    out = []
    for _, words in _log_words(run):
        if len(words) < 5 or words[:3] != ["RECV", "gateway", "10001"]:
            continue
        cmd = bytes.fromhex(words[4])
        if len(cmd) < 43:
            continue
        name = cmd[6:38].split(b"\0")[0].decode("ascii", "replace")
        (length,) = struct.unpack_from("<I", cmd, 39)
        out.append((name, cmd[43:43 + length]))
    return out


def same(got, want, exact=False):
    """The bytes as laid out, the time stamp (bytes 2 to 5) aside. The peer cannot tell a
    command's end from the zero bytes that pad its batch to whole 8-byte blocks ("pad=?"), so
    only zero bytes may follow, or, `exact`, none."""
    if exact and len(got) != len(want):
        return False
    return got[:2] + got[6:len(want)] == want[:2] + want[6:] and not any(got[len(want):])


def fixed_failures(run, command, expected, exact=False):
    """The failures of the commands `command` the gateway read against `expected`, the bytes
    of each in order: as many, each the same (`same`, with `exact`)."""
    reads = fixed_reads(run, command)
    if len(reads) != len(expected):
        return ["the gateway read %d %d times, not %s"
                % (command, len(reads), "once" if len(expected) == 1 else len(expected))]
    if len(expected) == 1:
        if same(reads[0], expected[0], exact):
            return []
        return ["the gateway read %d as %s, not %s" % (command, reads[0].hex(),
                                                      expected[0].hex())]
    return ["the gateway read %d (%d of %d) as %s, not %s"
            % (command, i + 1, len(expected), got.hex(), want.hex())
            for i, (got, want) in enumerate(zip(reads, expected)) if not same(got, want, exact)]


def fixed_once_failures(run, command, expected, exact=False):
    """The failures of the command `command`: read exactly once, as `expected`."""
    return fixed_failures(run, command, [expected], exact)


def sequence_failures(read, wanted):
    """The failures of the requests `read` (their bytes, in order) against `wanted`: as many,
    each the same (`same`)."""
    if len(read) != len(wanted):
        return ["the gateway read %d of the requests, not %d: %s"
                % (len(read), len(wanted), " ".join(data.hex() for data in read))]
    return ["request %d read as %s, not %s" % (i, got.hex(), want.hex())
            for i, (got, want) in enumerate(zip(read, wanted)) if not same(got, want)]


def read_once_failures(seen, type_name, want, answered=False):
    """The failures of the carrier `type_name` among `seen` (carriers()): read exactly once, as
    `want`, and, when `answered`, followed by a carrier the gateway sent."""
    read = [entry for entry in seen if entry[2] == type_name]
    if len(read) != 1:
        return ["the gateway read %s %d times, not once" % (type_name, len(read))]
    if not same(read[0][3], want):
        return ["the gateway read %s as %s, not %s" % (type_name, read[0][3].hex(), want.hex())]
    if answered and not any(entry[1] == "SEND" and entry[0] > read[0][0] for entry in seen):
        return ["the gateway sent nothing after the claim"]
    return []


def carriers_once_failures(seen, expected, answered=()):
    """`read_once_failures` for each (type name, bytes) of `expected`, those of `answered`
    followed by a carrier the gateway sent."""
    failures = []
    for type_name, want in expected:
        failures += read_once_failures(seen, type_name, want, answered=type_name in answered)
    return failures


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


def decoded_failures(run, golden, proto, what):
    """The carriers of the golden's "request_types" the gateway read, in order, decoded
    against proto/`proto`, against the golden's "requests" (`what` names them in the
    failure)."""
    wanted = set(golden["request_types"])
    read = [decoded(name, body, proto) for name, body in carrier_bodies(run) if name in wanted]
    if read != golden["requests"]:
        return ["the gateway read the %s %s, not %s" % (what, read, golden["requests"])]
    return []
