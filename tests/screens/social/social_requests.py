#!/usr/bin/env python3
"""The requests of the mail and friend screens as the gateway expects them, laid out by
tests/peer/request_layouts.py's own `cmd`: one line per case, <case name> <request hex>.

- 10065, a mail operation (12 bytes): the mail's 32-bit key at 6, the box at 10, the operation
  at 11 (2 take, 3 delete, 4 open, 5 revenge).
- 10064, a private message (317 bytes): the recipient's u64 id at 6, the kind 2 at 14, the
  recipient's name in 32 bytes at 16, the text in 256 bytes at 49; each cut back to the start
  of a UTF-8 character by Python's own codec.
- 10180, a world-chat line (335 bytes): the channel 27 at 6, the u16 1 at 10 and at 14, the
  player's u64 id at 22, the text at 68 in at most 255 bytes and its terminator.
- 10076 (14 bytes), 10078 (19 bytes, the byte 1 at 14) and 10081 (15 bytes, the byte at 14:
  2 remove a friend, 1 refuse a request): the player's u32 id at 6, a u32 0 at 10.

The time stamp (bytes 2 to 5) is 0, as it is before the connection stamps it.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "peer"))
from request_layouts import cmd  # noqa: E402


def mail_op(box, op, key):
    return cmd(10065, 12, (6, "I", key), (10, "B", box), (11, "B", op))


def cut(text, size):
    return text.encode("utf-8")[:size].decode("utf-8", "ignore")


def private(to, name, text):
    return cmd(10064, 317, (6, "Q", to), (14, "H", 2), (16, "32s", cut(name, 32)),
               (49, "256s", cut(text, 256)))


CASES = [
    ("open_battle_reports", mail_op(3, 4, 0)),
    ("open_private_26003", mail_op(2, 4, 26003)),
    ("take_system_1", mail_op(1, 2, 1)),
    ("delete_system_1", mail_op(1, 3, 1)),
    ("delete_private_26001", mail_op(2, 3, 26001)),
    ("delete_report_1766002000", mail_op(3, 3, 1766002000)),
    ("revenge_report_1766002000", mail_op(3, 5, 1766002000)),
    ("private_bob", private(26101, "Bob", "Hello there")),
    # Eleven three-byte characters (33 bytes) in the name: ten go; forty in the text (120).
    ("private_wide_name", private(26102, "\u540d" * 11, "\u597d" * 40)),
    # 86 three-byte characters (258 bytes): 85 of them (255 bytes) go.
    ("private_long_text", private(26101, "Bob", "\u597d" * 86)),
    # Two ASCII letters, an emoji and a Chinese character typed: the emoji is dropped.
    ("chat_ab_zhong", cmd(10180, 335, (6, "I", 27), (10, "H", 1), (14, "H", 1), (22, "Q", 7777),
                          (68, "255s", "ab\u4e2d"))),
    ("add_friend_26103", cmd(10076, 14, (6, "I", 26103))),
    ("accept_friend_26104", cmd(10078, 19, (6, "I", 26104), (14, "B", 1))),
    ("delete_friend_26101", cmd(10081, 15, (6, "I", 26101), (14, "B", 2))),
    ("refuse_request_26104", cmd(10081, 15, (6, "I", 26104), (14, "B", 1))),
]

for name, data in CASES:
    print(name, data.hex())
