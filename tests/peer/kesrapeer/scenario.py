"""Scenario files: what each role answers, pushes and does wrong on purpose.

The format is described in tests/peer/README.md. A scenario is checked when it is loaded:
an unknown key or a value of the wrong kind stops the peer with a message, so that a typo in
a test's scenario cannot silently fall back to the default behaviour.
"""
import copy
import json
import struct

from . import commands

ROLE_COMMON = {
    "rules": [],
    "pushes": [],
    "close_after": None,
    "silent": False,
    "check_version": True,
}

DEFAULTS = {
    "seed": 1,
    "server_time": None,
    # With a server_time, the servers' clock stands still at it instead of running from it.
    "server_time_frozen": False,
    "command_sizes": {},
    "login": dict(ROLE_COMMON, **{
        "reply": "success",
        "failure_reason": 0,
        "account_id": 10001,
        "session_id": 4242,
        "gateway_address": "127.0.0.1",
        "gateway_port": None,
        # Byte 2 (0xa5: bits 7, 5, 2 and 0) becomes both masks after the gateway login.
        "session_key": "1122a53344556677",
        "key_position": 10,
        "reply_size": 95,
        "key_area_filler": None,
    }),
    "gateway": dict(ROLE_COMMON, **{
        "check_session": True,
        "session_mismatch_reason": 0,
        "login_failure_reason": None,
        "user_data": {},
        "time_push": {"delay_ms": 0, "server_time": None},
    }),
}

COMMAND_KINDS = ("id", "raw", "carrier", "time", "login_failed", "user_data",
                 "login_success", "login_failure")
COMMAND_OPTIONS = ("hex", "fields", "body", "length", "compress", "timestamp")
ACTION_KINDS = ("send", "delay_ms", "garbage", "garbage_hex", "truncated", "close_mid_packet",
                "oversized", "close", "hold", "builtin", "echo")
ACTION_OPTIONS = ("cut", "keep", "then", "body", "zlib")


USER_DATA_KEYS = ("name",) + tuple(f[0] for f in commands.USER_DATA_FIELDS)
LOGIN_REPLY_KEYS = ("account_id", "session_id", "gateway_address", "gateway_port", "session_key",
                    "key_position", "reply_size", "key_area_filler")


class ScenarioError(Exception):
    pass


def _check_keys(where, value, allowed):
    if not isinstance(value, dict):
        raise ScenarioError("%s: an object is expected" % where)
    unknown = sorted(set(value) - set(allowed))
    if unknown:
        raise ScenarioError("%s: unknown key(s) %s" % (where, ", ".join(unknown)))


def _check_int(where, value, lo=0, hi=None, allow_none=False):
    if value is None and allow_none:
        return
    if isinstance(value, bool) or not isinstance(value, int) or value < lo or (
            hi is not None and value > hi):
        raise ScenarioError("%s: an integer from %d%s is expected" % (
            where, lo, "" if hi is None else " to %d" % hi))


def _check_hex(where, value):
    try:
        bytes.fromhex(value)
    except (TypeError, ValueError):
        raise ScenarioError("%s: hexadecimal bytes are expected" % where)


def _one_kind(where, value, kinds, options):
    """The one key of `kinds` that the object has."""
    _check_keys(where, value, kinds + options)
    present = [k for k in kinds if k in value]
    if len(present) != 1:
        raise ScenarioError("%s: exactly one of %s is expected" % (where, ", ".join(kinds)))
    return present[0]


def check_command(where, cmd):
    kind = _one_kind(where, cmd, COMMAND_KINDS, COMMAND_OPTIONS)
    if kind == "id":
        _check_int(where + ".id", cmd["id"], 0, 0xFFFF)
    if kind == "raw" or "hex" in cmd:
        _check_hex(where, cmd.get("raw", cmd.get("hex")))
    if kind == "carrier":
        if not isinstance(cmd["carrier"], str) or len(cmd["carrier"].encode()) > 32:
            raise ScenarioError("%s.carrier: a type name of at most 32 bytes" % where)
        _check_hex(where + ".body", cmd.get("body", ""))
        _check_int(where + ".length", cmd.get("length"), 0, 0xFFFFFFFF, allow_none=True)
    if kind == "time":
        _check_int(where + ".time", cmd["time"], 0, 0xFFFFFFFF, allow_none=True)
    if kind in ("login_failed", "login_failure"):
        _check_int(where + "." + kind, cmd[kind], 0, 255)
    if kind == "user_data":
        _check_keys(where + ".user_data", cmd[kind], USER_DATA_KEYS)
    if kind == "login_success":
        _check_keys(where + ".login_success", cmd[kind], LOGIN_REPLY_KEYS)
    if "fields" in cmd:
        try:
            commands.encode_fields(cmd["fields"])
        except (TypeError, ValueError, struct.error):
            raise ScenarioError("%s.fields: a list of [type, value] pairs" % where)
    _check_int(where + ".timestamp", cmd.get("timestamp"), 0, 0xFFFFFFFF, allow_none=True)


