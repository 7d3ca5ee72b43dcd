"""A mouse gesture as a user makes it: ORB Keys runs with the real hook library and a document holding an
item whose activation is the right button moving left; our target program is in front; xdotool holds the
right button over the target and moves the pointer left in small steps, and the item's macro arrives."""
import time
import unittest

import ujd
from harness import type_text, xdotool
from orbkeys import ProgramWithDocument
MACRO = "gesture text"

# Inside the target's window (placed at 100, 100, 600 by 400 on the 1024 by 768 desktop).
START_X, START_Y = 550, 300


class MouseGesture(ProgramWithDocument):
    FOLDERS = [ujd.Folder("Gestures", [
        ujd.MouseItem("back", MACRO, ujd.RIGHT_BUTTON, ujd.MOVE_LEFT),
    ])]

    def test_right_button_moving_left_plays_the_item_into_the_target(self):
        xdotool("mousemove", str(START_X), str(START_Y))
        xdotool("mousedown", "3")
        try:
            for step in range(1, 16):
                xdotool("mousemove", str(START_X - 10 * step), str(START_Y))
                time.sleep(0.03)
            # The item fires while the button is still held, once the pointer left the dead zone.
            self.assertEqual(MACRO, self.target.wait_text(MACRO))
        finally:
            xdotool("mouseup", "3")
        # The release of the gesture's button must not open the edit's context menu, which would
        # take the next key: the menu would be up by now.
        time.sleep(0.5)
        type_text("x")
        self.assertEqual(MACRO + "x", self.target.wait_text(MACRO + "x"))


if __name__ == "__main__":
    unittest.main()
