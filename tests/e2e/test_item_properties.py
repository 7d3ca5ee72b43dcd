"""The item properties sheet as a person uses it: a double click on an item's row opens it on the
item, its fields read back from its windows; while it is open the item's shortcut typed elsewhere
expands nothing; the macro text typed anew and OK clicked, the document saved with Ctrl+S, the
shortcut types the new text, and after a restart on the same document it still does."""
import time
import unittest

import ujd
import ujd_reader
from harness import Target, button_center, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_main_window, find_window, start_orb_keys, wait_for_hook_to_see_the_target
from document_road import DocumentRoad
from test_item_list import click, wait_for_names

SHEET = "Macro Properties"
CTRL_ALT_G = (2 | 4) << 16 | ord("G")


def saved_macros(path):
    try:
        return {item.name: item.macro for folder in ujd_reader.read(path).folders for item in folder.items}
    except (ValueError, OSError):
        return None


class ItemPropertiesRoad(DocumentRoad, unittest.TestCase):
    NAME = "props"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "old text", "gq", key_shortcut=CTRL_ALT_G,
                                                 description="Greets")])]

    def typed_in_a_target(self, typed, expected):
        """Types into a fresh target and returns what the target holds once it holds `expected`
        (or what it holds after the wait)."""
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text(typed)
            return target.wait_text(expected)
        finally:
            target.stop()

    def test_edit_the_macro_in_the_sheet_and_keep_it(self):
        shown = wait_for_names(["Greeter"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        self.assertEqual(["Greeter"], shown.names())

        click(shown.row_center("Greeter"), repeat=2)
        self.assertTrue(wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=20),
                        "no sheet on a double click")
        texts = wait_until(lambda: (lambda t: "old text" in t and t)(window_texts(SHEET)), timeout=20)
        self.assertTrue(texts, "the sheet shows no macro text")
        self.assertEqual(SHEET, texts[0])
        for field in ("Greeter", "Greets", "gq", "old text", "Ctrl + Alt + G", "General", "OK", "Cancel", "Help"):
            self.assertIn(field, texts)
        self.screenshot("item-properties-sheet.png")

        # While the sheet is open the program is in its dialog state: nothing expands. The words
        # typed after the shortcut come after any expansion the space would have started.
        self.assertEqual("gq done", self.typed_in_a_target("gq done", "gq done"))

        # Back in the sheet: the macro text is selected and typed anew, and OK clicked.
        macro = wait_until(lambda: button_center(SHEET, "old text"), timeout=20)
        self.assertTrue(macro, "the macro edit is not found")
        xdotool("mousemove", str(macro[0]), str(macro[1]), "click", "1")
        time.sleep(0.3)
        key("ctrl+End", "ctrl+shift+Home")
        type_text("new text")
        self.assertTrue(wait_until(lambda: "new text" in window_texts(SHEET), timeout=10), "the typing was lost")
        click(button_center(SHEET, "OK"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=20), "OK left the sheet open")

        # Saved with Ctrl+S in the main window before anything plays (playing minimises it).
        self.save_from_the_list("Greeter")
        self.assertEqual({"Greeter": "new text"}, wait_until(lambda: saved_macros(self.document), timeout=10))

        self.assertEqual("new text", self.typed_in_a_target("gq ", "new text"))

        # Still there after a restart on the same document.
        self.program.stop()
        self.assertTrue(wait_until(lambda: not find_main_window(), timeout=20))
        type(self).program = start_orb_keys(self.document)
        self.assertEqual(["Greeter"], wait_for_names(["Greeter"], timeout=30).names())
        self.assertEqual("new text", self.typed_in_a_target("gq ", "new text"))


if __name__ == "__main__":
    unittest.main()
