"""The command dialogs as a person meets them: the item properties opened on an item, "Insert
syntax" pressed, and command after command of the catalogue inserted; each opens its own dialog,
which is looked at (a screenshot each) and cancelled, leaving the macro as it was. A message built in
its dialog is inserted, and the document saved and read back holds it."""
import time
import unittest

import ujd
from document_road import DocumentRoad
from harness import button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from macro_sheet import INSERT_SYNTAX as DIALOG, SHEET, ok_and_save, open_insert_syntax, open_sheet
from orbkeys import find_window
from test_item_list import click

# (category, entry) of the catalogue's tree, counted from 0 in the order the tree shows them, and
# the screenshot's name.
COMMANDS = [
    (2, 0, "file-create"), (2, 2, "execute-application"), (3, 2, "folder-copy"), (4, 0, "web-page"),
    (4, 1, "email"), (4, 2, "ftp-download"), (5, 0, "activate-window"), (5, 1, "move-window"),
    (6, 5, "shutdown"), (6, 6, "set-system-time"), (6, 8, "play-sound"), (6, 9, "control-panel"),
    (8, 3, "mouse-move"), (9, 0, "wait"), (9, 1, "pause"), (9, 2, "wait-for"),
    (10, 1, "external-macro"), (10, 3, "run-macro"),
]
MESSAGE = (7, 0)


def window_in_front():
    """The X window that has the keyboard and its name."""
    window = xdotool("getwindowfocus").stdout.strip()
    return window, xdotool("getwindowname", window).stdout.strip() if window else ""


class CommandDialogsRoad(DocumentRoad, unittest.TestCase):
    NAME = "cmddlg"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Notice", "Hello", "nq")])]

    def insert(self, dialog, category, entry):
        """Back in the tree: the category open last closed, down to `category`, into it, down to
        `entry`, Insert. Returns the window that came up with the keyboard, and its name."""
        xdotool("windowactivate", dialog)
        wait_until(lambda: has_keyboard(dialog), timeout=10)
        click(button_center(DIALOG, ""))   # the tree
        key("Left", "Left", "Home")
        key(*["Down"] * category)
        key("Right", *["Down"] * (entry + 1))
        key("alt+i")
        return wait_until(lambda: (lambda w: w if w[0] and w[0] != dialog and w[1] not in ("", DIALOG, SHEET)
                                   else None)(window_in_front()), timeout=15)

    def test_every_command_dialog_opens_and_cancel_inserts_nothing(self):
        open_sheet(self, "Notice", "Hello")
        dialog = open_insert_syntax(self)
        for category, entry, name in COMMANDS:
            with self.subTest(name):
                shown = self.insert(dialog, category, entry)
                self.assertTrue(shown, "no dialog came up for %s" % name)
                window, title = shown
                time.sleep(0.5)   # painted
                self.screenshot("command-dialog-%s.png" % name)
                key("Escape")
                self.assertTrue(wait_until(lambda: not has_keyboard(window) and
                                           not find_window("^%s$" % title, "--onlyvisible"), timeout=10),
                                "Escape left %r open" % title)
                self.assertIn("Hello", window_texts(SHEET), "cancelling %s changed the macro" % name)

        # The message dialog: a text typed, inserted, OK, saved with Ctrl+S and read back.
        shown = self.insert(dialog, *MESSAGE)
        self.assertTrue(shown, "no message dialog")
        type_text("Coffee is ready")
        self.screenshot("command-dialog-message.png")
        key("Return")
        inserted = wait_until(lambda: next((t for t in window_texts(SHEET) if t.startswith("Hello<msg")), None),
                              timeout=10)
        self.assertTrue(inserted and "Coffee is ready" in inserted, window_texts(SHEET))
        key("alt+c")
        wait_until(lambda: not find_window("^" + DIALOG + "$", "--onlyvisible"), timeout=10)
        self.assertEqual({"Notice": inserted}, ok_and_save(self, "Notice"))


if __name__ == "__main__":
    unittest.main()
