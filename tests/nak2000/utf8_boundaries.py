#!/usr/bin/env python3
"""Byte offsets where the characters of the rich-text test lines start, from Python's own
UTF-8 decoding. A line may only be wrapped at one of these offsets (or at its end).
Prints: the line's name, then every offset (the line's byte length last)."""

LINES = {
    "mixed": "Hello世界，你好abc中文字符测试wrap成多行ok",
    "cjk": "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏",
    "ascii": "the quick brown fox jumps over the lazy dog",
    "four_byte": "a😀b😀c😀d😀e😀f",
}

for name, text in LINES.items():
    offsets, at = [], 0
    for ch in text:
        offsets.append(at)
        at += len(ch.encode("utf-8"))
    offsets.append(at)
    print(name, *offsets)
