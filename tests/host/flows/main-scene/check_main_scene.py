#!/usr/bin/env python3
"""Checks the login continued into the main scene (tests/host/flows/main-scene/main_scene.txt), from its
run folder (tools/demo.sh with KESRA_DEMO_DIR):

    check_main_scene.py RUN_FOLDER GOLDEN_LINES

- the map's dumps before and after the tap and the drags hold every golden line (the world's
  sections: 101 "Forest" current, 102 shown grey with its level, reminder 513 with 15);
- the tap on the first section's point showed the dungeon list of section 101 (its name in
  the dump after the tap);
- the two drags took the view past the first two tiles: the middle of the last picture shows
  the world's third tile picture (bigmap/img_map_close_3, colour 80, 130, 90);
- without an activity address the migration check logged its line and sent nothing.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import compare_png  # noqa: E402

THIRD_TILE = (80, 130, 90)


def main(argv):
    run, golden_path = argv[1], argv[2]
    with open(golden_path, encoding="utf-8") as f:
        golden = [line.rstrip("\n") for line in f if line.strip()]
    failures = []
    for dump in ("main_scene.txt", "main_scene_tapped.txt", "main_scene_dragged.txt"):
        with open(os.path.join(run, "shots", dump), encoding="utf-8") as f:
            lines = f.read().splitlines()
        for line in golden:
            if line not in lines:
                failures.append("%s lacks %r" % (dump, line))
    with open(os.path.join(run, "shots", "main_scene_tapped.txt"), encoding="utf-8") as f:
        if "ui_fuben_normal/txt_name\tForest" not in f.read().splitlines():
            failures.append("the tap on the first point did not show section 101's dungeons")
    with open(os.path.join(run, "host.log"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    if "活动平台地址为空，无法领取迁移大礼包" not in log:
        failures.append("the migration check did not log the missing activity address")
    if "old.php" in log:
        failures.append("a migration request's address stands in the log")
    width, height, pixels = compare_png.read_png(os.path.join(run, "shots",
                                                              "main_scene_dragged.png"))
    middle = pixels[(height // 2) * width + width // 2]
    if any(abs(a - b) > 8 for a, b in zip(middle, THIRD_TILE)):
        failures.append("after the drags the middle of the view is %r, not the third tile %r"
                        % (middle, THIRD_TILE))
    for failure in failures:
        print("check_main_scene: " + failure)
    if not failures:
        print("check_main_scene: the login went on into the main scene and the map scrolled")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
