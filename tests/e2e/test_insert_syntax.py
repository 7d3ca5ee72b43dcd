"""The Insert syntax dialog as a person uses it: the item properties opened on an item, "Insert
syntax" pressed, a key chosen in the catalogue's tree and inserted, then a command that asks for
its dialog, the dialog answered, the catalogue closed, OK, Ctrl+S; the saved macro read back.
Then the Insert Syntax bar: a macro edited in the document window's editor, the bar's tree
clicked, Shift+F6 to the item list; the offer to save answered Yes, Ctrl+S, the edit read back."""
import os
import unittest

import ujd
from document_road import DocumentRoad
from harness import button_center, key, type_text, wait_until, window_rect, window_texts
from macro_sheet import (INSERT_SYNTAX as DIALOG, SHEET, ok_and_save, open_insert_syntax, open_sheet,
                         saved_macros, take_keyboard)
from orbkeys import find_window
from test_folder_tree import probe
from test_item_list import click, wait_for_names
from test_pane import center, read_pane

DESKTOP = (1024, 768)   # the virtual desktop of the test display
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


class InsertSyntaxRoad(DocumentRoad, unittest.TestCase):
    NAME = "syntax"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "Hello", "gq")])]

    def assert_beside_on_the_desktop(self):
        """The sheet and the dialog stand side by side, whole, on the 1024 x 768 desktop."""
        sheet, dialog = window_rect(SHEET), window_rect(DIALOG)
        self.assertTrue(sheet and dialog, "the sheet or the dialog has no rectangle")
        for name, (left, top, right, bottom) in ((SHEET, sheet), (DIALOG, dialog)):
            self.assertTrue(0 <= left and right <= DESKTOP[0] and 0 <= top and bottom <= DESKTOP[1],
                            "%s is not inside the desktop: %r" % (name, (left, top, right, bottom)))
        self.assertEqual(dialog[2], sheet[0], "the dialog does not stand against the sheet's left edge")

    def test_a_key_and_a_command_inserted_from_the_catalogue_are_saved(self):
        open_sheet(self, "Greeter", "Hello")
        open_insert_syntax(self)
        texts = window_texts(DIALOG)
        for field in ("&Insert", "&Close", "&Frequently used commands"):
            self.assertIn(field, texts)
        self.screenshot("insert-syntax-dialog.png")
        self.assert_beside_on_the_desktop()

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

    def test_c_a_double_click_in_the_bar_inserts_at_the_caret_and_not_into_the_properties(self):
        shown = wait_for_names(["Greeter"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        click(shown.row_center("Greeter"))
        stored = wait_until(lambda: (saved_macros(self.document) or {}).get("Greeter"), timeout=10)
        pane = wait_until(lambda: (lambda p: p and p.editor_text() == stored and p)(read_pane()), timeout=15)
        self.assertTrue(pane, "the editor does not show Greeter's macro")
        # The caret after the first word.
        click(center(pane.tab_view(0)["rect"]))
        key("ctrl+Home", *["Right"] * 5)

        # "Page down" of the first category, opened in the bar's tree.
        nodes = wait_until(catalogue_nodes, timeout=15)
        self.assertTrue(nodes, "the Insert Syntax bar's tree is not shown")
        click(center(nodes[FIRST_CATEGORY][0]))
        key("Right")
        page_down = wait_until(lambda: entry_rect("Page down"), timeout=10)
        self.assertTrue(page_down, "no entry Page down in the opened category")
        click(center(page_down), repeat=2)
        inserted = stored[:5] + "<pgdn>" + stored[5:]
        self.assertTrue(wait_until(lambda: read_pane().editor_text() == inserted, timeout=15),
                        "the double click did not insert at the caret: %r" % (read_pane().editor_text(),))
        self.screenshot("insert-syntax-bar.png")

        # With the Properties tab in front the double click inserts nothing.
        pane = read_pane()
        properties = [tab for tab in pane.tabs if tab["label"] == "Properties"][0]
        editor_tab = [tab["label"] for tab in pane.tabs
                      if tab["control"] == properties["control"] and tab is not properties][0]
        click(pane.tab_center("Properties"))
        # Leaving the editor with the insertion unsaved: the offer to save it, taken.
        yes = wait_until(lambda: button_center(QUESTION_BOX, "Yes"), timeout=15)
        self.assertIsNotNone(yes, "the insertion was not offered for saving")
        click(yes)
        self.assertTrue(wait_until(lambda: not find_window("^" + QUESTION_BOX + "$", "--onlyvisible"), timeout=10))
        click(center(wait_until(lambda: entry_rect("Page down"), timeout=10)), repeat=2)
        self.screenshot("insert-syntax-bar-properties.png")
        click(read_pane().tab_center(editor_tab))
        self.assertEqual(inserted, wait_until(lambda: read_pane().editor_text(), timeout=10),
                         "the double click inserted behind the Properties tab")


def entry_rect(label):
    """The screen rectangle of the bar tree's entry `label` (inside an opened category), or None."""
    for line in probe("tree"):
        fields = line.split("\t")
        if len(fields) == 5 and fields[0] == "1" and fields[1] == label:
            rect = tuple(int(n) for n in fields[2].split())
            return rect if any(rect) else None
    return None


if __name__ == "__main__":
    unittest.main()
