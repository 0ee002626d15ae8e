#!/usr/bin/env python3
"""The screen atlas: every row of the screen factory opened by name through the host, at each size.

    tools/demo.sh --run tools/atlas.py FIXTURES OUT [--sizes WxH,...] [--jobs N]
                  [--login ACCOUNT:PASSWORD:ZONE] [--only NAME,...] [--compare OTHER] [--no-sheets]
                  [--sight fail|report]

(tools/atlas.sh runs it so.) tools/demo.sh starts the loopback HTTP server, login server and
gateway with the sample data and names them in the environment (KESRA_DEMO_HOST,
KESRA_DEMO_RESOURCES, KESRA_DEMO_SERVER_CONFIG). The rows come from the host itself
(`kesra --list-screens`: the factory's table in order, each built or not built). For every
built row and every size (640x960 and 640x1136 unless --sizes) the host runs
`kesra --atlas --screen-fixture FILE --size WxH` with an empty writable folder of its own: the
row's fixture from FIXTURES (the file whose "screen" is the row's name; the format of
host/screenfixture.h), or, for a row without one, an empty parameter block after the login.
One process per row and size: a crash ends that row alone. OUT then holds

    WxH/NNN-name.png, .txt, .log   the picture, its text dump and the host's log (NNN the row)
    failures.txt                   row, name, controller, size, reason; one line per failure
    rows.txt                       every row and size: ok, failed, not built; "no fixture"
    timings.txt                    open times and resident memory, the slowest ten first
    contact-WxH.png                the contact sheet (drawn by the host, --contact-sheet)
    contact-GROUP-WxH.png          the sheet of each group of screens (login, main, dialogs,
                                   hero, ... : the folder of screens/ of the row's controller)
    readable.txt                   per row "readable: N of M texts" and the faults a viewer
                                   sees (tools/atlas_checks.py)
    results.json                   what each row and size gave (state, reasons, figures),
                                   from which the summaries above are written
    differences.txt                with --compare OTHER: the pictures and dumps that differ

With --only the rows named run alone: their files and entries replace theirs in OUT, every
other row's stay as the earlier run left them, and the summaries and sheets are written again
from all of OUT's entries. A name that names no row (screen, its file name or its fixture's)
is refused with status 2 and the closest names before anything is changed, and so is --only
over an atlas written before results.json was.

A row fails when its controller is not built, the host crashes or ends with another status,
its log has a line the atlas refuses (below), the picture is one colour, the show effect has
not ended, a screen it showed stays shown after its removal, a golden line of its fixture is
missing from the dump, or a visible text holds an unformatted conversion ("%d", "%s" ...).
The status is 1 when a built row failed or, with --compare, when a file differs. Python's
standard library only.
"""
import argparse
import concurrent.futures
import difflib
import json
import os
import re
import shutil
import signal
import subprocess
import sys

import atlas_checks

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
RUN_SECONDS = 300
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
WORLD = os.path.join(SOURCE, "tests", "world", "world.json")
# The host's random numbers and the local time zone are fixed, so that two runs draw the same.
SEED = "20261228"
# The host draws one frame a second besides the frames it takes pictures of (the first after
# the showing, whose drawing its open time counts, and the picture's): on the software GL the
# drawing of frames nobody looks at was nine tenths of a row's time.
DRAW_EVERY = "60"
# Log lines that fail the row they appear in, with the reason written for them.
# (A screen the row's screen shows that is not built yet is logged "not found" too: only the
# row's own name fails it.)
REFUSED_LINES = [
    (re.compile(r"wrong ui assets"), "wrong ui assets"),
    (re.compile(r"^(connection|manager|handler): .* is not wired"), "not wired"),
    (re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
                r"WARNING: ThreadSanitizer"), "sanitizer report"),
]
# A conversion left in a visible text: a reminder whose values were never put in.
UNFORMATTED = re.compile(r"%[-+ #0]*[0-9]*(?:\.[0-9]+)?(?:ll|l|h|hh|z)?[diouxXsfc]")
# The atlas's own lines from the host (host/main.cpp, --atlas).
OPENED = re.compile(r"^kesra: atlas: opened in ([0-9.]+) ms \(the show call ([0-9.]+) ms, "
                    r"its first frame ([0-9.]+) ms\)")
