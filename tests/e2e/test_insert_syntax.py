"""The Insert syntax dialog as a person uses it: the item properties opened on an item, "Insert
syntax" pressed, a key chosen in the catalogue's tree and inserted, then a command that asks for
its dialog, the dialog answered, the catalogue closed, OK, Ctrl+S; the saved macro read back.
Then the Insert Syntax bar: a macro edited in the document window's editor, the bar's tree
clicked, Shift+F6 to the item list; the offer to save answered Yes, Ctrl+S, the edit read back."""
import os
import time
import unittest

import ujd
import ujd_reader
from document_road import DocumentRoad
from harness import button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_window
from test_folder_tree import probe
from test_item_list import click, read_list, wait_for_names
from test_pane import center, read_pane

SHEET = "Macro Properties"
DIALOG = "Insert syntax"
QUESTION_BOX = "ORB Keys 3"
FIRST_CATEGORY, SECOND_CATEGORY = "Keys (Alt, Home, etc...)", "Date & Time"


def catalogue_nodes():
    """{label: (rect, selected)} of the top-level entries of the bar's tree, as the program shows them."""
    nodes = {}
    for line in probe("tree"):
        fields = line.split("\t")
        if len(fields) == 5 and fields[0] == "0" and fields[1] in (FIRST_CATEGORY, SECOND_CATEGORY):
            nodes[fields[1]] = (tuple(int(n) for n in fields[2].split()), fields[3] == "selected")
    return nodes if len(nodes) == 2 else None


def saved_macros(path):
    try:
        return {item.name: item.macro for folder in ujd_reader.read(path).folders for item in folder.items}
    except (ValueError, OSError):
        return None


class InsertSyntaxRoad(DocumentRoad, unittest.TestCase):
    NAME = "syntax"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "Hello", "gq")])]

    def open_sheet(self):
        shown = wait_for_names(["Greeter"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        click(shown.row_center("Greeter"), repeat=2)
        self.assertTrue(wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=20),
                        "no sheet on a double click")
        macro = wait_until(lambda: button_center(SHEET, "Hello"), timeout=20)
        self.assertTrue(macro, "the macro edit is not found")
        # The caret at the end of the macro text.
        xdotool("mousemove", str(macro[0]), str(macro[1]), "click", "1")
        time.sleep(0.3)
        key("ctrl+End")

    def open_insert_syntax(self):
        click(button_center(SHEET, "Insert syntax"))
        dialog = wait_until(lambda: find_window("^" + DIALOG + "$", "--onlyvisible"), timeout=15)
        self.assertTrue(dialog, "Insert syntax opened no dialog")
        if not wait_until(lambda: has_keyboard(dialog), timeout=5):
            xdotool("windowactivate", dialog)
        self.assertTrue(wait_until(lambda: has_keyboard(dialog), timeout=10), "the dialog has no keyboard")
        return dialog

    def test_a_key_and_a_command_inserted_from_the_catalogue_are_saved(self):
        self.open_sheet()
        self.open_insert_syntax()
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
        if not wait_until(lambda: has_keyboard(wait), timeout=5):
            xdotool("windowactivate", wait)
        self.assertTrue(wait_until(lambda: has_keyboard(wait), timeout=10), "the Wait dialog has no keyboard")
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
        click(button_center(SHEET, "OK"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=20), "OK left the sheet open")

        # Saved with Ctrl+S in the document window.
        before = os.path.getmtime(self.document)
        click(read_list().row_center("Greeter"))
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        self.assertEqual({"Greeter": inserted}, wait_until(lambda: saved_macros(self.document), timeout=10))

    def test_b_leaving_the_bar_for_the_item_list_offers_to_save_the_edited_macro(self):
        shown = wait_for_names(["Greeter"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        click(shown.row_center("Greeter"))
        stored = wait_until(lambda: (saved_macros(self.document) or {}).get("Greeter"), timeout=10)
        self.assertTrue(stored, "the document holds no Greeter")
        pane = wait_until(lambda: (lambda p: p and p.editor_text() == stored and p)(read_pane()), timeout=15)
        self.assertTrue(pane, "the editor does not show Greeter's macro")

        # Typed at the end of the macro in the editor.
        click(center(pane.tab_view(0)["rect"]))
        key("ctrl+End")
        type_text(" edited")
        edited = stored + " edited"
        self.assertTrue(wait_until(lambda: read_pane().editor_text() == edited, timeout=15),
                        "typing did not reach the editor: %r" % (read_pane().editor_text(),))

        # Into the bar's tree: its first category clicked, Down moves the selection there.
        nodes = wait_until(catalogue_nodes, timeout=15)
        self.assertTrue(nodes, "the Insert Syntax bar's tree is not shown")
        click(center(nodes[FIRST_CATEGORY][0]))
        key("Down")
        self.assertTrue(wait_until(lambda: (catalogue_nodes() or {}).get(SECOND_CATEGORY, (0, False))[1], timeout=10),
                        "the bar's tree does not have the keyboard")
        self.assertIsNone(button_center(QUESTION_BOX, "Yes"), "asked before the keyboard left the bar")

        # Straight from the bar to the item list with the keyboard.
        key("shift+F6")
        yes = wait_until(lambda: button_center(QUESTION_BOX, "Yes"), timeout=15)
        self.screenshot("insert-syntax-check-modified.png")
        self.assertIsNotNone(yes, "no offer to save when the keyboard left the bar for the item list")
        self.assertIn("Do you want to save changes in macro?", window_texts(QUESTION_BOX))
        click(yes)
        self.assertTrue(wait_until(lambda: not find_window("^" + QUESTION_BOX + "$", "--onlyvisible"), timeout=10),
                        "Yes left the question open")

        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        self.assertEqual({"Greeter": edited}, wait_until(lambda: saved_macros(self.document), timeout=10))


if __name__ == "__main__":
    unittest.main()
