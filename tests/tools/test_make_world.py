#!/usr/bin/env python3
"""tests/world/make_world.py on the committed world and on small worlds written here: the pack's
tables come back cell by cell in the columns the client reads, every reminder the first
screens name carries its marker with the conversions its callers pass, the scenario is one
the loopback peers accept and log in with, and the replies are encoded here (fixed layouts
by hand, messages by protoc), never by the peer."""

import copy
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tests", "world", "make_world.py")
PEER = os.path.join(ROOT, "tests", "peer")
sys.path.insert(0, os.path.join(ROOT, "tests", "world"))
sys.path.insert(0, PEER)

import make_world  # noqa: E402
import peerclient  # noqa: E402
from kesrapeer import scenario as scenario_file  # noqa: E402
from kesrapeer import settings as settings_file  # noqa: E402
from kesrapeer.peer import Peer  # noqa: E402

SETTINGS = os.path.join(ROOT, "assets", "settings", "client.cfg")


def run(*args):
    done = subprocess.run([sys.executable, "-B", SCRIPT] + list(args), capture_output=True,
                          text=True)
    return done.returncode, done.stderr


class Written(unittest.TestCase):
    """The committed world written once into a temporary folder."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.out = cls.folder.name
        code, error = run(cls.out, "--login-port", "4321")
        if code != 0:
            raise AssertionError(error)
        cls.world = make_world.load_world()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def read(self, name, mode="r"):
        with open(os.path.join(self.out, name), mode) as f:
            return f.read()


class PackTest(Written):
    def rows(self, table):
        """The data rows of one table of the written pack, as lists of cells."""
        data = self.read("pack/settings/orv_base_data.orvdata", "rb")
        (length,) = struct.unpack_from("<I", data)
        text = zlib.decompress(data[4:])
        self.assertEqual(len(text), length)
        entries = dict(e.split("<txtNameSeparator>", 1)
                       for e in text.decode("utf-8").split("<txtDateSeparator>"))
        lines = [line for line in entries[table + ".txt"].split("\n") if line]
        return [line.split("\t") for line in lines[3:]]

    def test_rows_come_back_in_the_columns_the_client_reads(self):
        # Columns counted from 1 as the screens read them: sound column 3 the file name;
        # shop-sell column 1 the key, 3 the item, 7 the count of one purchase; item column 2
        # the name.
        sound = {row[0]: row for row in self.rows("sound")}
        self.assertEqual(sound["6"][2], "ui_dialog.mp3")
        shop = {row[0]: row for row in self.rows("shopsell")}
        self.assertEqual((shop["1001"][2], shop["1001"][5], shop["1001"][6]), ("2001", "999", "1"))
        item = {row[0]: row for row in self.rows("item")}
        self.assertEqual(item["2001"][1], "Sword")

    def test_every_row_has_its_table_s_column_count(self):
        columns = make_world.table_columns()
        for table in self.world["tables"]:
            for row in self.rows(table):
                self.assertEqual(len(row), len(columns[table]), table)

    def test_read_pack_round_trips(self):
        pack = make_world.base_data_pack(self.world)
        entries = make_world.read_pack(pack)
        self.assertEqual(sorted(entries), sorted(t + ".txt" for t in self.world["tables"]))

    def assert_same_files(self, other_out):
        """Every file of the world written once stands in `other_out` with the same bytes."""
        for folder, _, files in os.walk(self.out):
            for name in files:
                path = os.path.join(folder, name)
                other = os.path.join(other_out, os.path.relpath(path, self.out))
                with open(path, "rb") as a, open(other, "rb") as b:
                    self.assertEqual(a.read(), b.read(), other)

    def test_the_same_files_on_every_run(self):
        with tempfile.TemporaryDirectory() as again:
            self.assertEqual(run(again, "--login-port", "4321")[0], 0)
            self.assert_same_files(again)

    def test_a_cached_run_writes_the_same_files_without_protoc(self):
        # The first run fills the cache through protoc; the second finds no protoc on its
        # path, so every message and picture must come from the cache, byte for byte.
        with tempfile.TemporaryDirectory() as scratch:
            cache = os.path.join(scratch, "cache")
            first, second = os.path.join(scratch, "a"), os.path.join(scratch, "b")
            self.assertEqual(run(first, "--login-port", "4321", "--cache", cache)[0], 0)
            self.assertTrue(os.listdir(cache))
            done = subprocess.run([sys.executable, "-B", SCRIPT, second, "--login-port", "4321",
                                   "--cache", cache], capture_output=True, text=True,
                                  env=dict(os.environ, PATH=scratch))
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assert_same_files(first)
            self.assert_same_files(second)


class ConfigurationTest(Written):
    def reminders(self):
        root = ElementTree.fromstring(self.read("pack/dataconfig/remindstring.xml"))
        return {int(e.get("id")): e.get("detail") for e in root.find("map").findall("string")}

    def test_plain_reminders_are_r_their_number_and_a_colon(self):
        texts = self.reminders()
        for number in (470, 471, 78, 174, 175, 205, 206, 521, 334, 339, 340, 401, 605, 617):
            self.assertEqual(texts[number], "R%d:" % number)

    def test_format_reminders_take_the_values_their_callers_pass(self):
        texts = self.reminders()
        # The callers' values, typed from the confirm box's table.
        cases = {342: (5,), 347: (799, "Sword", 1), 356: (200,), 366: (30,), 375: (-3,),
                 391: (4,), 392: (6,), 394: (7,), 396: (200,), 398: ("Rival",), 402: (8,),
                 403: (9,)}
        expected = {342: "R342 5", 347: "R347 799 Sword 1", 356: "R356 200", 366: "R366 30",
                    375: "R375 -3", 391: "R391 4", 392: "R392 6", 394: "R394 7",
                    396: "R396 200", 398: "R398 Rival", 402: "R402 8", 403: "R403 9"}
        for number, values in cases.items():
            self.assertEqual(texts[number] % values, expected[number])

    def test_hostile_formats_do_not_match_their_callers(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run(out, "--hostile-reminders")[0], 0)
            with open(os.path.join(out, "pack", "dataconfig", "remindstring.xml")) as f:
                root = ElementTree.fromstring(f.read())
        texts = {int(e.get("id")): e.get("detail") for e in root.find("map").findall("string")}
        self.assertEqual(texts[347], "R347 %s %d %s %s %n")
        self.assertEqual(texts[342], "R342 %s %s %n")
        self.assertEqual(texts[398], "R398 %d %s %n")
        self.assertEqual(texts[470], "R470:")

    def test_every_reminder_of_the_box_from_334_to_403(self):
        self.assertTrue(set(range(334, 404)) <= set(self.reminders()))

    def test_zones_version_and_server_configuration(self):
        zones = ElementTree.fromstring(self.read("pack/config/zonelist.xml"))
        listed = {z.get("disc"): z for z in zones.find("list").findall("zone")}
        self.assertEqual(listed["7"].get("id"), "3")
        self.assertEqual(listed["9"].get("flag"), "maintain")
        self.assertNotIn("_", listed["9"].get("statusDisc"))
        self.assertEqual(self.read("pack/kesra_sysm/systemVersion.kesra"), "debug-demo_1.0.0")
        qar = ElementTree.fromstring(self.read("pack/config/qar.xml"))
        server = qar.find("list[@var='plat_server']/server")
        self.assertEqual((server.get("ip"), server.get("port")), ("127.0.0.1", "4321"))
        limit = qar.find("list[@var='zone_limit']/z")
        self.assertEqual(limit.get("chan_sys_ver"), "debug-demo_1.0.0")

    def test_global_settings(self):
        root = ElementTree.fromstring(self.read("pack/dataconfig/globalset.xml"))
        self.assertEqual(root.find("bestBattleArrayPrice").text, "30")

    def test_placeholder_assets_the_screens_load_by_name(self):
        # The login screen's effect (root class SoulLevelUp), the connecting overlay's
        # animation "skill_t" with its named point, the confirm box's sound (sound row 6).
        ccbi = self.read("pack/ccb/newdenglu_2.ccbi", "rb")
        self.assertEqual(ccbi[:4], b"KANM")  # the animation file's magic (docs/engine.md)
        self.assertIn(b"SoulLevelUp", ccbi)
        self.assertIn(b"Default Timeline", ccbi)
        animation = ElementTree.fromstring(self.read("pack/sceneObject/comic_loading.xml"))
        self.assertEqual(animation.get("image"), "loading.png")
        (skill,) = animation.findall("animation")
        self.assertEqual(skill.get("name"), "skill_t")
        self.assertEqual(skill.get("mc_gravityPoint"), "{30,20}")
        self.assertEqual(len(skill.findall("frame")), 6)
        self.assertEqual(self.read("pack/sceneObject/loading.png", "rb")[:8],
                         b"\x89PNG\r\n\x1a\n")
        self.assertEqual(self.read("pack/sound/ui_dialog.mp3", "rb")[:2], b"\xff\xfb")
        # The guide pictures of "ui_description": PNGs of the world's sizes under their names
        # (the header's width and height, big-endian after the signature and "IHDR").
        for name, size in (("function_3_1", (400, 600)), ("function_3_2", (200, 300))):
            picture = self.read("pack/guide/%s.rgba.jpg" % name, "rb")
            self.assertEqual(picture[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(picture[12:16], b"IHDR")
            self.assertEqual(struct.unpack(">II", picture[16:24]), size)
        # The tutorial overlay's picture (a PNG whatever its ending, 400 x 120 by its
        # header) and its hand, the animation "hand" of comic_handeffect.xml.
        picture = self.read("pack/guide/guide_tap.rgba.jpg", "rb")
        self.assertEqual(picture[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", picture[16:24]), (400, 120))
        hand = ElementTree.fromstring(self.read("pack/sceneObject/comic_handeffect.xml"))
        self.assertEqual([a.get("name") for a in hand.findall("animation")], ["hand"])
        self.assertEqual(self.read("pack/sceneObject/hand.png", "rb")[:8],
                         b"\x89PNG\r\n\x1a\n")

    def test_repository_files_are_copied_as_they_are(self):
        # The battle's map and a unit body (tests/world/world.d/battleflow/battle.json), byte for byte.
        for packed, source in (("mapDatas/road_td.mt", "tests/world/battle/road_td.mt"),
                               ("warriors/warrior_9990.xml",
                                "tests/battle/data/units/warrior_template.xml")):
            with open(os.path.join(ROOT, source), "rb") as f:
                self.assertEqual(self.read("pack/" + packed, "rb"), f.read())

    def test_no_server_configuration_without_a_login_port(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run(out)[0], 0)
            self.assertFalse(os.path.exists(os.path.join(out, "pack", "config", "qar.xml")))
            self.assertTrue(os.path.exists(os.path.join(out, "pack", "config", "zonelist.xml")))

    def test_the_server_configuration_alone_joins_a_written_pack(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run(out)[0], 0)
            scenario_before = open(os.path.join(out, "scenario.json"), "rb").read()
            self.assertEqual(run(out, "--login-port", "4321", "--server-config-only")[0], 0)
            with open(os.path.join(out, "pack", "config", "qar.xml"), "rb") as f:
                self.assertEqual(f.read(), self.read("pack/config/qar.xml", "rb"))
            with open(os.path.join(out, "scenario.json"), "rb") as f:
                self.assertEqual(f.read(), scenario_before)
            self.assertNotEqual(run(out, "--server-config-only")[0], 0)


class ScenarioTest(Written):
    def test_the_peers_log_in_with_the_world_s_user_data(self):
        values = scenario_file.load(self.read("scenario.json"))
        settings = settings_file.load(SETTINGS)
        with tempfile.TemporaryDirectory() as folder:
            peer = Peer(settings, values, log_path=os.path.join(folder, "peer.log"))
            peer.start()
            try:
                client = peerclient.TinyClient(settings, peer.login.port)
                client.send(peerclient.version_command(104, 120, settings.protocol_version))
                client.send(peerclient.platform_login(
                    self.world["account"]["name"], settings.placeholder_password, 7,
                    self.world["account"]["token"]))
                info = peerclient.parse_login_reply(client.command())
                client.close()
                self.assertEqual(info["account_id"], 10001)
                gateway = peerclient.TinyClient(settings, info["port"])
                gateway.send(peerclient.version_command(0x13, 0x27, settings.protocol_version),
                             peerclient.gateway_login(0, info["account_id"], 1,
                                                      info["session_id"], "demo",
                                                      settings.placeholder_password, 7))
                gateway.switch_to_session(info["key"])
                user = gateway.command()
                gateway.close()
            finally:
                peer.stop()
        # 10009: the role name at 14 (32 bytes), level at 46, money at 54, gold at 58.
        self.assertEqual(struct.unpack_from("<H", user)[0], 10009)
        self.assertEqual(user[14:46].rstrip(b"\0"), b"Kestrel")
        self.assertEqual(struct.unpack_from("<III", user, 46)[0], 12)
        self.assertEqual(struct.unpack_from("<II", user, 54), (15000, 500))

    def test_kesra_peer_runs_the_scenario(self):
        peer = subprocess.Popen(
            [sys.executable, "-B", os.path.join(PEER, "kesra_peer.py"), "--settings", SETTINGS,
             "--scenario", os.path.join(self.out, "scenario.json"), "--login-port", "0",
             "--gateway-port", "0", "--log", os.devnull],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            first = [peer.stdout.readline(), peer.stdout.readline()]
        finally:
            peer.send_signal(signal.SIGTERM)
            _, error = peer.communicate(timeout=10)
        self.assertTrue(first[0].startswith("LOGIN_PORT "), error)
        self.assertTrue(first[1].startswith("GATEWAY_PORT "), error)
        self.assertEqual(peer.returncode, 0, error)

    def test_set_changes_the_scenario(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(run(out, "--set", "login.silent=true",
                                 "--set", "gateway.user_data.gold=7")[0], 0)
            with open(os.path.join(out, "scenario.json")) as f:
                values = json.load(f)
        self.assertIs(values["login"]["silent"], True)
        self.assertEqual(values["gateway"]["user_data"]["gold"], 7)
        self.assertEqual(values["gateway"]["user_data"]["name"], "Kestrel")


class RepliesTest(unittest.TestCase):
    def world(self, replies=(), pushes=()):
        world = copy.deepcopy(make_world.load_world())
        world["replies"] = list(replies)
        world["pushes"] = list(pushes)
        return world

    def test_a_carrier_reply_is_the_message_protoc_encodes(self):
        world = self.world(replies=[{"on": "corps.ReqChooseHouse", "times": 1, "send": [
            {"carrier": "corps.ReqChooseHouse", "message": "corpsid: 5 pos: 2"}]}])
        rule = make_world.scenario(world)["gateway"]["rules"][0]
        # Field 1 varint 5, field 2 varint 2, typed by hand from corps.proto.
        self.assertEqual(rule, {"on": "corps.ReqChooseHouse", "times": 1, "actions": [
            {"send": [{"carrier": "corps.ReqChooseHouse", "body": "08051002"}]}]})

    def test_an_echo_reply_sends_the_request_back(self):
        world = self.world(replies=[{"on": 10032, "delay_ms": 5, "echo": True}])
        rule = make_world.scenario(world)["gateway"]["rules"][0]
        self.assertEqual(rule, {"on": "10032", "actions": [{"delay_ms": 5}, {"echo": True}]})
        scenario_file.load(json.dumps(make_world.scenario(world)))

    def test_a_user_data_reply_is_the_world_s_user_data_under_its_own_values(self):
        world = self.world(replies=[{"on": 10007, "send": [{"user_data": {"name": "Wren"}}]}])
        world["user_data"] = {"char_id": 7001, "name": "Kestrel", "level": 12}
        rule = make_world.scenario(world)["gateway"]["rules"][0]
        self.assertEqual(rule, {"on": "10007", "actions": [{"send": [
            {"user_data": {"char_id": 7001, "name": "Wren", "level": 12}}]}]})
        scenario_file.load(json.dumps(make_world.scenario(world)))

    def test_an_animation_asset_gives_its_root_child_nodes(self):
        plain = make_world.ccbi_bytes({"class": "SoulLevelUp", "timelines": [{"name": "T"}]})
        nested = make_world.ccbi_bytes({"class": "SoulLevelUp", "timelines": [{"name": "T"}],
                                        "children": [{"class": "Node"}]})
        # The one child node adds its class name ("Node") to the file; without children the
        # file is as it always was.
        self.assertIn(b"Node", nested.replace(b"SoulLevelUp", b""))
        self.assertNotIn(b"Node", plain.replace(b"SoulLevelUp", b""))
        self.assertEqual(plain, make_world.ccbi_bytes(
            {"class": "SoulLevelUp", "timelines": [{"name": "T"}], "children": []}))

    def test_a_layout_reply_packs_its_fields(self):
        layouts = {"sample": (10122, [("u32", "time"), ("text:4", "name"),
                                      ("message16:corps.ReqChooseHouse", "house")])}
        world = self.world(pushes=[{"delay_ms": 20, "send": [
            {"layout": "sample", "values": {"time": 77, "name": "ab", "house": "pos: 1"}}]}])
        push = make_world.scenario(world, layouts=layouts)["gateway"]["pushes"][0]
        self.assertEqual(push, {"after": "login", "delay_ms": 20, "actions": [{"send": [
            {"id": 10122, "hex": "4d000000" + "61620000" + "0200" + "1001"}]}]})
        # The peers take it as a scenario of theirs.
        scenario_file.load(json.dumps(make_world.scenario(world, layouts=layouts)))

    def test_a_list_field_packs_its_numbers_one_after_the_other(self):
        layouts = {"sample": (10044, [("u16", "count"), ("u64*", "ids"), ("u8", "end")])}
        self.assertEqual(make_world.layout_bytes("sample", {"count": 2, "ids": [1, 0x0203],
                                                            "end": 9}, layouts=layouts),
                         (10044, bytes.fromhex("0200" + "0100000000000000"
                                               + "0302000000000000" + "09")))
        # Left out, the list is empty.
        self.assertEqual(make_world.layout_bytes("sample", {}, layouts=layouts),
                         (10044, bytes.fromhex("0000" + "00")))

    def test_bad_worlds_are_refused(self):
        cases = [
            ("tables", {"sound": [{"soundId": 6, "filename": "x"}]}),
            ("tables", {"sound": [{"fileName": "no key"}]}),
            ("tables", {"nosuchtable": []}),
            ("tables", {"sound": [{"soundId": "six"}]}),
            ("reminders", {"plain": [470, 470], "formats": {}}),
            ("reminders", {"plain": [470], "formats": {"470": ["%d"]}}),
            ("reminders", {"plain": [], "formats": {"347": ["%n"]}}),
            ("replies", [{"on": 1, "send": [{"fields": []}]}]),
            ("replies", [{"on": 1, "send": [{"layout": "missing"}]}]),
            ("replies", [{"on": 1}]),
            ("replies", [{"on": 1, "echo": 1}]),
            ("replies", [{"on": 1, "echo": True, "send": []}]),
            ("assets", {"sounds": ["../outside.mp3"]}),
            ("assets", {"sounds": ["/tmp/absolute.mp3"]}),
            ("assets", {"ccbi": [{"file": "ccb/x.ccbi", "class": "Node", "timeline": []}]}),
            ("assets", {"images": []}),
            ("assets", {"pictures": [{"file": "../guide/x.rgba.jpg", "width": 1, "height": 1}]}),
            ("assets", {"pictures": [{"file": "guide/x.rgba.jpg", "width": 1, "height": 1,
                                      "colour": [0, 0, 0, 255]}]}),
            ("assets", {"textures": []}),
            ("assets", {"files": [{"file": "maps/a.mt", "from": "no/such/file.mt"}]}),
            ("assets", {"files": [{"file": "maps/a.mt", "from": "../outside.mt"}]}),
            ("assets", {"files": [{"file": "maps/a.mt", "from": "/etc/hostname"}]}),
            ("assets", {"files": [{"file": "../a.mt", "from": "tests/world/world.json"}]}),
            ("assets", {"files": [{"file": "maps/a.mt", "source": "tests/world/world.json"}]}),
            ("assets", {"pictures": [{"file": "guide/x.png", "width": 0, "height": 8}]}),
            ("assets", {"pictures": [{"file": "../x.png", "width": 8, "height": 8}]}),
            ("assets", {"pictures": [{"file": "guide/x.png", "width": 8, "height": 8,
                                      "colour": [0, 0, 0, 0]}]}),
        ]
        for key, value in cases:
            world = self.world()
            world[key] = value
            with self.subTest(key=key, value=value):
                with self.assertRaises(make_world.WorldError):
                    make_world.check_world(world)

    def test_a_key_given_twice_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "world.json")
            with open(path, "w") as f:
                f.write('{"assets": {"sounds": [], "sounds": []}}')
            with self.assertRaises(make_world.WorldError):
                make_world.load_world(path)

    def test_a_message_protoc_refuses_stops_the_script(self):
        with tempfile.TemporaryDirectory() as folder:
            world = self.world(replies=[{"on": 10121, "send": [
                {"carrier": "corps.ReqChooseHouse", "message": "no_such_field: 1"}]}])
            path = os.path.join(folder, "world.json")
            with open(path, "w") as f:
                json.dump(world, f)
            code, error = run(os.path.join(folder, "out"), "--world", path)
        self.assertEqual(code, 2)
        self.assertIn("protoc", error)


class WorldParts(unittest.TestCase):
    """The parts beside a description (world.d/*.json) join it: rows, replies and assets are
    added, a reminder two parts need stands once, and a thing described twice is refused."""

    def write(self, folder, parts):
        # The committed world with its own parts joined, one description that agrees with
        # itself (its rows name rows of its parts), so that `parts` are the only ones here.
        base = make_world.load_world()
        path = os.path.join(folder, "world.json")
        with open(path, "w") as f:
            json.dump(base, f)
        os.mkdir(os.path.join(folder, "world.d"))
        for name, part in parts.items():
            # "group/name.json": a part in a folder of world.d/.
            os.makedirs(os.path.dirname(os.path.join(folder, "world.d", name)), exist_ok=True)
            with open(os.path.join(folder, "world.d", name), "w") as f:
                json.dump(part, f)
        return path

    def test_parts_join_in_name_order(self):
        parts = {
            "b.json": {"tables": {"questMapConfig": [{"questId": 9002, "name": "B"}]},
                       "reminders": {"plain": [52, "123-124"]},
                       "replies": [{"on": 10097, "echo": True}],
                       "assets": {"sounds": ["sound/b.mp3"]}},
            "a.json": {"tables": {"questMapConfig": [{"questId": 9001, "name": "A"}]},
                       "reminders": {"plain": [52], "formats": {"9314": ["%d"]}},
                       "assets": {"sounds": ["sound/b.mp3"]}},
        }
        with tempfile.TemporaryDirectory() as folder:
            world = make_world.load_world(self.write(folder, parts))
        ids = [row["questId"] for row in world["tables"]["questMapConfig"]]
        self.assertEqual(ids[-2:], [9001, 9002])
        texts = make_world.reminder_texts(world)
        self.assertEqual((texts[52], texts[123], texts[124], texts[9314]),
                         ("R52:", "R123:", "R124:", "R9314 %d"))
        self.assertEqual(world["replies"][-1], {"on": 10097, "echo": True})
        self.assertEqual(world["assets"]["sounds"].count("sound/b.mp3"), 1)

    def test_parts_in_folders_join_in_file_name_order(self):
        # Sorted by file name, whatever the folder: c, then a/d, then b/e.
        rows = {"b/e.json": 9003, "c.json": 9001, "a/d.json": 9002}
        parts = {name: {"tables": {"questMapConfig": [{"questId": quest, "name": name}]}}
                 for name, quest in rows.items()}
        with tempfile.TemporaryDirectory() as folder:
            world = make_world.load_world(self.write(folder, parts))
        ids = [row["questId"] for row in world["tables"]["questMapConfig"]]
        self.assertEqual(ids[-3:], [9001, 9002, 9003])

    def test_a_part_name_in_two_folders_is_refused(self):
        parts = {"a/same.json": {}, "b/same.json": {}}
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(make_world.WorldError, "same.json stands twice"):
                make_world.load_world(self.write(folder, parts))

    def test_a_part_adds_to_a_reply_that_stands(self):
        more = {"on": 10035, "layout": "stRetuenHeroInfoUserCmd",
                "values": {"pack": "card { dwbaseid: 9990 qwthisid: 6101 level: 1 }"}}
        with tempfile.TemporaryDirectory() as folder:
            world = make_world.load_world(self.write(folder, {"a.json": {"append": [more]}}))
        with tempfile.TemporaryDirectory() as folder:
            bad = {"append": [dict(more, on=10036)]}
            with self.assertRaises(make_world.WorldError):
                make_world.load_world(self.write(folder, {"b.json": bad}))
        pack = next(r for r in world["replies"] if r["on"] == 10035)["send"][0]["values"]["pack"]
        self.assertTrue(pack.endswith("} card { dwbaseid: 9990 qwthisid: 6101 level: 1 }"))
        self.assertTrue(pack.startswith("card { dwbaseid: 9990 qwthisid: 5001 "))

    def test_a_reply_keyed_by_bytes_narrows_the_reply_on_its_command(self):
        base = make_world.load_world()
        on = base["replies"][0]["on"]
        narrow = {"on": on, "bytes": {"at": 10, "hex": "01"}, "echo": True}
        with tempfile.TemporaryDirectory() as folder:
            world = make_world.load_world(self.write(folder, {"a.json": {"replies": [narrow]}}))
        rules = make_world.scenario(world, encode=False)["gateway"]["rules"]
        keyed = [i for i, rule in enumerate(rules) if rule["on"] == str(on)]
        # The keyed rule stands first, so the peers try it before the plain one.
        self.assertEqual(len(keyed), 2)
        self.assertEqual(rules[keyed[0]]["bytes"], {"at": 10, "hex": "01"})
        self.assertNotIn("bytes", rules[keyed[1]])
        # A second reply with the same bytes on one command is refused.
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaises(make_world.WorldError):
                make_world.load_world(self.write(folder, {"a.json": {"replies": [narrow]},
                                                          "b.json": {"replies": [narrow]}}))
    def test_a_part_given_for_one_run_joins_after_the_others(self):
        more = {"on": 10050, "layout": "stReturnItemInfoUserCmd",
                "values": {"pack": "item { dwbaseid: 2201 qwthisid: 9901 level: 1 num: 1 }"}}
        with tempfile.TemporaryDirectory() as folder:
            path = self.write(folder, {"a.json": {"tables": {
                "questMapConfig": [{"questId": 9001, "name": "A"}]}}})
            extra = os.path.join(folder, "run.json")
            with open(extra, "w") as f:
                json.dump({"append": [more],
                           "tables": {"questMapConfig": [{"questId": 9003, "name": "C"}]}}, f)
            world = make_world.load_world(path, [extra])
            self.assertEqual(make_world.load_world(path)["replies"],
                             make_world.load_world(path, [])["replies"])
            # The same rules as the folder's parts: a row that stands already is refused.
            with open(extra, "w") as f:
                json.dump({"tables": {"questMapConfig": [{"questId": 9001, "name": "B"}]}}, f)
            with self.assertRaises(make_world.WorldError):
                make_world.load_world(path, [extra])
            # The script's option, into the scenario.
            with open(extra, "w") as f:
                json.dump({"append": [more]}, f)
            bags = []
            for extra_args in ([], ["--part", extra]):
                out = os.path.join(folder, "out%d" % len(bags))
                self.assertEqual(run(out, "--world", path, *extra_args)[0], 0)
                with open(os.path.join(out, "scenario.json")) as f:
                    rules = json.load(f)["gateway"]["rules"]
                bags.append(next(r for r in rules if r["on"] == "10050")["actions"][0]["send"][0])
        ids = [row["questId"] for row in world["tables"]["questMapConfig"]]
        self.assertEqual(ids[-2:], [9001, 9003])
        pack = next(r for r in world["replies"] if r["on"] == 10050)["send"][0]["values"]["pack"]
        self.assertTrue(pack.endswith("item { dwbaseid: 2201 qwthisid: 9901 level: 1 num: 1 }"))
        # The run's bag reply carries one more item, after the world's own.
        self.assertGreater(len(bags[1]["hex"]), len(bags[0]["hex"]))

    def test_a_thing_described_twice_is_refused(self):
        base = make_world.load_world()
        row = dict(base["tables"]["questMapConfig"][0])
        cases = [
            {"tables": {"questMapConfig": [row]}},
            {"globalset": {"fengbao": "not the same"}},
            {"replies": [{"on": base["replies"][0]["on"], "echo": True}]},
            {"reminders": {"formats": {"347": ["%d"]}}},
            {"about": []},
        ]
        for part in cases:
            with self.subTest(part=part), tempfile.TemporaryDirectory() as folder:
                with self.assertRaises(make_world.WorldError):
                    make_world.load_world(self.write(folder, {"x.json": part}))


class TableReferences(unittest.TestCase):
    """A row that names another table's key must find it: the script stops with the file, the
    table, the row, the column and the key missing; entries of a shape their readers skip name
    nothing; a part given for one run may say why its rows stand unchecked."""

    write = WorldParts.write

    def test_a_key_without_its_row_stops_the_script_with_the_row(self):
        # (table, row, the message's end), each row naming a key no table of the world holds.
        cases = [
            ("shopsell", {"id": 9001, "goodsKind": 1, "itemId": 2001},
             "column itemId: no row 2001 in heroInfo"),
            ("shopsell", {"id": 9002, "goodsKind": 2, "itemId": 1101},
             "column itemId: no row 1101 in item"),
            ("stargift", {"id": 9003, "rewards": "2_2001_1:1_9804_2"},
             "column rewards: no row 9804 in heroInfo"),
            ("logingift", {"id": 9004, "reward": "2_9805_1"},
             "column reward: no row 9805 in item"),
            ("levelupgift", {"id": 9005, "reward2Kind": 1, "reward2Id": 9806},
             "column reward2Id: no row 9806 in heroInfo"),
            ("questSectionConfig", {"sectionId": 9006, "questIds": "1011:9807"},
             "column questIds: no row 9807 in questMapConfig"),
            ("taskInfo", {"id": 9007, "kind": 2, "questId": 9808},
             "column questId: no row 9808 in questMapConfig"),
            ("tollgateWaveInfo", {"waveId": 9008, "groupIds": "37001_9809"},
             "column groupIds: no row 9809 in bornMonsterWaveInfo"),
            ("questMapConfig", {"questId": 9009, "kind": 1, "waves": "1_9810"},
             "column waves: no row 9810 in tollgateWaveInfo"),
            # A level of kind 2 is fought against the computer's heroes.
            ("questMapConfig", {"questId": 9010, "kind": 2, "waves": "42001_9811"},
             "column waves: no row 9811 in pkmonsterInfo"),
            ("charge", {"id": 9011, "kind": 100, "diamonds": 9812},
             "column diamonds: no row 9812 in giftexchange"),
            ("heroupgrate", {"heroId": 9999, "nextHeroId": 9813},
             "column nextHeroId: no row 9813 in heroInfo"),
            ("equipmix", {"id": 9014, "resultItemId": 2206, "materials": "3_2201_1:2_9815_1"},
             "column materials: no row 9815 in item"),
            ("herolist", {"quality": 9, "heroIds": "4011_9816"},
             "column heroIds: no row 9816 in heroInfo"),
        ]
        for table, row, end in cases:
            with self.subTest(table=table, row=row), tempfile.TemporaryDirectory() as folder:
                part = {"tables": {table: [row]}}
                key = make_world.table_columns()[table][0][0]
                with self.assertRaises(make_world.WorldError) as raised:
                    make_world.load_world(self.write(folder, {"group/x.json": part}))
                self.assertIn("group/x.json: tables.%s row %s, %s" % (table, row[key], end),
                              str(raised.exception))

    def test_entries_of_another_shape_and_zero_keys_name_nothing(self):
        part = {"tables": {
            "logingift": [{"id": 9101, "reward": "2_9901"}, {"id": 9102, "reward": "2_9902_1_4"}],
            "levelupgift": [{"id": 9103, "reward1Kind": 0, "reward1Id": 9903, "reward1Count": 1}],
            "herolist": [{"quality": 9, "heroIds": "0_4011_"}],
            "questMapConfig": [{"questId": 9104, "preQuestId": 0, "waves": "0_1"},
                               # A discovery level's preview is its information text.
                               {"questId": 9105, "kind": 4, "rewardPreview": "3:9905"}],
        }}
        with tempfile.TemporaryDirectory() as folder:
            make_world.load_world(self.write(folder, {"x.json": part}))

    def test_only_a_run_part_that_says_why_may_name_missing_keys(self):
        row = {"tables": {"levelupgift": [{"id": 9201, "reward1Kind": 2, "reward1Id": 9991}]}}
        said = dict(row, unchecked="a gift of an item without a row, for the screen's answer")
        with tempfile.TemporaryDirectory() as folder:
            path = self.write(folder, {})
            extra = os.path.join(folder, "run.json")
            for part, fails in ((row, True), (said, False)):
                with open(extra, "w") as f:
                    json.dump(part, f)
                if fails:
                    with self.assertRaisesRegex(make_world.WorldError, "no row 9991 in item"):
                        make_world.load_world(path, [extra])
                else:
                    make_world.load_world(path, [extra])
            # The script's option alike.
            self.assertEqual(run(os.path.join(folder, "out"), "--world", path, "--part", extra)[0],
                             0)
        # The world the atlas shows agrees whole: a part of world.d/ may not say so.
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(make_world.WorldError, "only a part given with --part"):
                make_world.load_world(self.write(folder, {"x.json": said}))


if __name__ == "__main__":
    unittest.main()
