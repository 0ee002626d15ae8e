#!/usr/bin/env python3
"""Writes the sample data of a whole start of the game on this machine.

    make_demo_data.py SAMPLES OUT HTTP_PORT LOGIN_PORT

SAMPLES is the folder of placeholder layout files (layouts/make_layout_samples.py, built into
<build>/layouts/samples/uis). OUT receives:

  packaged/  what the app ships (the host's --resources): the fixture world's pack
             (tests/world/make_world.py: the system-version file, the base-data tables, the global
             settings, the reminder markers, the zone list), the base resource-version file,
             the layouts the start-up shows before any download (PACKAGED_LAYOUTS: the login
             layout, the two message boxes, the toast's alert; their pictures and font), the
             loading animation "ccb/loading2_1.ccbi" and the connection's settings
             "settings/client.cfg" (the shipped assets/settings file)
  server/    the root of tests/peer/httpd.py, served under /files/: the server configuration
             "qar.xml" (login server 127.0.0.1:LOGIN_PORT, the three update addresses on
             127.0.0.1:HTTP_PORT), "version.html", the world's "zonelist.xml", and under res/
             the file list "flist.dat<version>" with every other layout file as a download
             (".orv" packing: a u32 little-endian length, then a zlib stream, for kinds not
             stored as they are)

Channel, system version and zones are the fixture world's (tests/world/world.json); the
resource version on the server is "2". Nothing but Python's standard library is used; the
output is the same on every run for the same ports.
"""
import os
import shutil
import struct
import sys
import zlib

sys.path[:0] = [os.path.dirname(os.path.abspath(__file__)),
                 os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support")]
import make_ccbi  # noqa: E402
import make_world  # noqa: E402

BASE_VERSION = "1"
SERVER_VERSION = "2"
STORED_KINDS = {"png", "fo", "mp3", "jpeg", "jpg", "ccz", "orvdata", "webp"}
# What the start-up shows before any download ships with the app, as a real app ships its
# base assets: the login layout of the start-up screen and the layouts of the prompts a failed
# first start shows (the message box of the network and version errors, the passing toast's
# alert of the retry prompt), with the second message box beside them; each with its picture.
# Their font "uis/sample_font" ships too.
PACKAGED_LAYOUTS = ("UI_login_640x960", "UI_login_640x1136",
                    "UI_messagebox_640x960", "UI_messagebox_640x1136",
                    "UI_messagebox2_640x960", "UI_messagebox2_640x1136", "UI_alert")
PACKAGED_FONT = "sample_font"
STAGES = 9

def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def travel_name(name):
    kind = name.rsplit(".", 1)[1].lower() if "." in name else ""
    return name if kind in STORED_KINDS else name + ".orv"


def body(name, content):
    if travel_name(name).endswith(".orv"):
        return struct.pack("<I", len(content)) + zlib.compress(content, 9)
    return content


def record(name, content):
    field = name.encode()
    if len(field) >= 128:
        raise SystemExit(f"make_demo_data: {name}: the name does not fit the file list")
    crc = zlib.crc32(content) & 0xFFFFFFFF
    # The download size is the length of the body as it travels.
    return field.ljust(128, b"\0") + struct.pack("<IIIB3x", len(body(name, content)), crc,
                                                 len(content), 0)


def loading_animation():
    """Nine blocks in a row; timeline n grows block n and keeps blocks 1 to n - 1 shown."""
    timelines = [{"id": n - 1, "name": f"Timeline{n}", "duration": 0.3, "next": -1}
                 for n in range(1, STAGES + 1)]
    blocks = []
    for block in range(1, STAGES + 1):
        keyframes = []
        for n in range(1, STAGES + 1):
            if n < block:
                frames = [{"time": 0, "value": [0, 0]}]
            elif n == block:
                frames = [{"time": 0, "value": [0, 0]}, {"time": 0.3, "value": [1, 1]}]
            else:
                frames = [{"time": 0, "value": [1, 1]}]
            keyframes.append({"id": n - 1, "keyframes": frames})
        blocks.append({
            "class": "ColorLayer",
            "properties": [
                {"name": "position", "type": "position", "value": [(block - 5) * 24 - 10, -10]},
                {"name": "contentSize", "type": "size", "value": [20, 20]},
                {"name": "color", "type": "color3",
                 "value": [80 + block * 19, 200 - block * 12, 60 + block * 10]},
                {"name": "scale", "type": "scaleLock", "value": [0, 0]},
            ],
            "animated": [{"name": "scale", "type": "scaleLock", "timelines": keyframes}],
        })
    return {"timelines": timelines, "autoPlay": -1,
            "root": {"class": "SoulLevelUp", "children": blocks}}


def server_configuration(world, http_port, login_port):
    files = f"http://127.0.0.1:{http_port}/files"
    channel = world["installation"]["channel"]
    return make_world.qar_xml(world, login_port, [
        (f"{channel}_resUpdateUrl", f"{files}/res"),
        (f"{channel}_zonelistUrl", f"{files}/zonelist.xml"),
        (f"{channel}_and_versionHtmlUrl", f"{files}/version.html"),
    ])


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    samples, out, http_port, login_port = argv[1], argv[2], int(argv[3]), int(argv[4])
    if not os.path.isdir(samples):
        sys.stderr.write(f"make_demo_data: {samples}: no layout samples (build first)\n")
        return 2
    packaged = os.path.join(out, "packaged")
    server = os.path.join(out, "server")
    # The HTTP server may already serve `server`: only what this run rewrites goes.
    for folder in (packaged, os.path.join(server, "res")):
        shutil.rmtree(folder, ignore_errors=True)

    world = make_world.load_world()
    make_world.write_pack(world, packaged)
    write(os.path.join(packaged, "kesra_sysm/resVersion.kesra"), BASE_VERSION)
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    os.makedirs(os.path.join(packaged, "settings"), exist_ok=True)
    shutil.copyfile(os.path.join(source, "assets/settings/client.cfg"),
                    os.path.join(packaged, "settings/client.cfg"))
    write(os.path.join(packaged, "ccb/loading2_1.ccbi"),
          make_ccbi.encode(loading_animation()))

    records = []
    for name in sorted(os.listdir(samples)):
        path = os.path.join(samples, name)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            content = f.read()
        stem = name.rsplit(".", 1)[0]
        if stem in PACKAGED_LAYOUTS or stem == PACKAGED_FONT:
            write(os.path.join(packaged, "uis", name), content)
            continue
        listed = "uis/" + name
        records.append(record(listed, content))
        crc = zlib.crc32(content) & 0xFFFFFFFF
        write(os.path.join(server, "res", f"{travel_name(listed)}_{crc}"), body(listed, content))

    write(os.path.join(server, "res", "flist.dat" + SERVER_VERSION),
          struct.pack("<I", len(records)) + b"".join(records))
    write(os.path.join(server, "version.html"), SERVER_VERSION)
    write(os.path.join(server, "qar.xml"), server_configuration(world, http_port, login_port))
    write(os.path.join(server, "zonelist.xml"), make_world.zonelist_xml(world))
    print(f"{len(records)} files to download")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
