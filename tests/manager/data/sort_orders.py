#!/usr/bin/env python3
"""Expected orders of the manager sorts, computed with Python's sorted on the same keys.

usage: sort_orders.py mail | friends

mail: mails as "createTime id" (id a 64-bit unsigned value); newest first, equal times by
falling id.
friends: friends as "online_time name"; latest online first, equal times by name in byte
order.
Prints the input records one per line, then "--", then the indexes of the input in sorted
order, joined by blanks."""
import sys

MAILS = [
    (100, 5), (300, 1), (100, 9), (200, 2), (300, 0xFFFFFFFF00000001), (100, 7), (0, 3),
    (300, 4),
]
FRIENDS = [
    (50, "bob"), (90, "al"), (50, "Bob"), (50, "abe"), (10, "zed"), (90, "al2"), (0, "x"),
]


def main():
    which = sys.argv[1]
    if which == "mail":
        records = MAILS
        order = sorted(range(len(records)), key=lambda i: (-records[i][0], -records[i][1]))
    else:
        records = FRIENDS
        order = sorted(range(len(records)),
                       key=lambda i: (-records[i][0], records[i][1].encode("utf-8")))
    for first, second in records:
        print(first, second)
    print("--")
    print(" ".join(str(i) for i in order))


main()
