#!/usr/bin/env python3
"""Writes the fixture world: the loopback peers' scenario and the client's files of one small
game, from its committed description (tests/world/world.json).

    make_world.py OUT [--world FILE] [--login-port N] [--set PATH=JSON ...]
                      [--part FILE ...] [--hostile-reminders] [--cache DIR]
    make_world.py OUT --login-port N --server-config-only [--world FILE] [--part FILE ...]

OUT receives:

  scenario.json  the scenario of tests/peer/kesra_peer.py: the login server's reply values,
                 the gateway's user data and the world's rules (replies by command id or by
                 the type name of a carried message) and pushes after the login
  pack/          the client's files, a resource root of its own:
                   settings/orv_base_data.orvdata   the base-data pack of the world's tables
                   dataconfig/globalset.xml         the global settings
                   dataconfig/remindstring.xml      the reminder markers
                   config/zonelist.xml              the zones
                   kesra_sysm/systemVersion.kesra   channel and system version
                   config/qar.xml                   the server configuration, with the login
                                                    server at 127.0.0.1:N (--login-port only)
                   the placeholder assets the screens load by name (the world's "assets"):
                   flat-coloured pictures (PNG, whatever the file's ending) of a size,
                   animation files (".ccbi", through tests/support/make_ccbi.py) with their root
                   class and timelines, frame animations (one flat-coloured picture, the
                   frames, the named point), silent sounds, and files of the
                   repository copied as they are ("files": a battle's map and unit bodies)

A reply of the world sends commands ("send") or, with "echo": true, sends the request that
triggered it back as its confirmation (the peers' echo action).

--part FILE joins one more part after those of tests/world/world.d/, by the same rules: what
one run needs and no other (a flow's bag, through its "append"). Every row that names another
table's key must find it (REFERENCES below): a broken one stops the script with the file, the
table, the row, the column and the key; only a --part file whose "unchecked" says why (a
test's reward naming an item without a row) may hold rows that name what is missing. --set
changes one value of the scenario after it is built (`--set login.silent=true`,
`--set gateway.user_data.gold=7`); the value is JSON. A plain reminder N reads "R" + N + ":"
("R298:", so that a value after it never runs into the number: "R298:76:30:00"), a formatted
one "R" + N, then each conversion its callers pass after a space ("R347 %d %s %d");
--hostile-reminders gives every formatted reminder conversions that do not match: each of the
other kind (a text for a number, a number for a text), then "%s %n" ("R347 %s %d %s %s %n").
Game replies are encoded here, never by the peer: fixed layouts by the table LAYOUTS below,
protobuf messages by `protoc --encode` over the repository's proto/ files. Python's standard
library only (and protoc for worlds with message replies); the output is the same on every
run.

--server-config-only writes only the server configuration (pack/config/qar.xml) into a world
written before without one: the peers start on the world's scenario, and only then is their
login port known.

--cache DIR keeps protoc's encodings and the flat pictures in DIR, one file each, named by a
digest of the proto files and what was made (a message's type and text, a picture's size and
colour): a later run reads them from there instead of starting protoc or compressing again
(the tests write a world per test, each with dozens of messages and pictures). The files are written whole under a temporary name and then renamed, so runs side
by side may share the folder. KESRA_WORLD_CACHE names the folder for a program that imports
this module (tools/demo.sh gives make_demo_data.py the demo's, so that the pack's pictures
are read, not compressed again, on every run).
"""
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import make_ccbi  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_WORLD = os.path.join(SOURCE, "tests", "world", "world.json")
TABLES_DEF = os.path.join(SOURCE, "config", "tables.def")
PROTO_DIR = os.path.join(SOURCE, "proto")

DATE_SEPARATOR = "<txtDateSeparator>"
NAME_SEPARATOR = "<txtNameSeparator>"

