"""Lock mode as a user meets it: the program locked in the registry refuses Ctrl+I and Ctrl+V in its
main window with its locked message and leaves the document as it was; its toolbar carries the locked
layout, and once unlocked (in the registry, then a restart) the full one again. Screenshots of both
toolbars and of the message go to build/e2e-shots/."""
import os
import subprocess
import tempfile
import unittest

import ujd
from harness import BIN_DIR, WINE, WineProgram, key, wait_until, window_texts, windows_path, xdotool
from orbkeys import SETTINGS, find_window, forget_settings

SHOTS = os.path.join(BIN_DIR, os.pardir, "e2e-shots")
LOCKED_TEXT = "ORB Keys is currently locked. To unlock ORB Keys goto File - Lock Mode..."
MESSAGE_TITLE = "ORB Keys 3"
# The toolbar's commands in order (separators left out): the full layout, then the locked one.
FULL_TOOLBAR = [57600, 57601, 57603, 57634, 57637, 57632, 417, 419, 441, 442, 420, 422, 435, 433, 416, 57671, 440]
LOCKED_TOOLBAR = [435, 416, 57671]


def screenshot(name):
    os.makedirs(SHOTS, exist_ok=True)
    subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")], capture_output=True)


def scrambled(text):
    """The program's scramble of a stored secret: each byte lowered by its position."""
    return "".join(chr((ord(c) - i) & 0xFF) for i, c in enumerate(text))


def store_lock_state(marker):
    subprocess.run([WINE, "reg", "add", SETTINGS + "\\Settings", "/v", "Locked", "/t", "REG_SZ", "/d",
                    scrambled(marker), "/f"], capture_output=True)


def toolbar():
    """The main toolbar's button count and its commands in order, as another process reads them."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-toolbar-"), "toolbar.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_toolbarprobe.exe"), windows_path(report), "ORB Keys"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report) as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return 0, []
    buttons = sorted((int(index), int(command)) for index, command in (l.split() for l in lines[1:] if l))
    return int(lines[0]), [command for _, command in buttons]


class LockedProgram(unittest.TestCase):

    def setUp(self):
        forget_settings()
        store_lock_state("Locked")
        self.dir = tempfile.mkdtemp(prefix="orb-lock-")
        self.document = os.path.join(self.dir, "items.ujd")
        ujd.write(self.document, [ujd.Folder("Main", [ujd.Item("Alpha", "alpha text", "al")])])
        with open(self.document, "rb") as f:
            self.original = f.read()
        self.program = self.start()

    def tearDown(self):
        self.program.stop()

    def start(self):
        program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), windows_path(self.document))
        self.window = wait_until(lambda: find_window("^ORB Keys$"), timeout=60)
        if not self.window:
            program.stop()
            self.fail("the main window did not appear")
        return program

    def focus(self):
        xdotool("windowactivate", "--sync", self.window)
        xdotool("windowfocus", "--sync", self.window)

    def refused(self, keys, shot=None):
        """Types the keys into the main window and returns the texts of the message they bring up,
        which is then closed."""
        self.focus()
        key(keys)
        texts = wait_until(lambda: window_texts(MESSAGE_TITLE), timeout=20)
        if shot:
            screenshot(shot)
        key("Return")
        self.assertTrue(wait_until(lambda: not window_texts(MESSAGE_TITLE), timeout=20), "the message stayed")
        return texts

    def test_the_locked_program_refuses_editing_until_it_is_unlocked(self):
        self.assertEqual((5, LOCKED_TOOLBAR), wait_until(lambda: toolbar()[0] == 5 and toolbar(), timeout=30))
        screenshot("lock_locked_toolbar")
        self.assertIn(LOCKED_TEXT, self.refused("ctrl+i", shot="lock_refused_message"))
        self.assertIn(LOCKED_TEXT, self.refused("ctrl+v"))
        self.assertIn(LOCKED_TEXT, self.refused("ctrl+s"))
        with open(self.document, "rb") as f:
            self.assertEqual(self.original, f.read(), "the locked program changed the document")

        self.program.stop()
        store_lock_state("Unlocked")
        self.program = self.start()
        self.assertEqual((26, FULL_TOOLBAR), wait_until(lambda: toolbar()[0] == 26 and toolbar(), timeout=30))
        screenshot("lock_full_toolbar")


if __name__ == "__main__":
    unittest.main()
