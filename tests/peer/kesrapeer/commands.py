"""Layouts of the commands the peers read and write (little-endian, packed).

Gateway commands start with a u16 id and a u32 timestamp; login-server commands and the
server-time commands are read as a command byte and a parameter byte.
"""
import struct

LOGIN_CMD = 104
LOGIN_VERSION = 120
LOGIN_BY_UUID = 20
LOGIN_BY_PLATFORM = 2
LOGIN_SUCCESS = 4
LOGIN_FAILURE = 3

CARRIER = 10001
VERSION = 10003
GATEWAY_LOGIN = 10006
USER_DATA = 10009
GATEWAY_LOGIN_FAILED = 10010

TIME_CMD = 2
TIME_SET = 1

# The failure reason both servers give for a wrong protocol version ("版本错误").
VERSION_REASON = 1

LOGIN_SUCCESS_SIZE = 95
KEY_AREA = 36
KEY_POSITION_AT = 94
USER_DATA_SIZE = 110
CARRIER_NAME_SIZE = 32
CARRIER_HEADER = 43

# Fixed sizes of the commands the client sends, so that their pad bytes can be told apart.
CLIENT_COMMAND_SIZES = {
    "104/120": 14,
    "104/20": 185,
    "104/2": 770,
    "10003": 14,
    "10006": 87,
    "2/1": 22,
}


# The secret fields of the client's login commands, as (offset, size) by key: the passwords
# and the platform login token. The record lines show them masked (`masked`); the roles read
# them unmasked.
UUID_PASSWORD = (54, 33)
PLATFORM_PASSWORD = (134, 33)
PLATFORM_TOKEN = (257, 513)
GATEWAY_PASSWORD = (67, 16)
SECRET_FIELDS = {
    "104/20": (UUID_PASSWORD,),
    "104/2": (PLATFORM_PASSWORD, PLATFORM_TOKEN),
    str(GATEWAY_LOGIN): (GATEWAY_PASSWORD,),
}
MASK_BYTE = 0x2A  # "*"


def masked(key, command):
    """The command as the record shows it: each secret field of a login command that holds
    any non-zero byte is "*" over its whole size (as much of it as the command has), so that
    neither the secret nor its length shows; an empty field stays zero. Every other byte, and
    every other command, is left as it is."""
    fields = SECRET_FIELDS.get(key)
    if not fields:
        return command
    out = bytearray(command)
    for offset, size in fields:
        part = out[offset:offset + size]
        if any(part):
            out[offset:offset + len(part)] = bytes([MASK_BYTE]) * len(part)
    return bytes(out)


def command_key(role, command):
    """The name a received command goes by in rules and record lines."""
    if len(command) < 2:
        return "short"
    if role == "login" or command[0] == TIME_CMD:
        return "%d/%d" % (command[0], command[1])
    return str(struct.unpack_from("<H", command)[0])


def expected_size(key, command, extra_sizes=None):
    """The size a client command of this key has, or None when it cannot be known."""
    if extra_sizes and key in extra_sizes:
        return extra_sizes[key]
    if key in CLIENT_COMMAND_SIZES:
        return CLIENT_COMMAND_SIZES[key]
    if key == str(CARRIER) and len(command) >= CARRIER_HEADER:
        return CARRIER_HEADER + struct.unpack_from("<I", command, 39)[0]
    return None


def text_field(value, size):
    data = value.encode("utf-8") if isinstance(value, str) else bytes(value)
    return data[:size].ljust(size, b"\0")


def read_text(command, offset, size):
    return command[offset:offset + size].split(b"\0", 1)[0].decode("utf-8", "replace")


_FIELD_FORMATS = {"u8": "<B", "u16": "<H", "u32": "<I", "u64": "<Q",
                  "i8": "<b", "i16": "<h", "i32": "<i", "i64": "<q"}


def encode_fields(fields):
    """A list of [type, value] pairs: u8..u64, i8..i64, "text:N" (zero-padded), "hex"."""
    out = bytearray()
    for kind, value in fields:
        if kind in _FIELD_FORMATS:
            out += struct.pack(_FIELD_FORMATS[kind], value)
        elif kind.startswith("text:"):
            out += text_field(value, int(kind[5:]))
        elif kind == "hex":
            out += bytes.fromhex(value)
        else:
            raise ValueError("unknown field type %r" % kind)
    return bytes(out)


def gateway_command(cmd_id, timestamp, fields=b""):
    return struct.pack("<HI", cmd_id, timestamp & 0xFFFFFFFF) + bytes(fields)