# This table is an independent transcription on purpose: it is typed from the commands'
# descriptions and never generated from the client's wire table (net/layouts.def), so that the
# tests disagree with the client when that table is wrong. Keep it that way.
#
# The gateway's fixed-layout replies, each typed from the description of its command:
# name -> (command id, fields after the id and the time stamp). A field is (kind, value name):
# "u8" ... "u64", "i8" ... "i64" (a kind followed by "*": a list of such numbers), "text:N"
# (zero-padded to N bytes), or "message16:<type>" /
# "message32:<type>" (a u16 / u32 length, then the message <type> that protoc encodes from the
# value's text format). A value the reply leaves out is 0, "" or the empty message.
LAYOUTS = {
    # 10191, the gift code's answer (10190): the signed result (-6 used already, another
    # negative refused, positive accepted, 0 nothing).
    "stRetItemCardUserCmd": (10191, [("i32", "result")]),
    # 10014, the login gift's claim confirmed: the header alone.
    "stGetLoginGiftInfo": (10014, []),
    # 10176, the month of the daily sign-in: the signed days, today's day of the month, then
    # the u32 length and the serialized day list.
    "stClickSignAwardButton": (10176, [("i32", "signed"), ("i32", "today"),
                                       ("message32:msg.sign_award_data_list", "days")]),
    # 10220, the new player's days (answers 10219): a value the client does not use, then
    # the u32 length and the serialized list of the days.
    "stNotifyNewRoleRewardInfo": (10220, [("i32", "value"),
                                          ("message32:msg.new_sign_award_data_list", "list")]),
    # 10222, a new player's day claimed (answers 10221): the day, then the success byte.
    "stNotifyNewGainResult": (10222, [("u32", "day"), ("u8", "ok")]),
    # 10058 as the gateway sends a whole mail box: kind 0, the box (1 system, 2 private, 3
    # battle reports), then the u32 length and the serialized list of its mails.
    "stAddMail": (10058, [("u8", "kind"), ("u8", "box"),
                          ("message32:msg.mail_info_list", "mails")]),
    # 10066, the answer to a mail operation (10065): the box, the operation (2 take, 3
    # delete, 4 open, 5 revenge) and the mail's 32-bit key.
    "stReturnMailOperationCmd": (10066, [("u16", "result"), ("u16", "operation"),
                                         ("u32", "mail")]),
    # 10082, the friend list (answers 10083): the u16 length and the serialized list of the
    # friends (state 2) and the requests (state 1).
    "stLoadFriend": (10082, [("message16:msg.relation_data", "list")]),
    # 10075, the search's answer (10074): the u16 length and the player found (friendid 0:
    # nobody).
    "stReturnFriendInfo": (10075, [("message16:msg.relation_data_cell", "player")]),
    # 10180, a world-chat line as the gateway passes it on (335 bytes): the channel, two u16
    # flags at 10 and 14, the sender's id at 22, the no-pop-up flag at 34, the sender's name in
    # 32 bytes at 36 and the text in 256 bytes at 68.
    "stChannelChatUserCmd": (10180, [("u32", "channel"), ("u16", "flag1"), ("text:2", "gap1"),
                                     ("u16", "flag2"), ("text:6", "gap2"), ("u64", "who"),
                                     ("text:4", "gap3"), ("u8", "nopopup"), ("text:1", "gap4"),
                                     ("text:32", "name"), ("text:256", "text"),
                                     ("text:11", "tail")]),
    # 10131, the monthly card's record: the state (1 shows the bought notice, 2 clears the
    # card's flag), then the u32 length and the serialized record (the card, its days, the
    # days claimed).
    "stRetMonthBagInfo": (10131, [("u8", "state"), ("message32:msg.month_consume", "record")]),
    # 10132: the u32 length and the serialized VIP record (the amount charged).
    "stRetChargeInfoCmd": (10132, [("message32:msg.vip_get_step", "record")]),
    # 10225, the hot-buy notice (187 bytes in all): the state at byte 6, eight bytes unread by
    # the client, the ten timed offers' active flags at bytes 15 to 24, 66 bytes unread, the
    # seconds left of the first four offers (u64 each) at bytes 91 to 122, 64 bytes unread.
    "stNotifyHotBuyInfo": (10225, [("u8", "state"), ("text:8", "gap1")]
                           + [("u8", "active%d" % i) for i in range(10)]
                           + [("text:66", "gap2")]
                           + [("u64", "left%d" % i) for i in range(4)]
                           + [("text:64", "gap3")]),
    # 10173, the general activity: its start time, length in seconds, a sum, the player's
    # progress, then the u32 length and the serialized gift list.
    "stClickActivityButton": (10173, [("u32", "start"), ("u32", "length"), ("u32", "sum"),
                                      ("u32", "progress"),
                                      ("message32:msg.generalActivityGiftList", "gifts")]),
    # 10179, the server-opening event: start time, duration in seconds, the amount charged,
    # today's paid flag, the current day, then the u32 length and the serialized days.
    "stClickServerOpen": (10179, [("u32", "start"), ("u32", "duration"), ("u32", "charged"),
                                  ("u32", "paid"), ("u32", "day"),
                                  ("message32:msg.server_open_charge", "charge")]),
    # 10174, the answer to a gift's claim: six bytes the client does not read, then the award
    # byte at 12.
    "stGainActivityAward": (10174, [("text:6", "gap"), ("u8", "award")]),
    # 10195, the daily tasks' counts: the u32 length at 6 and the serialized task list.
    "stRetDailyTaskInfo": (10195, [("message32:msg.daily_task_info_list", "tasks")]),
    # 10167, an activity's opening or closing: the activity's type (u16) at byte 6, the open
    # flag at byte 8; the daily tasks of that type follow the flag.
    "stCardDrawingStart": (10167, [("u16", "activity"), ("u8", "open")]),
    # 10168, the card-drawing event: the u32 length and the serialized event record.
    "stClickCardDrawing": (10168, [("message32:msg.retCardDrawing", "data")]),
    # 10169, the card-drawing event's rewards: the u32 length and the serialized rewards.
    "stClickQuestionMark": (10169, [("message32:msg.retClickQuestionMark", "data")]),
    # 10170, a free card draw done: one byte unread by the client, then the next free draw's
    # time (signed 32-bit) at byte 7.
    "stFreeCardDrawing": (10170, [("u8", "gap"), ("i32", "free")]),
    # The arena's lists (answers 10162): the request's kind (1 or 2 the opponents, 3 the
    # ranking), the own rank, the tries left and bought, then the u32 length and the
    # serialized list from offset 20.
    "stClickTotalCompete": (10162, [("u16", "kind"), ("u32", "rank"), ("u32", "left"),
                                    ("u32", "bought"),
                                    ("message32:msg.CompeterPlayerInfo", "list")]),
    # The challenge's answer (10163): the valid flag (0 refused), then the u32 length and the
    # serialized opponent with his heroes from offset 7.
    "stRetCompeteOnePlayer": (10164, [("u8", "valid"),
                                      ("message32:msg.CompeterHeroInfo", "opponent")]),
    # The arena exchange (answers 10166): the 9-byte exchange record, then the points (u32).
    "stClickExchange": (10166, [("text:9", "record"), ("u32", "points")]),
    # A visited player's heroes (answers 10197): the u32 length and the serialized pack.
    "stRetObserveOtherUserInfo": (10198, [("message32:msg.pack_hero", "heroes")]),
    # The compendium's got list, the reply to the record request 10186.
    "stRetHeroRecordInfo": (10187, [("message16:msg.comm_dword_vec", "heroes")]),
    # 10151, the answer to a soul-up (10149) or develop (10150): the result byte (1 soul-up
    # done, 2 develop success, 3 develop critical).
    "stRetHeroSoulOrDevelopCmd": (10151, [("u8", "result")]),
    # 10216, the rebirth notice (answers 10215): the reborn hero's 64-bit id.
    "stNotifyReborn": (10216, [("u64", "hero")]),
    # The bags after the login: the capacity, then the pack from offset 8.
    "stRetuenHeroInfoUserCmd": (10036, [("u16", "capacity"), ("message32:msg.pack_hero", "pack")]),
    "stReturnItemInfoUserCmd": (10051, [("u16", "capacity"), ("message32:msg.pack_item", "pack")]),
    "stReturnPropInfoUserCmd": (10053, [("u16", "capacity"), ("message32:msg.pack_item", "pack")]),
    # The line-up: six card ids.
    "stReturnBattleMemberUserCmd": (10038, [("u64", "card%d" % i) for i in range(1, 7)]),
    # The announcement board's check answers with the same command, without fields.
    "stCheckAnnounceShowCmd": (10205, []),
    # The sections' discovery state after the login: section_data from offset 6.
    "stReturnSectionResult": (10085, [("message32:msg.section_data", "sections")]),
    # The levels' status after the login: fuben_data from offset 6.
    "stReturnFubenResult": (10087, [("message32:msg.fuben_data", "levels")]),
    # The answer to a level's entry 10088: the level, success, gold, experience, the hold flag,
    # the race text in 33 bytes, then the u32 length and the serialized rewards from offset 57.
    "stReturnEnterFuben": (10089, [("u32", "level"), ("u8", "success"), ("u32", "gold"),
                                   ("u32", "exp"), ("u8", "hold"), ("text:33", "race"),
                                   ("message32:msg.reward_data", "reward")]),
    # The sweep data (answers 10209): the end of the sweep cooldown, the cooldowns bought.
    "stRetFubenSaoDData": (10210, [("u32", "cooldown_end"), ("u32", "bought")]),
    # The sweep's rewards (answers 10088 with the sweep flag): pack_reward, its length at 10.
    "stRetFubenSaoDangData": (10203, [("u32", "level"),
                                      ("message32:msg.pack_reward", "rewards")]),
    # The cooldown purchase's result (answers 10207): one byte, 0 refused.
    "stRetBuyFubenSaoDCd": (10208, [("u8", "bought")]),
    # The new tower's state (answers 10155): new_fuwen_data from offset 6.
    "stRetNewFuwenInfo": (10156, [("message32:msg.new_fuwen_data", "data")]),
    # The old tower's challenges (10134): the challenges used, then the most allowed (u32 each).
    "stRetTowerPveChallengeTime": (10134, [("u32", "used"), ("u32", "allowed")]),
    # The old tower's ranking (answers 10138): pve_rank_list from offset 6.
    "stRetPveRankList": (10139, [("message32:msg.pve_rank_list", "list")]),
    # The new tower's bonus taken (answers 10157): one u32.
    "stRetAttrAddInfo": (10158, [("u32", "value")]),
    # The rune operation's result (answers 10192 and 10193): 0 a star-up done, 1 a rune put on.
    "stRetOperationFuwen": (10194, [("u16", "operation")]),
    # The quest board (answers 10182): the show flag, then user_task_info_list from offset 7.
    "stRetTaskInfo": (10183, [("u8", "open"), ("message32:msg.user_task_info_list", "tasks")]),
    # The star-up's result (answers 10188): one byte at offset 6, 0 for success.
    "stRetHeroUpgradeStarResult": (10189, [("u8", "result")]),
    # The quality upgrade's confirmation (answers 10110): the upgraded hero's id at offset 6.
    "stRetHeroUpgradeQuality": (10111, [("u64", "hero")]),
    # A level's end (answers the report 10090): the level id, then the u16 length and the
    # serialized fuben_data of the levels whose status changed.
    "stRetFubenFinish": (10091, [("u32", "level"), ("message16:msg.fuben_data", "levels")]),
    # The lost-battle advice (answers 10124): the advice mode.
    "stRetBattleFailCmd": (10125, [("u8", "mode")]),
    # The star gift claim's answer (10099): a claim flag (0 none), the claimed index and a
    # kind (2 adds a notice), each u32.
    "stRetStarGift": (10099, [("u32", "claimed"), ("u32", "index"), ("u32", "kind")]),
    # The shop's purchases of today (10137): the u32 length and the serialized
    # shop_buy_limit from offset 6.
    "stRetShopBuyLimitInfo": (10137, [("message32:msg.shop_buy_limit", "limits")]),
    # The summon counters (10106, 46 bytes): a u64 the screens do not read, the last free
    # money summon (u64), a u32 not read, the last free gold summon (u64), the gold and the
    # god-weapon summons made and the ten-fold gold offer (u32 each).
    "stReturnCounterData": (10106, [("u64", "first"), ("u64", "free_money"), ("u32", "third"),
                                    ("u64", "free_gold"), ("u32", "gold_summons"),
                                    ("u32", "god_summons"), ("u32", "ten_offer")]),
    # The summon's answer 10104 (answers 10103): no fields.
    "stRetRandomBuyHero": (10104, []),
    # The random-card reply 10109 (a summon, a purchase, a prop used or a box opened): the
    # kind byte at 6, the tips byte at 7, then the u32 length and the serialized reward_data.
    "stRetRandomCardByUseProp": (10109, [("u8", "kind"), ("u8", "tips"),
                                         ("message32:msg.reward_data", "reward")]),
    # 10154, the meal's answer (10153): the result byte (0 eaten, 1 and 2 refused).
    "stRetCharge": (10154, [("u8", "result")]),
    # 10122, the sunshine shop's list (answers 10121 and 10123): the next refresh's time
    # stamp, then the u32 length and the serialized pack_sunshine_item from offset 10.
    "stRetSunShineItem": (10122, [("u32", "refresh"),
                                  ("message32:msg.pack_sunshine_item", "items")]),
    # 10200, the bun shop's data (answers 10199): free refreshes left, paid refreshes done, a
    # value the client does not read, the next refresh's time stamp, then the u32 length and
    # the serialized pack_baozipu from offset 22.
    "stRetBaoZiPuData": (10200, [("u32", "free"), ("u32", "paid"), ("u32", "third"),
                                 ("u32", "refresh"), ("message32:msg.pack_baozipu", "pack")]),
    # 10201, the server's answer to a bun's opening: the tab and the bun (u8 each) and the
    # row (u32), which the client does not read.
    "stReqBaoZiPuExchange": (10201, [("u8", "tab"), ("u8", "bun"), ("u32", "row")]),
    # 10171, an activity switched (25 bytes): the activity's type (u16) at 6, the open flag
    # at 8, two u64 values at 9 and 17 (for the bun shop, type 12: its start and length).
    "stGeneralActivityOnOff": (10171, [("u16", "activity"), ("u8", "open"), ("u64", "start"),
                                       ("u64", "length")]),
    # 10039, cards gained: the reason (0 a hero level-up, 2 an equipment level-up), the kind
    # (1 heroes, 3 items), then the u32 length and the serialized pack from offset 11.
    "stAddCardUserCmd/heroes": (10039, [("u8", "reason"), ("u32", "kind"),
                                        ("message32:msg.pack_hero", "pack")]),
    "stAddCardUserCmd/items": (10039, [("u8", "reason"), ("u32", "kind"),
                                       ("message32:msg.pack_item", "pack")]),
    # 10044, cards removed: the flag (1 after a resolve), the kind, the u16 count, the ids.
    "stBatchRemoveCardCmd": (10044, [("u8", "flag"), ("u32", "kind"), ("u16", "count"),
                                     ("u64*", "ids")]),
    # 10101, the take-item reply: the result (1 worn), hero, item, its previous wearer, slot.
    "stRetHeroTakeItem": (10101, [("u8", "result"), ("u64", "hero"), ("u64", "item"),
                                  ("u64", "previous"), ("u16", "slot")]),
    # 10223, the rename's answer: the result (0 renamed), then the new name to the end.
    "stNotifyChangeName": (10223, [("u32", "result"), ("text:32", "name")]),
    # Robbing: the match list (10113; 12 bytes the client does not read, then the u32 length
    # and pack_pvp_match_user from offset 18), the six counters (10117), the ranking (10119;
    # a u32 not read, then the length and pack_pvp_rank from offset 10), the fight's
    # confirmation with the opponent's id (10127) and the exchange counts (10128).
    "stReturnPvpMatchUser": (10113, [("text:12", "gap"),
                                     ("message32:msg.pack_pvp_match_user", "users")]),
    "stReturnPvpInfo": (10117, [("u32", "value%d" % i) for i in range(1, 7)]),
    "stReturnRankList": (10119, [("u32", "count"), ("message32:msg.pack_pvp_rank", "ranking")]),
    "stRetPvpBegin": (10127, [("u32", "opponent")]),
    "stReturnPvpExhangeInfo": (10128, [("message32:msg.pack_pvp_exchange", "exchanges")]),
    # The camp war: the camp choice's result and value (10141), the war's record (10143: the
    # phase, both scores, the first phase number, the war chances, the player's camp, the
    # second phase number, then the length and camp_info_user_list from offset 31), the
    # opponents (10145) and a camp's members (10148: the count, then the list from offset 10).
    "stRetWarChooseCamp": (10141, [("u8", "result"), ("u8", "value")]),
    "stRetWarCampInfo": (10143, [("u8", "phase"), ("u32", "score1"), ("u32", "score2"),
                                 ("u32", "first"), ("u32", "chances"), ("u32", "camp"),
                                 ("u32", "second"),
                                 ("message32:msg.camp_info_user_list", "members")]),
    "stRetWarMatchUser": (10145, [("message32:msg.camp_match_user_list", "users")]),
    "stRetWarCampUser": (10148, [("u32", "count"),
                                 ("message32:msg.camp_info_user_list", "members")]),
    # The new tower exchange's answer (10161 answered by 10204): the u32 length and the
    # serialized exchange counts from offset 6.
    "stRetNewFuwenExchangeInfo": (10204, [("message32:msg.pack_pvp_exchange", "exchanges")]),
    # The new tower ranking (10159 answered by 10160): the podium's count (u16) at offset 6,
    # then the u32 length and the serialized tower_rank_list from offset 8.
    "stRetNewFuwenRankInfo": (10160, [("u16", "podium"),
                                      ("message32:msg.tower_rank_list", "ranking")]),
}

