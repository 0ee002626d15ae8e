"""A tiny client of the self-tests: just enough of the game connection's client side to log
in through the peers (commands built here, not taken from the peers' own builders)."""
import os
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kesrapeer.cipher import CipherDirection  # noqa: E402
from kesrapeer.framing import StreamReader, frame, pad_batch  # noqa: E402

SOCKET_TIMEOUT = 10.0  # a safety net against a hung peer, not a measured time


def text(value, size):
    return value.encode()[:size].ljust(size, b"\0")


def version_command(first, second, version):
    """104/120 (bytes 104, 120) or 10003 (u16 id): 14 bytes, the version at 10."""
    return bytes([first, second]) + bytes(8) + struct.pack("<I", version)


def uuid_login(uuid, password, zone):
    out = bytearray(185)
    out[0], out[1] = 104, 20
    out[6:54] = text(uuid, 48)
    out[54:87] = text(password, 33)
    struct.pack_into("<HH", out, 87, 3, zone)
    out[163] = 2
    return bytes(out)


def platform_login(account, password, zone, token):
    out = bytearray(770)
    out[0], out[1] = 104, 2
    out[6:134] = text(account, 128)
    out[134:167] = text(password, 33)
    struct.pack_into("<HH", out, 167, 3, zone)
    out[257:770] = text(token, 513)
    return bytes(out)


def gateway_login(timestamp, account_id, kind, session_id, account, password, zone):
    return (struct.pack("<HIQBI", 10006, timestamp, account_id, kind, session_id)
            + text(account, 48) + text(password, 16) + struct.pack("<I", zone))


def time_answer(timestamp, estimate):
    return bytes([2, 1]) + struct.pack("<I", timestamp) + bytes(8) + struct.pack("<II", estimate, 0)


def parse_login_reply(reply):
    k = reply[94]
    return {
        "account_id": struct.unpack_from("<Q", reply, 6)[0],
        "session_id": struct.unpack_from("<I", reply, 14)[0],
        "address": reply[18:34].split(b"\0", 1)[0].decode(),
        "port": struct.unpack_from("<H", reply, 34)[0],
        "k": k,
        "key": reply[36 + k:44 + k],
    }


class TinyClient:
    def __init__(self, settings, port):
        self.settings = settings
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=SOCKET_TIMEOUT)
        self.reader = StreamReader(CipherDirection(settings.initial_key, 0xFFFFFFFF,
                                                   settings.sp_table, encipher=False))
        self.encipher = CipherDirection(settings.initial_key, 0xFFFFFFFF, settings.sp_table)
        self.wire = bytearray()  # every byte received, as it came off the socket

    def send(self, *commands):
        """One batch: framed, padded and enciphered."""
        self.sock.sendall(self.encipher.walk(pad_batch([frame(c) for c in commands])))

    def switch_to_session(self, key):
        self.encipher.set_key(key, key[2])
        self.reader.decipher.set_key(key, key[2])

    def packet(self):
        """The next packet from the peer, or None when the peer closed the link first."""
        while True:
            packet = self.reader.next_packet()
            if packet is not None:
                return packet
            data = self.sock.recv(65536)
            if not data:
                return None
            self.wire += data
            self.reader.feed(data)

    def command(self):
        packet = self.packet()
        return None if packet is None else packet.command

    def read_raw(self, n):
        """n bytes exactly as they come off the socket (short when the peer closed)."""
        out = bytearray()
        while len(out) < n:
            data = self.sock.recv(n - len(out))
            if not data:
                break
            out += data
        return bytes(out)

    def at_eof(self):
        """True when the peer closed the link with nothing more to read."""
        return self.sock.recv(1) == b""

    def close(self):
        self.sock.close()


def wait_for_line(path, prefix, timeout=SOCKET_TIMEOUT):
    """The first record line starting with prefix (the peers write them as they go)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for line in f:
                    if line.startswith(prefix):
                        return line.rstrip("\n")
        time.sleep(0.01)
    return None
