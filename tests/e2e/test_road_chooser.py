"""The main road where the program's own window comes between: two items with one text shortcut ask
the user to choose. ORB Keys runs with a document of items, our target program is in front, and
xdotool types and clicks as a person. Each case checks the target's text exactly. (That nothing
expands while a window of the program holds it in its dialog state is shown with the item
properties sheet, in test_item_properties.py.)"""
import subprocess
import unittest

import orbkeys
import ujd
from harness import WINE, Target, key, type_text, wait_until, xdotool
from orbkeys import SETTINGS, find_window

# The main window is placed below the target (which opens at 100,100, 600 x 400).
MAIN_WINDOW = {"left": 100, "top": 520, "right": 900, "bottom": 760}


def has_keyboard(window):
    """In the virtual desktop the X focus follows the window in front."""
    return xdotool("getwindowfocus").stdout.strip() == window


def target_with_keyboard():
    """The target's window once it has the keyboard (a closing target of the case before may still
    be listed), or None."""
    focus = xdotool("getwindowfocus").stdout.strip()
    return focus if focus in xdotool("search", "--name", "^ORB Target$").stdout.split() else None


def keyboard_comes_back(window):
    """The program hands the keyboard back to the window in front when its chooser closes; the keys
    typed next must reach that window with no help from the test."""
    return wait_until(lambda: has_keyboard(window), timeout=20)


class ProgramWithDocument(orbkeys.ProgramWithDocument):
    """ORB Keys started with a document of its own, its main window below the target."""
    ITEMS = []

    @classmethod
    def setUpClass(cls):
        cls.FOLDERS = [ujd.Folder("Main", cls.ITEMS)]
        super().setUpClass()

    @classmethod
    def prepare_settings(cls):
        for name, value in MAIN_WINDOW.items():
            subprocess.run([WINE, "reg", "add", SETTINGS + r"\Window Position", "/v", name, "/t", "REG_DWORD",
                            "/d", str(value), "/f"], capture_output=True)

    def setUp(self):
        # A fresh target in front with the keyboard; the program hears of its activation before the
        # first key typed into it at the latest.
        self.target = Target()
        self.target_window = wait_until(target_with_keyboard, timeout=20)
        self.assertTrue(self.target_window, "the target has no keyboard")


class DuplicateChooserRoad(ProgramWithDocument):
    ITEMS = [
        ujd.Item("first", "from the first", "dd"),
        ujd.Item("second", "from the second", "dd"),
        ujd.Item("single", "expanded", "ex"),
    ]

    def open_chooser(self):
        type_text("dd ")
        chooser = wait_until(lambda: find_window("^Duplicate Items$"), timeout=20)
        self.assertTrue(chooser, "the chooser did not open")
        return chooser

    def test_letter_b_in_the_chooser_plays_the_second_item(self):
        # Pressed as soon as the chooser exists, as a quick typist does.
        self.open_chooser()
        key("b")
        self.assertEqual("from the second", self.target.wait_text("from the second"))

    def test_escape_in_the_chooser_plays_nothing_and_shortcuts_work_again(self):
        # Pressed once the chooser is on the screen, as a person who reads it first does. The keys
        # typed while it is up are its own even where Wine left the X keyboard with the target (it
        # does so for the rest of its session once a recording ran in it): the program hands them
        # to the chooser.
        self.open_chooser()
        self.assertTrue(wait_until(lambda: find_window("^Duplicate Items$", "--onlyvisible"), timeout=20))
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window("^Duplicate Items$"), timeout=10))
        self.assertTrue(keyboard_comes_back(self.target_window), "the target did not get the keyboard back")
        # The program stays in its playing state while it hands the keyboard back and matches no
        # shortcut meanwhile, and nothing outside it shows when it is idle again: a person pauses.
        orbkeys.wait_for_hook_to_see_the_target()
        type_text("ex ")
        self.assertEqual("dd expanded", self.target.wait_text("dd expanded"))


if __name__ == "__main__":
    unittest.main()
