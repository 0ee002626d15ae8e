"""Whole logins through the peers with the tiny client, and the scripted misbehaviours."""
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import peerclient  # noqa: E402
from kesrapeer import record  # noqa: E402
from kesrapeer import scenario as scenario_file  # noqa: E402
from kesrapeer import settings as settings_file  # noqa: E402
from kesrapeer.peer import Peer  # noqa: E402

SHIPPED_SETTINGS = os.path.join(HERE, "..", "..", "assets", "settings", "client.cfg")
SERVER_TIME = 1500000000


class PeerCase(unittest.TestCase):
    """Runs the two roles in this process, recording into a temporary file."""

    def start(self, scenario=None):
        self.dir = tempfile.mkdtemp(prefix="kesra-peer-")
        self.addCleanup(shutil.rmtree, self.dir, True)
        self.log = os.path.join(self.dir, "peer.log")
        self.settings = settings_file.load(SHIPPED_SETTINGS)
        values = dict({"server_time": SERVER_TIME}, **(scenario or {}))
        self.peer = Peer(self.settings, scenario_file.load(json.dumps(values)), log_path=self.log)
        self.peer.start()
        self.addCleanup(self.peer.stop)

    def client(self, port):
        client = peerclient.TinyClient(self.settings, port)
        self.addCleanup(client.close)
        return client

    def lines(self):
        with open(self.log, encoding="utf-8") as f:
            return [line.rstrip("\n") for line in f]

    def line(self, prefix):
        found = peerclient.wait_for_line(self.log, prefix)
        self.assertIsNotNone(found, "no record line " + prefix)
        return found

    def login_server_step(self, kind=0):
        client = self.client(self.peer.login.port)
        version = peerclient.version_command(104, 120, self.settings.protocol_version)
        if kind == 0:
            login = peerclient.uuid_login("uuid-0001", "typed", 7)
        else:
            login = peerclient.platform_login("acc", self.settings.placeholder_password, 7, "tok")
        client.send(version)
        client.send(login)
        reply = client.command()
        client.close()
        return reply

    def gateway_step(self, reply, kind=0):
        """Version and login in one batch, then the key switch; returns the client."""
        info = peerclient.parse_login_reply(reply)
        client = self.client(info["port"])
        version = peerclient.version_command(0x13, 0x27, self.settings.protocol_version)
        login = peerclient.gateway_login(
            SERVER_TIME, info["account_id"] if kind else 0, kind, info["session_id"],
            "uuid-0001", self.settings.placeholder_password, 7)
        client.send(version, login)
        client.switch_to_session(info["key"])
        return client


