"""What the desktop benches share: the target program with its change log, the machine's load, and
figures as medians and percentiles. Not a benchmark itself."""
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from harness import BIN_DIR, WINE, WineProgram, wait_until, windows_path  # noqa: E402
from orbkeys import find_window  # noqa: E402


class LoggedTarget(WineProgram):
    """Our target program in front, writing a line (microseconds since 1970, text length) for every
    change of its edit: the moments when characters arrived, from the target's own record."""

    def __init__(self, title="ORB Bench Target"):
        self.dir = tempfile.mkdtemp(prefix="orb-bench-target-")
        self.report = os.path.join(self.dir, "text.txt")
        self.log = os.path.join(self.dir, "changes.log")
        super().__init__(os.path.join(BIN_DIR, "e2e_target.exe"), windows_path(self.report), title,
                         windows_path(self.log))
        if not wait_until(lambda: os.path.exists(self.report), timeout=60):
            raise RuntimeError("the target window did not start")

    def text(self):
        """The edit's text as the report last gave it: a moment after the last change."""
        try:
            with open(self.report, "rb") as f:
                return f.read().decode("cp1252").replace("\r\n", "\n")
        except FileNotFoundError:
            return ""

    def settled_text(self, expected, timeout=10):
        """The text once the report holds `expected`, or what it holds when the time is up."""
        wait_until(lambda: self.text() == expected, timeout=timeout, step=0.05)
        return self.text()

    def changes(self):
        """[(seconds since 1970, text length)] in the order of the changes."""
        with open(self.log) as f:
            return [(int(t) / 1e6, int(n)) for t, n in (line.split() for line in f if line.strip())]

    def wait_length(self, length, timeout=60, since=0.0):
        """The time of the first change (at `since` or later) that gave the edit `length` characters
        (a line end counts two), once it has come; None if it did not come."""
        def arrived():
            for moment, n in self.changes():
                if n == length and moment >= since:
                    return moment
            return None
        return wait_until(arrived, timeout=timeout, step=0.05)


def print_build_line():
    """The bench's first line: how the programs it drives were built (their build folder's flags)."""
    line = subprocess.run([WINE, os.path.join(BIN_DIR, "BenchBuildLine.exe")], capture_output=True,
                          text=True).stdout.strip()
    print(line or "build: unknown (BenchBuildLine.exe did not answer)", flush=True)


def start_plain(hook=False):
    """The benches' reference program (bench/plain/PlainIdle.cpp), up with its window shown; with
    `hook`, holding a keyboard hook that passes every key on."""
    program = WineProgram(os.path.join(BIN_DIR, "PlainIdle.exe"), *(["hook"] if hook else []))
    title = "^Plain Hook$" if hook else "^Plain Idle$"
    if not wait_until(lambda: find_window(title, "--onlyvisible"), timeout=60):
        program.stop()
        raise RuntimeError("the plain program did not start")
    return program


def edit_length(text):
    """The edit's length for a text typed into it: Enter gives a line end of two characters."""
    return len(text) + text.count("\n")


def load():
    with open("/proc/loadavg") as f:
        return "load " + " ".join(f.read().split()[:3])


def median(values):
    return statistics.median(values)


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def cpu_seconds(pid):
    """User and system time of a process, all its threads."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
