#!/usr/bin/env python3
"""The drops of KILLS killed units one after another after srand48(SEED), with a budget of GOLD
gold and ITEMS item bags in battle type TYPE, from the C library's 48-bit generator re-done here.

    rewarddrops_rolls.py SEED GOLD ITEMS TYPE KILLS

For each unit, four draws place the drop: a distance lrand48() % 60 and a side lrand48() % 100
(the distance is taken negative when the side is 50 or less), x first, then y. While less gold
than the budget has dropped, a draw lrand48() % 100 below 80 drops a coin, and the dropped gold
grows by the budget times 0.2 (types 3 and 10) or 0.05 (others), truncated, by at least 1, at
most to the budget. While fewer bags than the budget have dropped, a draw below 20 drops a bag.

Prints for each unit: "dx dy coin bag gold_dropped bags_dropped" (coin and bag 1 or 0).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rand48 import Rand48, offset  # noqa: E402


def main():
    seed, gold, items, battle_type, kills = (int(v) for v in sys.argv[1:6])
    rand = Rand48(seed)
    share = 0.2 if battle_type in (3, 10) else 0.05
    gold_dropped = bags = 0
    for _ in range(kills):
        dx = offset(rand)
        dy = offset(rand)
        coin = bag = 0
        if gold_dropped < gold and rand.lrand48() % 100 < 80:
            coin = 1
            step = int(gold_dropped + gold * share)
            gold_dropped = min(gold, max(gold_dropped + 1, step))
        if bags < items and rand.lrand48() % 100 < 20:
            bag = 1
            bags += 1
        print(dx, dy, coin, bag, gold_dropped, bags)


if __name__ == "__main__":
    main()