class FullLoginTest(PeerCase):
    def test_full_login_with_time_answer_and_scripted_replies(self):
        self.start({"command_sizes": {"10121": 8}, "gateway": {"rules": [
            {"on": 10121, "actions": [{"send": [
                {"id": 10122, "fields": [["u32", 77], ["u32", 3], ["hex", "0a0b0c"]]},
                {"carrier": "msg.RetSuShineHighTime", "body": "08011002"},
            ]}]},
        ]}})
        reply = self.login_server_step()
        self.assertEqual(reply[:2], bytes([104, 4]))
        info = peerclient.parse_login_reply(reply)
        self.assertEqual(info["account_id"], 10001)
        self.assertEqual(info["session_id"], 4242)
        self.assertEqual(info["address"], "127.0.0.1")
        self.assertEqual(info["port"], self.peer.gateway.port)
        self.assertEqual(info["k"], 10)
        self.assertEqual(info["key"].hex(), "1122a53344556677")

        gateway = self.gateway_step(reply)
        user = gateway.command()
        self.assertEqual(struct.unpack_from("<H", user)[0], 10009)
        self.assertEqual(user[14:20], b"tester")
        self.assertEqual(struct.unpack_from("<H", user, 108)[0], 65535)
        clock = gateway.command()
        self.assertEqual(clock[:2], bytes([2, 1]))
        server_time = struct.unpack_from("<I", clock, 6)[0]
        self.assertGreaterEqual(server_time, SERVER_TIME)
        gateway.send(peerclient.time_answer(server_time, server_time))
        gateway.send(struct.pack("<HIBB", 10121, server_time, 0, 0))
        shop = gateway.command()
        self.assertEqual(shop[:2], struct.pack("<H", 10122))
        self.assertEqual(shop[6:17], struct.pack("<II", 77, 3) + bytes.fromhex("0a0b0c"))
        carrier = gateway.command()
        self.assertEqual(struct.unpack_from("<H", carrier)[0], 10001)
        self.assertEqual(carrier[6:38].rstrip(b"\0"), b"msg.RetSuShineHighTime")
        self.assertEqual(carrier[38], 0)
        self.assertEqual(struct.unpack_from("<I", carrier, 39)[0], 4)
        self.assertEqual(carrier[43:], bytes.fromhex("08011002"))

        recv_login = self.line("RECV login 104/20 ").split()
        self.assertEqual(recv_login[3], "185")
        self.assertIn("conn=1", recv_login)
        recv_gateway = self.line("RECV gateway 10006 ").split()
        self.assertEqual(recv_gateway[3], "87")
        # The record masks the password (RecordTest); the placeholder password itself is
        # checked by the gateway, which would have written an ERROR line.
        self.assertEqual(recv_gateway[4], peerclient.gateway_login(
            SERVER_TIME, 0, 0, 4242, "uuid-0001", "*" * 16, 7).hex())
        self.assertIn("zlib=1", recv_gateway)
        # The version command went alone: 18 bytes, 6 of pad, told apart by its known size.
        recv_version = self.line("RECV login 104/120 ").split()
        self.assertEqual(recv_version[3], "14")
        self.assertIn("pad=6", recv_version)
        self.line("KEY gateway conn=1 session")
        self.assertEqual(self.line("RECV gateway 2/1 ").split()[3], "22")
        self.line("RECV gateway 10121 8 ")
        self.line("SEND gateway 10001 47 ")
        self.assertFalse([l for l in self.lines() if l.startswith(("ERROR", "BAD"))])

    def test_gateway_blocks_follow_the_session_mask(self):
        # Under mask 0xa5 the first 24 blocks go out as they are: the user data's header
        # stands in clear on the wire (its 110 bytes are compressed, bit 30 set).
        self.start({"gateway": {"time_push": False}})
        gateway = self.gateway_step(self.login_server_step())
        self.assertIsNotNone(gateway.command())
        first = struct.unpack_from("<I", gateway.wire)[0]
        self.assertEqual(first & 0x40000000, 0x40000000)
        self.assertEqual(gateway.wire[4:6], b"\x78\x9c")  # a zlib stream in clear

    def test_platform_login_kind_1(self):
        self.start({"login": {"account_id": 987654321}})
        reply = self.login_server_step(kind=1)
        gateway = self.gateway_step(reply, kind=1)
        self.assertEqual(struct.unpack_from("<H", gateway.command())[0], 10009)
        self.assertEqual(self.line("RECV login 104/2 ").split()[3], "770")
        self.assertFalse([l for l in self.lines() if l.startswith("ERROR")])


class RecordTest(PeerCase):
    """The record lines of the login commands: the passwords and the token masked with "*"
    over their whole fields (the layouts of peerclient.py), every other byte as sent."""

    def test_the_login_commands_secrets_are_masked_and_the_rest_kept(self):
        self.start()
        password = self.settings.placeholder_password
        for login, shown in (
                (peerclient.uuid_login("uuid-0001", "hunter22", 7),
                 peerclient.uuid_login("uuid-0001", "*" * 33, 7)),
                (peerclient.platform_login("acc-42", password, 9, "token-xyz-123"),
                 peerclient.platform_login("acc-42", "*" * 33, 9, "*" * 513))):
            client = self.client(self.peer.login.port)
            client.send(peerclient.version_command(104, 120, self.settings.protocol_version),
                        login)
            reply = client.command()
            client.close()
            key = "%d/%d" % (login[0], login[1])
            recv = self.line("RECV login %s " % key).split()
            self.assertEqual(recv[3], str(len(login)))
            self.assertEqual(recv[4], shown.hex(), key)
        gateway = self.gateway_step(reply, kind=1)
        self.assertIsNotNone(gateway.command())
        recv = self.line("RECV gateway 10006 ").split()
        self.assertEqual(recv[4], peerclient.gateway_login(
            SERVER_TIME, 10001, 1, 4242, "uuid-0001", "*" * 16, 7).hex())
        with open(self.log, encoding="utf-8") as f:
            text = f.read()
        for secret in ("hunter22", "token-xyz-123", password):
            self.assertNotIn(secret.encode().hex(), text, secret)
        self.assertFalse([l for l in self.lines() if l.startswith(("ERROR", "BAD"))])

    def test_an_empty_password_stays_zero(self):
        self.start()
        login = peerclient.uuid_login("uuid-0001", "", 7)
        client = self.client(self.peer.login.port)
        client.send(peerclient.version_command(104, 120, self.settings.protocol_version), login)
        client.command()
        self.assertEqual(self.line("RECV login 104/20 ").split()[4], login.hex())

    def test_the_log_file_is_the_owners_alone(self):
        folder = tempfile.mkdtemp(prefix="kesra-peer-")
        self.addCleanup(shutil.rmtree, folder, True)
        fresh = os.path.join(folder, "fresh.log")
        there = os.path.join(folder, "there.log")
        with open(there, "w", encoding="utf-8") as f:
            f.write("an earlier run\n")
        os.chmod(there, 0o644)
        for path in (fresh, there):
            recorder = record.Recorder(path)
            recorder.line("CONNECT login conn=1")
            recorder.close()
            self.assertEqual(os.stat(path).st_mode & 0o777, 0o600, path)
        with open(there, encoding="utf-8") as f:
            self.assertEqual(f.read(), "an earlier run\nCONNECT login conn=1\n")


