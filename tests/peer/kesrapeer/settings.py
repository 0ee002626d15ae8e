"""The connection values shared with the client, read from the client-settings file.

Same format and defaults as the client: "key = value" lines, "#" comments, unknown keys and
malformed values reported on stderr (never the values themselves) and the default kept.
"""
import re
import sys

from . import des

DEFAULTS = {
    "protocol_version": "20150629",
    "initial_key": "3a1f5c7e9b2d4068",
    "session_key_filler": "7c2e914ab35d06f8",
    "placeholder_password": "271828",
    "des_sp_table": "standard",
}


class Settings:
    def __init__(self, values=None):
        values = dict(DEFAULTS, **(values or {}))
        self.protocol_version = int(values["protocol_version"])
        self.initial_key = bytes.fromhex(values["initial_key"])
        self.session_key_filler = bytes.fromhex(values["session_key_filler"])
        self.placeholder_password = values["placeholder_password"]
        table = values["des_sp_table"]
        self.sp_table = des.standard_table() if table == "standard" else des.parse_sp_table(table)


def _valid(key, value):
    if key == "protocol_version":
        return re.fullmatch(r"[0-9]{1,10}", value) is not None and int(value) <= 0xFFFFFFFF
    if key in ("initial_key", "session_key_filler"):
        return re.fullmatch(r"[0-9a-fA-F]{16}", value) is not None
    if key == "placeholder_password":
        return re.fullmatch(r"[0-9]{6}", value) is not None
    if key == "des_sp_table":
        return value == "standard" or re.fullmatch(r"[0-9a-fA-F]{4096}", value) is not None
    return False


def parse(text, source="settings"):
    values = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        key, sep, value = line.partition("=")
        key, value = key.strip(), value.strip()
        if not sep or key not in DEFAULTS:
            print("%s:%d: unknown setting ignored" % (source, number), file=sys.stderr)
            continue
        if not _valid(key, value):
            print("%s:%d: malformed value of %s, default kept" % (source, number, key),
                  file=sys.stderr)
            continue
        values[key] = value
    return Settings(values)


def load(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), path)
