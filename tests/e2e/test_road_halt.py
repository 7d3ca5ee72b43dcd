"""Stopping a playing macro as a user does: Ctrl+Break halts it for good, the pause hotkey
Ctrl+Alt+Shift+P holds it and lets it go on. ORB Keys runs with a document of items, our target
program is in front, and xdotool types as a person. Each case checks the target's text exactly."""
import time
import unittest

import ujd
from harness import has_keyboard, key, main_title, type_text, wait_until, window_texts, xdotool
from orbkeys import ProgramWithDocument, wait_for_hook_to_see_the_target

# The macros wait between their parts, so that a key pressed once the first part has arrived
# lands between two parts: the halt and the pause then cut each at a known place. The waits are
# long enough for the key to land in them on a busy machine too.
HALT_WAIT_MS = 30000
PAUSE_WAIT_MS = 8000
HALT_FIRST = "typed before the halt"
HALT_REST = " and never after it"
PAUSE_FIRST = "typed before the pause"
PAUSE_REST = " and after it"
BOX_TEXT = "Macro playback halted."
TITLE_PAUSED = "ORB Keys - Macro playback is paused "


def find_windows(title):
    """X windows whose name is exactly `title`."""
    return xdotool("search", "--name", "^%s$" % title).stdout.split()


def find_main_windows(title):
    """X windows of the main window showing `title` (with its maximised document's title or not)."""
    return xdotool("search", "--name", main_title(title)).stdout.split()


def unchanged_until(read, moment):
    """True when read() keeps its first value until time.monotonic() reaches `moment`."""
    first = read()
    return not wait_until(lambda: read() != first, timeout=max(0.0, moment - time.monotonic()))


class HaltAndPause(ProgramWithDocument):
    FOLDERS = [ujd.Folder("Main", [
        ujd.Item("long", HALT_FIRST + "<wx>(%d)" % HALT_WAIT_MS + HALT_REST, "lh"),
        ujd.Item("after", "still expanding", "sx"),
        # The short second wait lets the pause hotkey's modifiers go before typing resumes.
        ujd.Item("paused", PAUSE_FIRST + "<wx>(%d)<wx>(300)" % PAUSE_WAIT_MS + PAUSE_REST, "pz"),
    ])]

    def test_ctrl_break_halts_the_macro_and_expansion_goes_on_afterwards(self):
        type_text("lh ")
        self.assertEqual(HALT_FIRST, self.target.wait_text(HALT_FIRST))
        key("ctrl+Break")
        box = wait_until(lambda: find_windows("ORB Keys 3"), timeout=20)
        self.assertTrue(box, "the halt message did not appear")
        self.assertIn(BOX_TEXT, window_texts("ORB Keys 3"))
        # A person answers once the message is in front with the keyboard.
        self.assertTrue(wait_until(lambda: has_keyboard(box[0]), timeout=10), "the halt message has no keyboard")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_windows("ORB Keys 3"), timeout=20), "the halt message stayed")
        self.assertEqual(HALT_FIRST, self.target.text())

        # The keys reach the target again (once the keyboard is back with it: on a busy machine the
        # hand-back takes its time) and the next shortcut expands in full: still playing, the macro
        # would leave " sx " as typed and add its rest after its wait.
        wait_for_hook_to_see_the_target(self.target.title)
        type_text(" sx ")
        expected = HALT_FIRST + " still expanding"
        self.assertEqual(expected, self.target.wait_text(expected))

    def test_pause_hotkey_holds_the_macro_and_resumes_it(self):
        type_text("pz ")
        self.assertEqual(PAUSE_FIRST, self.target.wait_text(PAUSE_FIRST))
        # Unpaused, the rest would arrive once the macro's waits are over.
        rest_due = time.monotonic() + (PAUSE_WAIT_MS + 300) / 1000 + 1.0
        key("ctrl+alt+shift+p")
        self.assertTrue(wait_until(lambda: find_main_windows(TITLE_PAUSED), timeout=20), "the program did not pause")
        self.assertTrue(unchanged_until(self.target.text, rest_due), "typing went on during the pause")
        self.assertEqual(PAUSE_FIRST, self.target.text())

        key("ctrl+alt+shift+p")
        expected = PAUSE_FIRST + PAUSE_REST
        self.assertEqual(expected, self.target.wait_text(expected, timeout=PAUSE_WAIT_MS / 1000 + 30))
        self.assertTrue(wait_until(lambda: find_main_windows("ORB Keys"), timeout=20),
                        "the program did not return to idle")


if __name__ == "__main__":
    unittest.main()
