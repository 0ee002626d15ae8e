#!/usr/bin/env python3
"""The game's fixed-layout requests as the gateway expects them, written out by hand with
struct: for each request operation a few argument sets and the bytes they must produce.

Prints one line per case: <operation> TAB <arguments> TAB <hex bytes>. Arguments are
separated by '|'; a list argument is 'a,b,c' (empty for none), a map argument 'k:v,k:v'.
The time stamp (bytes 2 to 5) is 0, as it is before the connection stamps it.

An independent transcription on purpose: typed from the commands' descriptions, never
generated from the client's wire table (net/layouts.def), so that the tests disagree with the
client when that table is wrong. Keep it that way.
"""

import struct


def cmd(cid, size, *fields):
    """A zeroed command of `size` bytes with id `cid`; fields are (offset, format, value)."""
    b = bytearray(size)
    struct.pack_into("<H", b, 0, cid)
    for at, fmt, value in fields:
        if fmt.endswith("s"):
            n = int(fmt[:-1])
            raw = value.encode("utf-8")[:n]
            b[at:at + len(raw)] = raw
        else:
            struct.pack_into("<" + fmt, b, at, value)
    return bytes(b)


U64 = 0x1122334455667788
CASES = []


def case(op, args, data):
    CASES.append((op, "|".join(str(a) for a in args), data.hex()))


# role, mail, friends
case("sendCreateNewRole", ["hero"], cmd(10007, 38, (6, "32s", "hero")))
case("sendCreateNewRole", ["A" * 32], cmd(10007, 38, (6, "32s", "A" * 32)))
case("sendCreateNewRole", ["B" * 40], cmd(10007, 38, (6, "32s", "B" * 32)))
case("sendPrivateMail", [U64, 2, "title", "body text"],
     cmd(10064, 317, (6, "Q", U64), (14, "H", 2), (16, "32s", "title"), (49, "256s", "body text")))
case("sendPrivateMail", [1, 2, "T" * 40, "x" * 300],
     cmd(10064, 317, (6, "Q", 1), (14, "H", 2), (16, "32s", "T" * 32), (49, "256s", "x" * 256)))
case("sendMailOperationCmd", [0x1203, 0x0104, 0xA1B2C3D4],
     cmd(10065, 12, (6, "I", 0xA1B2C3D4), (10, "B", 0x03), (11, "B", 0x04)))
case("sendReqFindFriend", ["friend"], cmd(10074, 38, (6, "32s", "friend")))
case("sendReqFriendInfo", [], cmd(10083, 6))
case("sendReqChangeName", [U64, "newname"], cmd(10217, 46, (6, "Q", U64), (14, "32s", "newname")))
case("sendReqChangeName", [7, "N" * 40], cmd(10217, 46, (6, "Q", 7), (14, "31s", "N" * 31)))
chat = [(6, "I", 27), (10, "H", 1), (14, "H", 1), (22, "Q", U64)]
case("sendChannelChatUserCmd", [27, "hello", U64], cmd(10180, 335, *chat, (68, "256s", "hello")))
case("sendChannelChatUserCmd", [27, "z" * 300, U64], cmd(10180, 335, *chat, (68, "255s", "z" * 255)))

# dungeons, towers, sweeps
case("reqEnterFuben", [1203, 0, 0], cmd(10088, 15, (6, "I", 1203)))
case("reqEnterFuben", [1203, 1, 10], cmd(10088, 15, (6, "I", 1203), (10, "B", 1), (11, "i", 10)))
case("sendReqBuyFubenTime", [4005], cmd(10092, 10, (6, "I", 4005)))
case("sendReqStarGift", [0xDEADBEEF], cmd(10098, 10, (6, "I", 0xDEADBEEF)))
case("sendReqBattleFailCmd", [5, 0x01020304], cmd(10124, 11, (6, "B", 5), (7, "I", 0x01020304)))
case("sendReqNewFuwenExchange", [77], cmd(10161, 10, (6, "I", 77)))
case("sendReqBuyFubenSaoDCd", [50], cmd(10207, 6))
case("sendReqFubenSaoDData", [], cmd(10209, 6))
case("sendReqDiscoveryDouble", [3001, 200], cmd(10212, 10, (6, "I", 3001)))
case("sendReqPveRankList", [], cmd(10138, 6))
case("sendReqNewFubenInfo", [0], cmd(10155, 7))
case("sendReqNewFubenInfo", [1], cmd(10155, 7, (6, "B", 1)))
case("sendReqSelectAttrAdd", [3], cmd(10157, 8, (6, "H", 3)))
case("sendReqNewFuwenRankInfo", [], cmd(10159, 6))

# heroes and items
case("sendReqHeroTakeItem", [U64, 0x0A0B0C0D, 0x0102],
     cmd(10100, 24, (6, "Q", U64), (14, "I", 0x0A0B0C0D), (22, "H", 0x0102)))
case("sendReqRandomBugHero", [3, 10, 99], cmd(10103, 12, (6, "H", 3), (8, "H", 10)))
case("sendReqRandomBugHero", [0x10004, 1, 0], cmd(10103, 12, (6, "H", 4), (8, "H", 1)))
case("sendReqRandomBuyCard", [12, 5], cmd(10105, 14, (6, "I", 12), (10, "I", 5)))
case("sendReqHeroUpgradeQuality", [9, "101"], cmd(10110, 54, (6, "Q", 9)))
case("sendReqHeroUpgradeQuality", [9, "101,102,103,104,105,106,107"],
     cmd(10110, 54, (6, "Q", 9), (14, "Q", 102), (22, "Q", 103), (30, "Q", 104), (38, "Q", 105)))