RESIDENT_ROW = re.compile(r"^kesra: atlas: resident ([0-9]+) kB after the row")
RESIDENT_MORE = re.compile(r"^kesra: atlas: resident ([0-9]+) kB after ([0-9]+) more openings")
# The allocator's bytes in use, all and the game's own (operator new), after the row ("row") and
# after the reopenings ("more").
HEAP = re.compile(r"^kesra: atlas: (malloc|game heap) ([0-9]+) kB after (the row|[0-9]+ more)")
ATLAS_FAULTS = [
    (re.compile(r"^kesra: atlas: the picture is a single colour"), "the picture is one colour"),
    (re.compile(r"^kesra: atlas: the show effect has not ended"), "the show effect has not ended"),
    (re.compile(r"^kesra: atlas: still held after its removal"), "still held after its removal"),
    (re.compile(r"^kesra: atlas: left shown: (.*)"), "left shown after its removal: %s"),
]
OPEN_GOAL_MS = 1000.0 / 60.0
MEMORY_GOAL = 0.02


def world_login():
    """ACCOUNT:PASSWORD:ZONE of the fixture world: its account and its first zone."""
    with open(WORLD, encoding="utf-8") as f:
        world = json.load(f)
    return "%s:%s:%d" % (world["account"]["name"], world["account"]["password"],
                         world["zones"][0]["disc"])


def screen_file_name(name):
    """The host's file name of a screen: anything but letters, digits, '_' and '-' is '_'."""
    return re.sub(r"[^A-Za-z0-9_-]", "_", name)


def environment():
    names = ("KESRA_DEMO_HOST", "KESRA_DEMO_RESOURCES", "KESRA_DEMO_SERVER_CONFIG")
    missing = [n for n in names if not os.environ.get(n)]
    if missing:
        raise SystemExit("atlas: run me through tools/demo.sh --run (missing %s)"
                         % ", ".join(missing))
    return [os.environ[n] for n in names]


def host_environment():
    env = dict(os.environ)
    env["TZ"] = "UTC"
    return env


def factory_rows(host):
    """The factory's rows from the host: (number, name, controller, built)."""
    out = subprocess.run([host, "--list-screens"], stdout=subprocess.PIPE, check=True,
                         env=host_environment()).stdout.decode("utf-8")
    rows = []
    for line in out.split("\n"):
        if not line:
            continue
        number, name, controller, built = line.split("\t")
        rows.append((int(number), name, controller, built == "built"))
    return rows


def read_fixtures(folder):
    """Screen name -> (path, fixture); and the lines of files that are no fixture."""
    fixtures, problems = {}, []
    files = sorted(f for f in os.listdir(folder) if f.endswith(".json")) \
        if os.path.isdir(folder) else []
    for name in files:
        path = os.path.abspath(os.path.join(folder, name))
        try:
            with open(path, encoding="utf-8") as f:
                fixture = json.load(f)
            if not isinstance(fixture, dict) or not isinstance(fixture.get("screen"), str):
                raise ValueError("no \"screen\"")
        except (OSError, ValueError) as e:
            problems.append("%s: not a screen fixture: %s" % (name, e))
            continue
        screen = fixture["screen"]
        # Where two files show one screen, the one named after it is the row's.
        if screen not in fixtures or name == screen_file_name(screen) + ".json":
            fixtures[screen] = (path, fixture)
    return fixtures, problems


# The start's downloads are the same for every run: one start made first fetches them, and
# each run's writable folder begins with a copy of them and of the one stored setting that
# names their version, as a phone's second start finds them. The rest of the folder (the
# stored zone, the installation id) starts empty, as on a first start.
SEED_SCRIPT = "until screen ui_login 240\nquit\n"
DOWNLOADS = "KESRA_resources"
SETTINGS = "stored_settings.txt"
VERSION_KEY = "cacheVersionKey="