class FailureRepliesTest(PeerCase):
    def test_login_failure_reason(self):
        self.start({"login": {"reply": "failure", "failure_reason": 15}})
        # The 7-byte reply travels uncompressed: its pad reaches the client as trailing bytes.
        self.assertEqual(self.login_server_step()[:7], bytes([104, 3, 0, 0, 0, 0, 15]))

    def test_wrong_version_is_reason_1(self):
        self.start()
        client = self.client(self.peer.login.port)
        client.send(peerclient.version_command(104, 120, 20140101),
                    peerclient.uuid_login("u", "p", 1))
        self.assertEqual(client.command()[:7], bytes([104, 3, 0, 0, 0, 0, 1]))
        self.line("ERROR login conn=1 104/120 version 20140101")

    def test_gateway_refuses_another_session_id(self):
        self.start({"gateway": {"session_mismatch_reason": 23}})
        reply = bytearray(self.login_server_step())
        struct.pack_into("<I", reply, 14, 999)
        reply = self.gateway_step(bytes(reply)).command()
        self.assertEqual(reply[:2], struct.pack("<H", 10010))
        self.assertEqual(reply[6], 23)

    def test_gateway_login_failure_reason(self):
        self.start({"gateway": {"login_failure_reason": 9}})
        reply = self.gateway_step(self.login_server_step()).command()
        self.assertEqual(reply[:2], struct.pack("<H", 10010))
        self.assertEqual(reply[6], 9)

    def test_key_position_and_reply_size(self):
        self.start({"login": {"key_position": 60, "reply_size": 100}})
        reply = self.login_server_step()
        self.assertEqual(len(reply), 100)
        self.assertEqual(reply[94], 60)
        self.assertEqual(reply[96:100], bytes.fromhex("1122a533"))  # the rest is cut off


