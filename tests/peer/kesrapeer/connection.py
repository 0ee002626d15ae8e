"""One accepted client connection of a role: its cipher state, reader loop and actions.

Threads: the connection's reader thread runs `run` (receives, unframes and answers) and
starts a thread per delayed push; `run` joins those before it ends. Sends from any of them
are serialised by `send_lock`, which also guards the encipher state.
"""
import random
import socket
import struct
import threading

from . import commands
from .cipher import CipherDirection
from .framing import ProtocolError, StreamReader, frame, pad_batch

ALL_BLOCKS = 0xFFFFFFFF


class Connection:
    def __init__(self, role, sock, number):
        self.role = role
        self.peer = role.peer
        self.sock = sock
        self.number = number
        settings = self.peer.settings
        # Every connection starts under the initial key with every block transformed.
        self.reader = StreamReader(CipherDirection(settings.initial_key, ALL_BLOCKS,
                                                   settings.sp_table, encipher=False))
        self.send_lock = threading.Lock()
        self.encipher = CipherDirection(settings.initial_key, ALL_BLOCKS, settings.sp_table,
                                        encipher=True)  # guarded by send_lock
        self.held = False  # guarded by send_lock: nothing more is sent once set
        self.sent = 0      # guarded by send_lock: commands sent
        self.received = 0  # reader thread only
        self.state = {}    # reader thread only: what the role remembers of this client
        self.closed = threading.Event()
        self._close_lock = threading.Lock()
        self._close_recorded = False  # guarded by _close_lock
        self._threads = []  # reader thread only: delayed pushes
        self.random = random.Random(self.peer.scenario["seed"] * 1000 + number)

    # -- records ----------------------------------------------------------------------------

    def record(self, verb, *fields):
        self.peer.recorder.line(" ".join([verb, self.role.name] + [str(f) for f in fields]))

    def tag(self):
        return "conn=%d" % self.number

    def error(self, text):
        self.record("ERROR", self.tag(), text)

    # -- reader thread ----------------------------------------------------------------------

    def run(self):
        self.record("CONNECT", self.tag())
        try:
            self.role.on_connect(self)
            while not self.closed.is_set():
                try:
                    data = self.sock.recv(65536)
                except OSError:
                    data = b""
                if not data:
                    self.close("peer")
                    break
                self.reader.feed(data)
                self._drain()
        finally:
            self.closed.set()
            for thread in self._threads:
                thread.join()
            self.sock.close()

    def _drain(self):
        while not self.closed.is_set():
            try:
                packet = self.reader.next_packet()
            except ProtocolError as e:
                self.record("BAD", self.tag(), str(e).replace(" ", "_"))
                self.close("server")
                return
            if packet is None:
                return
            if packet.command is None:
                self.record("BAD", self.tag(), "zlib_body_does_not_inflate")
                continue
            self._handle(packet)

    def _handle(self, packet):
        command = packet.command
        key = commands.command_key(self.role.name, command)
        expected = commands.expected_size(key, command, self.peer.scenario["command_sizes"])
        pad = packet.pad
        if expected is not None and len(command) != expected:
            if (not packet.compressed and packet.block_end
                    and 0 < len(command) - expected <= 7):
                pad = len(command) - expected
                command = command[:expected]
            else:
                self.error("%s size %d, expected %d" % (key, len(command), expected))
        elif expected is not None and pad is None:
            pad = 0
        self.received += 1
        shown = commands.masked(key, command)
        self.record("RECV", key, len(command), shown.hex() or "-", self.tag(),
                    "pad=%s" % ("?" if pad is None else pad),
                    "zlib=%d" % (1 if packet.compressed else 0))
        self.role.handle(self, key, command)
        self.role.check_close_after(self, "received", self.received)

    def start_push(self, delay_ms, actions):
        """Runs push actions now (no delay) or on a thread of their own after the delay."""
        if delay_ms <= 0:
            self.run_actions(actions)
            return
        thread = threading.Thread(target=self._delayed, args=(delay_ms, actions),
                                  name="push-%s-%d" % (self.role.name, self.number))
        self._threads.append(thread)
        thread.start()

    def _delayed(self, delay_ms, actions):
        if not self.closed.wait(delay_ms / 1000.0):
            self.run_actions(actions)

    # -- sending ----------------------------------------------------------------------------

    def _write(self, data):
        try:
            self.sock.sendall(data)
            return True
        except OSError:
            self.close("peer")
            return False

    def send(self, built):
        """Sends one batch of (command bytes, compress) pairs: framed, padded, enciphered."""
        if not built:
            return
        with self.send_lock:
            if self.closed.is_set() or self.held:
                return
            batch = pad_batch([frame(cmd, compress) for cmd, compress in built])
            if not self._write(self.encipher.walk(batch)):
                return
            for cmd, _ in built:
                self.record("SEND", commands.command_key(self.role.name, cmd), len(cmd), self.tag())
            self.sent += len(built)
            sent = self.sent
        self.role.check_close_after(self, "sent", sent)

    def switch_keys(self, key):
        """Session key and masks = key byte 2, both directions, block counts starting afresh.

        Called by the reader thread between two packets, so the receive side applies it to
        the first block after the packet just read.
        """
        mask = key[2]
        self.reader.decipher.set_key(key, mask)
        with self.send_lock:
            self.encipher.set_key(key, mask)

    def send_raw(self, data, what):
        """Bytes as they are, outside the framing (and outside the cipher)."""
        with self.send_lock:
            if self.closed.is_set() or self.held:
                return
            if self._write(data):
                self.record("SEND", what, len(data), self.tag())

    def send_broken(self, data, keep, what):
        """An enciphered batch of which only the first `keep` bytes are written."""
        with self.send_lock:
            if self.closed.is_set() or self.held:
                return
            enciphered = self.encipher.walk(data)
            if self._write(enciphered[:keep]):
                self.record("SEND", what, keep, self.tag())

    def hold(self):
        with self.send_lock:
            self.held = True

    def close(self, by="server"):
        with self._close_lock:
            if self._close_recorded:
                return
            self._close_recorded = True
        self.closed.set()
        self.record("CLOSE", self.tag(), "by=" + by)
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    # -- actions ----------------------------------------------------------------------------

    def run_actions(self, actions, key=None, command=None):
        for action in actions:
            if self.closed.is_set():
                return
            try:
                self._run_action(action, key, command)
            except ValueError as e:  # a command the framing refuses (over 65531 bytes)
                self.error("action %s not done: %s" % (sorted(action)[0], e))

    def _run_action(self, action, key, command):
        if "send" in action:
            items = action["send"] if isinstance(action["send"], list) else [action["send"]]
            self.send([self.role.build(self, item) for item in items])
        elif "delay_ms" in action:
            self.closed.wait(action["delay_ms"] / 1000.0)
        elif "builtin" in action:
            if key is None:
                self.error("builtin action outside a rule")
            else:
                self.role.builtin(self, key, command)
        elif "echo" in action:
            self._echo(command)
        elif "garbage" in action:
            data = self.random.randbytes(action["garbage"])
            self.send_raw(data, "garbage")
        elif "garbage_hex" in action:
            self.send_raw(bytes.fromhex(action["garbage_hex"]), "garbage")
        elif "truncated" in action:
            self._truncated(action)
        elif "close_mid_packet" in action:
            cmd, compress = self.role.build(self, action["close_mid_packet"])
            batch = pad_batch([frame(cmd, compress)])
            keep = action.get("keep", 4 + (len(batch) - 4) // 2)
            self.send_broken(batch, min(keep, len(batch)), "mid_packet")
            self.close("server")
        elif "oversized" in action:
            self._oversized(action)
        elif "close" in action:
            self.close("server")
        elif "hold" in action:
            self.hold()

    def _echo(self, command):
        # The received gateway command goes back as it came, under the peer's time stamp: a
        # confirmation that repeats the request (the line-up the client set). Pad bytes that
        # the record could not tell apart go back with it.
        if command is None:
            self.error("echo action outside a rule")
        elif len(command) < 6 or self.role.name != "gateway":
            self.error("echo action on a command that is no gateway command")
        else:
            cmd_id = struct.unpack_from("<H", command)[0]
            self.send([(commands.gateway_command(cmd_id, self.role.peer.clock.now(), command[6:]),
                        True)])

    def _truncated(self, action):
        # The header keeps the full length; the body is cut short and the batch padded, so
        # what follows is read as the rest of the body.
        cmd, compress = self.role.build(self, action["truncated"])
        packet = frame(cmd, compress)
        body = len(packet) - 4
        cut = min(action.get("cut", max(1, body // 2)), body)
        short = packet[:len(packet) - cut]
        short += bytes((8 - len(short) % 8) % 8)
        self.send_broken(short, len(short), "truncated")
        then = action.get("then", "continue")
        if then == "hold":
            self.hold()
        elif then == "close":
            self.close("server")

    def _oversized(self, action):
        # A length no sender may use; the body follows in full unless "body" is false, and
        # the batch is padded to a block without the pad being counted.
        length = action["oversized"]
        header = length | (0x40000000 if action.get("zlib") else 0)
        data = header.to_bytes(4, "little")
        if action.get("body", True):
            data += self.random.randbytes(length)
        data += bytes((8 - len(data) % 8) % 8)
        self.send_broken(data, len(data), "oversized")
