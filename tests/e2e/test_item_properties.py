"""The item properties sheet as a person uses it: a double click on an item's row opens it on the
item, its fields read back from its windows; while it is open the item's shortcut typed elsewhere
expands nothing; the macro text typed anew and OK clicked makes the shortcut type the new text, and
after Ctrl+S and a restart on the same document it still does."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, Target, button_center, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_main_window, find_window, forget_settings, start_orb_keys, wait_for_hook_to_see_the_target
from test_item_list import click, read_list, wait_for_names

SHOTS = os.path.join(BIN_DIR, "..", "e2e-shots")
SHEET = "Macro Properties"


class ItemPropertiesRoad(unittest.TestCase):
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "old text", "gq", description="Greets")])]

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-props-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.program = start_orb_keys(cls.document)
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def expands_to(self, expected):
        """Types the shortcut into a fresh target and returns what the target holds then."""
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text("gq ")
            return target.wait_text(expected)
        finally:
            target.stop()

    def test_edit_the_macro_in_the_sheet_and_keep_it(self):
        if not wait_until(lambda: read_list() is not None, timeout=30):
            self.skipTest("the document window has no item list")
        shown = wait_for_names(["Greeter"], timeout=30)
        self.assertEqual(["Greeter"], shown.names())

        click(shown.row_center("Greeter"), repeat=2)
        self.assertTrue(wait_until(lambda: find_window("^" + SHEET + "$"), timeout=20), "no sheet on a double click")
        texts = wait_until(lambda: (lambda t: "old text" in t and t)(window_texts(SHEET)), timeout=20)
        self.assertTrue(texts, "the sheet shows no macro text")
        self.assertEqual(SHEET, texts[0])
        for field in ("Greeter", "Greets", "gq", "old text", "General", "OK", "Cancel", "Help"):
            self.assertIn(field, texts)
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, "item-properties-sheet.png")],
                       capture_output=True)

        # While the sheet is open the program is in its dialog state: nothing expands.
        self.assertEqual("gq ", self.expands_to("gq "))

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

        self.assertEqual("new text", self.expands_to("new text"))

        # Saved with Ctrl+S in the main window, and still there after a restart.
        before = os.path.getmtime(self.document)
        click(read_list().row_center("Greeter"))
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        self.program.stop()
        self.assertTrue(wait_until(lambda: not find_main_window(), timeout=20))
        type(self).program = start_orb_keys(self.document)
        wait_for_names(["Greeter"], timeout=30)
        self.assertEqual("new text", self.expands_to("new text"))


if __name__ == "__main__":
    unittest.main()
