#!/usr/bin/env python3
"""Sprite-frame values of layout and animation frame descriptions, computed independently.

The description measures the trimmed picture's offset from the top-left corner of the
untrimmed picture, y down; the engine wants it from the centre, y up:
  engine x = offsetX - (originalWidth - width) / 2
  engine y = (originalHeight - height) / 2 - offsetY
Prints, per case: the attributes given (x y width height offsetX offsetY originalWidth
originalHeight rotation, '-' for an absent one) and then rect x, y, w, h, rotated (0/1),
offset x, y, untrimmed w, h.
"""

CASES = [
    (0, 0, 20, 30, 5, 5, 40, 40, 0),   # trimmed in both directions
    (4, 8, 16, 16, 0, 0, 16, 16, 0),   # untrimmed
    (10, 2, 7, 9, 1, 3, 12, 15, 1),    # odd sizes, rotated
    (1, 1, 5, 5, None, None, None, None, None),  # absent attributes read as 0
    (0, 0, 8, 8, 0, 0, 8, 8, 2),       # only 1 means rotated
]

for case in CASES:
    v = [0 if a is None else a for a in case]
    x, y, w, h, ox, oy, ow, oh, rot = v
    values = [x, y, w, h, 1 if rot == 1 else 0, ox - (ow - w) / 2, (oh - h) / 2 - oy, ow, oh]
    print(*['-' if a is None else a for a in case], *values)
