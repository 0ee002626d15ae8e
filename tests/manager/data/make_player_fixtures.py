#!/usr/bin/env python3
"""Writes the fixtures of the player-data tests and the values they expect, computed here
from the rules of the hero and item values, independently of the C++ code:

- player.orvdata: a base-data pack of the tables the player data reads (built with pack()
  and entries() of tests/config/data/make_packs.py; the columns come from config/tables.def);
- hero_bag.bin, item_bag.bin, prop_bag.bin: the bags as protoc encodes them
  (msg.pack_hero / msg.pack_item of proto/message.proto), cards in ascending id order;
- zone_save.dat, zone_save_no_maindata.dat: local save records (Proto.Serialize of
  proto/serialize.proto), the second without its required maindata;
- expected_values.txt: one expectation a line, "<what> <arguments...> = <value>".

Single-precision steps are rounded to float32 with struct.pack('<f', x) after every
operation (exact for + - * / here: a double result rounded once to float32 is the float32
result)."""
import ast
import math
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))


def pack_helpers():
    """pack() and entries() of the configuration tests' script, without its file writes."""
    path = os.path.join(ROOT, "tests", "config", "data", "make_packs.py")
    with open(path, encoding="utf-8") as source:
        tree = ast.parse(source.read())
    keep = []
    for node in tree.body:
        if isinstance(node, (ast.Import, ast.ImportFrom, ast.FunctionDef)):
            keep.append(node)
        elif isinstance(node, ast.Assign) and all(
                isinstance(t, ast.Name) and t.id in ("DATE", "NAME") for t in node.targets):
            keep.append(node)
    names = {}
    exec(compile(ast.Module(body=keep, type_ignores=[]), path, "exec"), names)
    return names["pack"], names["entries"]


def table_columns():
    """Column names and kinds of every table, in file order, from config/tables.def."""
    tables = {}
    current = None
    with open(os.path.join(ROOT, "config", "tables.def"), encoding="utf-8") as source:
        for line in source:
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split()
            if parts[0] == "table":
                current = tables.setdefault(parts[1], [])
            elif current is not None:
                current.append((parts[1], parts[2]))
    return tables


COLUMNS = table_columns()


def table_text(name, rows):
    lines = ["header one", "header two", "header three"]
    for row in rows:
        unknown = set(row) - {c for c, _ in COLUMNS[name]}
        assert not unknown, (name, unknown)
        cells = [str(row.get(column, 0 if kind == "int" else "")) for column, kind in COLUMNS[name]]
        lines.append("\t".join(cells))
    return "\n".join(lines) + "\n"


# --- the tables ---

HERO_INFO = [
    dict(heroId=1001, name="Alpha+2", unionId=11, sex=1, quality=3, career=1,
         equipIds="501:502:503:504:505:506", unionSkillIds="1:3", attackGrowth=1500,
         defenceGrowth=1234, baseAttack=100, baseDefence=80, attackRange=3, speed=12, moveArea=5,
         normalSkillId=10, skill1Id=11, skill2Id=12, skill3Id=13, normalSkillRate=100,
         skill1Rate=20, skill2Rate=30, skill3Rate=40, assetsId=7001),
    dict(heroId=1002, name="Beta", unionId=12, sex=2, quality=1, career=2, equipIds="501:502",
         unionSkillIds="2", attackGrowth=777, defenceGrowth=999, baseAttack=55, baseDefence=44,
         attackRange=2, speed=9, moveArea=4, assetsId=7002),
    dict(heroId=1003, name="Gamma+1+2", unionId=13, sex=2, quality=5, career=1,
         equipIds="601:602:603:604:605:606", unionSkillIds="4:5:6:77", attackGrowth=2345,
         defenceGrowth=1777, baseAttack=300, baseDefence=250, attackRange=6, speed=15,
         moveArea=7, assetsId=7003),
    dict(heroId=9998, name="Small exp", unionId=0, sex=1, quality=1, career=9),
    dict(heroId=9999, name="Big exp", unionId=0, sex=1, quality=2, career=9),
    dict(heroId=9003, name="Tutor", unionId=0, sex=1, quality=1, career=1, baseAttack=10,
         baseDefence=10),
]
UNION_SKILLS = [
    dict(unionSkillId=1, name="pair", rule="1-1.11;12=1:10"),
    dict(unionSkillId=2, name="careers", rule="1-3.1:2=4:5;5:7"),
    dict(unionSkillId=3, name="self", rule="4-5.3:1=2:15"),
    dict(unionSkillId=4, name="no effect", rule="1-1.99"),
    dict(unionSkillId=5, name="sexes", rule="1-4.2:2=1:3;2:4"),
    dict(unionSkillId=6, name="weapon", rule="1-2.0=1:50"),
    dict(unionSkillId=7, name="missing union", rule="1-1.11;55=1:1000"),
]
UPGRATE_EXP = [dict(level=1, exp=100, attackFactor=1000, defenceFactor=1000),
               dict(level=2, exp=200, attackFactor=1137, defenceFactor=1091),
               dict(level=3, exp=300, attackFactor=1291, defenceFactor=1187),
               dict(level=4, exp=400, attackFactor=1500, defenceFactor=1333),
               dict(level=5, exp=500, attackFactor=1733, defenceFactor=1519)]