def seed_downloads(out, host, resources, server_config):
    """The seed start's writable folder, or None (every run then starts empty)."""
    seed = os.path.join(out, "work", "seed")
    shutil.rmtree(seed, ignore_errors=True)
    os.makedirs(os.path.join(seed, "writable"))
    script = os.path.join(seed, "start.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(SEED_SCRIPT)
    command = [host, "--fast", "--draw-every", DRAW_EVERY, "--seed", SEED, "--script", script,
               "--resources", resources,
               "--writable", os.path.join(seed, "writable") + "/",
               "--server-config", server_config]
    with open(os.path.join(seed, "host.log"), "wb") as log:
        try:
            status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                    timeout=RUN_SECONDS, env=host_environment()).returncode
        except subprocess.TimeoutExpired:
            status = None
    writable = os.path.join(seed, "writable")
    if status != 0 or not os.path.isdir(os.path.join(writable, DOWNLOADS)):
        print("atlas: the seed start ended with %s: every run starts with an empty folder"
              % status)
        return None
    return writable


def prepare_writable(writable, seed):
    os.makedirs(writable)
    if seed is None:
        return
    shutil.copytree(os.path.join(seed, DOWNLOADS), os.path.join(writable, DOWNLOADS))
    try:
        with open(os.path.join(seed, SETTINGS), encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError:
        return
    kept = [l for l in lines if l.startswith("#") or l.startswith(VERSION_KEY)]
    with open(os.path.join(writable, SETTINGS), "w", encoding="utf-8") as f:
        f.write("\n".join(kept) + "\n")


def picture_name(number, name):
    return "%03d-%s" % (number, screen_file_name(name))


def refused_lines(log_text, name):
    """The reasons of the log lines the atlas refuses, each once, in order."""
    reasons = []
    not_found = "UIManager::showUI]%s is not found." % name
    for line in log_text.splitlines():
        if line.endswith(not_found):
            reasons.append("not found: " + line.strip())
        for pattern, reason in REFUSED_LINES:
            if pattern.search(line):
                text = "%s: %s" % (reason, line.strip()[:160])
                if text not in reasons:
                    reasons.append(text)
    return reasons


def run_row(row, size, fixture_path, fixture, out, login, host, resources, server_config, seed,
            exceptions):
    """One row at one size: a dict with its reasons (empty when it passed) and its figures;
    `exceptions` the checks' overlaps and covered texts let through."""
    number, name, controller, _ = row
    folder = os.path.join(out, size)
    stem = picture_name(number, name)
    work = os.path.join(out, "work", "%s_%s" % (stem, size))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    prepare_writable(os.path.join(work, "writable"), seed)
    for ending in (".png", ".txt", ".log", ".boxes"):
        if os.path.exists(os.path.join(folder, stem + ending)):
            os.remove(os.path.join(folder, stem + ending))
    if fixture_path is None:
        # No fixture: an empty parameter block after the login.
        fixture = {"screen": name, "block": {}, "world": {"login": True}}
        fixture_path = os.path.join(work, "fixture.json")
        with open(fixture_path, "w", encoding="utf-8") as f:
            json.dump(fixture, f)
    command = [host, "--fast", "--draw-every", DRAW_EVERY, "--atlas", "--seed", SEED,
               "--screen-fixture", fixture_path,
               "--size", size, "--out", work, "--resources", resources,
               "--writable", os.path.join(work, "writable") + "/",
               "--server-config", server_config, "--login", login]
    log_path = os.path.join(folder, stem + ".log")
    result = {"reasons": [], "open": None, "resident": None, "more": None, "heap": {},
              "sight": [], "readable": None}
    reasons = result["reasons"]
    with open(log_path, "wb") as log:
        try:
            status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                    timeout=RUN_SECONDS, env=host_environment()).returncode
        except subprocess.TimeoutExpired:
            status = None
    with open(log_path, "rb") as log:
        log_text = log.read().decode("utf-8", "replace")
    if status is None:
        reasons.append("the host did not end within %d s" % RUN_SECONDS)
    elif status < 0:
        reasons.append("crashed (signal %s)" % signal.Signals(-status).name
                       if -status in signal.valid_signals() else "crashed")
    elif status != 0:
        last = [l for l in log_text.splitlines() if l.startswith("kesra: ")][-2:]
        reasons.append("the host ended with %d: %s" % (status, " | ".join(last)))
    reasons.extend(refused_lines(log_text, name))
    for line in log_text.splitlines():
        match = OPENED.match(line)
        if match:
            result["open"] = tuple(float(v) for v in match.groups())
        match = RESIDENT_ROW.match(line)
        if match:
            result["resident"] = int(match.group(1))
        match = RESIDENT_MORE.match(line)
        if match:
            result["more"] = int(match.group(1))
        match = HEAP.match(line)
        if match:
            result["heap"][(match.group(1), match.group(3) == "the row")] = int(match.group(2))
        for pattern, reason in ATLAS_FAULTS:
            match = pattern.match(line)
            if match:
                reasons.append(reason % match.groups() if match.groups() else reason)
    base = os.path.join(work, "%s_%s" % (screen_file_name(name), size))
    picture = os.path.join(folder, stem + ".png")
    dump_path = os.path.join(folder, stem + ".txt")
    if os.path.exists(base + ".png"):
        os.replace(base + ".png", picture)
        with open(picture, "rb") as f:
            if f.read(8) != PNG_SIGNATURE:
                reasons.append("the picture is not a PNG file")
    elif status == 0:
        reasons.append("no picture")
    if os.path.exists(base + ".txt"):
        os.replace(base + ".txt", dump_path)
        with open(dump_path, "rb") as f:
            dump = f.read().decode("utf-8", "replace")
        lines = set(dump.split("\n"))
        for golden in fixture.get("golden", []):
            if golden not in lines:
                reasons.append("the dump lacks the golden line %r" % golden)
        for line in dump.split("\n"):
            text = line.split("\t", 1)[1] if "\t" in line else ""
            if name and line.startswith(name + "/") and UNFORMATTED.search(text):
                reasons.append("unformatted text: %r" % line)
    elif status == 0:
        reasons.append("no dump")
    if os.path.exists(base + ".boxes") and os.path.exists(dump_path):
        boxes_path = os.path.join(folder, stem + ".boxes")
        os.replace(base + ".boxes", boxes_path)
        with open(boxes_path, "rb") as f:
            boxes = f.read().decode("utf-8", "replace")
        result["excepted"] = []
        sight, readable, total = atlas_checks.check_row(name, boxes, dump, *exceptions,
                                                        excepted=result["excepted"])
        result["sight"] = sight
        result["readable"] = (readable, total)
    elif status == 0:
        result["sight"] = ["no text boxes"]
    shutil.rmtree(work, ignore_errors=True)
    return result


