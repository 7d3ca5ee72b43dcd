"""The first start as a person meets it: no settings yet, no document named. The main window comes up
at its first size with every button of the main toolbar inside the part of the bar the window
shows, each showing its picture and no label; maximised (a double click on the caption) the same.

Screenshots of both sizes go to build/e2e-shots/."""
import os
import unittest

from harness import BIN_DIR, WineProgram, main_title, main_toolbar, save_screenshot, unpainted_buttons, wait_until, xdotool
from orbkeys import find_window, forget_settings

# The full toolbar's commands in order, separators left out.
FULL_TOOLBAR = [57600, 57601, 57603, 57634, 57637, 57632, 417, 419, 441, 442, 420, 422, 435, 433, 416, 57671, 440]
# The window's first rectangle: the program's default position, 150, 150 to 850, 650.
FIRST_SIZE = (700, 500)


def width(rect):
    return rect[2] - rect[0]


def height(rect):
    return rect[3] - rect[1]


class FirstStart(unittest.TestCase):

    def setUp(self):
        forget_settings()
        self.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"))
        self.window = wait_until(lambda: find_window(main_title("ORB Keys"), "--onlyvisible"), timeout=60)
        if not self.window:
            self.program.stop()
            self.fail("the main window did not appear")

    def tearDown(self):
        self.program.stop()

    def check_toolbar(self, toolbar, shot):
        """Every command of the full toolbar, with its own picture, no label, and wholly inside the part
        of the bar that the window shows."""
        commands = [button for button in toolbar.buttons if button.command]
        self.assertEqual(FULL_TOOLBAR, [button.command for button in commands])
        self.assertEqual(list(range(len(FULL_TOOLBAR))), [button.picture for button in commands])
        self.assertEqual([], [button.command for button in commands if button.shows_text], "buttons with labels")
        left, top, right, bottom = toolbar.bar
        outside = [button.command for button in commands
                   if button.rect[0] < left or button.rect[2] > right or button.rect[1] < top or button.rect[3] > bottom]
        self.assertEqual([], outside, "buttons outside the shown toolbar %s" % (toolbar.bar,))
        self.assertEqual([], unpainted_buttons(shot, toolbar), "buttons without a picture")

    def test_every_toolbar_button_is_in_sight_at_the_first_size_and_maximised(self):
        toolbar = wait_until(lambda: (t := main_toolbar()) and len(t.buttons) == 26 and t, timeout=30)
        self.assertTrue(toolbar, "the toolbar was not read")
        self.assertEqual(FIRST_SIZE, (width(toolbar.window), height(toolbar.window)))
        self.check_toolbar(toolbar, save_screenshot("first_start_default.png"))

        # Maximised as a person does it: a double click on the caption.
        left, top, right, _ = toolbar.window
        xdotool("mousemove", str((left + right) // 2), str(top + 10), "click", "--repeat", "2", "--delay", "80", "1")
        first_width = width(toolbar.window)
        maximised = wait_until(lambda: (t := main_toolbar()) and width(t.window) > first_width and t, timeout=30)
        self.assertTrue(maximised, "the window was not maximised")
        # The layout follows the new size once the window has painted it.
        maximised = wait_until(lambda: (t := main_toolbar()) and width(t.bar) > first_width and t, timeout=30)
        self.check_toolbar(maximised, save_screenshot("first_start_maximised.png"))


if __name__ == "__main__":
    unittest.main()