QUALITY_INFO = [dict(quality=q, attackFactor=a, defenceFactor=d) for q, a, d in
                [(1, 1000, 1000), (2, 1100, 1050), (3, 1250, 1200), (4, 1400, 1333),
                 (5, 1600, 1550)]]
SOULUP = [dict(id=1, quality=3, soulLevel=1, attackBonus=40, defenceBonus=30),
          dict(id=2, quality=3, soulLevel=2, attackBonus=90, defenceBonus=70),
          dict(id=3, quality=5, soulLevel=1, attackBonus=100, defenceBonus=80),
          dict(id=4, quality=3, soulLevel=1, attackBonus=999, defenceBonus=999)]
ROLE_EXP = [dict(level=1, battleNum=1), dict(level=2, battleNum=2), dict(level=3, battleNum=2),
            dict(level=4, battleNum=3), dict(level=7, battleNum=3)]
ITEMS = [
    dict(itemId=501, name="Sword", type=1, quality=2, useValue=333, defenceValue=111,
         equipFactor=1250, levelupMoneyBase=100, levelupMoneyPerLevel=10),
    dict(itemId=502, name="Mail", type=2, quality=3, useValue=50, defenceValue=444,
         equipFactor=1100, levelupMoneyBase=120, levelupMoneyPerLevel=15),
    dict(itemId=503, name="Ring", type=3, quality=1, useValue=200, defenceValue=200,
         equipFactor=1000),
    dict(itemId=504, name="Boots", type=1, quality=1, useValue=100, defenceValue=100,
         equipFactor=1000),
    dict(itemId=505, name="Belt", type=1, quality=1, useValue=100, defenceValue=100,
         equipFactor=1000),
    dict(itemId=506, name="Hat", type=1, quality=1, useValue=100, defenceValue=100,
         equipFactor=1000),
] + [dict(itemId=i, name="Mixed %d" % i, type=1, quality=4, useValue=500, defenceValue=500,
          equipFactor=1000) for i in (601, 602, 603, 604, 605, 606, 611, 612, 613, 620, 621, 622)
] + [
    dict(itemId=98, name="Exp stone", type=9, quality=1),
    dict(itemId=199, name="Exp gem", type=9, quality=2),
    dict(itemId=701, name="Rune A", type=110, quality=4, useValue=37, defenceValue=23,
         attackPercent=15, defencePercent=11),
    dict(itemId=702, name="Rune B", type=110, quality=2, useValue=10, defenceValue=9,
         attackPercent=7, defencePercent=3),
    dict(itemId=801, name="Piece", type=100, quality=1, useKind=1, useValue=10),
    dict(itemId=802, name="Potion", type=16, quality=1, useKind=3, useValue=1),
    dict(itemId=803, name="Junk", type=5, quality=1, useKind=2, useValue=1),
]
EQUIP_EXP = [dict(level=1, exp=50, attackFactor=1000, defenceFactor=1000),
             dict(level=2, exp=80, attackFactor=1210, defenceFactor=1150),
             dict(level=3, exp=120, attackFactor=1463, defenceFactor=1322),
             dict(level=4, exp=200, attackFactor=1771, defenceFactor=1520)]
