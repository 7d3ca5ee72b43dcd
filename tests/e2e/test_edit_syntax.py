"""Edit syntax as a person uses it: the item properties opened on an item, the caret put into a
command of the macro text, "Edit syntax" pressed. A command whose arguments cannot be read says
"Syntax error." and stays as it was; a wait reopens in its dialog showing its time, a new time is
typed and inserted in its place; Ctrl+Z takes that back and a second Ctrl+Z puts it in again; OK,
Ctrl+S, and the saved macro read back."""
import os
import time
import unittest

import ujd
from document_road import DocumentRoad
from harness import button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from macro_sheet import SHEET, saved_macros
from orbkeys import find_window
from test_item_list import click, read_list, wait_for_names

MACRO = "Hi <wx>(x) and <wx>(500) there"
EDITED = "Hi <wx>(x) and <wx>(1250) there"


class EditSyntaxRoad(DocumentRoad, unittest.TestCase):
    NAME = "editsyntax"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Pauser", MACRO, "pz")])]

    def caret_at(self, index):
        """The caret put into the macro text `index` characters from its start, with the keys."""
        macro = wait_until(lambda: button_center(SHEET, MACRO) or button_center(SHEET, EDITED), timeout=20)
        self.assertTrue(macro, "the macro edit is not found")
        click(macro)
        key("ctrl+Home")
        key(*["Right"] * index)

    def wait_for_keyboard(self, window):
        if not wait_until(lambda: has_keyboard(window), timeout=5):
            xdotool("windowactivate", window)
        self.assertTrue(wait_until(lambda: has_keyboard(window), timeout=10), "the window has no keyboard")

    def test_a_wait_is_reopened_edited_and_saved(self):
        shown = wait_for_names(["Pauser"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        click(shown.row_center("Pauser"), repeat=2)
        self.assertTrue(wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=20),
                        "no sheet on a double click")

        # Inside "<wx>(x)": its argument is no number.
        self.caret_at(5)
        click(button_center(SHEET, "Edit syntax"))
        box = wait_until(lambda: find_window("^ORB Keys 3$", "--onlyvisible"), timeout=15)
        self.assertTrue(box, "no message for a command that cannot be read")
        self.assertIn("Syntax error.", window_texts("ORB Keys 3"))
        self.screenshot("edit-syntax-error.png")
        self.wait_for_keyboard(box)
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^ORB Keys 3$", "--onlyvisible"), timeout=10),
                        "the message stayed")
        self.assertIn(MACRO, window_texts(SHEET))

        # Inside "<wx>(500)".
        self.caret_at(18)
        click(button_center(SHEET, "Edit syntax"))
        wait = wait_until(lambda: find_window("^Wait$", "--onlyvisible"), timeout=15)
        self.assertTrue(wait, "Edit syntax opened no Wait dialog")
        self.assertIn("500", window_texts("Wait"))
        self.wait_for_keyboard(wait)
        self.screenshot("edit-syntax-wait.png")
        key("End", "BackSpace", "BackSpace", "BackSpace")
        type_text("1250")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^Wait$", "--onlyvisible"), timeout=10),
                        "Insert left the Wait dialog open")
        self.assertTrue(wait_until(lambda: EDITED in window_texts(SHEET), timeout=10),
                        "the edited wait did not replace the old one")
        time.sleep(0.3)
        self.screenshot("edit-syntax-replaced.png")

        # Ctrl+Z in the macro text takes the replacement back; a second one puts it in again.
        click(button_center(SHEET, EDITED))
        key("ctrl+z")
        self.assertTrue(wait_until(lambda: MACRO in window_texts(SHEET), timeout=10),
                        "Ctrl+Z did not bring the old wait back: %r" % window_texts(SHEET))
        time.sleep(0.3)
        self.screenshot("edit-syntax-undone.png")
        key("ctrl+z")
        self.assertTrue(wait_until(lambda: EDITED in window_texts(SHEET), timeout=10),
                        "a second Ctrl+Z did not redo the edit: %r" % window_texts(SHEET))

        click(button_center(SHEET, "OK"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=20), "OK left the sheet open")
        before = os.path.getmtime(self.document)
        click(read_list().row_center("Pauser"))
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        self.assertEqual({"Pauser": EDITED}, wait_until(lambda: saved_macros(self.document), timeout=10))


if __name__ == "__main__":
    unittest.main()
