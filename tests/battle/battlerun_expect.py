#!/usr/bin/env python3
"""Expected outcomes of the whole-battle tests (battlerun_test.cpp), from the fixture rows of
battlerun_fixture.cpp and the rules of the battle, computed without the code under test.

Tower defence, quest 7601: the four weak monsters of wave 1 (health 50) die at the first hit
of any hero (attack 100 at 100 %); the two tough ones of wave 2 (health 100000000) cannot be
killed by four heroes in the time they walk (checked below) and each takes 2 lives at the
goal. Lives 10 - 2 x 2 = 6, stars by the lives table. Quest 7602: six tough monsters, 2 lives
each; the battle is lost at the arrival that brings the lives to 0 or below.

Placement: the hero cells sorted highest column first, within a column highest row first;
hero i of the line-up on sorted cell i. The map's keys count rows from the top; the grid's
from the bottom (row = rows - 1 - file row).

Close combat, quest 7603: three of the four line-up heroes (three cells) against two
configured heroes. Health is 30 x defence; a hit takes attack x 100 %. The player's side
kills both enemies long before the enemies could kill one hero, even if each enemy hit one
hero at every attack from the start: no hero lost, 4 stars. The head count shows the line-up
size less the own dead, then the configured enemies less the enemy dead ("%zu /%zu").

Usage: battlerun_expect.py  -> "name value" lines.
"""
import math

LIVES = 10
HERO_ATTACK, HERO_DEFENCE, HERO_INTERVAL = 100, 200, 60
WEAK_HEALTH, WEAK_LIVES = 50, 1
TOUGH_HEALTH, TOUGH_LIVES, TOUGH_SPEED = 100000000, 2, 90
ENEMY_ATTACK, ENEMY_DEFENCE = 20, 100
LINE_UP = 4
TD_ROWS = 12
TD_HERO_PLACES = ["0_3", "2_3", "0_6", "2_6"]
PK_OWN_PLACES = ["0_7", "2_7", "4_7"]
PK_ENEMY_PLACES = ["1_1", "3_1"]
PK_ROWS = 9
TD_ROAD_CELLS_TOUGH = 14  # 3_0 down to 3_11, then 2_11 and 1_11
CELL = 106


def td_stars(lives, new_tower=False):
    if 1 <= lives <= 3:
        return 1
    if 4 <= lives <= 7:
        return 2
    if lives in (8, 9):
        return 3
    if lives == 10 or (new_tower and lives > 10):
        return 4
    return 0


def pk_stars(placed, dead):
    if placed == 0:
        return 1
    if dead == 0:
        return 4
    return 2 if dead / placed < 0.6 else 1


def grid_key(file_key, rows):
    column, row = (int(part) for part in file_key.split("_"))
    return "%d_%d" % (column, rows - 1 - row)


def main():
    out = []
    # Tower defence won.
    assert math.ceil(WEAK_HEALTH / HERO_ATTACK) == 1
    # A tough monster walks its road in (cells x 106 / speed) seconds; four heroes hitting it
    # once a second the whole way cannot take its health.
    walk_seconds = TD_ROAD_CELLS_TOUGH * CELL / TOUGH_SPEED
    assert 4 * HERO_ATTACK * (walk_seconds + 1) < TOUGH_HEALTH
    lives = LIVES - 2 * TOUGH_LIVES
    out.append(("td_lives", lives))
    out.append(("td_stars", td_stars(lives)))
    out.append(("td_kills", 4))
    cells = sorted((grid_key(k, TD_ROWS) for k in TD_HERO_PLACES),
                   key=lambda k: (-int(k.split("_")[0]), -int(k.split("_")[1])))
    out.append(("td_placement", " ".join(cells)))
    # Tower defence lost.
    lives, arrivals = LIVES, 0
    while lives > 0:
        lives -= TOUGH_LIVES
        arrivals += 1
    out.append(("td_loss_arrivals", arrivals))
    out.append(("td_loss_lives", lives))
    # Close combat.
    placed = min(LINE_UP, len(PK_OWN_PLACES))
    enemy_hits_to_die = math.ceil(30 * ENEMY_DEFENCE / HERO_ATTACK)
    own_hits_to_die = math.ceil(30 * HERO_DEFENCE / ENEMY_ATTACK)
    # Slowest kill: one hero alone hitting both enemies in turn, once a second.
    own_side_seconds = 2 * enemy_hits_to_die
    enemy_side_seconds = own_hits_to_die / len(PK_ENEMY_PLACES)
    assert own_side_seconds < enemy_side_seconds
    out.append(("pk_stars", pk_stars(placed, 0)))
    out.append(("pk_placed", placed))
    out.append(("pk_own_cells", " ".join(grid_key(k, PK_ROWS) for k in PK_OWN_PLACES)))
    out.append(("pk_enemy_cells", " ".join(grid_key(k, PK_ROWS) for k in PK_ENEMY_PLACES)))
    out.append(("pk_headcount_start", "%d /%d" % (LINE_UP, len(PK_ENEMY_PLACES))))
    out.append(("pk_headcount_end", "%d /%d" % (LINE_UP, 0)))
    for name, value in out:
        print(name, value)


if __name__ == "__main__":
    main()
