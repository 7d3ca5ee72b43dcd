"""End-to-end harness: programs under Wine on the test display, typed at by xdotool as a person.

tools/test.sh exports WINEPREFIX, DISPLAY and friends; ORB_BIN_DIR names the built programs.
"""
import os
import re
import subprocess
import tempfile
import time
from typing import NamedTuple

WINE = "/usr/lib/wine/wine64"
BIN_DIR = os.environ.get("ORB_BIN_DIR", "")
# Screenshots of the cases, for anyone to look at what the user saw.
SHOTS = os.path.join(BIN_DIR, "..", "e2e-shots")


def windows_path(path):
    """The prefix maps the host's root as Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wait_until(predicate, timeout=30.0, step=0.1):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def main_title(title):
    """The name pattern of the main window showing `title`: while a document window is maximised
    the frame adds that window's title in brackets, "ORB Keys - [items.ujd]"."""
    return "^%s( - \\[.*\\])?$" % title


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=False, capture_output=True, text=True)


def has_keyboard(window):
    """In the virtual desktop the X focus follows the window in front: keys typed now reach it."""
    return xdotool("getwindowfocus").stdout.strip() == window


def window_with_keyboard(title):
    """The X window titled exactly `title` when it has the keyboard, else None (a window of that
    title that is closing may still be listed beside it)."""
    focus = xdotool("getwindowfocus").stdout.strip()
    titled = xdotool("search", "--name", "^%s$" % re.escape(title)).stdout.split()
    return focus if focus in titled else None


def type_text(text, delay_ms=60):
    """Types as a person does; the events reach the hooks as hardware input."""
    xdotool("type", "--delay", str(delay_ms), text)


def key(*names):
    xdotool("key", "--delay", "60", *names)


class WineProgram:
    def __init__(self, exe, *args):
        self.process = subprocess.Popen([WINE, exe, *args], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def stop(self, timeout=10):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()


class Target(WineProgram):
    """Our stand-in for the application in front; it reports its edit text to a file."""

    def __init__(self, title="ORB Target"):
        self.title = title
        self.dir = tempfile.mkdtemp(prefix="orb-target-")
        self.report = os.path.join(self.dir, "text.txt")
        super().__init__(os.path.join(BIN_DIR, "e2e_target.exe"), windows_path(self.report), title)
        if not wait_until(lambda: os.path.exists(self.report), timeout=60):
            raise RuntimeError("the target window did not start")

    def text(self):
        try:
            with open(self.report, "rb") as f:
                return f.read().decode("cp1252")
        except FileNotFoundError:
            return ""

    def wait_text(self, expected, timeout=60.0):
        """Polls until the edit holds the expected text; returns what it holds last. The time-out
        only ends a wait for what never comes: a busy machine takes many seconds for a macro."""
        wait_until(lambda: self.text() == expected, timeout)
        return self.text()


def window_report(title, *mode):
    """What e2e_wintext.exe reports of the top-level window titled `title` (in `mode`, if given), as
    text; None when no such window exists."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-wintext-"), "report.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_wintext.exe"), windows_path(report), title, *mode],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            return f.read().decode("cp1252")
    except FileNotFoundError:
        return None


def window_texts(title):
    """The texts of the top-level window titled exactly `title` and of its child windows, in order;
    empty when no such window exists."""
    report = window_report(title)
    return report.split("\n")[:-1] if report is not None else []


def window_rects(window_title):
    """(text, (left, top, right, bottom)) of the top-level window titled `window_title`, first, then
    of each of its child windows; empty while there is no such window."""
    rects = []
    for line in (window_report(window_title, "rects") or "").split("\n"):
        # A text of several lines, or one holding a tab, spreads over lines: only a line that ends in
        # a rectangle ends a window's entry.
        shown, tab, rect = line.rpartition("\t")
        numbers = rect.split()
        if tab and len(numbers) == 4 and all(n.lstrip("-").isdigit() for n in numbers):
            rects.append((shown, tuple(int(n) for n in numbers)))
    return rects


def window_in_front_of(window_title):
    """The title of the top-level window that is in front at the middle of the window titled
    `window_title` (its own title unless another window covers it there), or None."""
    report = window_report(window_title, "top")
    return report.rstrip("\n") if report is not None else None


def bring_keyboard_to(window, title):
    """Waits for the window titled exactly `title` (X window `window`) to have the keyboard; Wine may
    leave the X focus where it was when a window of ours opens on a posted command on a busy machine,
    and then, as a person would, its caption is clicked. True once it has the keyboard."""
    if wait_until(lambda: has_keyboard(window), timeout=5):
        return True
    xdotool("windowactivate", "--sync", window)
    if wait_until(lambda: has_keyboard(window), timeout=5):
        return True
    rect = window_rect(title)
    if rect:
        xdotool("mousemove", str((rect[0] + rect[2]) // 2), str(rect[1] + 10), "click", "1")
    return bool(wait_until(lambda: has_keyboard(window), timeout=10))


def window_rect(window_title):
    """The screen rectangle of the top-level window titled `window_title`, or None."""
    rects = window_rects(window_title)
    return rects[0][1] if rects else None


def child_rect(window_title, text, ignore_marks=False):
    """The screen rectangle (left, top, right, bottom) of the child window of `window_title` whose
    text is `text` (its "&" marks ignored when `ignore_marks`), or None while there is none.
    Screen coordinates in Wine's virtual desktop are the X display's own, so xdotool clicks there."""
    for shown, rect in window_rects(window_title)[1:]:
        if (shown.replace("&", "") if ignore_marks else shown) == text:
            return rect
    return None


def button_center(window_title, button_text):
    """The screen point in the middle of the child window of `window_title` whose text is
    `button_text` (its "&" marks ignored), or None while there is no such window or button."""
    rect = child_rect(window_title, button_text, ignore_marks=True)
    if rect is None:
        return None
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


class ToolbarButton(NamedTuple):
    command: int        # 0 for a separator
    picture: int
    shows_text: bool
    rect: tuple         # (left, top, right, bottom) on the screen


class Toolbar(NamedTuple):
    window: tuple       # the main window on the screen, (left, top, right, bottom)
    bar: tuple          # the part of the toolbar that the main window shows, on the screen
    buttons: list       # ToolbarButton in order, separators included


def main_toolbar():
    """The main window's toolbar as another process reads it; None while there is no main window."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-toolbar-"), "toolbar.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_toolbarprobe.exe"), windows_path(report)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report) as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return None
    rect = lambda numbers: tuple(int(n) for n in numbers)
    buttons = []
    for line in lines[3:]:
        if line:
            _, command, picture, text, *place = line.split()
            buttons.append(ToolbarButton(int(command), int(picture), text == "text", rect(place)))
    return Toolbar(rect(lines[1].split()[1:]), rect(lines[2].split()[1:]), buttons)


def unpainted_buttons(shot, toolbar):
    """The commands of the toolbar's buttons that show no picture in the screenshot `shot`: a flat
    button without one is all of one colour."""
    return [button.command for button in toolbar.buttons
            if button.command and colours_in(shot, button.rect) < 2]


def colours_in(shot, rect):
    """How many colours the screenshot `shot` shows inside rect (left, top, right, bottom)."""
    left, top, right, bottom = rect
    result = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                             "+repage", "-format", "%k", "info:"], capture_output=True, text=True)
    return int(result.stdout or 0)


def save_screenshot(filename):
    """The whole virtual desktop saved as `filename` in the screenshots' folder."""
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, filename)
    subprocess.run(["import", "-window", "root", path], capture_output=True)
    return path