case("sendReqHeroUpgradeQuality", [9, "101,102"], cmd(10110, 54, (6, "Q", 9), (14, "Q", 102)))
case("sendReqComposeEquip", [3003], cmd(10135, 10, (6, "I", 3003)))
case("sendReqHeroSoulup", [U64], cmd(10149, 14, (6, "Q", U64)))
case("sendReqHeroDevelopCmd", [0x0102, U64], cmd(10150, 15, (6, "Q", U64), (14, "B", 0x02)))
case("sendReqHeroRecordInfo", [], cmd(10186, 6))
case("sendReqHeroUpgradeStar", [U64, "80:1,20:2,70:1,10:3,60:1,30:1,50:1,40:1"],
     cmd(10188, 62, (6, "Q", U64), *[(14 + 8 * i, "Q", v) for i, v in
                                     enumerate([10, 20, 30, 40, 50, 60])]))
case("sendReqHeroUpgradeStar", [5, "9:1"], cmd(10188, 62, (6, "Q", 5), (14, "Q", 9)))
case("sendItemCardUse", ["ABCD-EFGH-IJKL"], cmd(10190, 40, (6, "32s", "ABCDEFGHIJKL")))
case("sendItemCardUse", ["-" + "C" * 34], cmd(10190, 40, (6, "32s", "C" * 32)))

# arena, pvp, camp war
case("sendReqPvpMatchUser", [1], cmd(10112, 7, (6, "B", 1)))
case("sendReqPvpEnd", [1, 2, 3], cmd(10115, 26, (6, "I", 1), (10, "I", 3), (14, "I", 2)))
case("sendReqPvpInfo", [], cmd(10116, 6))
case("sendReqRankList", [], cmd(10118, 10))
case("sendReqPvpExchange", [66], cmd(10120, 10, (6, "I", 66)))
case("sendReqPvpBegin", [67], cmd(10126, 10, (6, "I", 67)))
case("sendReqWarChooseCamp", [2], cmd(10140, 7, (6, "B", 2)))
case("sendReqWarCampInfo", [], cmd(10142, 6))
case("sendReqWarMatchUser", [], cmd(10144, 6))
case("sendReqWarEnd", [8, 9], cmd(10146, 14, (6, "I", 8), (10, "I", 9)))
case("sendReqWarCampUser", [1], cmd(10147, 7, (6, "B", 1)))
case("sendReqClickTotalCompete", [3], cmd(10162, 24, (6, "H", 3)))
case("sendReqCompeteOnePlayer", [U64, 4], cmd(10163, 18, (6, "Q", U64), (14, "I", 4)))
case("sendRetCompeteResult", [1, U64], cmd(10165, 18, (6, "Q", U64), (14, "I", 1)))
case("sendReqClickExchange", [0x01020304], cmd(10166, 19, (6, "I", 0x01020304)))
case("sendReqObserveOtherUserInfo", [U64], cmd(10197, 14, (6, "Q", U64)))
case("sendReqPvpBuyTimes", [30], cmd(10213, 6))

# shops, activities, events
case("sendReqRefeshSunShine", [2, 1, 20], cmd(10121, 8, (6, "B", 2), (7, "B", 1)))
case("sendReqBuySunShineItem", [1, 2, 3], cmd(10123, 18, (6, "I", 2), (10, "I", 3), (14, "I", 1)))
case("sendReqGetChargeReward", [6], cmd(10129, 10, (6, "I", 6)))
case("sendAutoBattleCost", [300], cmd(10152, 10, (6, "B", 2), (7, "B", 1), (8, "H", 300)))
case("sendAutoBattleCost", [70000], cmd(10152, 10, (6, "B", 2), (7, "B", 1), (8, "H", 70000 - 65536)))
case("sendReqEatLunch", [], cmd(10153, 6))
case("sendReqFreeCardDrawing", [], cmd(10170, 11))
case("sendReqClickCardDrawing", [], cmd(10168, 10))
case("sendReqClickQuestionMark", [], cmd(10169, 10))
case("sendReqClickActivityButton", [], cmd(10173, 26))
case("sendReqClickServerOpen", [], cmd(10179, 30))
case("sendReqGainActivityAward", [0x0203, 0x0A0B0C0D],
     cmd(10174, 13, (6, "H", 0x0203), (8, "I", 0x0A0B0C0D)))
case("sendReqTaskInfo", [], cmd(10182, 6))
case("sendGetTaskRewardCmd", [4242], cmd(10184, 10, (6, "I", 4242)))
case("sendReqGetDailyTaskReward", [29001], cmd(10196, 10, (6, "I", 29001)))
case("sendReqGetDailyTaskReward", [0xFEDCBA98], cmd(10196, 10, (6, "I", 0xFEDCBA98)))
case("sendReqBaoZiPuOpen", [1, 2, 10], cmd(10199, 8, (6, "B", 1), (7, "B", 2)))
case("sendGetNewRoleRewardInfo", [], cmd(10219, 6))
case("sendGainNewRoleReward", [3], cmd(10221, 10, (6, "I", 3)))

if __name__ == "__main__":
    for op, args, data in CASES:
        print(f"{op}\t{args}\t{data}")