WORLD_KEYS = ("about", "installation", "account", "zones", "login", "user_data", "tables",
              "globalset", "reminders", "replies", "pushes", "assets")
ASSET_KEYS = ("pictures", "ccbi", "animations", "sounds", "files")
PICTURE_KEYS = ("file", "width", "height", "color")
CCBI_KEYS = ("file", "class", "timelines", "children")
ANIMATION_KEYS = ("file", "image", "name", "frames", "width", "height", "point", "color")
# A file of the repository copied into the pack: "from" is relative to the repository root.
FILE_KEYS = ("file", "from")
ZONE_KEYS = ("disc", "id", "order", "name", "v_limit", "flag", "statusDisc")
CONVERSION = re.compile(r"^%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diuoxXcsfFeEgGaA]$")


class WorldError(Exception):
    pass


# ---- the description ------------------------------------------------------------------------

def _no_repeated_keys(pairs):
    """An object of the description; a key given twice (the later one would silently win) is
    refused."""
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise WorldError("the key %r stands twice in one object" % key)
        seen[key] = value
    return seen


def _read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=_no_repeated_keys)


# What a part of the world (a file of the folder beside the description) may add.
PART_KEYS = ("user_data", "tables", "globalset", "reminders", "replies", "pushes", "assets",
             "append", "unchecked")


