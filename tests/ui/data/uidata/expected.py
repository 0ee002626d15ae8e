#!/usr/bin/env python3
"""Expected values of the icon-cell and random-text tests, computed from the fixture tables
beside this script by the rules of the game's tables, independently of the C++ code.

    expected.py values                 item/hero attack and defence at the fixture levels:
                                       "item <id> <level> <attack> <defence>" and
                                       "hero <id> <level> <attack> <defence>"
    expected.py names <seed> <n> [first-only]
                                       n random role names after srand48(seed); with
                                       first-only the second parts are left out of the table
    expected.py heroes <seed> <n>      n random loading-screen hero ids
    expected.py tips <seed> <n>        n random loading-screen tips

lrand48 is the 48-bit linear congruential generator of POSIX: x = (0x5DEECE66D x + 0xB) mod
2^48, answering the top 31 bits; srand48 sets x to the seed's low 32 bits followed by 0x330E.
A draw from a part or kind without rows takes no random number and yields nothing.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def rows(name):
    with open(os.path.join(HERE, name)) as f:
        lines = [line.rstrip('\n') for line in f if line.strip()]
    return [line.split('\t') for line in lines[3:]]


def f32(value):
    return struct.unpack('f', struct.pack('f', value))[0]


def cut(value):
    return int(value) if value > 0 else 0


class Rand48:
    def __init__(self, seed):
        self.x = ((seed & 0xFFFFFFFF) << 16) | 0x330E

    def lrand48(self):
        self.x = (0x5DEECE66D * self.x + 0xB) & ((1 << 48) - 1)
        return self.x >> 17


def values():
    equip_levels = {int(r[0]): (int(r[2]), int(r[3])) for r in rows('equipment_upgrateExp.txt')}
    hero_levels = {int(r[0]): (int(r[2]), int(r[3])) for r in rows('upgrateExp.txt')}
    qualities = {int(r[0]): (int(r[3]), int(r[4])) for r in rows('qualityInfo.txt')}
    for r in rows('item.txt'):
        use_value, defence_value, equip_factor = int(r[5]), int(r[6]), int(r[9])
        for level, (a, d) in sorted(equip_levels.items()):
            # factor x (value / 1000) x (equipFactor / 1000) in single precision
            att = cut(f32(f32(a * f32(use_value / 1000)) * f32(equip_factor / 1000)))
            dfn = cut(f32(f32(d * f32(defence_value / 1000)) * f32(equip_factor / 1000)))
            print('item', r[0], level, att, dfn)
    for r in rows('heroInfo.txt'):
        quality, att_growth, def_growth = int(r[5]), int(r[11]), int(r[12])
        base_att, base_def = int(r[13]), int(r[14])
        q_att, q_def = qualities.get(quality, (0, 0))
        for level, (a, d) in sorted(hero_levels.items()):
            # baseAttack + ((A x growth) / 1000 x Q) / 1000 in integers
            att = base_att + ((a * att_growth) // 1000 * q_att) // 1000
            # baseDefence + cut(D x (growth / 1000) x (P / 1000)) in single precision
            dfn = base_def + cut(f32(f32(d * f32(def_growth / 1000)) * f32(q_def / 1000)))
            print('hero', r[0], level, att, dfn)


def draw(rand, count, first=0):
    return first + rand.lrand48() % count + 1 if count > 0 else 0


def names(seed, n, first_only):
    table = {int(r[0]): (r[1], '' if first_only else r[2]) for r in rows('playername.txt')}
    firsts = sum(1 for f, _ in table.values() if f)
    seconds = sum(1 for _, s in table.values() if s)
    rand = Rand48(seed)
    for _ in range(n):
        a = draw(rand, firsts)
        name = table[a][0] if a in table else ''
        b = draw(rand, seconds)
        name += table[b][1] if b in table else ''
        print(name if name else '-')


def preload(seed, n, want_tips):
    table = {int(r[0]): (int(r[1]), r[2]) for r in rows('battlePreload.txt')}
    heroes = sum(1 for k, _ in table.values() if k == 1)
    tips = sum(1 for k, _ in table.values() if k == 2)
    rand = Rand48(seed)
    for _ in range(n):
        if want_tips:
            key = draw(rand, tips, heroes)
            print(table[key][1] if key in table else '-')
        else:
            key = draw(rand, heroes)
            print(int(table[key][1]) if key in table else 0)


def main(argv):
    if argv[0] == 'values':
        values()
    elif argv[0] == 'names':
        names(int(argv[1]), int(argv[2]), len(argv) > 3 and argv[3] == 'first-only')
    elif argv[0] in ('heroes', 'tips'):
        preload(int(argv[1]), int(argv[2]), argv[0] == 'tips')
    else:
        sys.exit('unknown query ' + argv[0])


if __name__ == '__main__':
    main(sys.argv[1:])
