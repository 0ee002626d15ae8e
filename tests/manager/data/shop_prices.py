#!/usr/bin/env python3
"""Expected totals of the rising shop price: the n-th of `count` more units (n from 0) costs
price + step * (bought + n), never more than cap. Prints one case per line:
"price step cap bought count total"."""
CASES = [
    (10, 5, 20, 1, 3),
    (10, 5, 20, 0, 1),
    (10, 5, 20, 0, 0),
    (10, 0, 10, 7, 4),
    (3, 2, 100, 0, 5),
    (50, 10, 40, 0, 2),  # the base price is already above the cap
    (1, 1, 1000000, 0, 1000),
    (7, 3, 15, 2, 6),
]
for price, step, cap, bought, count in CASES:
    total = sum(min(price + step * (bought + n), cap) for n in range(count))
    print(price, step, cap, bought, count, total)
