"""The gateway: the version command 10003, the login command 10006 and the switch to the
session key, the user data 10009 (or the failure 10010), and the server-time command (2, 1)
whose 22-byte answer the client sends back.

Key switch: both directions of a gateway link change to the session key, with both masks
equal to its byte 2, right after the 10006 command has been read: every block the client
sends after the batch that carries 10006, and every block the gateway sends at all, is under
the session key. The gateway sends nothing before it has read 10006.
"""
from . import commands
from .role import Role

VERSION_KEY = str(commands.VERSION)
LOGIN_KEY = str(commands.GATEWAY_LOGIN)


class Gateway(Role):
    name = "gateway"

    def before(self, conn, key, command):
        if key == VERSION_KEY:
            self.note_version(conn, key, command)
        elif key == LOGIN_KEY:
            if not conn.reader.at_block_boundary():
                conn.error("10006 does not end its batch")
            session = self.peer.session()
            conn.switch_keys(session["session_key"])
            conn.record("KEY", conn.tag(), "session")
            conn.state["session_ok"] = self._check_login(conn, command, session)

    def _check_login(self, conn, command, session):
        fields = commands.parse_gateway_login(command)
        if fields is None:
            return False
        if "version_ok" not in conn.state:
            conn.error("10006 before the version command")
        ok = True
        if fields["session_id"] != session["session_id"]:
            conn.error("10006 session id %d, expected %d" % (
                fields["session_id"], session["session_id"]))
            ok = False
        if fields["kind"] == 0:
            if fields["account_id"] != 0:
                conn.error("10006 kind 0 with account id %d" % fields["account_id"])
            if fields["password"] != self.peer.settings.placeholder_password:
                conn.error("10006 kind 0 password is not the placeholder password")
        elif fields["kind"] == 1:
            if fields["account_id"] != session["account_id"]:
                conn.error("10006 account id %d, expected %d" % (
                    fields["account_id"], session["account_id"]))
                ok = False
        else:
            conn.error("10006 login kind %d" % fields["kind"])
        return ok

    def builtin(self, conn, key, command):
        if key != LOGIN_KEY:
            return
        config = self.config
        now = self.peer.clock.now()
        if config["check_version"] and conn.state.get("version_ok") is False:
            conn.send([(commands.gateway_login_failed(now, commands.VERSION_REASON), True)])
        elif config["check_session"] and not conn.state.get("session_ok"):
            conn.send([(commands.gateway_login_failed(now, config["session_mismatch_reason"]),
                        True)])
        elif config["login_failure_reason"] is not None:
            conn.send([(commands.gateway_login_failed(now, config["login_failure_reason"]),
                        True)])
        else:
            # The time command follows the user data: the client answers it only once the
            # user data has put it in game.
            batch = [(commands.user_data(now, config["user_data"]), True)]
            push = config["time_push"]
            time_cmd = {"time": push["server_time"]} if push else None
            if push and push["delay_ms"] <= 0:
                batch.append(self.build(conn, time_cmd))
            conn.send(batch)
            if push and push["delay_ms"] > 0:
                conn.start_push(push["delay_ms"], [{"send": time_cmd}])
        self.start_pushes(conn, "login")