def same_pictures(out, number, name, sizes):
    """A reason when the row's pictures of two heights are the same bytes: a layout pair
    gives each height its own file, and even a single file fills a taller frame."""
    pictures = [os.path.join(out, size, picture_name(number, name) + ".png") for size in sizes]
    contents = []
    for path in pictures:
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            contents.append(f.read())
    if len(set(contents)) < len(contents):
        return "the heights give byte-identical pictures"
    return None


# The contact sheets by group: a row's group is the folder of screens/ that holds its
# controller's class, under the group's name where the two differ.
GROUPS = ("login", "main", "dialogs", "hero", "items", "dungeon", "battle flow", "gifts", "shop",
          "guild", "charge", "pvp", "social", "events", "tower")
GROUP_OF_FOLDER = {"battleflow": "battle flow", "common": "dialogs", "rewards": "gifts",
                   "visit": "social", "startup": "main"}
CLASS_LINE = re.compile(r"^class (\w+)\b[^;]*$", re.M)


def controller_groups():
    """Controller class -> group, from the screens' headers."""
    groups = {}
    top = os.path.join(SOURCE, "screens")
    for folder in sorted(os.listdir(top)) if os.path.isdir(top) else []:
        path = os.path.join(top, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(".h"):
                with open(os.path.join(path, name), encoding="utf-8") as f:
                    for cls in CLASS_LINE.findall(f.read()):
                        groups.setdefault(cls, GROUP_OF_FOLDER.get(folder, folder))
    return groups


def write_sheet(host, out, size, rows, states, group=None):
    """The contact sheet of one size through the host (of one group's rows, given a group);
    a reason when it could not be drawn."""
    lines = []
    for number, name, _, _ in rows:
        state, reason = states[(number, size)]
        picture = os.path.join(out, size, picture_name(number, name) + ".png")
        label = "%03d %s" % (number, name)
        note = reason if state != "ok" else ""
        if len(note) > 44:
            note = note[:43] + "…"
        lines.append("%s\t%s\t%s\t%s" % (picture if os.path.exists(picture) else "-", state,
                                         label.replace("\t", " "), note.replace("\t", " ")))
    stem = "contact-%s%s" % (group_file_name(group) + "-" if group else "", size)
    list_path = os.path.join(out, stem + ".list")
    with open(list_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    command = [host, "--contact-sheet", list_path, "--size", size, "--out", out]
    if group:
        command += ["--contact-group", group_file_name(group)]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          env=host_environment())
    if done.returncode != 0:
        return "the contact sheet %s was not drawn: %s" % (
            stem, done.stdout.decode("utf-8", "replace").strip().splitlines()[-1:])
    return None


def group_file_name(group):
    return group.replace(" ", "-")


def write_group_sheets(host, out, sizes, rows, states):
    """The sheets of each group at each size; the reasons of those not drawn."""
    groups = controller_groups()
    problems = []
    for group in GROUPS + ("other",):
        members = [r for r in rows
                   if (groups.get(r[2]) if groups.get(r[2]) in GROUPS else "other") == group]
        if not members:
            continue
        for size in sizes:
            problem = write_sheet(host, out, size, members, states, group)
            if problem:
                problems.append((size, problem))
    return problems


def write_timings(out, rows, sizes, results):
    lines = ["# The open time of each screen (the game thread's CPU time from the show call to",
             "# the end of its first frame, the GL fill not counted) and the host's memory after",
             "# the row and after %s more openings and removals: resident, the game's heap (its"
             % "three",
             "# operator new) and the allocator's bytes in use (the game's and the GL driver's",
             "# and C libraries'); the driver's share is the resident growth less the game's.",
             "# Goals: %.1f ms, and less than %d %% growth of the game's heap."
             % (OPEN_GOAL_MS, round(MEMORY_GOAL * 100)), ""]
    figures = []
    for number, name, _, _ in rows:
        for size in sizes:
            result = results.get((number, size))
            if result and result["open"]:
                figures.append((result["open"][0], number, name, size, result))
    figures.sort(key=lambda f: (-f[0], f[1], f[3]))
    lines.append("slowest ten (open = the show call + its first frame):")
    for total, number, name, size, result in figures[:10]:
        lines.append("  %03d %-34s %-9s %8.3f ms = %8.3f + %8.3f" % (
            number, name, size, total, result["open"][1], result["open"][2]))
    over = [f for f in figures if f[0] > OPEN_GOAL_MS]
    lines.append("over %.1f ms: %d of %d" % (OPEN_GOAL_MS, len(over), len(figures)))
    lines.append("")
    lines.append("row name size open_ms show_ms frame_ms resident_kB after_more_kB growth "
                 "game_kB game_more_kB game_growth malloc_kB malloc_more_kB driver_kB")
    grown = 0
    resident_grown = 0
    for number, name, _, _ in rows:
        for size in sizes:
            result = results.get((number, size))
            if not result or not result["open"]:
                continue
            resident, more = result["resident"], result["more"]
            growth = (more - resident) / resident if resident and more else None
            if growth is not None and growth >= MEMORY_GOAL:
                resident_grown += 1
            heap = result.get("heap", {})
            game, game_more = heap.get(("game heap", True)), heap.get(("game heap", False))
            game_growth = (game_more - game) / game if game and game_more is not None else None
            if game_growth is not None and game_growth >= MEMORY_GOAL:
                grown += 1
            driver = (more - resident) - (game_more - game) \
                if game_growth is not None and growth is not None else None
            lines.append("%03d %s %s %.3f %.3f %.3f %s %s %s %s %s %s %s %s %s" % (
                number, name.replace(" ", "_"), size, result["open"][0], result["open"][1],
                result["open"][2], resident or "-", more or "-",
                "%+.2f%%" % (growth * 100) if growth is not None else "-",
                "-" if game is None else game, "-" if game_more is None else game_more,
                "%+.2f%%" % (game_growth * 100) if game_growth is not None else "-",
                heap.get(("malloc", True), "-"), heap.get(("malloc", False), "-"),
                "%+d" % driver if driver is not None else "-"))
    lines.append("")
    lines.append("the game's heap grown by %d %% or more: %d" % (round(MEMORY_GOAL * 100), grown))
    lines.append("resident grown by %d %% or more: %d" % (round(MEMORY_GOAL * 100),
                                                            resident_grown))
    with open(os.path.join(out, "timings.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_readable(out, rows, sizes, results, mode):
    """readable.txt: per row and size how many of its screen's visible texts pass the checks
    of what a viewer reads, and the faults found."""
    lines = ["# Per row and size: the visible texts of the row's screen that pass the checks of",
             "# what a viewer sees (tools/atlas_checks.py: inside the window, their parent and",
             "# their clipping view, broken inside no word, at least %g points high, over no"
             % atlas_checks.MIN_SIZE,
             "# other text and under no picture drawn over them); then the faults (the row's",
             "# own, count-downs of %d days or more included). The checks %s; a fault that"
             % (atlas_checks.MAX_COUNTDOWN_DAYS,
                "fail the row" if mode == "fail" else "are reported only (--sight report)"),
             "# tools/atlas_by_design.txt or atlas_unfilled.txt names is let through.",
             ""]
    rows_with_faults = 0
    for number, name, _, _ in rows:
        for size in sizes:
            result = results.get((number, size))
            if not result:
                continue
            readable = result["readable"]
            counted = "readable: %d of %d texts" % readable if readable else "readable: -"
            lines.append("%03d %s %s %s" % (number, name.replace(" ", "_"), size, counted))
            if result["sight"]:
                rows_with_faults += 1
            lines.extend("    " + reason for reason in result["sight"])
            lines.extend("    let through (tools/atlas_by_design.txt, atlas_unfilled.txt): " +
                         reason for reason in result.get("excepted", []))
    lines.append("")
    lines.append("rows with faults: %d" % rows_with_faults)
    with open(os.path.join(out, "readable.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def compare(out, other, sizes):
    """The pictures and dumps of OUT that differ from OTHER's (or lack there), as lines."""
    lines = []
    for size in sizes:
        names = set()
        for folder in (os.path.join(out, size), os.path.join(other, size)):
            if os.path.isdir(folder):
                names.update(f for f in os.listdir(folder) if f.endswith((".png", ".txt")))
        for name in sorted(names):
            mine, theirs = os.path.join(out, size, name), os.path.join(other, size, name)
            if not os.path.exists(mine) or not os.path.exists(theirs):
                lines.append("%s/%s: only in %s" % (size, name,
                                                    out if os.path.exists(mine) else other))
                continue
            with open(mine, "rb") as a, open(theirs, "rb") as b:
                if a.read() != b.read():
                    lines.append("%s/%s: differs" % (size, name))
    with open(os.path.join(out, "differences.txt"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))
    return lines


# What each row and size gave, kept in OUT/results.json so that a run of some rows (--only)
# writes the summaries and sheets of every row there: its own rows' entries replace theirs,
# the others stay as they were.
RESULTS = "results.json"
SUMMARIES = ("failures.txt", "rows.txt", "timings.txt", "differences.txt", "readable.txt",
             RESULTS)


def entry_of(row, size, state, reasons, has_fixture, result):
    """The results.json entry of one row and size."""
    number, name, controller, _ = row
    result = result or {}
    return {"row": number, "name": name, "controller": controller, "size": size,
            "state": state, "reasons": list(reasons), "fixture": has_fixture,
            "open": list(result["open"]) if result.get("open") else None,
            "resident": result.get("resident"), "more": result.get("more"),
            "heap": [[kind, after_row, kb] for (kind, after_row), kb in
                     sorted(result.get("heap", {}).items())],
            "readable": list(result["readable"]) if result.get("readable") else None,
            "sight": list(result.get("sight", [])),
            "excepted": list(result.get("excepted", []))}


def result_of(entry):
    """The figures of an entry as run_row gives them (for write_timings, write_readable)."""
    return {"open": tuple(entry["open"]) if entry["open"] else None,
            "resident": entry["resident"], "more": entry["more"],
            "heap": {(kind, after_row): kb for kind, after_row, kb in entry["heap"]},
            "readable": tuple(entry["readable"]) if entry["readable"] else None,
            "sight": entry["sight"], "excepted": entry.get("excepted", [])}


def read_entries(out):
    """The entries of an earlier run in OUT by (row, size); a SystemExit with status 2 when
    OUT holds an atlas whose entries cannot be read (nothing is changed then)."""
    path = os.path.join(out, RESULTS)
    if not os.path.exists(path):
        if os.path.exists(os.path.join(out, "rows.txt")):
            print("atlas: %s holds an atlas without %s (written before --only kept the other "
                  "rows): run the whole atlas into it once; nothing was changed"
                  % (out, RESULTS), file=sys.stderr)
            raise SystemExit(2)
        return {}
    try:
        with open(path, encoding="utf-8") as f:
            entries = json.load(f)["entries"]
        return {(e["row"], e["size"]): e for e in entries}
    except (OSError, ValueError, KeyError, TypeError) as e:
        print("atlas: %s cannot be read (%s): run the whole atlas into %s once; nothing was "
              "changed" % (path, e, out), file=sys.stderr)
        raise SystemExit(2)


def chosen_rows(rows, fixtures, only):
    """The rows that --only names (screen names, their file names or fixture file names); a
    SystemExit with status 2 and the closest names when a name names no row."""
    names = [n for n in only.split(",")]
    known = {}
    for row in rows:
        known[row[1]] = row
        known[screen_file_name(row[1])] = row
        if row[1] in fixtures:
            known[os.path.basename(fixtures[row[1]][0])[:-len(".json")]] = row
    unknown = [n for n in names if n not in known]
    if unknown:
        for name in unknown:
            close = difflib.get_close_matches(name, sorted(known), n=4, cutoff=0.6)
            print("atlas: --only %r names no row of the factory%s" % (
                name, "; the closest: " + ", ".join(close) if close else ""), file=sys.stderr)
        print("atlas: nothing was run, nothing was changed", file=sys.stderr)
        raise SystemExit(2)
    chosen = {known[n][0] for n in names}
    return [r for r in rows if r[0] in chosen]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("fixtures")
    parser.add_argument("out")
    parser.add_argument("--sizes", default="640x960,640x1136")
    parser.add_argument("--login", help="default: the fixture world's account and first zone")
    parser.add_argument("--only", help="only the rows of these screen or fixture file names "
                        "(separated by commas); the other rows' files and summary lines in OUT "
                        "stay as they were")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("KESRA_JOBS") or os.cpu_count()),
                        help="host runs at a time (default: KESRA_JOBS, else every core)")
    parser.add_argument("--compare", help="an earlier atlas to compare byte for byte")
    parser.add_argument("--no-sheets", action="store_true", help="draw no contact sheets")
    parser.add_argument("--sight", choices=("fail", "report"), default="fail",
                        help="whether the checks of what a viewer reads fail a row (fail, the "
                        "default) or are only written to readable.txt (report)")
    args = parser.parse_args(argv)
    sizes = args.sizes.split(",")
    for size in sizes:
        if not re.fullmatch(r"[1-9][0-9]*x[1-9][0-9]*", size):
            parser.error("--sizes needs WxH,... (e.g. 640x960,640x1136), not %r" % args.sizes)
    host, resources, server_config = environment()
    login = args.login or world_login()
    out = os.path.abspath(args.out)

    # Everything is checked before anything of OUT is removed: the rows, the names of --only
    # and, for --only, the earlier run's entries.
    rows = factory_rows(host)
    fixtures, problems = read_fixtures(args.fixtures)
    failures = ["- %s" % p for p in problems]
    names = {name for _, name, _, _ in rows}
    for screen, (path, _) in sorted(fixtures.items()):
        if screen not in names:
            failures.append("-\t%s\t-\t-\tthe fixture %s names no row of the factory"
                            % (screen, os.path.basename(path)))
    entries = {}
    if args.only:
        rows = chosen_rows(rows, fixtures, args.only)
        entries = read_entries(out)
    os.makedirs(out, exist_ok=True)
    if args.only:
        # Only these rows' files go (run_row replaces each row's own), and their entries.
        for row in rows:
            for size in sizes:
                entries.pop((row[0], size), None)
    else:
        for size in sizes:
            shutil.rmtree(os.path.join(out, size), ignore_errors=True)
        for name in SUMMARIES:
            if os.path.exists(os.path.join(out, name)):
                os.remove(os.path.join(out, name))
    for size in sizes:
        os.makedirs(os.path.join(out, size), exist_ok=True)

    runs = [(row, size) for row in rows if row[3] for size in sizes]
    seed = seed_downloads(out, host, resources, server_config) if runs else None
    exceptions = atlas_checks.load()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {}
        for row, size in runs:
            path, fixture = fixtures.get(row[1], (None, None))
            futures[(row[0], size)] = pool.submit(run_row, row, size, path, fixture, out, login,
                                                  host, resources, server_config, seed,
                                                  exceptions)
        passed = failed = 0
        for row in rows:
            number, name, controller, built = row
            for size in sizes:
                has_fixture = name in fixtures
                marks = "" if has_fixture else " (no fixture)"
                if not built:
                    entries[(number, size)] = entry_of(row, size, "not built", ["not built"],
                                                       has_fixture, None)
                    continue
                result = futures[(number, size)].result()
                if args.sight == "fail":
                    result["reasons"].extend(result["sight"])
                if size == sizes[-1] and len(sizes) > 1:
                    same = same_pictures(out, number, name, sizes)
                    if same:
                        result["reasons"].append(same)
                if result["reasons"]:
                    failed += 1
                    print("FAIL %03d %s at %s:" % (number, name, size))
                    for reason in result["reasons"]:
                        print("  " + reason)
                    state = "failed"
                else:
                    passed += 1
                    print("ok   %03d %s at %s%s" % (number, name, size, marks))
                    state = "ok"
                entries[(number, size)] = entry_of(row, size, state, result["reasons"],
                                                   has_fixture, result)
                sys.stdout.flush()
    shutil.rmtree(os.path.join(out, "work"), ignore_errors=True)

    # The summaries and the sheets, of every row in OUT: this run's and, with --only, the
    # earlier run's others. Rows in the factory's order, each row's sizes in this run's order
    # and then the others'.
    every_size = list(sizes)
    for _, size in sorted(entries):
        if size not in every_size:
            every_size.append(size)
    order = {size: i for i, size in enumerate(every_size)}
    kept = sorted(entries.values(), key=lambda e: (e["row"], order[e["size"]]))
    summary_rows = []
    for e in kept:
        row = (e["row"], e["name"], e["controller"], e["state"] != "not built")
        if not summary_rows or summary_rows[-1][0] != row[0]:
            summary_rows.append(row)
    states = {(e["row"], e["size"]): (e["state"], e["reasons"][0] if e["reasons"] else "")
              for e in kept}
    results = {(e["row"], e["size"]): result_of(e) for e in kept if e["state"] != "not built"}
    listing = []
    for e in kept:
        marks = "" if e["fixture"] else " (no fixture)"
        listing.append("%03d\t%s\t%s\t%s\t%s%s" % (e["row"], e["name"], e["controller"],
                                                    e["size"], e["state"], marks))
        if e["state"] != "ok":
            failures.extend("%03d\t%s\t%s\t%s\t%s" % (e["row"], e["name"], e["controller"],
                                                     e["size"], reason)
                            for reason in e["reasons"])
    if not args.no_sheets:
        for size in every_size:
            members = [r for r in summary_rows if (r[0], size) in states]
            problem = write_sheet(host, out, size, members, states)
            if problem:
                failures.append("-\t-\t-\t%s\t%s" % (size, problem))
        for size in every_size:
            members = [r for r in summary_rows if (r[0], size) in states]
            for _, problem in write_group_sheets(host, out, [size], members, states):
                failures.append("-\t-\t-\t%s\t%s" % (size, problem))
    with open(os.path.join(out, "failures.txt"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in failures))
    with open(os.path.join(out, "rows.txt"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in listing))
    write_timings(out, summary_rows, every_size, results)
    write_readable(out, summary_rows, every_size, results, args.sight)
    with open(os.path.join(out, RESULTS), "w", encoding="utf-8") as f:
        f.write('{"about": "what each row and size gave (tools/atlas.py), from which its '
                'summaries are written",\n "entries": [\n')
        f.write(",\n".join(json.dumps(e, ensure_ascii=False, sort_keys=True) for e in kept))
        f.write("\n]}\n")
    not_built = sum(1 for r in rows if not r[3])
    print("atlas: %d passed, %d failed, %d rows not built%s; %s" % (
        passed, failed, not_built,
        " (the rows of --only; the other rows' files and lines are kept)" if args.only else "",
        os.path.join(out, "failures.txt")))
    status = 1 if failed or problems or any(l.startswith("-\t") for l in failures) else 0
    if args.compare:
        differences = compare(out, os.path.abspath(args.compare), sizes)
        for line in differences:
            print("DIFFERS " + line)
        print("atlas: %d files differ from %s" % (len(differences), args.compare))
        if differences:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
