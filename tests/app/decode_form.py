#!/usr/bin/env python3
"""Decodes a form body (application/x-www-form-urlencoded) read from the file named by the
first argument and prints one "key<TAB>value" line per field, in order, with Python's own
decoder: the independent check of the statistics body."""
import sys
import urllib.parse

with open(sys.argv[1], "rb") as f:
    body = f.read().decode("utf-8")
for key, value in urllib.parse.parse_qsl(body, keep_blank_values=True, strict_parsing=True):
    print(f"{key}\t{value}")