# The file each table row came from (by the row's identity), for the messages of a broken
# reference, and the rows of the parts that say why their references stand unchecked.
_ORIGINS = {}
_UNCHECKED = set()


def _merge_part(world, part, where, columns):
    """Adds one part to the world: table rows, replies, pushes and assets are appended,
    settings, user data and reminder formats joined key by key, plain reminders joined. A
    table row whose key already stands, or a setting given two different values, is refused:
    two parts must not describe one thing twice."""
    _keys(where, part, PART_KEYS)
    for name, rows in part.get("tables", {}).items():
        table = world.setdefault("tables", {}).setdefault(name, [])
        key = columns[name][0][0] if name in columns else None
        have = {row.get(key) for row in table}
        for row in rows:
            if key is not None and row.get(key) in have:
                raise WorldError("%s: tables.%s: the row %r stands twice"
                                 % (where, name, row.get(key)))
            have.add(row.get(key))
            table.append(row)
            _ORIGINS[id(row)] = where
            if part.get("unchecked"):
                _UNCHECKED.add(id(row))
    for name in ("user_data", "globalset"):
        target = world.setdefault(name, {})
        for key, value in part.get(name, {}).items():
            if key in target and target[key] != value:
                raise WorldError("%s: %s.%s is given two values" % (where, name, key))
            target[key] = value
    reminders = part.get("reminders", {})
    _keys(where + ": reminders", reminders, ("plain", "formats"))
    target = world.setdefault("reminders", {})
    plain = target.setdefault("plain", [])
    have = {n for entry in plain for n in _numbers(entry)}
    for entry in reminders.get("plain", []):
        # Two features may need one reminder: its marker is the same, it stands once.
        plain.extend(n for n in _numbers(entry) if n not in have)
        have.update(_numbers(entry))
    formats = target.setdefault("formats", {})
    for key, value in reminders.get("formats", {}).items():
        if key in formats and formats[key] != value:
            raise WorldError("%s: reminders.formats.%s is given two values" % (where, key))
        formats[key] = value
    replies = world.setdefault("replies", [])
    for reply in part.get("replies", []):
        # One reply per command; a reply keyed by the bytes a request holds ("bytes": {"at":
        # 10, "hex": "01"}) narrows one that stands on the same command without a key.
        if any(str(r.get("on")) == str(reply.get("on")) and r.get("bytes") == reply.get("bytes")
               for r in replies):
            raise WorldError("%s: a reply on %s stands already" % (where, reply.get("on")))
        replies.append(reply)
    for i, more in enumerate(part.get("append", [])):
        # {"on": 10035, "layout": "stRetuenHeroInfoUserCmd", "values": {"pack": "card {...}"}}:
        # text added to a message value of a reply that stands already, such as one more card
        # in the bag the gateway sends, so features share one reply without editing it.
        _keys("%s: append[%d]" % (where, i), more, ("on", "layout", "values"))
        sends = [send for reply in replies if str(reply.get("on")) == str(more.get("on"))
                 for send in reply.get("send", []) if send.get("layout") == more.get("layout")]
        if len(sends) != 1:
            raise WorldError("%s: append[%d]: no single %s in a reply on %s"
                             % (where, i, more.get("layout"), more.get("on")))
        values = sends[0].setdefault("values", {})
        for key, text in more.get("values", {}).items():
            if not isinstance(text, str) or not isinstance(values.get(key, ""), str):
                raise WorldError("%s: append[%d].%s: texts only" % (where, i, key))
            values[key] = (values.get(key, "") + " " + text).strip()
    world.setdefault("pushes", []).extend(part.get("pushes", []))
    assets = world.setdefault("assets", {})
    for key, value in part.get("assets", {}).items():
        # One asset may serve two features: the same entry stands once.
        target = assets.setdefault(key, [])
        target.extend(entry for entry in value if entry not in target)


def _part_files(folder):
    """The "*.json" files of `folder` and of the folders in it, by file name: the order in which
    they join does not hang on the folder a part stands in (each screens group has one). A
    file name that stands twice is refused."""
    found = {}
    for where, dirs, files in os.walk(folder):
        dirs.sort()
        for name in files:
            if not name.endswith(".json"):
                continue
            path = os.path.join(where, name)
            if name in found:
                raise WorldError("the part %s stands twice: %s and %s"
                                 % (name, os.path.relpath(found[name], folder),
                                    os.path.relpath(path, folder)))
            found[name] = path
    return [found[name] for name in sorted(found)]


def load_world(path=DEFAULT_WORLD, extra_parts=()):
    """The description and its parts: each "*.json" of the folder named like the description
    and ".d" (tests/world/world.d/) or of a folder in it (world.d/<screens group>/), in the
    order of the file names, adds what its feature needs; then each of `extra_parts` (files),
    in the order given."""
    world = _read_json(path)
    for rows in world.get("tables", {}).values():
        _ORIGINS.update((id(row), os.path.basename(path)) for row in rows)
    parts = os.path.splitext(path)[0] + ".d"
    columns = table_columns()
    if os.path.isdir(parts):
        for part in _part_files(parts):
            where = os.path.relpath(part, parts)
            content = _read_json(part)
            if "unchecked" in content:
                # The world the atlas and the demo show agrees with itself whole.
                raise WorldError("%s: unchecked: only a part given with --part" % where)
            _merge_part(world, content, where, columns)
    for extra in extra_parts:
        _merge_part(world, _read_json(extra), extra, columns)
    check_world(world)
    return world


def _keys(where, value, allowed):
    if not isinstance(value, dict):
        raise WorldError("%s: an object is expected" % where)
    unknown = sorted(set(value) - set(allowed))
    if unknown:
        raise WorldError("%s: unknown key(s) %s" % (where, ", ".join(unknown)))


