"""Help as a person reaches it: F1 in the main window, in the Options sheet and in the Search dialog
opens Wine's help viewer on the program's help file (the viewer's title is the help file's title)
at the page of that window. The viewer's own log (its help and browser channels, written to the
program's stderr) tells which page it opened and that the help file held it: under Wine without its
HTML engine the page pane stays empty, so the page is read from the log, not from the screen.
Screenshots go to build/e2e-shots/."""
import os
import re
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import (BIN_DIR, SHOTS, WINE, button_center, has_keyboard, key, save_screenshot, wait_until, window_texts,
                     windows_path, xdotool)
from orbkeys import find_window, forget_settings

VIEWER = "^ORB Keys 3 Help$"
OPTIONS_PROMPT = "Change the program's options"
NAVIGATION = re.compile(r'navigate_url L"mk:@MSITStore:.*orbkeys3\.chm::/([^"]+)"')
# The browser reports the page's type once it has read the page out of the help file.
PAGE_READ = 'L"text/html"'


class HelpRoad(unittest.TestCase):
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "hello there", "gq")])]

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-help-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.log = os.path.join(cls.dir, "viewer.log")
        env = dict(os.environ, WINEDEBUG="trace+htmlhelp,trace+ieframe")
        with open(cls.log, "wb") as log:
            cls.process = subprocess.Popen([WINE, os.path.join(BIN_DIR, "ORBKeys.exe"), windows_path(cls.document)],
                                           stdout=subprocess.DEVNULL, stderr=log, env=env)
        shown = "^ORB Keys - \\[items.ujd\\]$"
        if not wait_until(lambda: find_window(shown, "--onlyvisible"), timeout=60):
            cls.process.kill()
            raise RuntimeError("ORB Keys did not start")
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.process.terminate()
        try:
            cls.process.wait(10)
        except subprocess.TimeoutExpired:
            cls.process.kill()

    def log_size(self):
        return os.path.getsize(self.log)

    def pages_opened(self, since):
        """(page, read out of the help file) for each page the viewer navigated to after `since`."""
        with open(self.log, "rb") as f:
            f.seek(since)
            lines = f.read().decode("latin-1").splitlines()
        pages = []
        for line in lines:
            match = NAVIGATION.search(line)
            if match:
                pages.append([match.group(1), False])
            elif pages and PAGE_READ in line:
                pages[-1][1] = True
        return [tuple(p) for p in pages]

    def focus(self, window):
        xdotool("windowactivate", "--sync", window)
        if not wait_until(lambda: has_keyboard(window), timeout=3):
            xdotool("windowfocus", "--sync", window)
        return wait_until(lambda: has_keyboard(window), timeout=10)

    def focus_main(self):
        main = find_window("^ORB Keys - ", "--onlyvisible")
        self.assertTrue(self.focus(main), "the main window has no keyboard")
        return main

    def press_f1_and_read_the_viewer(self, expected_page, shot):
        viewers = set(xdotool("search", "--onlyvisible", "--name", VIEWER).stdout.split())
        since = self.log_size()
        key("F1")
        viewer = wait_until(lambda: (set(xdotool("search", "--onlyvisible", "--name", VIEWER).stdout.split())
                                     - viewers), timeout=30)
        self.assertTrue(viewer, "F1 opened no help viewer titled with the help file's title")
        opened = wait_until(lambda: (lambda p: p and p[-1][1] and p)(self.pages_opened(since)), timeout=15)
        self.assertTrue(opened, "the viewer read no page: %r" % (self.pages_opened(since),))
        self.assertEqual(opened, [(expected_page, True)])
        time.sleep(0.5)     # the viewer's first paint
        save_screenshot(shot)
        self.close_viewer(viewer.pop())

    def close_viewer(self, viewer):
        """Alt+F4 in the viewer, as a person closes it; it covers the window it was opened from."""
        self.assertTrue(self.focus(viewer), "the help viewer has no keyboard")
        key("alt+F4")
        self.assertTrue(wait_until(lambda: viewer not in xdotool("search", "--onlyvisible", "--name", VIEWER).stdout.split(),
                                   timeout=15), "the help viewer stayed open")

    def click_button(self, window_title, text):
        point = wait_until(lambda: button_center(window_title, text), timeout=10)
        self.assertTrue(point, "no button %r in %s" % (text, window_title))
        xdotool("mousemove", str(point[0]), str(point[1]))
        time.sleep(0.2)
        xdotool("click", "1")

    def test_f1_in_the_main_window_opens_the_contents_page(self):
        self.focus_main()
        self.press_f1_and_read_the_viewer("index.htm", "help-main-window.png")

    def test_f1_in_options_opens_the_page_of_the_general_page(self):
        main = self.focus_main()
        key("alt+t")
        # The status bar shows the entry's prompt once the Tools menu is open.
        self.assertTrue(wait_until(lambda: OPTIONS_PROMPT in window_texts(xdotool("getwindowname", main).stdout.strip()),
                                   timeout=5), "the Tools menu did not open")
        key("o")
        sheet = wait_until(lambda: find_window("^Options$", "--onlyvisible"), timeout=20)
        self.assertTrue(sheet, "Tools, Options... opened no sheet")
        self.assertTrue(self.focus(sheet), "the sheet has no keyboard")
        time.sleep(0.3)
        self.press_f1_and_read_the_viewer("Options_General.htm", "help-options.png")
        self.click_button("Options", "Cancel")
        self.assertTrue(wait_until(lambda: not find_window("^Options$", "--onlyvisible"), timeout=20),
                        "the options sheet stayed open")

    def test_f1_in_search_opens_the_search_page(self):
        self.focus_main()
        key("F3")
        dialog = wait_until(lambda: find_window("^Search$", "--onlyvisible"), timeout=20)
        self.assertTrue(dialog, "F3 opened no search dialog")
        self.assertTrue(self.focus(dialog), "the search dialog has no keyboard")
        time.sleep(0.3)
        self.press_f1_and_read_the_viewer("Searchdialog.htm", "help-search.png")
        self.click_button("Search", "Exit")
        self.assertTrue(wait_until(lambda: not find_window("^Search$", "--onlyvisible"), timeout=20),
                        "the search dialog stayed open")


if __name__ == "__main__":
    unittest.main()
