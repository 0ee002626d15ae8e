"""The login server: checks the version command 104/120 and answers the logins 104/20 and
104/2 with 104/4 (the gateway and the session) or 104/3 (a failure reason).

Its link stays under the initial key with every block enciphered, both ways.
"""
from . import commands
from .role import Role

VERSION_KEY = "104/120"
LOGIN_KEYS = ("104/20", "104/2")


class LoginServer(Role):
    name = "login"

    def before(self, conn, key, command):
        if key == VERSION_KEY:
            self.note_version(conn, key, command)
        elif key in LOGIN_KEYS:
            if "version_ok" not in conn.state:
                conn.error("%s before the version command" % key)
            self._check_login(conn, key, command)

    def _check_login(self, conn, key, command):
        if key == "104/20":
            fields = commands.parse_login_uuid(command)
            if fields is None:
                return
            if fields["byte163"] != 2:
                conn.error("104/20 byte 163 is %d, expected 2" % fields["byte163"])
        else:
            fields = commands.parse_login_platform(command)
            if fields is None:
                return
            if fields["password"] != self.peer.settings.placeholder_password:
                conn.error("104/2 password is not the placeholder password")
        if fields["login_type"] != 3:
            conn.error("%s login type %d, expected 3" % (key, fields["login_type"]))

    def builtin(self, conn, key, command):
        if key not in LOGIN_KEYS:
            return
        config = self.config
        if config["check_version"] and conn.state.get("version_ok") is False:
            conn.send([(commands.login_failure(commands.VERSION_REASON), True)])
        elif config["reply"] == "success":
            conn.send([(self.peer.login_success({}), True)])
        elif config["reply"] == "failure":
            conn.send([(commands.login_failure(config["failure_reason"]), True)])
        self.start_pushes(conn, "login")
