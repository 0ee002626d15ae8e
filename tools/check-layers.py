#!/usr/bin/env python3
"""Checks the floor plan: a folder of the library includes only itself and the folders below it.

What lies below a folder is read from the build files: the dependencies of the CMake targets
that the folder's CMakeLists.txt makes (kesra_module's DEPS, target_link_libraries,
kesra_link_whole), followed through the other folders' targets. An include of another folder's
header that this walk does not reach is a fault.

Inside a library that is one folder of sub-folders by job, kesra_module's LAYERS gives the
sub-folders' order, lowest first (sub-folders joined by "," share a layer). There a file
includes only headers of its own layer and of earlier ones, and every source lies in a listed
sub-folder. Libraries without LAYERS are not checked inside.

Each fault is printed as "file:line: ..." and the exit status is 1.

Usage: tools/check-layers.py [SOURCE_DIR]   (default: the checkout this script is in)
"""
import os
import re
import sys

from source_dir import source_dir

# The folders that are layers of the library or programs on top of it. tests/, bench/ and
# fuzz/ may use every layer and are not checked.
SKIPPED = {"tests", "bench", "fuzz", "tools", "build", "cmake", "docs", "assets"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
COMMAND = re.compile(r"\b(kesra_module|add_library|add_executable|target_link_libraries|"
                     r"kesra_link_whole)\s*\(",
                     re.IGNORECASE)
MODULE_KEYWORDS = {"DEPS", "SOURCES", "LAYERS"}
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
    """target -> folder that makes it, target -> the targets it names as dependencies, and
    folder -> its sub-folders' layers (sub-folder -> layer number, from kesra_module's LAYERS)."""
    folder_of, deps, layers = {}, {}, {}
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
                named = section(rest, "DEPS")
                if "LAYERS" in rest:
                    layers[rel.replace(os.sep, "/")] = {
                        sub: number
                        for number, word in enumerate(section(rest, "LAYERS"))
                        for sub in word.split(",") if sub}
            elif command in ("target_link_libraries", "kesra_link_whole"):
                named = rest
            else:
                continue
            deps.setdefault(target, set()).update(w for w in named if w not in KEYWORDS)
    return folder_of, deps, layers


def section(words, keyword):
    """The words after kesra_module's `keyword`, up to its next keyword."""
    if keyword not in words:
        return []
    result = []
    for word in words[words.index(keyword) + 1:]:
        if word in MODULE_KEYWORDS:
            break
        result.append(word)
    return result


def sub_folder(path, folder):
    """The first folder of `path` below `folder` ("" for a file directly in it)."""
    rest = path[len(folder) + 1:].split("/")
    return rest[0] if len(rest) > 1 else ""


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
    root = source_dir(__file__, __doc__, argv[1:])
    folder_of, deps, layers = read_targets(root)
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
                order = layers.get(folder)
                mine = sub_folder(rel, folder) if order is not None else None
                if order is not None and mine not in order:
                    print(f"{rel}:1: lies in no sub-folder of {folder}/'s LAYERS "
                          f"({folder}/CMakeLists.txt)")
                    faults += 1
                    continue
                with open(file_path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        there = owner(match.group(1), folders)
                        if there == here and order is not None:
                            theirs = sub_folder(match.group(1), folder)
                            if theirs in order and order[theirs] <= order[mine]:
                                continue
                            where = (f"{folder}/{theirs}/, which is above {folder}/{mine}/"
                                     if theirs in order else
                                     f"{folder}/, in no sub-folder of its LAYERS")
                            print(f"{rel}:{number}: includes \"{match.group(1)}\" of {where}")
                            faults += 1
                            continue
                        if there is None or there == here or there in below.get(here, ()):
                            continue
                        print(f"{rel}:{number}: includes \"{match.group(1)}\" of {there}/, "
                              f"which is not below {here}/")
                        faults += 1
    if faults:
        print(f"check-layers: {faults} fault(s): an include of a folder or layer that is not "
              f"below, or a source outside the layers")
        return 1
    layered = ", ".join(f"{folder}/" for folder in sorted(layers))
    print(f"check-layers: {checked} files of {len(folders)} folders include only lower folders"
          + (f", and inside {layered} only their own or lower layers" if layers else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