def check_world(world):
    _keys("world", world, WORLD_KEYS)
    for i, zone in enumerate(world["zones"]):
        _keys("zones[%d]" % i, zone, ZONE_KEYS)
    discs = [zone["disc"] for zone in world["zones"]]
    if len(set(discs)) != len(discs):
        raise WorldError("zones: a zone number (disc) stands twice")
    columns = table_columns()
    for name, rows in world["tables"].items():
        if name not in columns:
            raise WorldError("tables.%s: not a table of config/tables.def" % name)
        table_text(name, rows, columns[name])  # raises on a bad row
    assets = world.get("assets", {})
    _keys("assets", assets, ASSET_KEYS)
    for i, picture in enumerate(assets.get("pictures", [])):
        _keys("assets.pictures[%d]" % i, picture, PICTURE_KEYS)
        if not all(isinstance(picture.get(k), int) and 0 < picture[k] <= 4096
                   for k in ("width", "height")):
            raise WorldError("assets.pictures[%d]: width and height from 1 to 4096" % i)
    for i, ccbi in enumerate(assets.get("ccbi", [])):
        _keys("assets.ccbi[%d]" % i, ccbi, CCBI_KEYS)
    for i, animation in enumerate(assets.get("animations", [])):
        _keys("assets.animations[%d]" % i, animation, ANIMATION_KEYS)
    for i, copied in enumerate(assets.get("files", [])):
        _keys("assets.files[%d]" % i, copied, FILE_KEYS)
        source = copied.get("from")
        if (not isinstance(source, str) or os.path.isabs(source) or ".." in source.split("/")
                or not os.path.isfile(os.path.join(SOURCE, source))):
            raise WorldError("assets.files[%d]: %r is not a file of the repository"
                             % (i, source))
    for path in _asset_paths(assets):
        if os.path.isabs(path) or ".." in path.split("/"):
            raise WorldError("assets: %s is not a path inside the pack" % path)
    check_references(world, _ORIGINS)
    reminder_texts(world)  # raises on a bad number or conversion
    scenario(world, encode=False)  # raises on a bad reply


# ---- tables ----------------------------------------------------------------------------------

def table_columns(path=TABLES_DEF):
    """Per table of config/tables.def its columns in file order: [(field, "int" | "text")]."""
    tables = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if words[0] == "table":
                current = tables.setdefault(words[1], [])
            elif current is not None and words[0].isdigit():
                current.append((words[1], words[2]))
    return tables


def table_text(name, rows, columns):
    """A table's content: three header lines, then one tab-separated line per row, the cells in
    column order (a column the row leaves out stays empty)."""
    fields = [field for field, _ in columns]
    lines = ["\t".join(fields), "\t".join(kind for _, kind in columns), "# the fixture world"]
    for i, row in enumerate(rows):
        where = "tables.%s[%d]" % (name, i)
        _keys(where, row, fields)
        if fields[0] not in row:
            raise WorldError("%s: the key column %s is missing" % (where, fields[0]))
        cells = []
        for field, kind in columns:
            value = row.get(field, "")
            if kind == "int" and value != "" and (isinstance(value, bool)
                                                  or not isinstance(value, int)):
                raise WorldError("%s.%s: an integer is expected" % (where, field))
            if kind == "text" and not isinstance(value, str):
                raise WorldError("%s.%s: a text is expected" % (where, field))
            cell = str(value)
            if any(c in cell for c in "\t\r\n"):
                raise WorldError("%s.%s: no tab or line break in a cell" % (where, field))
            cells.append(cell)
        lines.append("\t".join(cells))
    return "\n".join(lines) + "\n"


def base_data_pack(world):
    """The pack: a u32 little-endian length of the text, then the text as one zlib stream;
    the text holds the tables, each its file name, the name marker and its content, separated
    by the date marker."""
    columns = table_columns()
    entries = [name + ".txt" + NAME_SEPARATOR + table_text(name, rows, columns[name])
               for name, rows in sorted(world["tables"].items())]
    text = DATE_SEPARATOR.join(entries).encode("utf-8")
    return struct.pack("<I", len(text)) + zlib.compress(text, 9)


def read_pack(data):
    """{file name: content} of a pack as base_data_pack writes it."""
    (length,) = struct.unpack_from("<I", data)
    text = zlib.decompress(data[4:]).decode("utf-8")
    if len(text.encode("utf-8")) != length:
        raise WorldError("the pack's length does not match its text")
    entries = {}
    for entry in text.split(DATE_SEPARATOR) if text else []:
        name, content = entry.split(NAME_SEPARATOR, 1)
        entries[name] = content
    return entries


# ---- references between the tables ----------------------------------------------------------

# Where a row names a row of another table, typed from what each column's readers look up: per
# table, (column, how, ...) with `how`
#   "key" TABLE            an int column naming TABLE's key (0: none)
#   "ids" SEP TABLE        a text of TABLE's keys separated by SEP (empty pieces and 0: none)
#   "goods" KIND           an int column naming a hero (heroInfo) when the int column KIND is
#                          1, an item (item) for another kind (kind 0 or id 0: none)
#   "reward"               a text "kind_id_count": kind 1 a hero, another kind an item
#   "rewards"              entries of "kind_id_count" separated by ":"
#   "materials" ONE        as "rewards", the kind ONE a hero and the others items
#   "previews"             entries of "kind:id" separated by "_": kind 1 a hero, others items
# An entry that has not the parts its readers expect is skipped, as they skip it (the world
# keeps a few such entries on purpose); an entry of the right shape must find its row.
REFERENCES = {
    "armybanklvup": [("materials", "materials", 1)],
    "ganghouse": [("materials", "materials", 1)],
    "gangExchange": [("rewardId", "goods", "rewardType")],
    "vip": [("rewards", "rewards")],
    "shopsell": [("itemId", "goods", "goodsKind")],
    # The sunshine shop takes value2 1 for a hero.
    "sunshine": [("itemId", "goods", "value2")],
    "giftexchange": [("contents", "rewards")],
    "foxactive": [("goodsId", "goods", "goodsKind")],
    "logingift": [("reward", "reward")],
    "levelupgift": [("reward1Id", "goods", "reward1Kind"), ("reward2Id", "goods", "reward2Kind"),
                    ("reward3Id", "goods", "reward3Kind")],
    "stargift": [("rewards", "rewards"), ("specialReward", "reward")],
    "taskInfo": [("reward", "reward"), ("questId", "key", "questMapConfig")],
    "jjcgift": [("rewards", "rewards")],
    "jjcexchange": [("goodsId", "goods", "goodsKind")],
    "pvpExchange": [("itemId", "key", "item")],
    "towerNewExchange": [("goodsId", "goods", "goodsKind")],
    "heroInfo": [("unionSkillIds", "ids", ":", "unionskill"),
                 ("upgradeSkillIds", "ids", ":", "upgrateskill"),
                 ("normalSkillId", "key", "skillData"), ("skill1Id", "key", "skillData"),
                 ("skill2Id", "key", "skillData"), ("skill3Id", "key", "skillData"),
                 ("auraSkillId", "key", "skillData"), ("deathSkillId", "key", "skillData")],
    "herolist": [("heroIds", "ids", "_", "heroInfo")],
    "heroupgrate": [("heroId", "key", "heroInfo"), ("nextHeroId", "key", "heroInfo"),
                    ("materials", "materials", 1)],
    "reborn": [("heroId", "key", "heroInfo"), ("material", "reward")],
    "upgrateskill": [("heroId", "key", "heroInfo")],
    "roleExp": [("pkQuestId", "key", "questMapConfig")],
    # An item's sources (column 18) name sections and levels, and a stone's offers instead.
    "item": [("activateHeroIds", "ids", ":", "heroInfo")],
    "equipmix": [("resultItemId", "key", "item"), ("materials", "materials", None)],
    "questMapConfig": [("preQuestId", "key", "questMapConfig"),
                       ("beginDialogId", "key", "dialog"), ("endDialogId", "key", "dialog"),
                       ("rewardPreview", "previews")],
    "questSectionConfig": [("preSectionId", "key", "questSectionConfig"),
                           ("bossQuestId", "key", "questMapConfig"),
                           ("questIds", "ids", ":", "questMapConfig")],
    "tollgateWaveInfo": [("groupIds", "ids", "_", "bornMonsterWaveInfo"),
                         ("dialogId", "key", "dialog")],
    "bornMonsterWaveInfo": [("monsterIds", "ids", "_", "monsterInfo")],
    "pkmonsterInfo": [("heroId", "key", "heroInfo")],
}