class MisbehaviourTest(PeerCase):
    def logged_in(self, gateway_config):
        gateway_config.setdefault("time_push", False)
        self.start({"gateway": gateway_config, "command_sizes": {"10084": 6, "10086": 6}})
        client = self.gateway_step(self.login_server_step())
        self.assertEqual(struct.unpack_from("<H", client.command())[0], 10009)
        return client

    def request(self, client, cmd_id):
        client.send(struct.pack("<HI", cmd_id, SERVER_TIME))

    def test_close_after_three_commands_sent(self):
        client = self.logged_in({"pushes": [{"actions": [{"send": [
            {"id": 10055, "hex": "0100"}, {"id": 10055, "hex": "0000"}]}]}],
            "close_after": {"sent": 3}})
        self.assertEqual(client.command()[6:8], b"\x01\x00")
        self.assertEqual(client.command()[6:8], b"\x00\x00")
        self.assertIsNone(client.command())

    def test_close_after_commands_received(self):
        client = self.logged_in({"close_after": {"received": 3}})
        self.request(client, 10084)
        self.assertIsNone(client.command())
        self.line("CLOSE gateway conn=1 by=server")

    def test_garbage_goes_out_as_it_is(self):
        client = self.logged_in({"rules": [
            {"on": 10084, "actions": [{"garbage_hex": "deadbeef"}]}]})
        self.request(client, 10084)
        self.assertEqual(client.read_raw(4), bytes.fromhex("deadbeef"))
        self.line("SEND gateway garbage 4 conn=1")

    def test_oversized_length_is_enciphered_like_a_packet(self):
        client = self.logged_in({"rules": [
            {"on": 10084, "actions": [{"oversized": 65535, "body": False}]}]})
        self.request(client, 10084)
        block = client.reader.decipher.walk(client.read_raw(8))
        self.assertEqual(struct.unpack_from("<I", block)[0], 65535)
        self.line("SEND gateway oversized 8 conn=1")

    def test_close_mid_packet_sends_only_the_kept_bytes(self):
        client = self.logged_in({"rules": [
            {"on": 10084, "actions": [{"close_mid_packet": {"id": 10085, "hex": "00" * 40},
                                       "keep": 6}]},
        ]})
        self.request(client, 10084)
        self.assertEqual(len(client.read_raw(100)), 6)
        self.line("CLOSE gateway conn=1 by=server")

    def test_truncated_packet_keeps_its_full_length(self):
        client = self.logged_in({"rules": [
            {"on": 10084, "actions": [{"truncated": {"id": 10085, "hex": "11" * 20,
                                                     "compress": False},
                                       "cut": 10, "then": "close"}]},
        ]})
        self.request(client, 10084)
        self.assertIsNone(client.packet())  # 16 of the 26 bytes sent (+ 4 pad): never whole
        self.assertEqual(struct.unpack_from("<I", client.reader.plain)[0], 26)
        self.assertEqual(len(client.reader.plain), 24)
        self.line("SEND gateway truncated 24 conn=1")

    def test_command_too_long_to_frame_is_reported_not_sent(self):
        client = self.logged_in({"rules": [
            {"on": 10084, "actions": [{"send": {"raw": "00" * 65532}},
                                      {"send": {"id": 10085, "hex": "01"}}]}]})
        self.request(client, 10084)
        self.assertEqual(struct.unpack_from("<H", client.command())[0], 10085)
        self.line("ERROR gateway conn=1 action send not done")

    def test_longest_command_arrives_with_its_pad_counted(self):
        body = random.Random(5).randbytes(65525)
        client = self.logged_in({"rules": [
            {"on": 10084, "actions": [{"send": {"id": 10200, "hex": body.hex()}}]}]})
        self.request(client, 10084)
        packet = client.packet()
        self.assertFalse(packet.compressed)
        self.assertEqual(packet.header, 65532)
        self.assertEqual(packet.command[6:65531], body)

    def test_unanswered_command_and_delayed_push_order(self):
        client = self.logged_in({
            "rules": [{"on": 10084, "actions": []},
                      {"on": 10086, "actions": [{"delay_ms": 20},
                                                {"send": {"id": 10087, "hex": "01"}}]}],
            "pushes": [{"after": "login", "delay_ms": 1, "actions": [
                {"send": {"id": 10058, "hex": "00"}}]}]})
        self.assertEqual(struct.unpack_from("<H", client.command())[0], 10058)
        self.request(client, 10084)
        self.request(client, 10086)
        self.assertEqual(struct.unpack_from("<H", client.command())[0], 10087)
        self.line("RECV gateway 10084 6 ")

    def test_echo_sends_the_command_back_under_the_peers_time(self):
        self.start({"command_sizes": {"10032": 23}, "gateway": {"time_push": False, "rules": [
            {"on": 10032, "actions": [{"echo": True}]}]}})
        client = self.gateway_step(self.login_server_step())
        self.assertEqual(struct.unpack_from("<H", client.command())[0], 10009)
        lineup = struct.pack("<HIBQQ", 10032, 12345, 2, 0x1122334455667788, 7)
        client.send(lineup)
        echoed = client.command()
        self.assertEqual(echoed[:2], lineup[:2])
        self.assertGreaterEqual(struct.unpack_from("<I", echoed, 2)[0], SERVER_TIME)
        # The batch's pad (to whole blocks) counts in the last packet's length.
        self.assertEqual(echoed[6:len(lineup)], lineup[6:])
        self.assertEqual(echoed[len(lineup):], bytes(len(echoed) - len(lineup)))
        self.line("SEND gateway 10032 23 ")

    def test_carrier_rules_by_type_name(self):
        client = self.logged_in({"rules": [
            {"on": "corps.ReqChooseHouse", "actions": [{"send": {"id": 10087, "hex": "02"}}]},
            {"on": 10001, "actions": [{"send": {"id": 10087, "hex": "03"}}]}]})

        def carrier(type_name):
            name = type_name.encode().ljust(32, b"\0")
            return struct.pack("<HI", 10001, SERVER_TIME) + name + b"\0" + struct.pack(
                "<I", 2) + b"\x08\x01"

        client.send(carrier("corps.ReqChooseHouse"))
        self.assertEqual(client.command()[6:7], b"\x02")
        # Another type falls through to the rule keyed by the carrier's id.
        client.send(carrier("corps.ReqGetCorpsGood"))
        self.assertEqual(client.command()[6:7], b"\x03")

    def test_rules_keyed_by_the_bytes_a_command_holds(self):
        # The dungeon entry 10088: level (u32) at 6, the sweep flag at 10, the count at 11.
        client = self.logged_in({"rules": [
            {"on": 10088, "bytes": {"at": 10, "hex": "0101000000"},
             "actions": [{"send": {"id": 10203, "hex": "01"}}]},
            {"on": 10088, "bytes": {"at": 10, "hex": "01"},
             "actions": [{"send": {"id": 10203, "hex": "0a"}}]},
            {"on": 10088, "actions": [{"send": {"id": 10089, "hex": "00"}}]}]})

        def enter(sweep, count):
            return struct.pack("<HIIBi", 10088, SERVER_TIME, 1031, sweep, count)

        client.send(enter(1, 1))
        reply = client.command()
        self.assertEqual((struct.unpack_from("<H", reply)[0], reply[6:7]), (10203, b"\x01"))
        client.send(enter(1, 10))
        reply = client.command()
        self.assertEqual((struct.unpack_from("<H", reply)[0], reply[6:7]), (10203, b"\x0a"))
        # Without the sweep flag the plain rule answers.
        client.send(enter(0, 0))
        self.assertEqual(struct.unpack_from("<H", client.command())[0], 10089)

    def test_builtin_answer_after_a_delay_and_second_connection(self):
        self.start({"gateway": {"time_push": False, "rules": [
            {"on": 10006, "connection": 1, "actions": [{"close": True}]},
            {"on": 10006, "actions": [{"delay_ms": 5}, {"builtin": True}]},
        ]}})
        reply = self.login_server_step()
        self.assertIsNone(self.gateway_step(reply).command())
        second = self.gateway_step(reply)
        self.assertEqual(struct.unpack_from("<H", second.command())[0], 10009)
        self.line("CONNECT gateway conn=2")


