#!/usr/bin/env python3
"""Checks the floor plan: a folder of the library includes only itself and the folders below it.

What lies below a folder is read from the build files: the dependencies of the CMake targets
that the folder's CMakeLists.txt makes (kesra_module's DEPS, target_link_libraries,
kesra_link_whole), followed through the other folders' targets. An include of another folder's header that this walk does
not reach is a fault; each is printed as "file:line: ..." and the exit status is 1.

Usage: tools/check-layers.py [SOURCE_DIR]   (default: the checkout this script is in)
"""
import os
import re
import sys

# The folders that are layers of the library or programs on top of it. tests/, bench/ and
# fuzz/ may use every layer and are not checked.
SKIPPED = {"tests", "bench", "fuzz", "tools", "build", "cmake", "docs", "assets"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
COMMAND = re.compile(r"\b(kesra_module|add_library|add_executable|target_link_libraries|"
                     r"kesra_link_whole)\s*\(",
                     re.IGNORECASE)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT", "DEPS", "SOURCES",
            "IMPORTED", "ALIAS", "EXCLUDE_FROM_ALL"}


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def arguments(text, start):
    """The words of the call whose "(" is at text[start - 1], up to its closing ")"."""
    depth, end = 1, start
    while end < len(text) and depth:
        depth += {"(": 1, ")": -1}.get(text[end], 0)
        end += 1
    return text[start:end - 1].split()


def read_targets(root):
    """target -> folder that makes it, and target -> the targets it names as dependencies."""
    folder_of, deps = {}, {}
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith(".")]
            continue
        if "CMakeLists.txt" not in files:
            continue
        text = strip_comments(open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8").read())
        for match in COMMAND.finditer(text):
            command = match.group(1).lower()
            words = arguments(text, match.end())
            if not words:
                continue
            target, rest = words[0], words[1:]
            if command in ("kesra_module", "add_library", "add_executable"):
                folder_of.setdefault(target, rel.replace(os.sep, "/"))
            if command == "kesra_module":
                named = []
                if "DEPS" in rest:
                    for word in rest[rest.index("DEPS") + 1:]:
                        if word == "SOURCES":
                            break
                        named.append(word)
            elif command in ("target_link_libraries", "kesra_link_whole"):
                named = rest
            else:
                continue
            deps.setdefault(target, set()).update(w for w in named if w not in KEYWORDS)
    return folder_of, deps


def allowed_folders(folder_of, deps):
    """folder -> the folders below it (its targets' dependencies, followed through)."""
    below = {}
    for target, folder in folder_of.items():
        seen, todo = set(), list(deps.get(target, ()))
        while todo:
            name = todo.pop()
            if name in seen:
                continue
            seen.add(name)
            todo.extend(deps.get(name, ()))
        below.setdefault(folder, set()).update(
            folder_of[name] for name in seen if name in folder_of)
    return below


def owner(path, folders):
    """The layer folder that holds the path (the longest matching folder), or None."""
    best = None
    for folder in folders:
        if (path == folder or path.startswith(folder + "/")) and (best is None or
                                                                  len(folder) > len(best)):
            best = folder
    return best


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    folder_of, deps = read_targets(root)
    below = allowed_folders(folder_of, deps)
    folders = sorted(set(folder_of.values()))
    faults = 0
    checked = 0
    for folder in folders:
        for path, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                file_path = os.path.join(path, name)
                rel = os.path.relpath(file_path, root).replace(os.sep, "/")
                here = owner(rel, folders)
                if here != folder:
                    continue  # a nested folder with targets of its own is checked as itself
                checked += 1
                with open(file_path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        there = owner(match.group(1), folders)
                        if there is None or there == here or there in below.get(here, ()):
                            continue
                        print(f"{rel}:{number}: includes \"{match.group(1)}\" of {there}/, "
                              f"which is not below {here}/")
                        faults += 1
    if faults:
        print(f"check-layers: {faults} include(s) of a folder that is not below")
        return 1
    print(f"check-layers: {checked} files of {len(folders)} folders include only lower folders")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
