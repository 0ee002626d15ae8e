#!/usr/bin/env python3
"""A card of the shop's goods list as the player must see it, worked out apart from the client
from the world's shop rows (tests/world/world.d/shop/shop.json and tests/world/world.json).

  shop_prices.py ROW VIP USED DISCOUNT_RUNS
  shop_prices.py --total ROW USED COUNT DISCOUNT_RUNS   the quantity dialog's total
  shop_prices.py --request ROW COUNT                    the purchase request 10105, in hex

prints one line, three fields separated by tabs: the name label (the goods' name, "  × " and
the bundle size when above 1, then the limit text), the price of one purchase and the
discounted price ("-" when the card shows no discount).

The rules: the k-th purchase of the day (k counted from the purchases already made, `used`)
costs min(base + step * (used + k), cap), summed in single precision and truncated; the card
shows the price of one purchase times the bundle size. The limits text is "level:count"
entries joined by "_": start with (-1, 1), VIP 0 makes it -20; an entry of count 0 makes it
(-20, level + 1); an entry whose level the player reaches gives max(count - used, 0); the last
entry, when the player's level is above it, gives -10. 0 or more shows reminder 248 with the
count, -20 reminder 249 with the level needed; a reminder reads "R" + its number and each
value after a blank. A discount shows while it runs and the goods' percentage in the discount
list is other than 100: price * percent / 100, truncated.
"""
import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WORLD = os.path.join(HERE, "..", "..", "world")
# The running discount of the world's part: goods id -> percent.
DISCOUNTS = {18003: 80, 18004: 100}


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def tables():
    rows = {}
    # The parts, in world.d/ and its folders, in the order of their file names.
    parts = [os.path.join(where, name) for where, _, names in os.walk(os.path.join(WORLD, "world.d"))
             for name in names if name.endswith(".json")]
    for path in [os.path.join(WORLD, "world.json")] + sorted(parts, key=os.path.basename):
        with open(path, encoding="utf-8") as f:
            for table, entries in json.load(f).get("tables", {}).items():
                rows.setdefault(table, []).extend(entries)
    return rows


def total(base, step, cap, used, count):
    running = 0
    for k in range(count):
        unit = min(base + step * (used + k), cap)
        running = int(f32(f32(running) + f32(unit)))
    return running


def allowance(limits, vip, used):
    times, need = -1, 1
    if not limits:
        return times, need
    if vip <= 0:
        times = -20
    entries = [e.split(":") for e in limits.split("_")]
    entries = [e for e in entries if len(e) >= 2]
    for i, (level, count) in enumerate(entries):
        level, count = int(level), int(count)
        if count == 0:
            times, need = -20, level + 1
            continue
        if vip >= level:
            times = max(count - used, 0)
        if i == len(entries) - 1 and vip > level:
            times = -10
    return times, need


def dialog_total(row_id, used, count, runs):
    row = next(r for r in tables()["shopsell"] if r["id"] == row_id)
    price = total(row["price"], row.get("priceStep", 0), row.get("priceCap", 0), used, count)
    percent = DISCOUNTS.get(row["itemId"], 100)
    if runs and percent != 100:
        price = price * percent // 100
    return price


def main():
    if sys.argv[1] == "--total":
        print(dialog_total(*(int(a) for a in sys.argv[2:6])))
        return
    if sys.argv[1] == "--request":
        # Command id, a zero time stamp, the row id and the count as u32 at 6 and 10.
        print(struct.pack("<HIII", 10105, 0, int(sys.argv[2]), int(sys.argv[3])).hex())
        return
    row_id, vip, used, runs = (int(a) for a in sys.argv[1:5])
    t = tables()
    row = next(r for r in t["shopsell"] if r["id"] == row_id)
    goods = row["itemId"]
    if row["goodsKind"] == 1:
        name = next(r for r in t["heroInfo"] if r["heroId"] == goods)["name"]
    else:
        name = next(r for r in t["item"] if r["itemId"] == goods)["name"]
    pieces = row.get("pieces", 0)
    if pieces > 1:
        name += "  × " + str(pieces)
    times, need = allowance(row.get("vipLimits", ""), vip, used)
    if times >= 0:
        name += "R248 %d" % times
    elif times == -20:
        name += "R249 %d" % need
    price = total(row["price"], row.get("priceStep", 0), row.get("priceCap", 0), used, 1) * pieces
    percent = DISCOUNTS.get(goods, 100)
    now = "-"
    if runs and goods in DISCOUNTS and percent != 100:
        now = str(price * percent // 100)
    print("%s\t%d\t%s" % (name, price, now))


if __name__ == "__main__":
    main()
