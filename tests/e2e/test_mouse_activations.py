"""Mouse activations as a person makes and edits them: the wizard opened from the item list's command on
a selected item gives it a gesture (down with the right button), the document saved and read back; the
manager (Tools > Mouse Activations) lists the document's activations with the selected item's row chosen,
a change applied to one row, the other deleted after its question, a third item given a gesture through
the manager's own "New Mouse Activation..." wizard, and the saved document read back; that new gesture
made with xdotool over the target plays its item there. Screenshots go to build/e2e-shots/."""
import time
import unittest

import kit_popup
import ujd
import ujd_reader
from document_road import DocumentRoad
from harness import Target, button_center, has_keyboard, key, wait_until, window_texts, xdotool
from orbkeys import find_window, focus_main_window
from test_item_list import click, read_list
from test_small_dialogs import post_command

ID_TOOLS_MOUSE_ACTIVATIONS, ID_LIST_MOUSE_ACTIVATIONS = 565, 566
MANAGER = "Mouse Activations"
# The wizard's window shows the caption of the page it is on.
CHOOSE, METHOD, FINISHED = "Choose an item to be mouse activated", "Set the method of activation", "Finished"
GREETING, PLAIN = "hello by mouse", "plain text"

# Inside the target's window (placed at 100, 100, 600 by 400 on the 1024 by 768 desktop).
START_X, START_Y = 400, 170


def rows(title):
    listed = read_list(title)
    return {row["cells"][0]: row for row in listed.rows} if listed else {}


