"""The Insert syntax dialog as a person uses it: the item properties opened on an item, "Insert
syntax" pressed, a key chosen in the catalogue's tree and inserted, then a command that asks for
its dialog, the dialog answered, the catalogue closed, OK, Ctrl+S; the saved macro read back."""
import unittest

import ujd
from document_road import DocumentRoad
from harness import button_center, key, type_text, wait_until, window_texts
from macro_sheet import (INSERT_SYNTAX as DIALOG, SHEET, ok_and_save, open_insert_syntax, open_sheet,
                         take_keyboard)
from orbkeys import find_window
from test_item_list import click


class InsertSyntaxRoad(DocumentRoad, unittest.TestCase):
    NAME = "syntax"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "Hello", "gq")])]

    def test_a_key_and_a_command_inserted_from_the_catalogue_are_saved(self):
        open_sheet(self, "Greeter", "Hello")
        open_insert_syntax(self)
        texts = window_texts(DIALOG)
        for field in ("&Insert", "&Close", "&Frequently used commands"):
            self.assertIn(field, texts)
        self.screenshot("insert-syntax-dialog.png")

        # "Page down" of the keys: the first category opened with Right, fifteen entries down.
        key("Home", "Right")
        key(*["Down"] * 15)
        key("alt+i")
        self.assertTrue(wait_until(lambda: "Hello<pgdn>" in window_texts(SHEET), timeout=10),
                        "Insert put no <pgdn> into the macro")

        # "Wait" of "Wait-Pause": back in the tree (the button has the keyboard now), the keys
        # collapsed, down to the tenth category, into it.
        click(button_center(DIALOG, ""))
        key("Home", "Left")
        key(*["Down"] * 9)
        key("Right", "Down")
        key("alt+i")
        # It asks for its time in the Wait dialog.
        wait = wait_until(lambda: find_window("^Wait$", "--onlyvisible"), timeout=15)
        self.assertTrue(wait, "the Wait entry opened no Wait dialog")
        take_keyboard(self, wait, "the Wait dialog")
        self.screenshot("insert-syntax-wait.png")
        key("End", "BackSpace", "BackSpace", "BackSpace")
        type_text("750")
        key("Return")
        inserted = wait_until(lambda: next((t for t in window_texts(SHEET) if t.startswith("Hello<pgdn><wx>(")),
                                           None), timeout=10)
        self.assertEqual("Hello<pgdn><wx>(750)", inserted, "the wait command was not inserted")
        self.screenshot("insert-syntax-inserted.png")

        key("alt+c")
        self.assertTrue(wait_until(lambda: not find_window("^" + DIALOG + "$", "--onlyvisible"), timeout=10),
                        "Close left the dialog open")
        # OK, then saved with Ctrl+S in the document window.
        self.assertEqual({"Greeter": inserted}, ok_and_save(self, "Greeter"))


if __name__ == "__main__":
    unittest.main()