EQUIPMIX = [dict(id=1, resultItemId=601, materials="3_501_2:2_801_5"),
            dict(id=2, resultItemId=602, materials="3_601_1"),
            dict(id=3, resultItemId=611, materials="3_612_1"),
            dict(id=4, resultItemId=612, materials="3_611_1"),
            dict(id=5, resultItemId=620, materials="9_1_1:3_501_1"),
            dict(id=6, resultItemId=621, materials="3_501_1:9_1_1"),
            dict(id=7, resultItemId=622, materials="3_501"),
            dict(id=8, resultItemId=613, materials="3_613_1"),
            dict(id=9, resultItemId=601, materials="2_803_1")]
VIP = [dict(vipLevel=0, chargeNeeded=0), dict(vipLevel=1, chargeNeeded=100),
       dict(vipLevel=2, chargeNeeded=500), dict(vipLevel=3, chargeNeeded=2000)]
REBORN = [dict(heroId=1001, minLevel=3, material="2_801_2", gold=50)]
HERO_UPGRATE = [dict(heroId=1002, nextHeroId=1003, materials="1_9998_1:2_801_3:junk", money=1000),
                dict(heroId=1003, nextHeroId=1001, materials="2_801_20", money=1000)]

TABLES = [("heroInfo", HERO_INFO), ("unionskill", UNION_SKILLS), ("upgrateExp", UPGRATE_EXP),
          ("qualityInfo", QUALITY_INFO), ("soulupData", SOULUP), ("roleExp", ROLE_EXP),
          ("item", ITEMS), ("equipment_upgrateExp", EQUIP_EXP), ("equipmix", EQUIPMIX),
          ("vip", VIP), ("reborn", REBORN), ("heroupgrate", HERO_UPGRATE)]

# "herosoul" "fightnum" of tests/config/data/records/attributes/globalset.xml.
FIGHTNUM = 25

# --- the bags ---

HEROES = [
    dict(qwthisid=11, dwbaseid=1001, level=3, exp=50, soullevel=1, developlevel=2, star=2,
         equip=[(21, 501, 1), (22, 502, 2)], fuwen=[31, 32, 0]),
    dict(qwthisid=12, dwbaseid=1002, level=1, star=0),
    dict(qwthisid=13, dwbaseid=1003, level=4, soullevel=1, star=1, fuwen=[33]),
    dict(qwthisid=14, dwbaseid=9998, level=1),
    dict(qwthisid=15, dwbaseid=9999, level=2),
    dict(qwthisid=16, dwbaseid=1002, level=5),
    dict(qwthisid=17, dwbaseid=1001, level=1),
    dict(qwthisid=18, dwbaseid=4242, level=9),
]
ITEM_BAG = [
    dict(qwthisid=21, dwbaseid=501, level=2, heroid=11, type=1),
    dict(qwthisid=22, dwbaseid=502, level=3, heroid=11, type=2),
    dict(qwthisid=23, dwbaseid=501, level=1, type=1),
    dict(qwthisid=24, dwbaseid=503, level=0, type=3),
    dict(qwthisid=25, dwbaseid=98, level=1),
    dict(qwthisid=26, dwbaseid=199, level=2),
    dict(qwthisid=27, dwbaseid=999, level=4),
]
PROP_BAG = [
    dict(qwthisid=31, dwbaseid=701, star=5, exp=10, num=1),
    dict(qwthisid=32, dwbaseid=702, star=2, exp=30, num=1),
    dict(qwthisid=33, dwbaseid=701, star=0, exp=5, num=1),
    dict(qwthisid=34, dwbaseid=801, num=3),
    dict(qwthisid=801, dwbaseid=801, num=12),
]
LINEUP = [11, 12, 0, 13]


