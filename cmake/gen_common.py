"""The pieces every build-time generator of ours shares (the gen_*.py scripts beside their .def
data files): a fault of a data file named by file and line, the reader of a data file's lines,
and the writer that leaves an unchanged output alone.

A generator imports it by path, before its other imports of ours:

    sys.dont_write_bytecode = True  # no __pycache__ in the source tree
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake"))
    import gen_common

Its CMake rule lists ${PROJECT_SOURCE_DIR}/cmake/gen_common.py in DEPENDS, so that a change
here re-runs the generator.
"""
import os
import sys


class DataError(Exception):
    """A fault of a data file, worded "file:line: message", for generators that collect or test
    their faults instead of stopping at the first."""


def where(path, line, message):
    """ "file:line: message"; line None names a fault of the whole file ("file: message")."""
    return f"{path}: {message}" if line is None else f"{path}:{line}: {message}"


def fail(path, line, message):
    """Stops the build with the fault printed as "file:line: message" and exit status 1."""
    sys.exit(where(path, line, message))


def def_lines(path):
    """(line number, line without its newline) for each line of the data file that is neither
    blank nor a whole-line "#" comment."""
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            text = raw.rstrip("\n")
            if text.strip() and not text.lstrip().startswith("#"):
                yield number, text


def write(path, text):
    """Writes text to path (making its folder), unless the file already holds exactly that: an
    unchanged output keeps its time stamp, so a data change rebuilds only what it touches."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    try:
        with open(path, encoding="utf-8") as old:
            if old.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as new:
        new.write(text)