def _number(text):
    text = text.strip()
    return int(text) if re.fullmatch(r"-?\d+", text) else None


def _named(how, row, column):
    """[(table, key)] that the cell `column` of `row` names, by the rule `how`."""
    value = row.get(column, "")
    kind, args = how[0], how[1:]
    if kind == "key":
        return [(args[0], value)] if value else []
    if kind == "goods":
        goods_kind = row.get(args[0], 0)
        if not goods_kind or not value:
            return []
        return [("heroInfo" if goods_kind == 1 else "item", value)]
    if not isinstance(value, str) or not value:
        return []
    if kind == "ids":
        return [(args[1], n) for n in map(_number, value.split(args[0])) if n]
    if kind in ("reward", "rewards", "materials"):
        hero_kind = args[0] if kind == "materials" else 1
        named = []
        for entry in value.split(":") if kind != "reward" else [value]:
            parts = [_number(p) for p in entry.split("_")]
            if len(parts) != 3 or None in parts or not parts[0] or not parts[1]:
                continue
            named.append(("heroInfo" if parts[0] == hero_kind else "item", parts[1]))
        return named
    if kind == "previews":
        named = []
        for entry in value.split("_"):
            parts = [_number(p) for p in entry.split(":")]
            if len(parts) != 2 or None in parts or not parts[0] or not parts[1]:
                continue
            named.append(("heroInfo" if parts[0] == 1 else "item", parts[1]))
        return named
    raise WorldError("references: unknown rule %s" % kind)


def check_references(world, origins=None):
    """Every key a row names stands in the table it names; else WorldError with one line per
    broken reference: the file, the table, the row, the column and the missing key. The rows
    of a part that says why it is "unchecked" (a test's own part, given with --part: a reward
    naming an item without a row, for the screen's answer to it) name what they like."""
    tables = world["tables"]
    broken = []
    columns = table_columns()
    keys = {name: {row.get(columns[name][0][0]) for row in rows}
            for name, rows in tables.items() if name in columns}
    origins = origins or {}

    def where(name, row):
        key = row.get(columns[name][0][0])
        return "%s: tables.%s row %s" % (origins.get(id(row), "the world"), name, key)

    for name, rules in sorted(REFERENCES.items()):
        for row in tables.get(name, []):
            if id(row) in _UNCHECKED:
                continue
            pk_level = name == "questMapConfig" and _fought_as_pk(world, row)
            for rule in rules:
                if rule[0] == "rewardPreview" and row.get("kind") == 4:
                    continue  # a discovery level's information text
                for table, key in _named(rule[1:], row, rule[0]):
                    if key not in keys.get(table, ()):
                        broken.append("%s, column %s: no row %s in %s"
                                      % (where(name, row), rule[0], key, table))
            if name == "questMapConfig":
                # The waves name tollgateWaveInfo rows, on a level fought against
                # computer-controlled heroes pkmonsterInfo rows.
                table = "pkmonsterInfo" if pk_level else "tollgateWaveInfo"
                for _, key in _named(("ids", "_", table), row, "waves"):
                    if key not in keys.get(table, ()):
                        broken.append("%s, column waves: no row %s in %s"
                                      % (where(name, row), key, table))
    for row in tables.get("charge", []):
        if id(row) in _UNCHECKED:
            continue
        # A hot-buy pack (kind above 99) shows the contents of a gift package.
        if row.get("kind", 0) > 99 and row.get("diamonds") not in keys.get("giftexchange", ()):
            broken.append("%s, column diamonds: no row %s in giftexchange"
                          % (where("charge", row), row.get("diamonds")))
    if broken:
        raise WorldError("a row names a key its table does not hold:\n  " + "\n  ".join(broken))


def _fought_as_pk(world, level):
    """A level of kind 2, or of a section of kind 12: its waves are computer-controlled heroes."""
    if level.get("kind") == 2:
        return True
    for section in world["tables"].get("questSectionConfig", []):
        if section.get("kind") == 12 and str(level.get("questId")) in \
                str(section.get("questIds", "")).split(":"):
            return True
    return False


# ---- configuration files ---------------------------------------------------------------------

def _numbers(entry):
    if isinstance(entry, int) and not isinstance(entry, bool):
        return [entry]
    if isinstance(entry, str) and entry.isdigit():
        return [int(entry)]
    match = re.fullmatch(r"(\d+)-(\d+)", str(entry))
    if not match or int(match.group(1)) > int(match.group(2)):
        raise WorldError("reminders.plain: %r is neither a number nor a range a-b" % (entry,))
    return list(range(int(match.group(1)), int(match.group(2)) + 1))


def hostile(conversion):
    """A conversion of the other kind: a text for a number, a number for a text."""
    return "%d" if conversion[-1] == "s" else "%s"


def reminder_texts(world, hostile_formats=False):
    """{number: marker text}: "R" + number + ":" for a plain reminder (the colon ends the marker
    where a value follows it), "R" + number, then " " + each conversion of its format. With
    `hostile_formats` the formats do not match their callers: each conversion of the other
    kind, then a conversion with no value left and one that writes ("%s %n")."""
    reminders = world["reminders"]
    _keys("reminders", reminders, ("plain", "formats"))
    texts = {}
    for entry in reminders["plain"]:
        for number in _numbers(entry):
            if number in texts:
                raise WorldError("reminders: %d stands twice" % number)
            texts[number] = "R%d:" % number
    for key, conversions in reminders["formats"].items():
        if not key.isdigit() or int(key) in texts:
            raise WorldError("reminders.formats: %s is not a new number" % key)
        if not conversions or not all(CONVERSION.match(c) for c in conversions):
            raise WorldError("reminders.formats.%s: a list of printf conversions" % key)
        if hostile_formats:
            conversions = [hostile(c) for c in conversions] + ["%s", "%n"]
        texts[int(key)] = "R" + key + "".join(" " + c for c in conversions)
    return dict(sorted(texts.items()))


def remindstring_xml(world, hostile_formats=False):
    entries = "".join("    <string id=\"%d\" detail=%s/>\n" % (n, quoteattr(text))
                      for n, text in reminder_texts(world, hostile_formats).items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<remindstring>\n'
            '  <map var="string" key="id">\n' + entries + '  </map>\n</remindstring>\n')


def globalset_xml(world):
    """A value is a child element holding its text; a nested record (an object) is a child
    element with its values as attributes."""
    lines = []
    for name, value in sorted(world["globalset"].items()):
        if isinstance(value, dict):
            attributes = "".join(" %s=%s" % (k, quoteattr(str(v)))
                                 for k, v in sorted(value.items()))
            lines.append("  <%s%s/>\n" % (name, attributes))
        else:
            lines.append("  <%s>%s</%s>\n" % (name, escape(str(value)), name))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<globalset>\n' + "".join(lines) +
            "</globalset>\n")


def zonelist_xml(world):
    zones = "".join(
        "    <zone" + "".join(" %s=%s" % (key, quoteattr(str(zone.get(key, ""))))
                          for key in ZONE_KEYS) + "/>\n"
        for zone in world["zones"])
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<zonelist>\n  <list var="zone">\n' + zones +
            '  </list>\n</zonelist>\n')


