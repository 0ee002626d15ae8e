#!/usr/bin/env python3
"""Where a hero's dash ends, for the cases of warriorskillscript_hero_test.cpp, by brute force
over the cells: the farthest hero among those the effect reached (the first of equal
distances), then, among the free cells at least as far from the dashing hero's cell as that
hero's (squared cell distances), the one nearest to that hero; on equal distances the first in
storage order (row by row from row 0, each row from column 0).

    python3 tests/battle/warriorskillscript_flash.py
"""

CELL = 106
OFFSET_X = 55


def centre(cell):
    return ((cell[0] + 0.5) * CELL + OFFSET_X, (cell[1] + 0.5) * CELL)


def flash(columns, rows, hero, reached, standing):
    """hero: its cell; reached: cells of the heroes reached, in order; standing: every hero's cell."""
    if not reached:
        return hero
    def dist(a, b):
        (ax, ay), (bx, by) = centre(a), centre(b)
        return ((ax - bx) ** 2 + (ay - by) ** 2) ** 0.5
    far, best = None, -1
    for cell in reached:
        if dist(hero, cell) > best:
            far, best = cell, dist(hero, cell)
    reach = (far[0] - hero[0]) ** 2 + (far[1] - hero[1]) ** 2
    found, score = None, None
    for r in range(rows):
        for c in range(columns):
            if (c, r) in standing:
                continue
            if (c - hero[0]) ** 2 + (r - hero[1]) ** 2 < reach:
                continue
            s = (far[0] - c) ** 2 + (far[1] - r) ** 2
            if found is None or s < score:
                found, score = (c, r), s
    return found or hero


CASES = [
    # (columns, rows, hero, reached heroes, other heroes standing)
    ("an ally two columns on and a row up", 5, 9, (0, 0), [(2, 1)], [(1, 0)]),
    ("the farther of two allies", 5, 9, (2, 4), [(2, 5), (4, 7)], []),
    ("the dashing hero alone", 5, 9, (1, 1), [(1, 1)], []),
    ("no free cell far enough", 2, 1, (0, 0), [(1, 0)], []),
]

if __name__ == "__main__":
    for name, columns, rows, hero, reached, others in CASES:
        standing = set([hero] + reached + others)
        print(f"{name}: {flash(columns, rows, hero, reached, standing)}")