def login_success(account_id, session_id, address, port, key, k, size=LOGIN_SUCCESS_SIZE,
                  filler=b""):
    """104/4. The key area runs from 36 to the key position byte; the key stands at 36 + k,
    cut where it would run past `size` (so that a client's bounds check can be tried)."""
    out = bytearray(max(size, KEY_POSITION_AT + 1))
    out[0], out[1] = LOGIN_CMD, LOGIN_SUCCESS
    struct.pack_into("<QI", out, 6, account_id, session_id)
    out[18:34] = text_field(address, 16)
    struct.pack_into("<H", out, 34, port)
    for i, b in enumerate(filler[:KEY_POSITION_AT - KEY_AREA]):
        out[KEY_AREA + i] = b
    for i, b in enumerate(key):
        at = KEY_AREA + k + i
        if at < len(out) and at != KEY_POSITION_AT:
            out[at] = b
    out[KEY_POSITION_AT] = k & 0xFF
    return bytes(out[:size]) if size <= KEY_POSITION_AT else bytes(out)


def login_failure(reason):
    return bytes([LOGIN_CMD, LOGIN_FAILURE, 0, 0, 0, 0, reason & 0xFF])


def carrier(timestamp, type_name, body, length=None):
    """10001: the full type name at 6 (32 bytes, zero-padded), 0 at 38, u32 length at 39,
    the body at 43. `length` overrides the length field."""
    name = text_field(type_name, CARRIER_NAME_SIZE)
    body = bytes(body)
    size = len(body) if length is None else length
    return gateway_command(CARRIER, timestamp, name + b"\0" + struct.pack("<I", size) + body)


def carrier_type(command):
    """The type name a client's carrier (10001) names at 6; empty when it is too short."""
    if len(command) < 6 + CARRIER_NAME_SIZE:
        return ""
    return read_text(command, 6, CARRIER_NAME_SIZE)


def server_time(timestamp, seconds):
    return bytes([TIME_CMD, TIME_SET]) + struct.pack("<II", timestamp & 0xFFFFFFFF,
                                                     seconds & 0xFFFFFFFF)


def gateway_login_failed(timestamp, reason):
    return gateway_command(GATEWAY_LOGIN_FAILED, timestamp, bytes([reason & 0xFF]))


USER_DATA_FIELDS = (
    # name, offset, format
    ("char_id", 6, "<Q"),
    ("level", 46, "<I"),
    ("exp", 50, "<I"),
    ("money", 54, "<I"),
    ("gold", 58, "<I"),
    ("honour", 62, "<I"),
    ("strength", 66, "<I"),
    ("max_strength", 70, "<I"),
    ("energy", 74, "<I"),
    ("max_energy", 78, "<I"),
    ("strength_time", 82, "<I"),
    ("energy_time", 86, "<I"),
    ("state", 90, "<B"),
    ("exploit", 91, "<I"),
    ("camp", 95, "<B"),
    ("meal_time", 96, "<I"),
    ("guild_id", 100, "<Q"),
    ("house", 108, "<H"),
)
USER_DATA_DEFAULTS = {"char_id": 1, "name": "tester", "level": 1, "house": 65535}


def user_data(timestamp, values):
    """10009, 110 bytes: the role name at 14 (32 bytes; empty means no role yet)."""
    values = dict(USER_DATA_DEFAULTS, **values)
    out = bytearray(gateway_command(USER_DATA, timestamp).ljust(USER_DATA_SIZE, b"\0"))
    out[14:46] = text_field(values["name"], 32)
    for name, offset, fmt in USER_DATA_FIELDS:
        struct.pack_into(fmt, out, offset, values.get(name, 0))
    return bytes(out)


def parse_version(command):
    """u32 at 10 of 104/120 and 10003."""
    return struct.unpack_from("<I", command, 10)[0] if len(command) >= 14 else None


def parse_gateway_login(command):
    if len(command) < 87:
        return None
    account_id, kind, session_id = struct.unpack_from("<QBI", command, 6)
    return {
        "account_id": account_id,
        "kind": kind,
        "session_id": session_id,
        "account": read_text(command, 19, 48),
        "password": read_text(command, *GATEWAY_PASSWORD),
        "zone": struct.unpack_from("<I", command, 83)[0],
    }


def parse_login_uuid(command):
    if len(command) < 185:
        return None
    return {
        "account": read_text(command, 6, 48),
        "password": read_text(command, *UUID_PASSWORD),
        "login_type": struct.unpack_from("<H", command, 87)[0],
        "zone": struct.unpack_from("<H", command, 89)[0],
        "byte163": command[163],
    }


def parse_login_platform(command):
    if len(command) < 770:
        return None
    return {
        "account": read_text(command, 6, 128),
        "password": read_text(command, *PLATFORM_PASSWORD),
        "login_type": struct.unpack_from("<H", command, 167)[0],
        "zone": struct.unpack_from("<H", command, 169)[0],
        "token": read_text(command, *PLATFORM_TOKEN),
    }


def parse_time_answer(command):
    """The client's estimate of the server time, u32 at 14 of the 22-byte answer."""
    return struct.unpack_from("<I", command, 14)[0] if len(command) >= 22 else None
