"""The keyboard after a window of the program comes and goes during a playback: a QuickList, the
chooser of <run>, a message window of <msg>. ORB Keys runs with a document of items, our target
program is in front, and xdotool types as a person; the keys typed after each window must reach the
target again, with no help from the test. Each case checks the target's text exactly and leaves a
screenshot of the window in build/e2e-shots."""
import os
import subprocess
import unittest

import ujd
from harness import BIN_DIR, Target, key, type_text, wait_until, xdotool
from orbkeys import ProgramWithDocument, find_window
from test_item_list import read_list

SHOTS = os.path.join(os.path.dirname(BIN_DIR), "e2e-shots") if BIN_DIR else ""

QUICKLIST = '<qlist>(2, 5, 100, 100, 0, 0, 0, "Pick one", "Letter or click", "qa", "Alpha", "qb", "Beta")'
MESSAGE = '<msg>(20, 20, "Left on the screen", "Note", 0)'


def target_with_keyboard():
    """The target's window once it has the keyboard (a closing target of the case before may still
    be listed), or None."""
    focus = xdotool("getwindowfocus").stdout.strip()
    return focus if focus in xdotool("search", "--name", "^ORB Target$").stdout.split() else None


def window_pixels(window):
    return subprocess.run(["import", "-window", window, "rgb:-"], capture_output=True).stdout


def screenshot(name, window):
    """Saved once the window has stopped changing (two grabs alike): on a busy machine a window that
    just came up is still being painted."""
    if not SHOTS:
        return
    grabs = [window_pixels(window)]

    def settled():
        grabs.append(window_pixels(window))
        return grabs.pop(0) == grabs[0]

    wait_until(settled, timeout=20, step=0)
    os.makedirs(SHOTS, exist_ok=True)
    subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")], capture_output=True)


class KeyboardComesBackRoad(ProgramWithDocument):
    FOLDERS = [ujd.Folder("Main", [
        ujd.Item("list", QUICKLIST, "", key_shortcut=ujd.hotkey(0x4C, ujd.CTRL, ujd.ALT)),
        ujd.Item("Alpha", "from alpha", "qa"),
        ujd.Item("Beta", "from beta", "qb"),
        ujd.Item("runner", '<run>("Twin")', "rr"),
        ujd.Item("Twin", "first twin", "t1"),
        ujd.Item("Twin", "second twin", "t2"),
        ujd.Item("message", MESSAGE + "shown", "ms"),
        ujd.Item("closer", "<msgoff>closed", "mc"),
    ])]

    def setUp(self):
        # A fresh target in front with the keyboard; the program hears of its activation before the
        # first key typed into it at the latest.
        self.target = Target()
        self.assertTrue(wait_until(target_with_keyboard, timeout=20), "the target has no keyboard")

    def assert_typing_reaches_target(self, before):
        # The program hands the keyboard back as the window closes; on a busy machine the X server
        # learns of it a moment later. It must come back by itself: the test only waits for it.
        self.assertTrue(wait_until(target_with_keyboard, timeout=30), "the keyboard did not come back to the target")
        type_text(" after")
        expected = before + " after"
        self.assertEqual(expected, self.target.wait_text(expected))

    def assert_label_column_fits(self, title):
        """The first column shows its whole title "HotKey": wider than the 50 pixels that cut it to
        "HotK...", and no wider than the title needs."""
        listed = wait_until(lambda: (lambda l: l and l.headers and l)(read_list(title)), timeout=20)
        self.assertTrue(listed, "no list in %r" % title)
        text, (left, _, right, _) = listed.headers[0]
        self.assertEqual("HotKey", text)
        self.assertTrue(50 < right - left <= 64, "the HotKey column is %d pixels wide" % (right - left))

    def test_quicklist_row_by_letter_then_typing_goes_on(self):
        key("ctrl+alt+l")
        popup = wait_until(lambda: find_window("^Pick one$"), timeout=20)
        self.assertTrue(popup, "the QuickList did not open")
        screenshot("focus-quicklist", popup)
        self.assert_label_column_fits("Pick one")
        key("b")
        self.assertEqual("from beta", self.target.wait_text("from beta"))
        self.assertTrue(wait_until(lambda: not find_window("^Pick one$"), timeout=10))
        self.assert_typing_reaches_target("from beta")

    def test_run_chooser_then_typing_goes_on(self):
        type_text("rr ")
        chooser = wait_until(lambda: find_window("^Duplicate Items$"), timeout=20)
        self.assertTrue(chooser, "the chooser of <run> did not open")
        # The shot shows the chooser once it is on the screen with its list filled.
        self.assertTrue(wait_until(lambda: find_window("^Duplicate Items$", "--onlyvisible"), timeout=20))
        self.assert_label_column_fits("Duplicate Items")
        screenshot("focus-run-chooser", chooser)
        key("b")
        self.assertEqual("second twin", self.target.wait_text("second twin"))
        self.assertTrue(wait_until(lambda: not find_window("^Duplicate Items$"), timeout=10))
        self.assert_typing_reaches_target("second twin")

    def test_message_window_left_open_then_closed_and_typing_goes_on(self):
        type_text("ms ")
        self.assertEqual("shown", self.target.wait_text("shown"))
        note = find_window("^Note$")
        self.assertTrue(note, "the message window is not on the screen")
        screenshot("focus-message-window", note)
        self.assert_typing_reaches_target("shown")
        type_text(" mc ")
        self.assertEqual("shown after closed", self.target.wait_text("shown after closed"))
        self.assertTrue(wait_until(lambda: not find_window("^Note$"), timeout=10))
        self.assert_typing_reaches_target("shown after closed")


if __name__ == "__main__":
    unittest.main()
