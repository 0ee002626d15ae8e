"""Record lines: what the peers received, sent and noticed, one event a line.

Lines go to the log file when one is given, else to stdout, each flushed at once, so that a
test can read them while the peers run. A reader that went away ends the stdout lines, not
the peer. The log file is the owner's alone (mode 0600): it holds the whole of every command
the client sent.
"""
import os
import stat
import sys
import threading
import time


class Recorder:
    def __init__(self, path=None):
        self._lock = threading.Lock()
        self._file = _open_private(path) if path else None  # guarded by _lock
        self._to_file = path is not None
        self._stdout_ok = not self._to_file  # guarded by _lock

    def line(self, text):
        with self._lock:
            if self._file is not None:
                self._file.write(text + "\n")
                self._file.flush()
                return
            if not self._stdout_ok:
                return
            try:
                sys.stdout.write(text + "\n")
                sys.stdout.flush()
            except (BrokenPipeError, ValueError, OSError):
                self._stdout_ok = False

    def close(self):
        with self._lock:
            if self._file is not None:
                self._file.close()
                self._file = None
            self._stdout_ok = False


def _open_private(path):
    """The log file for appending, made with mode 0600; a regular file that was there already
    is narrowed to 0600 (a device such as /dev/null is left as it is)."""
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
    try:
        if stat.S_ISREG(os.fstat(fd).st_mode):
            os.fchmod(fd, 0o600)
        return os.fdopen(fd, "a", encoding="utf-8")
    except BaseException:
        os.close(fd)
        raise


class Clock:
    """The servers' clock in seconds: the system's, or one starting at a fixed time."""

    def __init__(self, base=None, frozen=False):
        self.base = base
        self.frozen = frozen
        self.start = time.time()

    def now(self):
        if self.base is None:
            return int(time.time()) & 0xFFFFFFFF
        if self.frozen:
            return self.base & 0xFFFFFFFF
        return (self.base + int(time.time() - self.start)) & 0xFFFFFFFF