def qar_xml(world, login_port, urls=()):
    """The server configuration: the login server on 127.0.0.1, the installation's published
    version and zone limit, and the named addresses given as (name, link)."""
    install = world["installation"]
    channel, version = install["channel"], install["system_version"]
    published = "channel=%s system_version=%s show_version=%s" % (
        quoteattr(channel), quoteattr(version), quoteattr(install["show_version"]))
    limit = "chan_sys_ver=%s v_limit=%s" % (quoteattr(channel + "_" + version),
                                           quoteattr(install["zone_limit"]))
    links = "".join("    <u name=%s link=%s/>\n" % (quoteattr(name), quoteattr(link))
                    for name, link in urls)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<qar>
  <list var="plat_server">
    <server ip="127.0.0.1" port="{login_port}"/>
  </list>
  <reconn interval="0" maxcount="3" disconn_interval="0"/>
  <list var="version">
    <v {published}/>
  </list>
  <list var="zone_limit">
    <z {limit}/>
  </list>
  <list var="url">
{links}  </list>
</qar>
"""


def system_version_file(world):
    return "%s_%s" % (world["installation"]["channel"], world["installation"]["system_version"])


# ---- replies ---------------------------------------------------------------------------------

# The folder of --cache (None: every message through protoc), the digest of the proto files
# (taken on the first encoding) and this run's encodings by (type, text). A program that
# imports this module (tests/world/make_demo_data.py) is given the folder by KESRA_WORLD_CACHE.
_CACHE = {"folder": os.environ.get("KESRA_WORLD_CACHE") or None, "protos": None, "run": {}}


def _proto_files():
    return sorted(os.path.join(PROTO_DIR, f) for f in os.listdir(PROTO_DIR)
                  if f.endswith(".proto"))


def _protoc_encode(type_name, text):
    try:
        done = subprocess.run(["protoc", "--encode=" + type_name, "-I", PROTO_DIR]
                              + _proto_files(), input=text.encode("utf-8"),
                              capture_output=True, check=False)
    except OSError as e:
        raise WorldError("protoc cannot run: %s" % e)
    if done.returncode != 0:
        raise WorldError("protoc --encode=%s: %s" % (type_name, done.stderr.decode().strip()))
    return done.stdout


def _cached(key_parts, make):
    """The bytes `make()` gives, kept in the --cache folder under a digest of `key_parts` (and
    of the proto files) and in this run's memory, so that each is made once."""
    run_key = tuple(key_parts)
    if run_key in _CACHE["run"]:
        return _CACHE["run"][run_key]
    path = None
    if _CACHE["folder"]:
        if _CACHE["protos"] is None:
            digest = hashlib.sha256()
            for proto in _proto_files():
                with open(proto, "rb") as f:
                    digest.update(os.path.basename(proto).encode() + b"\0" + f.read() + b"\0")
            _CACHE["protos"] = digest.hexdigest()
        key = hashlib.sha256("\0".join([_CACHE["protos"]] + list(key_parts)).encode("utf-8"))
        path = os.path.join(_CACHE["folder"], key.hexdigest() + ".bin")
    body = None
    if path is not None and os.path.isfile(path):
        with open(path, "rb") as f:
            body = f.read()
    if body is None:
        body = make()
        if path is not None:
            fd, temporary = tempfile.mkstemp(dir=_CACHE["folder"], suffix=".part")
            with os.fdopen(fd, "wb") as f:
                f.write(body)
            os.replace(temporary, path)
    _CACHE["run"][run_key] = body
    return body


def encode_message(type_name, text):
    """The message `type_name` of the repository's proto/ files, serialized by protoc from its
    text format (or read from the --cache folder, where an earlier run left protoc's bytes)."""
    return _cached(["message", type_name, text], lambda: _protoc_encode(type_name, text))


_INTEGERS = {"u8": "<B", "u16": "<H", "u32": "<I", "u64": "<Q",
             "i8": "<b", "i16": "<h", "i32": "<i", "i64": "<q"}


def layout_bytes(name, values, encode=True, layouts=None):
    """(command id, the bytes after the id and the time stamp) of a fixed-layout reply."""
    layouts = LAYOUTS if layouts is None else layouts
    if name not in layouts:
        raise WorldError("layout %s: not in the layout table" % name)
    command, fields = layouts[name]
    _keys("layout " + name, values, [field for _, field in fields])
    out = bytearray()
    for kind, field in fields:
        value = values.get(field)
        if kind in _INTEGERS:
            out += struct.pack(_INTEGERS[kind], value or 0)
        elif kind.endswith("*") and kind[:-1] in _INTEGERS:
            # A list of numbers, one after the other.
            for number in value or []:
                out += struct.pack(_INTEGERS[kind[:-1]], number)
        elif kind.startswith("text:"):
            size = int(kind[5:])
            out += (value or "").encode("utf-8")[:size].ljust(size, b"\0")
        elif kind.startswith(("message16:", "message32:")):
            body = encode_message(kind.split(":", 1)[1], value or "") if encode else b""
            out += struct.pack("<H" if kind.startswith("message16:") else "<I", len(body)) + body
        else:
            raise WorldError("layout %s: unknown field kind %s" % (name, kind))
    return command, bytes(out)


def reply_command(where, reply, encode=True, layouts=None, user_data=None):
    """One command of the peers' scenario for a reply of the world. A "user_data" reply is the
    world's user data (`user_data`) with the reply's own values over it."""
    if "user_data" in reply:
        _keys(where, reply, ("user_data",))
        return {"user_data": dict(user_data or {}, **reply["user_data"])}
    if "layout" in reply:
        _keys(where, reply, ("layout", "values"))
        command, data = layout_bytes(reply["layout"], reply.get("values", {}), encode, layouts)
        return {"id": command, "hex": data.hex()}
    if "carrier" in reply:
        _keys(where, reply, ("carrier", "message"))
        body = encode_message(reply["carrier"], reply.get("message", "")) if encode else b""
        return {"carrier": reply["carrier"], "body": body.hex()}
    raise WorldError("%s: a reply is a layout, a carrier or user data" % where)


def _actions(where, entry, encode, layouts, user_data=None):
    actions = []
    if entry.get("delay_ms"):
        actions.append({"delay_ms": entry["delay_ms"]})
    if entry.get("echo"):
        # The request sent back as its confirmation (the peer's echo action).
        if entry["echo"] is not True or "send" in entry:
            raise WorldError("%s: echo is true, and a reply echoes or sends" % where)
        actions.append({"echo": True})
        return actions
    if "send" not in entry:
        raise WorldError("%s: a reply sends or echoes" % where)
    actions.append({"send": [reply_command("%s.send[%d]" % (where, i), reply, encode, layouts,
                                           user_data)
                             for i, reply in enumerate(entry["send"])]})
    return actions


def scenario(world, encode=True, layouts=None):
    """The peers' scenario: the login reply values, the user data, the world's rules (a reply
    to a command id or to a carried message's type name) and its pushes after the login."""
    rules = []
    for i, reply in enumerate(world["replies"]):
        where = "replies[%d]" % i
        _keys(where, reply, ("on", "times", "delay_ms", "bytes", "send", "echo"))
        rule = {"on": str(reply["on"]),
                "actions": _actions(where, reply, encode, layouts, world["user_data"])}
        if reply.get("times") is not None:
            rule["times"] = reply["times"]
        if reply.get("bytes") is not None:
            rule["bytes"] = reply["bytes"]
        rules.append(rule)
    # The peers answer with the first rule that matches: a rule keyed by a request's bytes
    # stands before the plain rule on its command.
    rules.sort(key=lambda rule: "bytes" not in rule)
    pushes = []
    for i, push in enumerate(world["pushes"]):
        where = "pushes[%d]" % i
        _keys(where, push, ("delay_ms", "send"))
        pushes.append({"after": "login", "delay_ms": push.get("delay_ms", 0),
                       "actions": _actions(where, dict(push, delay_ms=0), encode, layouts)})
    return {
        "login": dict(world["login"]),
        "gateway": {"user_data": dict(world["user_data"]), "rules": rules, "pushes": pushes},
    }