def text_format(records, field):
    out = []
    for record in sorted(records, key=lambda r: r["qwthisid"]):
        parts = []
        for key, value in record.items():
            if key == "equip":
                for thisid, baseid, slot in value:
                    parts.append("equip { baseid: %d thisid: %d level: %d }" % (baseid, thisid, slot))
            elif key == "fuwen":
                for thisid in value:
                    parts.append("fuwen { thisid: %d }" % thisid)
            else:
                parts.append("%s: %d" % (key, value))
        out.append("%s { %s }" % (field, " ".join(parts)))
    return "\n".join(out)


def protoc_encode(type_name, text, schema="message.proto"):
    proto_dir = os.path.join(ROOT, "proto")
    return subprocess.run(["protoc", "--proto_path=" + proto_dir, "--encode=" + type_name,
                           os.path.join(proto_dir, schema)],
                          input=text.encode(), stdout=subprocess.PIPE, check=True).stdout


SAVE_RECORD = """maindata { name: "saved" level: 17 gold: 300 }
battlecardid: 11
data { id: 3 value: "three" }
data { id: 7 value: "seven" }
data { id: 3 value: "again" }
embattles { pos: 7 thisid: 11 baseid: 1001 }"""
SAVE_WITHOUT_MAINDATA = """battlecardid: 12
data { id: 1 value: "one" }"""


# --- the rules, as the hero and item values define them ---

def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def cut(x):
    if not x > 0:
        return 0
    return min(int(x), 0xFFFFFFFF)


