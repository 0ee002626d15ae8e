"""Reading the shared client settings and checking scenario files."""
import contextlib
import io
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kesrapeer import commands, des, record  # noqa: E402
from kesrapeer import scenario as scenario_file  # noqa: E402
from kesrapeer import settings as settings_file  # noqa: E402

SHIPPED = os.path.join(HERE, "..", "..", "assets", "settings", "client.cfg")


class SettingsTest(unittest.TestCase):
    def test_shipped_file(self):
        s = settings_file.load(SHIPPED)
        self.assertEqual(s.protocol_version, 20150629)
        self.assertEqual(len(s.initial_key), 8)
        self.assertEqual(len(s.session_key_filler), 8)
        self.assertEqual(len(s.placeholder_password), 6)
        self.assertEqual(s.sp_table, des.standard_table())

    def test_malformed_and_unknown_lines_keep_the_defaults(self):
        text = "\n".join([
            "# comment", "", "protocol_version = 12x", "initial_key = 0011", "nonsense = 1",
            "placeholder_password=1234567", "session_key_filler =  0102030405060708  ",
        ])
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            s = settings_file.parse(text, "test")
        self.assertEqual(len(errors.getvalue().splitlines()), 4)
        self.assertNotIn("12x", errors.getvalue())  # values never reach the messages
        defaults = settings_file.Settings()
        self.assertEqual(s.protocol_version, defaults.protocol_version)
        self.assertEqual(s.initial_key, defaults.initial_key)
        self.assertEqual(s.placeholder_password, defaults.placeholder_password)
        self.assertEqual(s.session_key_filler, bytes(range(1, 9)))

    def test_a_table_of_4096_digits(self):
        table = list(list(g) for g in des.standard_table())
        table[0][0] ^= 1
        text = des.format_sp_table(tuple(tuple(g) for g in table))
        s = settings_file.parse("des_sp_table = " + text)
        self.assertEqual(s.sp_table[0][0], des.standard_table()[0][0] ^ 1)


class ScenarioTest(unittest.TestCase):
    def test_empty_scenario_is_a_plain_good_login(self):
        s = scenario_file.load("")
        self.assertEqual(s["login"]["reply"], "success")
        self.assertEqual(bytes.fromhex(s["login"]["session_key"])[2], 0xA5)
        self.assertEqual(s["gateway"]["time_push"], {"delay_ms": 0, "server_time": None})

    def test_mistakes_are_refused(self):
        cases = [
            {"gatway": {}},
            {"login": {"reply": "maybe"}},
            {"login": {"session_key": "0011"}},
            {"login": {"gateway_address": "1234567890.123456"}},
            {"gateway": {"rules": [{"actions": []}]}},
            {"gateway": {"rules": [{"on": 1, "actions": [{"send": {"id": 1, "raw": "00"}}]}]}},
            {"gateway": {"rules": [{"on": 1, "actions": [{"send": {"hex": "zz", "id": 3}}]}]}},
            {"gateway": {"rules": [{"on": 1, "actions": [{"sleep": 3}]}]}},
            {"gateway": {"pushes": [{"after": "later", "actions": []}]}},
            {"gateway": {"close_after": {"received": 1, "sent": 2}}},
            {"gateway": {"user_data": {"lvl": 3}}},
            {"gateway": {"rules": [{"on": 1, "actions": [
                {"send": {"id": 1, "fields": [["u8", 300]]}}]}]}},
            {"gateway": {"rules": [{"on": 1, "actions": [
                {"send": {"carrier": "x" * 33, "body": ""}}]}]}},
            {"gateway": {"rules": [{"on": 1, "actions": [{"echo": 1}]}]}},
            {"gateway": {"rules": [{"on": 1, "bytes": {"at": 10}}]}},
            {"gateway": {"rules": [{"on": 1, "bytes": {"at": -1, "hex": "01"}}]}},
            {"gateway": {"rules": [{"on": 1, "bytes": {"at": 10, "hex": ""}}]}},
            {"gateway": {"rules": [{"on": 1, "bytes": {"at": 10, "hex": "0g"}}]}},
            {"gateway": {"rules": [{"on": 1, "bytes": {"at": 10, "hex": "01", "mask": 1}}]}},
            {"gateway": {"rules": [{"on": 1, "bytes": "01"}]}},
            {"server_time": 100, "server_time_frozen": 1},
        ]
        for case in cases:
            with self.subTest(case=case):
                with self.assertRaises(scenario_file.ScenarioError):
                    scenario_file.load(json.dumps(case))

    def test_a_frozen_server_time_stands_still(self):
        s = scenario_file.load(json.dumps({"server_time": 1798502400, "server_time_frozen": True}))
        clock = record.Clock(s["server_time"], s["server_time_frozen"])
        clock.start -= 5  # five seconds of the servers' run
        self.assertEqual(clock.now(), 1798502400)
        running = record.Clock(1798502400)
        running.start -= 5
        self.assertEqual(running.now(), 1798502405)

    def test_rule_ids_are_matched_as_text(self):
        s = scenario_file.load(json.dumps({"gateway": {"rules": [{"on": 10121}]}}))
        self.assertEqual(s["gateway"]["rules"][0]["on"], "10121")


class CommandLayoutTest(unittest.TestCase):
    def test_login_success_layout(self):
        reply = commands.login_success(5, 6, "10.0.0.1", 4000, bytes(range(1, 9)), 10)
        self.assertEqual(len(reply), 95)
        self.assertEqual(reply[:2], bytes([104, 4]))
        self.assertEqual(reply[18:26], b"10.0.0.1")
        self.assertEqual(reply[34:36], (4000).to_bytes(2, "little"))
        self.assertEqual(reply[46:54], bytes(range(1, 9)))
        self.assertEqual(reply[94], 10)

    def test_carrier_layout(self):
        name = "corps.RetCorpsList" + "x" * 14  # exactly 32: no terminator
        cmd = commands.carrier(9, name, b"\x08\x01")
        self.assertEqual(cmd[6:38], name.encode())
        self.assertEqual(cmd[38], 0)
        self.assertEqual(cmd[39:43], (2).to_bytes(4, "little"))
        self.assertEqual(cmd[43:], b"\x08\x01")

    def test_user_data_and_time_layouts(self):
        cmd = commands.user_data(9, {"name": "", "guild_id": 7})
        self.assertEqual(len(cmd), 110)
        self.assertEqual(cmd[14], 0)
        self.assertEqual(cmd[100:108], (7).to_bytes(8, "little"))
        self.assertEqual(commands.server_time(1, 2), bytes([2, 1, 1, 0, 0, 0, 2, 0, 0, 0]))


if __name__ == "__main__":
    unittest.main()
