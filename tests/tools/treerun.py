"""Runs one of the repository's check scripts on a small tree of files written for a test."""

import os
import subprocess
import sys
import tempfile


def run_on_tree(script, files):
    """(exit status, output) of `script ROOT`, ROOT a new folder holding files {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as out:
                out.write(text)
        done = subprocess.run([sys.executable, "-B", script, root], capture_output=True,
                              text=True)
        return done.returncode, done.stdout
