"""The two roles of one peer process, with what they share: settings, scenario, clock, the
record lines and the session the login server last handed out.
"""
import threading

from . import commands
from .gateway import Gateway
from .loginserver import LoginServer
from .record import Clock, Recorder


class Peer:
    def __init__(self, settings, scenario, login_port=0, gateway_port=0, log_path=None):
        self.settings = settings
        self.scenario = scenario
        self.recorder = Recorder(log_path)
        self.clock = Clock(scenario["server_time"], scenario["server_time_frozen"])
        login = scenario["login"]
        self._lock = threading.Lock()
        self._session = {  # guarded by _lock: what the gateway expects in 10006
            "account_id": login["account_id"],
            "session_id": login["session_id"],
            "session_key": bytes.fromhex(login["session_key"]),
        }
        self.gateway = Gateway(self, scenario["gateway"], gateway_port)
        self.login = LoginServer(self, login, login_port)

    def start(self):
        self.gateway.start()
        self.login.start()

    def stop(self):
        self.login.stop()
        self.gateway.stop()
        self.recorder.close()

    def session(self):
        with self._lock:
            return dict(self._session)

    def login_success(self, overrides):
        """The 104/4 reply from the scenario's values and `overrides`; the gateway then
        expects the session it hands out."""
        values = dict(self.scenario["login"], **overrides)
        port = values["gateway_port"]
        if port is None:
            port = self.gateway.port
        key = bytes.fromhex(values["session_key"])
        filler = values["key_area_filler"]
        filler = bytes.fromhex(filler) if filler is not None else bytes(
            (i * 37 + 11) & 0xFF for i in range(commands.KEY_POSITION_AT - commands.KEY_AREA))
        with self._lock:
            self._session = {"account_id": values["account_id"],
                             "session_id": values["session_id"], "session_key": key}
        return commands.login_success(values["account_id"], values["session_id"],
                                      values["gateway_address"], port, key,
                                      values["key_position"], values["reply_size"], filler)