class CommandLineTest(unittest.TestCase):
    def test_ports_on_the_first_lines_and_records_on_stdout(self):
        work = tempfile.mkdtemp(prefix="kesra-peer-cli-")
        self.addCleanup(shutil.rmtree, work, True)
        scenario = os.path.join(work, "s.json")
        with open(scenario, "w") as f:
            json.dump({"login": {"reply": "failure", "failure_reason": 4}}, f)
        proc = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "kesra_peer.py"), "--settings", SHIPPED_SETTINGS,
             "--scenario", scenario, "--login-port", "0", "--gateway-port", "0"],
            stdout=subprocess.PIPE, text=True)
        try:
            login_line = proc.stdout.readline().split()
            gateway_line = proc.stdout.readline().split()
            self.assertEqual(login_line[0], "LOGIN_PORT")
            self.assertEqual(gateway_line[0], "GATEWAY_PORT")
            settings = settings_file.load(SHIPPED_SETTINGS)
            client = peerclient.TinyClient(settings, int(login_line[1]))
            client.send(peerclient.version_command(104, 120, settings.protocol_version),
                        peerclient.uuid_login("u", "p", 1))
            self.assertEqual(client.command()[:7], bytes([104, 3, 0, 0, 0, 0, 4]))
            client.close()
            self.assertEqual(proc.stdout.readline().split()[:3], ["CONNECT", "login", "conn=1"])
            self.assertEqual(proc.stdout.readline().split()[:4], ["RECV", "login", "104/120", "14"])
        finally:
            proc.terminate()
            proc.wait(timeout=30)
            proc.stdout.close()
        self.assertEqual(proc.returncode, 0)

    def test_bad_scenario_stops_with_a_message(self):
        work = tempfile.mkdtemp(prefix="kesra-peer-cli-")
        self.addCleanup(shutil.rmtree, work, True)
        scenario = os.path.join(work, "s.json")
        with open(scenario, "w") as f:
            json.dump({"gateway": {"rules": [{"on": 10001, "actoins": []}]}}, f)
        done = subprocess.run([sys.executable, os.path.join(HERE, "kesra_peer.py"),
                               "--scenario", scenario], capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 2)
        self.assertIn("actoins", done.stderr)


if __name__ == "__main__":
    unittest.main()
