#!/usr/bin/env python3
"""Expected order of the guild management list, computed with Python's sorted: the leader
(position 1) first, the deputies (position 2) next, then the members (position 0), each group
by level, highest first. Levels are distinct, so no tie decides anything.

Prints the members as "charid level position", one per line in their received order, then
"--", then the charids in sorted order joined by blanks."""

MEMBERS = [
    (11, 30, 0), (12, 45, 2), (13, 10, 0), (14, 50, 0), (15, 20, 1), (16, 41, 2),
    (17, 5, 0), (18, 60, 0), (19, 33, 2),
]
RANK = {1: 0, 2: 1, 0: 2}

for charid, level, position in MEMBERS:
    print(charid, level, position)
print("--")
ordered = sorted(MEMBERS, key=lambda m: (RANK[m[2]], -m[1]))
print(" ".join(str(m[0]) for m in ordered))
