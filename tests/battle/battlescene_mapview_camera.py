#!/usr/bin/env python3
"""Expected numbers of the map view tests, computed from the rules of the view rather than
from the code: the scrollable height by window kind, and where the camera moves the scene.

    python3 battlescene_mapview_camera.py
"""

TALL_EXTRA = 176


def content_height(kind, window_height, rows, cell_height):
    height = rows * cell_height + (TALL_EXTRA if kind == 2 else 0)
    return max(window_height, height)


def axis(scale, focus, extent):
    shift = scale * focus - extent / 2
    room = scale * extent - extent
    if shift <= 0:
        return 0.0
    if room < shift:
        return -room
    return -shift


def move_to(scale, fx, fy, width, height):
    if scale < 1:
        return (0.0, 0.0)
    return (axis(scale, fx, width), axis(scale, fy, height))


print("// content height: kind, window height, rows, cell height -> height")
for kind, window, rows, cell in ((1, 960, 9, 106), (1, 960, 10, 106), (2, 1136, 9, 106),
                                 (2, 1136, 10, 106)):
    print(f"    {{{kind}, {window}, {rows}, {cell}, {content_height(kind, window, rows, cell)}}},")

print("// camera target: scale, focus x, focus y -> x, y (content 640 x 960)")
for scale, fx, fy in ((0.8, 300, 400), (1.0, 320, 480), (1.2, 320, 480), (1.2, 100, 100),
                      (1.2, 600, 900), (2.0, 500, 300), (1.5, 214, 320), (1.25, 400, 700)):
    x, y = move_to(scale, fx, fy, 640, 960)
    print(f"    {{{scale}f, {fx}, {fy}, {x:g}, {y:g}}},")