def apply_setting(values, setting):
    """Sets PATH=JSON (dotted path into the scenario) in place."""
    path, _, text = setting.partition("=")
    if not path or not _:
        raise WorldError("--set %s: PATH=JSON is expected" % setting)
    try:
        value = json.loads(text)
    except ValueError:
        raise WorldError("--set %s: the value is not JSON" % setting)
    keys = path.split(".")
    here = values
    for key in keys[:-1]:
        here = here.setdefault(key, {})
        if not isinstance(here, dict):
            raise WorldError("--set %s: %s is not an object" % (setting, key))
    here[keys[-1]] = value


# ---- writing ---------------------------------------------------------------------------------

# ---- placeholder assets ----------------------------------------------------------------------

def _asset_paths(assets):
    paths = [picture["file"] for picture in assets.get("pictures", [])]
    paths += [ccbi["file"] for ccbi in assets.get("ccbi", [])]
    for animation in assets.get("animations", []):
        folder = os.path.dirname(animation["file"])
        paths += [animation["file"], os.path.join(folder, animation["image"])]
    paths += [copied["file"] for copied in assets.get("files", [])]
    return paths + list(assets.get("sounds", []))


def png(width, height, rgba):
    """A flat-coloured RGBA picture (kept in the --cache folder: large ones take a while)."""
    return _cached(["png", "%d %d %s" % (width, height, list(rgba))],
                   lambda: _flat_png(width, height, rgba))


def _flat_png(width, height, rgba):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    rows = b"".join(b"\x00" + bytes(rgba) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def ccbi_bytes(ccbi):
    """An animation file whose root node is of the asked class, with the asked timelines and
    the root's child nodes when the asset lists them (make_ccbi's NODE descriptions)."""
    timelines = [{"id": i, "name": t["name"], "duration": t.get("duration", 0.5)}
                 for i, t in enumerate(ccbi["timelines"])]
    root = {"class": ccbi["class"]}
    if "children" in ccbi:
        root["children"] = ccbi["children"]
    return make_ccbi.encode({"timelines": timelines, "autoPlay": 0, "root": root})


def animation_xml(animation):
    """A frame animation of the widget library: one picture, its frames, its named point."""
    x, y = animation["point"]
    lines = ['<effect image=%s>' % quoteattr(animation["image"]),
             '  <animation name=%s width="%d" height="%d" mc_gravityPoint="{%d,%d}">'
             % (quoteattr(animation["name"]), animation["width"], animation["height"], x, y)]
    # Every frame is the whole picture, of the animation's size.
    size = 'width="%d" height="%d" originalWidth="%d" originalHeight="%d"' % (
        animation["width"], animation["height"], animation["width"], animation["height"])
    for _ in range(animation["frames"]):
        lines.append('    <frame isKeyFrame="true" textureID="1" x="0" y="0" %s/>' % size)
    return "\n".join(lines + ["  </animation>", "</effect>", ""])


# One MPEG-1 layer III frame of silence (128 kbit/s, 44.1 kHz, 417 bytes).
SILENT_MP3 = b"\xff\xfb\x90\x64" + bytes(413)


def write_assets(assets, folder):
    for picture in assets.get("pictures", []):
        # A flat-coloured PNG under the name the game loads, whatever its ending (".rgba.jpg"
        # pictures are read by their content).
        write(os.path.join(folder, picture["file"]),
              png(picture["width"], picture["height"], picture.get("color", [255, 0, 255, 255])))
    for ccbi in assets.get("ccbi", []):
        write(os.path.join(folder, ccbi["file"]), ccbi_bytes(ccbi))
    for animation in assets.get("animations", []):
        write(os.path.join(folder, animation["file"]), animation_xml(animation))
        image = os.path.join(os.path.dirname(animation["file"]), animation["image"])
        write(os.path.join(folder, image), png(animation["width"], animation["height"],
                                               animation.get("color", [0, 255, 255, 255])))
    for sound in assets.get("sounds", []):
        write(os.path.join(folder, sound), SILENT_MP3)
    for copied in assets.get("files", []):
        with open(os.path.join(SOURCE, copied["from"]), "rb") as f:
            write(os.path.join(folder, copied["file"]), f.read())


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode("utf-8") if isinstance(data, str) else data)


def write_pack(world, folder, login_port=None, hostile_formats=False):
    """The client's files of the world under `folder`."""
    write(os.path.join(folder, "settings", "orv_base_data.orvdata"), base_data_pack(world))
    write(os.path.join(folder, "dataconfig", "globalset.xml"), globalset_xml(world))
    write(os.path.join(folder, "dataconfig", "remindstring.xml"),
          remindstring_xml(world, hostile_formats))
    write(os.path.join(folder, "config", "zonelist.xml"), zonelist_xml(world))
    write(os.path.join(folder, "kesra_sysm", "systemVersion.kesra"), system_version_file(world))
    if login_port is not None:
        write(os.path.join(folder, "config", "qar.xml"), qar_xml(world, login_port))
    write_assets(world.get("assets", {}), folder)


def main(argv):
    args = argv[1:]
    out = None
    world_path = DEFAULT_WORLD
    login_port = None
    settings = []
    extra_parts = []
    hostile_formats = False
    config_only = False
    try:
        while args:
            arg = args.pop(0)
            if arg in ("--world", "--login-port", "--set", "--part", "--cache") and not args:
                raise WorldError("%s needs a value" % arg)
            if arg == "--world":
                world_path = args.pop(0)
            elif arg == "--login-port":
                login_port = int(args.pop(0))
            elif arg == "--set":
                settings.append(args.pop(0))
            elif arg == "--part":
                extra_parts.append(args.pop(0))
            elif arg == "--cache":
                _CACHE["folder"] = args.pop(0)
                os.makedirs(_CACHE["folder"], exist_ok=True)
            elif arg == "--hostile-reminders":
                hostile_formats = True
            elif arg == "--server-config-only":
                config_only = True
            elif arg.startswith("-") or out is not None:
                raise WorldError("unknown argument %s" % arg)
            else:
                out = arg
        if out is None:
            sys.stderr.write(__doc__)
            return 2
        world = load_world(world_path, extra_parts)
        if config_only:
            if login_port is None:
                raise WorldError("--server-config-only needs --login-port")
            write(os.path.join(out, "pack", "config", "qar.xml"), qar_xml(world, login_port))
            return 0
        values = scenario(world)
        for setting in settings:
            apply_setting(values, setting)
        pack = os.path.join(out, "pack")
        shutil.rmtree(pack, ignore_errors=True)
        write_pack(world, pack, login_port, hostile_formats)
        write(os.path.join(out, "scenario.json"),
              json.dumps(values, indent=2, sort_keys=True) + "\n")
    except (WorldError, ValueError, OSError) as e:
        sys.stderr.write("make_world: %s\n" % e)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
