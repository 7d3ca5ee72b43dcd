"""ORB Keys started as a user starts it, with a document of items on its command line, for the
end-to-end cases; the target program comes to the front before each case."""
import os
import re
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import (BIN_DIR, WINE, Target, WineProgram, has_keyboard, wait_until, window_with_keyboard, windows_path,
                     xdotool)

SETTINGS = r"HKCU\Software\Velmora\UJ_3.1_r111\ORB Keys 3"


def find_window(title_pattern, *options):
    """The first X window whose name matches the pattern, or None."""
    found = xdotool("search", *options, "--name", title_pattern).stdout.split()
    return found[0] if found else None


def find_main_window():
    return find_window("^ORB Keys")


def add_setting(section, name, kind, value):
    """A value of the program's settings written into the registry; `kind` as reg.exe names it."""
    subprocess.run([WINE, "reg", "add", SETTINGS + "\\" + section, "/v", name, "/t", kind, "/d", str(value), "/f"],
                   capture_output=True)


def focus_main_window():
    """The main window with a document open brought to the front; returned once it has the keyboard."""
    window = find_window("^ORB Keys - ", "--onlyvisible")
    xdotool("windowactivate", "--sync", window)
    wait_until(lambda: has_keyboard(window), 10)
    return window


def forget_settings():
    subprocess.run([WINE, "reg", "delete", SETTINGS, "/f"], capture_output=True)


def start_orb_keys(document):
    """Starts the program on the document and waits until it is up as a person sees it: the main
    window shown with the document's window in it, and the keyboard with it. The window exists
    before the start-up has opened the document; a target started earlier would be covered."""
    program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), windows_path(document))
    shown = "^ORB Keys - \\[%s\\]$" % re.escape(os.path.basename(document))
    window = wait_until(lambda: find_window(shown, "--onlyvisible"), timeout=120)
    if not window:
        program.stop()
        raise RuntimeError("ORB Keys did not start")
    wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == window, timeout=10)
    return program


def wait_for_hook_to_see_the_target(title="ORB Target"):
    """Returns once the target has the keyboard (true), or after ten seconds without (None: the X
    focus may sit on a window of Wine's own while the keys still reach the target). The activation
    of a window empties the typed-text buffer; the hook library reports a window that came in front
    (which under Wine it finds by polling) before the next key it passes on, so every key typed from
    then on comes after it."""
    seen = wait_until(lambda: window_with_keyboard(title), timeout=10)
    # Still needed: the recording road types a shortcut the moment the target is back, while the
    # program may still be on its way back to the active state (no outside sign of it yet).
    time.sleep(1.0)
    return seen


class ProgramWithDocument(unittest.TestCase):
    """One program start per class, on a document of the class's FOLDERS (fresh settings first,
    then whatever prepare_settings adds); a fresh target in front for every case."""
    FOLDERS = []

    @classmethod
    def prepare_settings(cls):
        pass

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.prepare_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.program = start_orb_keys(cls.document)

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def setUp(self):
        self.target = Target()
        wait_for_hook_to_see_the_target()

    def tearDown(self):
        self.target.stop()
