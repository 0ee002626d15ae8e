#!/usr/bin/env python3
"""Writes the seeds of the fuzz targets whose first byte chooses a reader: records/,
server_config/, table_cells/ and client_files/ beside this script, from the test data and the
shipped settings (a save record is encoded by protoc from its text form)."""
import os
import subprocess

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
config_data = os.path.join(root, "tests", "config", "data")


def read(*parts):
    with open(os.path.join(*parts), "rb") as f:
        return f.read()


def write(target, name, data):
    os.makedirs(os.path.join(here, target), exist_ok=True)
    with open(os.path.join(here, target, name), "wb") as f:
        f.write(data)


# records: the low two bits choose the file, bit 2 gives the input as every file.
for number, name in enumerate(["corps", "globalset", "remindstring", "signactivity"]):
    for style in ["elements", "attributes"]:
        write("records", f"{name}_{style}",
              bytes([number]) + read(config_data, "records", style, name + ".xml"))
write("records", "every_file", bytes([4]) + read(config_data, "records", "elements", "corps.xml"))

# server_config: 0 document, 1 page, 2 header text, 3 zone list.
for name in ["full", "partial"]:
    write("server_config", f"document_{name}", b"\0" + read(config_data, "qar", name + ".xml"))
write("server_config", "refresh_page", b"\1" + read(config_data, "qar", "refresh.html"))
write("server_config", "header_redirect",
      b"\2HTTP/1.1 302 Found\r\nLocation: http://portal.example/a b\r\nContent-Length: 12\r\n\r\n")
write("server_config", "header_size_overflow", b"\2HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n")
write("server_config", "zone_list", b"\3" + read(config_data, "config", "zonelist.xml"))

# table_cells: the reader number, then for 1 to 4 a separator length and the separator.
def split_seed(reader, separator, text):
    return bytes([reader, len(separator)]) + separator + text


cells = {
    "to_int": b"\0  -2147483649x",
    "split": split_seed(1, b"::", b"a::b::::c"),
    "split_entries": split_seed(2, b"|", b"1:2|3:4|:|5"),
    "replace_all": split_seed(3, b"ab", b"xabyabab"),
    "point": split_seed(4, b":", b"120:-40"),
    "cell_line": b"\x05" + b"12\tname\t\t-3\t",
    "grid_keys": b"\x06" + b"3_7:4_7::5_1",
    "vip_limits": b"\x07" + b"2_1:4__5:6:7",
    "reward_previews": b"\x08" + b"3:201_5:999_2",
    "dialog_script": b"\x09" + b"0-1-a-b::1-2-c-d",
    "union_rule": b"\x0a" + b"4-5.4:2;5:1=2:15;4:5",
    "skill_effects": b"\x0b" + b"1-3-4-2:1-120-500-0;7-30-0-5..0-0-1-0:31-0-2002-3;;",
    "reward_entries": b"\x0c" + b"2_854_3:2_854:_1_",
}
for name, data in cells.items():
    write("table_cells", name, data)

# client_files: even the client settings, odd a save record.
write("client_files", "client_cfg", b"\0" + read(root, "assets", "settings", "client.cfg"))
write("client_files", "client_cfg_faults",
      b"\0protocol_version = 99999999999\ninitial_key = 3a1f\nunknown = 1\n= x\n"
      b"des_sp_table = 00\n")
record_text = b"""
cardobj { dwbaseid: 9003 qwthisid: 100000000 level: 1 }
battlecardid: 100000000
maindata { name: "\\345\\206\\233" level: 12 money: 5000 }
battleinfo { dropcard: 77 }
embattles { pos: 1 thisid: 100000000 }
"""
encoded = subprocess.run(
    ["protoc", "-I", os.path.join(root, "proto"), "--encode=Proto.Serialize", "serialize.proto"],
    input=record_text, stdout=subprocess.PIPE, check=True).stdout
write("client_files", "save_record", b"\1" + encoded)
write("client_files", "save_record_truncated", b"\1" + encoded[:-3])