def tdiv(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def row_of(rows, key, value):
    for row in rows:
        if row.get(key, 0) == value:
            return row
    return None


def hero_row(base):
    return row_of(HERO_INFO, "heroId", base)


def item_row(base):
    return row_of(ITEMS, "itemId", base) if base else None


def level_factors(level, table):
    row = row_of(table, "level", level)
    return (row["attackFactor"], row["defenceFactor"]) if row else (0, 0)


def quality_factors(quality):
    row = row_of(QUALITY_INFO, "quality", quality)
    return (row["attackFactor"], row["defenceFactor"]) if row else (0, 0)


def kind_attack(base, level):
    row = hero_row(base)
    if row is None:
        return 0
    a, _ = level_factors(level, UPGRATE_EXP)
    q, _ = quality_factors(row["quality"])
    return row.get("baseAttack", 0) + tdiv(tdiv(a * row.get("attackGrowth", 0), 1000) * q, 1000)


def defence_term(row, level):
    _, d = level_factors(level, UPGRATE_EXP)
    _, p = quality_factors(row["quality"])
    return f32(f32(d * f32(row.get("defenceGrowth", 0) / 1000)) * f32(p / 1000))


def kind_defence(base, level):
    row = hero_row(base)
    if row is None:
        return 0
    return row.get("baseDefence", 0) + cut(defence_term(row, level))


def star_bonus(quality, star):
    return cut(1.5 ** (quality - 1) * 20 * (star + 1) * star * 0.5)


def soul_bonus(hero, quality, attack):
    for row in SOULUP:
        if row["quality"] == quality and row["soulLevel"] == hero.get("soullevel", 0):
            bonus = row["attackBonus"] if attack else row["defenceBonus"]
            return bonus + FIGHTNUM * hero.get("developlevel", 0)
    return 0


def rune_value(base, star, attack):
    row = item_row(base)
    if row is None:
        return 0, None
    x = f32(f32(star / 5) + 1)
    percent = cut(f32(x * row.get("attackPercent" if attack else "defencePercent", 0)))
    value = cut(f32(row.get("useValue" if attack else "defenceValue", 0) * x))
    return value, percent


def equip_value(base, level, attack):
    row = item_row(base)
    if row is None:
        return 0
    a, d = level_factors(level, EQUIP_EXP)
    factor = a if attack else d
    value = row.get("useValue" if attack else "defenceValue", 0)
    return cut(f32(f32(factor * f32(value / 1000)) * f32(row.get("equipFactor", 0) / 1000)))


def owned(thisid, bag):
    for card in bag:
        if card["qwthisid"] == thisid:
            return card
    return None


def union_bonuses(lineup):
    """The line-up's union-skill bonuses: {hero id: [attack, defence]}."""
    bonus = {}
    lineup_heroes = [owned(i, HEROES) for i in lineup if i and owned(i, HEROES)]

    def add(hero_id, which, value):
        bonus.setdefault(hero_id, [0, 0])[which] += value

    def group_of(scope, hero):
        if scope == 1:
            return lineup_heroes
        if scope == 4:
            return [hero]
        return []

    def rows(group):
        return [hero_row(h["dwbaseid"]) for h in group if hero_row(h["dwbaseid"])]

    def holds(kind, condition, group, hero):
        if kind == 1:
            return any(r["unionId"] == int(condition) for r in rows(group))
        if kind == 2:
            return int(condition) == 0  # weapon and armour are empty records
        first, _, second = condition.partition(":")
        if not second:
            return False
        value, count = int(first), int(second)
        if kind == 3:
            return sum(r["career"] == value for r in rows(group)) >= count
        if kind == 4:
            return sum(r["sex"] == value for r in rows(group)) >= count
        if kind == 5:
            return sum(r["quality"] >= value for r in rows(group)) >= count
        return False

    for hero_id in lineup:
        hero = owned(hero_id, HEROES)
        if not hero_id or hero is None or hero_row(hero["dwbaseid"]) is None:
            continue
        for skill_id in hero_row(hero["dwbaseid"]).get("unionSkillIds", "").split(":"):
            skill = row_of(UNION_SKILLS, "unionSkillId", int(skill_id))
            if skill is None or "=" not in skill["rule"]:
                continue
            condition_part, effect_part = skill["rule"].split("=")[:2]
            scope_text, _, conditions = condition_part.partition(".")
            scope, kind = (int(v) for v in scope_text.split("-"))
            group = group_of(scope, hero)
            if not conditions or not all(holds(kind, c, group, hero)
                                         for c in conditions.split(";")):
                continue
            for effect in effect_part.split(";"):
                effect_kind, value = (int(v) for v in effect.split(":"))
                if effect_kind in (1, 2):
                    add(hero_id, effect_kind - 1, value)
                elif effect_kind in (4, 5):
                    for other in lineup:
                        if other:
                            add(other, effect_kind - 4, value)
    return bonus


def extras(hero, attack):
    """The runes' values and percentages, and the equipment's values, of an owned hero."""
    rune_sum = rune_percent = equipment = 0
    for rune_id in hero.get("fuwen", []):
        if rune_id == 0:
            continue
        rune = owned(rune_id, PROP_BAG)
        value, percent = rune_value(rune["dwbaseid"], rune.get("star", 0), attack)
        rune_sum += value
        rune_percent += percent or 0
    for thisid, _, _ in hero.get("equip", []):
        item = owned(thisid, ITEM_BAG)
        if item and item.get("level", 0):
            equipment += equip_value(item["dwbaseid"], item["level"], attack)
    return rune_sum, rune_percent, equipment


def owned_attack(hero, union):
    row = hero_row(hero["dwbaseid"])
    quality = row["quality"]
    base = (kind_attack(hero["dwbaseid"], hero["level"]) + soul_bonus(hero, quality, True)
            + star_bonus(quality, hero.get("star", 0)))
    rune_sum, rune_percent, equipment = extras(hero, True)
    core = cut(base * ((union + 100) * 0.01) * ((rune_percent + 1000) * 0.001))
    return (rune_sum + core + equipment) & 0xFFFFFFFF


def owned_defence(hero, union):
    row = hero_row(hero["dwbaseid"])
    quality = row["quality"]
    base = (cut(f32(row.get("baseDefence", 0) + defence_term(row, hero["level"])))
            + soul_bonus(hero, quality, False) + star_bonus(quality, hero.get("star", 0)))
    rune_sum, rune_percent, equipment = extras(hero, False)
    # The defence multiplies base and bonus as a 32-bit unsigned product first.
    product = (base * (union + 100)) & 0xFFFFFFFF
    core = cut(product * 0.01 * ((rune_percent + 1000) * 0.001))
    return (rune_sum + core + equipment) & 0xFFFFFFFF


def formatted(value):
    return "%u" % value if value <= 99999 else "%.0fK" % f32(value / 1000)


def vip_level(charge):
    levels = [r["vipLevel"] for r in VIP if r["chargeNeeded"] <= charge * 10]
    return max(levels) if levels else 0


def need_num(base, amount):
    row = item_row(base)
    produce = row.get("useValue", 0) if row else 0
    if not base or not amount or not produce:
        return 0
    return math.ceil(f32(amount / produce))


def equip_level_after(level, exp, add):
    total = exp + add
    while True:
        row = row_of(EQUIP_EXP, "level", level)
        if row is None or row["level"] == 0 or total < row["exp"]:
            return level
        total -= row["exp"]
        level += 1


def hero_level_after(level, exp, add):
    total = exp + add
    level = level or 1
    while True:
        row = row_of(UPGRATE_EXP, "level", level)
        if row is None or row["level"] == 0 or total < row["exp"]:
            return level
        total -= row["exp"]
        level += 1


# --- sort orders over the bag, with Python's stable sorted on the same keys ---

def hero_keys(card):
    row = hero_row(card["dwbaseid"])
    return (row["quality"] if row else 0, card["dwbaseid"], card.get("level", 0))


def item_keys(card):
    row = item_row(card["dwbaseid"])
    return (row["quality"] if row else 0, card["dwbaseid"], card.get("level", 0))


def rune_keys(card):
    row = item_row(card["dwbaseid"])
    return (row["quality"] if row else 0, card.get("star", 0), card.get("exp", 0))


def set_first(first, keys):
    return lambda c: (0, c["dwbaseid"]) if c["dwbaseid"] in first else (1,) + keys(c)


FLAGGED = {12, 17}


def orders():
    heroes = [h for h in HEROES]
    items = [i for i in ITEM_BAG]
    runes = [p for p in PROP_BAG if p["dwbaseid"] in (701, 702)]

    def ids(cards):
        return [c["qwthisid"] for c in cards]

    neg = lambda keys: (lambda c: tuple(-k for k in keys(c)))
    return {
        "asc_heroes": ids(sorted(heroes, key=hero_keys)),
        "asc_items": ids(sorted(items, key=item_keys)),
        "desc_heroes": ids(sorted(heroes, key=neg(hero_keys))),
        "desc_items": ids(sorted(items, key=neg(item_keys))),
        "auto_hero_upgrade": ids(sorted(heroes, key=hero_keys)),
        "upquality_desc": ids(sorted(heroes, key=lambda c: (
            0 if c["qwthisid"] in FLAGGED else 1,) + neg(hero_keys)(c))),
        "asc_hero_upgrade": ids(sorted(heroes, key=set_first({9998, 9999}, hero_keys))),
        "asc_item_upgrade": ids(sorted(items, key=set_first({98, 99, 198, 199}, item_keys))),
        "asc_item_fuwen": ids(sorted(runes, key=neg(rune_keys))),
        "desc_item_fuwen": ids(sorted(runes, key=rune_keys)),
    }


def main():
    pack, entries = pack_helpers()
    text = entries(*[(name + ".txt", table_text(name, rows)) for name, rows in TABLES])
    with open(os.path.join(HERE, "player.orvdata"), "wb") as out:
        out.write(pack(text))

    bags = {}
    for name, type_name, field, records in [("hero", "msg.pack_hero", "card", HEROES),
                                            ("item", "msg.pack_item", "item", ITEM_BAG),
                                            ("prop", "msg.pack_item", "item", PROP_BAG)]:
        bags[name] = protoc_encode(type_name, text_format(records, field))
        with open(os.path.join(HERE, name + "_bag.bin"), "wb") as out:
            out.write(bags[name])

    for name, text in [("zone_save.dat", SAVE_RECORD),
                       ("zone_save_no_maindata.dat", SAVE_WITHOUT_MAINDATA)]:
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(protoc_encode("Proto.Serialize", text, "serialize.proto"))

    lines = ["lineup " + " ".join(str(i) for i in LINEUP)]
    for name in ("hero", "item", "prop"):
        lines.append("crc %s = %d" % (name, zlib.crc32(bags[name])))
    for base in (1001, 1002, 1003, 4242):
        for level in (1, 3, 5, 6):
            lines.append("kindatt %d %d = %d" % (base, level, kind_attack(base, level)))
            lines.append("kinddef %d %d = %d" % (base, level, kind_defence(base, level)))
    for quality, star in [(1, 0), (1, 2), (3, 1), (3, 2), (5, 1), (5, 7), (0, 3)]:
        lines.append("star %d %d = %d" % (quality, star, star_bonus(quality, star)))
    bonus = union_bonuses(LINEUP)
    for hero in HEROES:
        if hero_row(hero["dwbaseid"]) is None:
            lines.append("att %d = 0" % hero["qwthisid"])
            lines.append("def %d = 0" % hero["qwthisid"])
            continue
        attack, defence = bonus.get(hero["qwthisid"], [0, 0])
        lines.append("unionatt %d = %d" % (hero["qwthisid"], attack))
        lines.append("uniondef %d = %d" % (hero["qwthisid"], defence))
        lines.append("att %d = %d" % (hero["qwthisid"], owned_attack(hero, attack)))
        lines.append("def %d = %d" % (hero["qwthisid"], owned_defence(hero, defence)))
    total_att = sum(owned_attack(owned(i, HEROES), bonus.get(i, [0, 0])[0]) for i in LINEUP if i)
    total_def = sum(owned_defence(owned(i, HEROES), bonus.get(i, [0, 0])[1]) for i in LINEUP if i)
    lines.append("totalatt = %d" % total_att)
    lines.append("totaldef = %d" % total_def)
    for base, star in [(701, 0), (701, 5), (701, 3), (702, 2), (999, 4)]:
        for attack, name in [(True, "runeatt"), (False, "runedef")]:
            value, percent = rune_value(base, star, attack)
            lines.append("%s %d %d = %d %d" % (name, base, star, value,
                                                -1 if percent is None else percent))
    for base in (501, 502, 503, 999):
        for level in (0, 1, 2, 3, 4, 5):
            lines.append("equipatt %d %d = %d" % (base, level, equip_value(base, level, True)))
            lines.append("equipdef %d %d = %d" % (base, level, equip_value(base, level, False)))
    for value in (0, 7, 99999, 100000, 100499, 100500, 101500, 150000, 999999, 4294967295):
        lines.append("format %d = %s" % (value, formatted(value)))
    for charge in (0, 9, 10, 49, 50, 199, 200, 10 ** 12):
        lines.append("vip %d = %d" % (charge, vip_level(charge)))
    for base, amount in [(801, 10), (801, 9), (801, 11), (801, 0), (0, 5), (803, 3), (502, 5),
                         (999, 5)]:
        lines.append("neednum %d %d = %d" % (base, amount, need_num(base, amount)))
    for level, exp, add in [(1, 0, 49), (1, 0, 50), (1, 10, 120), (2, 0, 1000), (3, 0, 5000),
                            (5, 0, 99), (0, 0, 10)]:
        lines.append("equiplevel %d %d %d = %d" % (level, exp, add,
                                                   equip_level_after(level, exp, add)))
    for hero_id, add in [(11, 0), (11, 250), (11, 650), (11, 100000), (12, 99), (12, 100)]:
        hero = owned(hero_id, HEROES)
        lines.append("herolevel %d %d = %d" % (hero_id, add, hero_level_after(
            hero["level"], hero.get("exp", 0), add)))
    for name, ids in orders().items():
        lines.append("order %s = %s" % (name, " ".join(str(i) for i in ids)))
    with open(os.path.join(HERE, "expected_values.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