def check_actions(where, actions):
    if not isinstance(actions, list):
        raise ScenarioError("%s: a list of actions is expected" % where)
    for i, action in enumerate(actions):
        here = "%s[%d]" % (where, i)
        kind = _one_kind(here, action, ACTION_KINDS, ACTION_OPTIONS)
        if kind == "send":
            cmds = action["send"] if isinstance(action["send"], list) else [action["send"]]
            for j, cmd in enumerate(cmds):
                check_command("%s.send[%d]" % (here, j), cmd)
        elif kind in ("truncated", "close_mid_packet"):
            check_command(here + "." + kind, action[kind])
        elif kind in ("delay_ms", "garbage"):
            _check_int(here + "." + kind, action[kind], 0)
        elif kind == "garbage_hex":
            _check_hex(here, action[kind])
        elif kind == "oversized":
            _check_int(here + ".oversized", action[kind], 0, 0xFFFF)
        elif kind == "echo" and action[kind] is not True:
            raise ScenarioError(here + ".echo: true is expected")
        for option in ("cut", "keep"):
            _check_int("%s.%s" % (here, option), action.get(option), 0, allow_none=True)
        if action.get("then", "continue") not in ("continue", "hold", "close"):
            raise ScenarioError("%s.then: continue, hold or close" % here)


def _check_rule_bytes(where, spec):
    """A rule's "bytes": {"at": offset in the command, "hex": the bytes expected there}."""
    if spec is None:
        return
    if not isinstance(spec, dict):
        raise ScenarioError(where + ": an object with \"at\" and \"hex\"")
    _check_keys(where, spec, ("at", "hex"))
    _check_int(where + ".at", spec.get("at"), 0)
    text = spec.get("hex")
    try:
        if not isinstance(text, str) or not bytes.fromhex(text):
            raise ValueError
    except ValueError:
        raise ScenarioError(where + ".hex: one byte or more in hex digits")


def _check_role(name, role, defaults):
    _check_keys(name, role, defaults)
    for i, rule in enumerate(role["rules"]):
        here = "%s.rules[%d]" % (name, i)
        _check_keys(here, rule, ("on", "times", "connection", "bytes", "actions"))
        if "on" not in rule:
            raise ScenarioError(here + ": \"on\" names the command")
        _check_rule_bytes(here + ".bytes", rule.get("bytes"))
        _check_int(here + ".times", rule.get("times"), 1, allow_none=True)
        _check_int(here + ".connection", rule.get("connection"), 1, allow_none=True)
        check_actions(here + ".actions", rule.get("actions", []))
    for i, push in enumerate(role["pushes"]):
        here = "%s.pushes[%d]" % (name, i)
        _check_keys(here, push, ("after", "delay_ms", "connection", "actions"))
        if push.get("after", "login") not in ("connect", "login"):
            raise ScenarioError(here + ".after: connect or login")
        _check_int(here + ".delay_ms", push.get("delay_ms", 0), 0)
        _check_int(here + ".connection", push.get("connection"), 1, allow_none=True)
        check_actions(here + ".actions", push.get("actions", []))
    close_after = role["close_after"]
    if close_after is not None:
        _check_keys(name + ".close_after", close_after, ("received", "sent", "connection"))
        if ("received" in close_after) == ("sent" in close_after):
            raise ScenarioError(name + ".close_after: one of received or sent")


def load(text):
    raw = json.loads(text) if text.strip() else {}
    _check_keys("scenario", raw, DEFAULTS)
    scenario = copy.deepcopy(DEFAULTS)
    for key, value in raw.items():
        if key in ("login", "gateway"):
            _check_keys(key, value, DEFAULTS[key])
            scenario[key].update(value)
        else:
            scenario[key] = value
    _check_int("seed", scenario["seed"], 0)
    _check_int("server_time", scenario["server_time"], 0, 0xFFFFFFFF, allow_none=True)
    if not isinstance(scenario["server_time_frozen"], bool):
        raise ScenarioError("server_time_frozen: true or false")
    if not isinstance(scenario["command_sizes"], dict):
        raise ScenarioError("command_sizes: an object from command key to size")
    scenario["command_sizes"] = {str(k): v for k, v in scenario["command_sizes"].items()}
    login, gateway = scenario["login"], scenario["gateway"]
    _check_role("login", login, DEFAULTS["login"])
    _check_role("gateway", gateway, DEFAULTS["gateway"])
    if login["reply"] not in ("success", "failure", "none"):
        raise ScenarioError("login.reply: success, failure or none")
    _check_int("login.failure_reason", login["failure_reason"], 0, 255)
    _check_int("login.account_id", login["account_id"], 0, 2 ** 64 - 1)
    _check_int("login.session_id", login["session_id"], 0, 0xFFFFFFFF)
    _check_int("login.gateway_port", login["gateway_port"], 0, 0xFFFF, allow_none=True)
    _check_int("login.key_position", login["key_position"], 0, 255)
    _check_int("login.reply_size", login["reply_size"], 2, 65531)
    if len(login["gateway_address"].encode()) > 16:
        raise ScenarioError("login.gateway_address: at most 16 bytes")
    _check_hex("login.session_key", login["session_key"])
    if len(bytes.fromhex(login["session_key"])) != 8:
        raise ScenarioError("login.session_key: 8 bytes")
    if login["key_area_filler"] is not None:
        _check_hex("login.key_area_filler", login["key_area_filler"])
    _check_int("gateway.login_failure_reason", gateway["login_failure_reason"], 0, 255,
               allow_none=True)
    _check_keys("gateway.user_data", gateway["user_data"], USER_DATA_KEYS)
    _check_int("gateway.session_mismatch_reason", gateway["session_mismatch_reason"], 0, 255)
    if gateway["time_push"] is not None and gateway["time_push"] is not False:
        _check_keys("gateway.time_push", gateway["time_push"], ("delay_ms", "server_time"))
        gateway["time_push"] = dict(DEFAULTS["gateway"]["time_push"], **gateway["time_push"])
    for role in (login, gateway):
        for rule in role["rules"]:
            rule["on"] = str(rule["on"])
    return scenario


def load_file(path):
    with open(path, encoding="utf-8") as f:
        return load(f.read())
