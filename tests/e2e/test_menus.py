"""The menu bar of the main window as a person uses it: the document menu comes with the first
document window and goes with the last, the Window menu's list activates the window it names, and
View, Task Log File opens the task log in Notepad.

The menu bar's entries belong to the program's process (another process cannot read them under
Wine), so they are read back through the window itself: opening a menu with its Alt key highlights
its first entry, and the status bar shows that entry's prompt; a menu the bar does not have opens
nothing and the status bar stays empty."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, WINE, WineProgram, key, wait_until, window_texts, windows_path, xdotool
from orbkeys import add_setting, find_window, forget_settings

CASCADE_PROMPT = "Arrange the document windows so they overlap"   # first entry of "&Window"
OPTIONS_PROMPT = "Change the program's options"                    # first entry of "&Tools"
PROMPTS = (CASCADE_PROMPT, OPTIONS_PROMPT)


class MenusOfTheMainWindow(unittest.TestCase):

    def setUp(self):
        forget_settings()
        self.dir = tempfile.mkdtemp(prefix="orb-menus-")
        self.paths = [os.path.join(self.dir, name + ".ujd") for name in ("a", "ab")]
        for path in self.paths:
            ujd.write(path, [ujd.Folder("Folder")])
        add_setting("Settings_Settings", "LoadUJDFilesOnStartup", "REG_DWORD", "1")
        add_setting("Settings_Settings", "OpenUJDFileName", "REG_SZ", "|".join(windows_path(p) for p in self.paths))
        self.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"))
        self.window = wait_until(lambda: find_window("^ORB Keys$"), timeout=60)
        self.assertIsNotNone(self.window, "the main window did not appear")

    def tearDown(self):
        subprocess.run([WINE, "taskkill", "/f", "/im", "notepad.exe"], capture_output=True)
        self.program.stop()

    def focus(self):
        xdotool("windowactivate", "--sync", self.window)
        xdotool("windowfocus", "--sync", self.window)

    def texts(self):
        # A maximised document window adds its title to the main window's: "ORB Keys - [a.ujd]".
        return window_texts(xdotool("getwindowname", self.window).stdout.strip())

    def prompt_of_menu(self, alt_key):
        """The prompt the status bar shows once the menu of `alt_key` is open, or "" when the bar has
        no such menu; the menu is closed again."""
        self.focus()
        key("alt+" + alt_key)
        seen = wait_until(lambda: next((p for p in PROMPTS if p in self.texts()), ""), timeout=3)
        key("Escape", "Escape")
        wait_until(lambda: not any(p in self.texts() for p in PROMPTS), timeout=5)
        return seen

    def close_document(self):
        """Ctrl+F4 closes the document window in front."""
        self.focus()
        key("ctrl+F4")

    def active_document(self):
        """The title of the document window in front: the first of the two titles among the main
        window's children, which are listed front to back."""
        for text in self.texts():
            if text in ("a.ujd", "ab.ujd", "a", "ab"):
                return text.replace(".ujd", "")
        return None

    def document_windows(self):
        return [t for t in self.texts() if t.replace(".ujd", "") in ("a", "ab") or t.startswith("Untitled")]

    def test_window_list_menu_switch_and_task_log(self):
        wait_until(lambda: len(self.document_windows()) == 2, timeout=30)
        self.assertEqual(2, len(self.document_windows()), self.texts())

        # Window menu: entries 1 and 2 name the two windows ("a" and "ab"); each entry activates its
        # own window, whichever is in front.
        def choose(number):
            before = self.active_document()
            self.focus()
            key("alt+w")
            wait_until(lambda: CASCADE_PROMPT in self.texts(), timeout=5)   # the menu is open
            key(number)
            # While the windows change places neither title may be listed for a moment.
            wait_until(lambda: self.active_document() not in (before, None), timeout=3)
            wait_until(lambda: self.active_document() is not None, timeout=5)
            return self.active_document()

        first, second = choose("1"), choose("2")
        self.assertEqual({"a", "ab"}, {first, second})
        self.assertEqual(first, choose("1"))
        self.assertEqual(first, choose("1"), "choosing the window in front keeps it in front")

        # The document menu is up: it has a Window menu.
        self.assertEqual(CASCADE_PROMPT, self.prompt_of_menu("w"))
        shots = os.path.join(BIN_DIR, "..", "e2e-shots")
        os.makedirs(shots, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(shots, "menus-document-menu.png")],
                       capture_output=True)

        # Both documents closed with Ctrl+F4: the frame's own menu, without a Window menu.
        for count in (1, 0):
            self.close_document()
            wait_until(lambda: len(self.document_windows()) == count, timeout=10)
        self.assertTrue(wait_until(lambda: not self.document_windows(), timeout=10), self.texts())
        self.assertEqual("", self.prompt_of_menu("w"))
        self.assertEqual(OPTIONS_PROMPT, self.prompt_of_menu("t"))

        # Ctrl+N: a new document window and the document menu again; Ctrl+F4: back.
        self.focus()
        key("ctrl+n")
        self.assertTrue(wait_until(lambda: self.document_windows(), timeout=10))
        self.assertEqual(CASCADE_PROMPT, self.prompt_of_menu("w"))
        self.close_document()
        self.assertTrue(wait_until(lambda: not self.document_windows(), timeout=10), self.texts())
        self.assertEqual("", self.prompt_of_menu("w"))

        # View, Task Log File: Notepad on the task log.
        self.focus()
        key("alt+v")
        wait_until(lambda: "Show or hide the toolbar" in self.texts(), timeout=5)   # the menu is open
        key("a")
        self.assertIsNotNone(wait_until(lambda: find_window("ORB Event Log"), timeout=30),
                             "Notepad did not open the task log")
        subprocess.run([WINE, "taskkill", "/f", "/im", "notepad.exe"], capture_output=True)


if __name__ == "__main__":
    unittest.main()