class MouseActivationsRoad(DocumentRoad, unittest.TestCase):
    NAME = "mouseact"
    FOLDERS = [ujd.Folder("Gestures", [
        ujd.Item("Greeter", GREETING, "gm"),
        ujd.MouseItem("Mover", "moved", ujd.RIGHT_BUTTON, ujd.MOVE_UP, text_shortcut="mv"),
        ujd.Item("Plain", PLAIN, "pl"),
    ])]

    def setUp(self):
        listed = wait_until(lambda: (lambda l: l and "Greeter" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item list in the document window")

    def wait_dialog(self, title):
        dialog = wait_until(lambda: find_window("^%s$" % title, "--onlyvisible"), timeout=20)
        if not dialog or not wait_until(lambda: has_keyboard(dialog), timeout=10):
            self.screenshot("mouseact-failed.png")
            self.fail("no window %s with the keyboard (%s)" % (title, dialog))
        time.sleep(0.3)
        return dialog

    def press(self, title, button):
        point = wait_until(lambda: button_center(title, button), timeout=10)
        self.assertIsNotNone(point, "no button %s in %s" % (button, title))
        click(point)

    def closed(self, title):
        return wait_until(lambda: not find_window("^%s$" % title, "--onlyvisible"), timeout=20)

    def saved_items(self, condition):
        """Ctrl+S in the main window, then the document's items by name once `condition` holds."""
        focus_main_window()
        key("ctrl+s")

        def read():
            try:
                return {item.name: item for folder in ujd_reader.read(self.document).folders for item in folder.items}
            except (ValueError, OSError):
                return None
        items = wait_until(lambda: (lambda s: s and condition(s) and s)(read()), timeout=20)
        self.assertTrue(items, "the saved document does not show the change: %r" % {
            name: item.activation for name, item in (read() or {}).items()})
        return items

    def test_1_the_wizard_gives_the_selected_item_a_gesture(self):
        focus_main_window()
        click(read_list().row_center("Greeter"))
        post_command(ID_LIST_MOUSE_ACTIVATIONS)
        self.wait_dialog(METHOD)
        self.assertIn("Greeter", window_texts(METHOD))
        self.press(METHOD, "Down")
        self.press(METHOD, "Middle")
        key("Up")                       # the button above Middle in its group: Right
        self.screenshot("mouseact-wizard-method.png")
        self.press(METHOD, "Next >")
        summary = wait_until(lambda: (lambda t: "Movement: Down and Right Button" in "\n".join(t) and t)(
            window_texts(FINISHED)), timeout=15)
        self.assertTrue(summary, "no summary of the gesture: %r" % window_texts(FINISHED))
        self.assertIn("Item: Greeter", "\n".join(summary))
        self.assertIn("Keys: None", "\n".join(summary))
        self.screenshot("mouseact-wizard-finished.png")
        self.press(FINISHED, "Finish")
        self.assertTrue(self.closed(FINISHED), "the wizard stayed open")

        items = self.saved_items(lambda s: s["Greeter"].activation)
        self.assertEqual((0, ujd.MOVE_DOWN, ujd.RIGHT_BUTTON, 0), items["Greeter"].activation)
        self.assertEqual((0, ujd.MOVE_UP, ujd.RIGHT_BUTTON, 0), items["Mover"].activation)

    def test_2_the_manager_lists_edits_deletes_and_adds(self):
        focus_main_window()
        click(read_list().row_center("Greeter"))
        post_command(ID_TOOLS_MOUSE_ACTIVATIONS)
        self.wait_dialog(MANAGER)
        shown = rows(MANAGER)
        self.assertEqual({"Greeter", "Mover"}, set(shown))
        self.assertEqual(["Greeter", "Down and Right Button", "None", ""], shown["Greeter"]["cells"])
        self.assertEqual("Up and Right Button", shown["Mover"]["cells"][1])
        self.assertTrue(shown["Greeter"]["selected"], "the selected item's row is not chosen")
        self.screenshot("mouseact-manager.png")

        # Mover becomes a horizontal zig-zag with the middle button.
        click(read_list(MANAGER).row_center("Mover"))
        self.press(MANAGER, "Horizontal")
        self.press(MANAGER, "Middle")
        self.press(MANAGER, "Apply")
        moved = wait_until(lambda: (lambda r: r.get("Mover", {}).get("cells", [None] * 2)[1] ==
                                    "Horizontal and Middle Button" and r)(rows(MANAGER)), timeout=10)
        self.assertTrue(moved, "the row did not take the change: %r" % rows(MANAGER))

        # Greeter's gesture deleted from its row's context menu, after its question.
        click(read_list(MANAGER).row_center("Greeter"), button="3")
        self.assertTrue(kit_popup.popup_rect(), "a right click on the row opened no menu")
        self.screenshot("mouseact-manager-menu.png")
        self.assertTrue(kit_popup.choose(0, 1))   # "Delete"
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question before the delete")
        self.assertIn("Are you sure you want to DELETE this mouse activation?", window_texts("ORB Keys 3"))
        click(yes)
        self.assertTrue(wait_until(lambda: set(rows(MANAGER)) == {"Mover"}, timeout=10),
                        "the row stayed: %r" % rows(MANAGER))

        # Plain gets a gesture through the manager's wizard, which offers the items without one.
        self.press(MANAGER, "New Mouse Activation...")
        self.wait_dialog(CHOOSE)
        offered = wait_until(lambda: (lambda r: r and r)(rows(CHOOSE)), timeout=10)
        self.assertEqual({"Greeter", "Plain"}, set(offered))
        self.screenshot("mouseact-wizard-item.png")
        click(read_list(CHOOSE).row_center("Plain"))
        self.press(CHOOSE, "Next >")
        self.assertTrue(wait_until(lambda: "Plain" in window_texts(METHOD), timeout=10))
        self.press(METHOD, "Down")
        self.press(METHOD, "Middle")
        key("Up")                       # Right
        self.press(METHOD, "Next >")
        self.press(FINISHED, "Finish")
        self.assertTrue(self.closed(FINISHED), "the wizard stayed open")
        self.assertTrue(wait_until(lambda: set(rows(MANAGER)) == {"Mover", "Plain"}, timeout=10),
                        "no row for the new gesture: %r" % rows(MANAGER))
        self.assertEqual("Down and Right Button", rows(MANAGER)["Plain"]["cells"][1])
        self.screenshot("mouseact-manager-after.png")
        self.press(MANAGER, "Ok")
        self.assertTrue(self.closed(MANAGER), "the manager stayed open")

        items = self.saved_items(lambda s: s["Greeter"].activation is None and s["Plain"].activation)
        self.assertEqual((0, ujd.ZIGZAG_HORIZONTAL, ujd.MIDDLE_BUTTON, 0), items["Mover"].activation)
        self.assertEqual((0, ujd.MOVE_DOWN, ujd.RIGHT_BUTTON, 0), items["Plain"].activation)

    def test_3_the_new_gesture_plays_its_item_into_the_target(self):
        # Last: playing an item minimises the program's window (the default of the options).
        target = Target()
        try:
            time.sleep(1.0)   # the hook library learns of the new window by polling
            xdotool("mousemove", str(START_X), str(START_Y))
            xdotool("mousedown", "3")
            try:
                for step in range(1, 16):
                    xdotool("mousemove", str(START_X), str(START_Y + 10 * step))
                    time.sleep(0.03)
                self.assertEqual(PLAIN, target.wait_text(PLAIN))
            finally:
                xdotool("mouseup", "3")
        finally:
            target.stop()

if __name__ == "__main__":
    unittest.main()
