"""The main road where the program's own windows come between: two items with one text shortcut ask
the user to choose, and nothing expands while a window of the program holds it in the dialog state.
ORB Keys runs with a document of items, our target program is in front, and xdotool types and clicks
as a person. Each case checks the target's text exactly."""
import os
import subprocess
import unittest

import orbkeys
import ujd
from harness import WINE, Target, button_center, key, main_title, type_text, wait_until, windows_path, xdotool
from orbkeys import SETTINGS, find_window

# The main window is placed below the target (which opens at 100,100, 600 x 400), where a click on
# its caption brings it to the front.
MAIN_WINDOW = {"left": 100, "top": 520, "right": 900, "bottom": 760}
MAIN_CAPTION = (400, 528)

# A document of the program's earlier text format: opening it asks whether to convert it, and the
# program stays in its dialog state until the question is answered.
LEGACY_DOCUMENT = b"{\r\nshell32.dll\r\n3\r\n1\r\nOld\r\nn\r\nn\r\n}\r\n"


def click(position):
    xdotool("mousemove", str(position[0]), str(position[1]), "click", "1")


def has_keyboard(window):
    """In the virtual desktop the X focus follows the window in front."""
    return xdotool("getwindowfocus").stdout.strip() == window


def wait_for_keyboard_back(window):
    """The program hands the keyboard back to the window in front when its chooser closes. In about
    one run in ten it does not take: most likely Wine's own activation of the next window, after the
    chooser is gone, comes last and leaves the X focus on its desktop window while the target is
    already in front, so the program's request changes nothing, and the keys typed next would be
    lost until a click. Only then does the test hand the focus on itself."""
    if not wait_until(lambda: has_keyboard(window), timeout=3):
        xdotool("windowfocus", window)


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
        super().setUp()
        self.target_window = find_window("^ORB Target$")

    @staticmethod
    def wait_for_hook_to_see_the_target():
        orbkeys.wait_for_hook_to_see_the_target()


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
        chooser = self.open_chooser()
        self.assertTrue(wait_until(lambda: has_keyboard(chooser), timeout=10))
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window("^Duplicate Items$"), timeout=10))
        wait_for_keyboard_back(self.target_window)
        self.wait_for_hook_to_see_the_target()
        type_text("ex ")
        self.assertEqual("dd expanded", self.target.wait_text("dd expanded"))


class DialogStateRoad(ProgramWithDocument):
    ITEMS = [ujd.Item("single", "expanded", "ex")]

    @staticmethod
    def press_until_window(keys, title_pattern):
        """The click that brings a window to the front takes effect a moment later; a key pressed
        before that goes to the window in front before, and is pressed again."""
        wait_until(lambda: has_keyboard(orbkeys.find_main_window()), timeout=10)
        for _ in range(5):
            key(keys)
            window = wait_until(lambda: find_window(title_pattern), timeout=6)
            if window:
                return window
        return None

    def setUp(self):
        pass   # the targets come and go within the case

    def tearDown(self):
        pass

    def test_nothing_expands_while_a_dialog_of_the_program_is_open(self):
        legacy = os.path.join(self.dir, "legacy.ujd")
        with open(legacy, "wb") as f:
            f.write(LEGACY_DOCUMENT)
        click(MAIN_CAPTION)
        file_dialog = self.press_until_window("ctrl+o", "^Open$")
        self.assertTrue(file_dialog, "File Open did not open")
        self.assertTrue(wait_until(lambda: has_keyboard(file_dialog), timeout=10))
        type_text(windows_path(legacy))
        key("Return")
        self.assertTrue(wait_until(lambda: find_window("^ORB Keys 3$"), timeout=20),
                        "the conversion question did not come up")
        self.assertTrue(wait_until(lambda: find_window(main_title("ORB Keys - Macro playback is deactivated ")), timeout=10))

        # The user switches to another application while the question waits, and types there.
        target = Target()
        try:
            type_text("ex done")
            self.assertEqual("ex done", target.wait_text("ex done"))
            key("alt+F4")
            self.assertTrue(wait_until(lambda: target.process.poll() is not None, timeout=20))
        finally:
            target.stop()

        # Answering the question ends the dialog state. The keyboard does not always follow the
        # question back to the front when the other application closes: the user clicks Yes.
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=20)
        self.assertTrue(yes, "the conversion question has no Yes button")
        click(yes)
        self.assertTrue(wait_until(lambda: not find_window("^ORB Keys 3$"), timeout=20), "Yes was not clicked")
        self.assertTrue(wait_until(lambda: find_window(main_title("ORB Keys")), timeout=20))

        target = Target()
        try:
            self.wait_for_hook_to_see_the_target()
            type_text("ex ")
            self.assertEqual("expanded", target.wait_text("expanded"))
        finally:
            target.stop()


if __name__ == "__main__":
    unittest.main()
