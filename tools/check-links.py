#!/usr/bin/env python3
"""Checks the docs' relative links: in docs/*.md, README.md and every README.md of the tree.

Every Markdown link or image whose target is not a URL (http:, https:, mailto:) must name a
file or folder that exists, relative to the page; a "#anchor" (alone or after a .md file)
must be the slug of a heading of that page, made as the hosting site makes it (lower case,
punctuation dropped, spaces to "-", "-1", "-2" ... for repeats). Links inside code (fenced
blocks and `spans`) are not links. Each broken one is printed as "file:line: ..." and the
exit status is 1.

Usage: tools/check-links.py [SOURCE_DIR]   (default: the checkout this script is in)
"""
import os
import re
import sys

from source_dir import source_dir

SKIPPED = {"build", ".git", "node_modules"}
LINK = re.compile(r"!?\[(?:[^\]\[]|\[[^\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")


def pages(root):
    """docs/*.md, then every README.md below root, as paths relative to root."""
    found = []
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        found += ["docs/" + name for name in sorted(os.listdir(docs)) if name.endswith(".md")]
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders
                               if d not in SKIPPED and not d.startswith("build"))
        if "README.md" in files:
            found.append(os.path.relpath(os.path.join(folder, "README.md"), root))
    return found


def lines_outside_code(text):
    """(line number, line with code spans blanked) for each line outside fenced blocks."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def slug(heading):
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link's text only
    text = text.replace("`", "").strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen, found = {}, set()
        with open(path, encoding="utf-8") as f:
            text = f.read()
        fenced = False
        for line in text.splitlines():
            if FENCE.match(line):
                fenced = not fenced
                continue
            match = None if fenced else HEADING.match(line)
            if match:
                base = slug(match.group(1))
                count = seen.get(base, 0)
                seen[base] = count + 1
                found.add(base if count == 0 else "%s-%d" % (base, count))
        cache[path] = found
    return cache[path]


def check_page(root, page):
    faults = []
    path = os.path.join(root, page)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for number, line in lines_outside_code(text):
        for match in LINK.finditer(line):
            target = match.group(1)
            if EXTERNAL.match(target):
                continue
            file_part, _, anchor = target.partition("#")
            linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) \
                if file_part else path
            where = "%s:%d: " % (page, number)
            if not os.path.exists(linked):
                faults.append(where + "link to a missing file: " + target)
            elif anchor and linked.endswith(".md") and anchor not in anchors(linked):
                faults.append(where + "link to a missing heading: " + target)
    return faults


def main():
    root = source_dir(__file__, __doc__, sys.argv[1:])
    faults = []
    for page in pages(root):
        faults += check_page(root, page)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
