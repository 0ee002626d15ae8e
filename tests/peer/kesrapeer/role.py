"""What the login server and the gateway have in common: the listener, the accept thread,
scripted rules and pushes, and the building of the commands a scenario names.

Threads: the accept thread (started by `start`, joined by `stop`) and one reader thread per
connection (joined by `stop`).
"""
import socket
import threading

from . import commands
from .connection import Connection


class Role:
    name = "role"

    def __init__(self, peer, config, port):
        self.peer = peer
        self.config = config
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        self._lock = threading.Lock()
        self._connections = []  # guarded by _lock: (connection, reader thread)
        self._rule_uses = {}    # guarded by _lock: rule index -> times used
        self._count = 0         # guarded by _lock
        self._stopping = threading.Event()
        self._accept_thread = None

    def start(self):
        self._accept_thread = threading.Thread(target=self._accept_loop, name="accept-" + self.name)
        self._accept_thread.start()

    def stop(self):
        self._stopping.set()
        self._accept_thread.join()
        self.listener.close()
        with self._lock:
            connections = list(self._connections)
        for conn, _ in connections:
            conn.close("shutdown")
        for _, thread in connections:
            thread.join()

    def _accept_loop(self):
        self.listener.settimeout(0.1)
        while not self._stopping.is_set():
            try:
                sock, _ = self.listener.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            sock.settimeout(None)
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            with self._lock:
                self._count += 1
                conn = Connection(self, sock, self._count)
                thread = threading.Thread(target=conn.run, name="%s-%d" % (self.name, self._count))
                self._connections.append((conn, thread))
            thread.start()

    # -- behaviour --------------------------------------------------------------------------

    def on_connect(self, conn):
        self.start_pushes(conn, "connect")

    def start_pushes(self, conn, after):
        for push in self.config["pushes"]:
            if push.get("after", "login") != after:
                continue
            if push.get("connection") not in (None, conn.number):
                continue
            conn.start_push(push.get("delay_ms", 0), push.get("actions", []))

    def before(self, conn, key, command):
        """What the role notes of every command, whether a rule or the built-in answers it."""

    def note_version(self, conn, key, command):
        """Remembers whether the version command carried the protocol version."""
        version = commands.parse_version(command)
        expected = self.peer.settings.protocol_version
        conn.state["version_ok"] = version == expected
        if not conn.state["version_ok"]:
            conn.error("%s version %s, expected %d" % (key, version, expected))

    def builtin(self, conn, key, command):
        """The role's own answer to a command."""

    def handle(self, conn, key, command):
        self.before(conn, key, command)
        keys = [key]
        if key == str(commands.CARRIER):
            # A carrier also goes by the type name of the message it carries.
            type_name = commands.carrier_type(command)
            if type_name:
                keys.append(type_name)
        rule = self._match(conn, keys, command)
        if rule is not None:
            conn.run_actions(rule.get("actions", []), key, command)
        elif not self.config["silent"]:
            self.builtin(conn, key, command)

    def _match(self, conn, keys, command=b""):
        with self._lock:
            for index, rule in enumerate(self.config["rules"]):
                if rule["on"] not in keys or rule.get("connection") not in (None, conn.number):
                    continue
                if not _bytes_match(rule.get("bytes"), command):
                    continue
                used = self._rule_uses.get(index, 0)
                if rule.get("times") is not None and used >= rule["times"]:
                    continue
                self._rule_uses[index] = used + 1
                return rule
        return None

    def check_close_after(self, conn, what, count):
        close_after = self.config["close_after"]
        if not close_after or what not in close_after:
            return
        if close_after.get("connection") not in (None, conn.number):
            return
        if count >= close_after[what]:
            conn.close("server")

    # -- commands named by a scenario -------------------------------------------------------

    def build(self, conn, item):
        """(command bytes, compress) for one command of a scenario."""
        now = self.peer.clock.now()
        ts = item.get("timestamp", now)
        if "id" in item:
            if "fields" in item:
                fields = commands.encode_fields(item["fields"])
            else:
                fields = bytes.fromhex(item.get("hex", ""))
            cmd = commands.gateway_command(item["id"], ts, fields)
        elif "raw" in item:
            cmd = bytes.fromhex(item["raw"])
        elif "carrier" in item:
            cmd = commands.carrier(ts, item["carrier"], bytes.fromhex(item.get("body", "")),
                                   item.get("length"))
        elif "time" in item:
            cmd = commands.server_time(ts, now if item["time"] is None else item["time"])
        elif "login_failed" in item:
            cmd = commands.gateway_login_failed(ts, item["login_failed"])
        elif "user_data" in item:
            values = dict(self.peer.scenario["gateway"]["user_data"], **item["user_data"])
            cmd = commands.user_data(ts, values)
        elif "login_success" in item:
            cmd = self.peer.login_success(item["login_success"])
        elif "login_failure" in item:
            cmd = commands.login_failure(item["login_failure"])
        else:
            raise ValueError("no command in %r" % item)
        return cmd, item.get("compress", True)


def _bytes_match(spec, command):
    """Whether the command holds the rule's bytes at their offset (no "bytes": any command)."""
    if spec is None:
        return True
    expected = bytes.fromhex(spec["hex"])
    at = spec["at"]
    return bytes(command[at:at + len(expected)]) == expected
