"""Texts that fit, as a person sees them: the item sheet's text shortcut, description and macro in
the name's font; its Password dialog with every label whole beside its edit, a password typed
twice and Enabled ticked, OK, OK, Ctrl+S, and the password read back from the saved document."""
import unittest

import ujd
import ujd_reader
from document_road import DocumentRoad
from harness import button_center, has_keyboard, key, type_text, wait_until, window_rects, window_texts, xdotool
from orbkeys import find_window
from test_item_list import click, wait_for_names

SHEET = "Macro Properties"
PASSWORD = "Password"


def saved_items(path):
    try:
        return {item.name: item for folder in ujd_reader.read(path).folders for item in folder.items}
    except (ValueError, OSError):
        return None


def overlapping(rects):
    """The pairs of texts whose rectangles share pixels."""
    pairs = []
    for i, (a, ra) in enumerate(rects):
        for b, rb in rects[i + 1:]:
            if ra[0] < rb[2] and rb[0] < ra[2] and ra[1] < rb[3] and rb[1] < ra[3]:
                pairs.append((a, b))
    return pairs


class TextFitRoad(DocumentRoad, unittest.TestCase):
    NAME = "textfit"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "hello", "gq", description="Greets")])]

    def test_a_password_set_from_the_item_sheet_is_kept(self):
        shown = wait_for_names(["Greeter"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        click(shown.row_center("Greeter"), repeat=2)
        self.assertTrue(wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=20),
                        "no sheet on a double click")
        self.assertTrue(wait_until(lambda: "Greets" in window_texts(SHEET), timeout=20), "the sheet shows no fields")
        self.screenshot("textfit-item-sheet.png")

        click(button_center(SHEET, "Password"))
        dialog = wait_until(lambda: find_window("^" + PASSWORD + "$", "--onlyvisible"), timeout=15)
        self.assertTrue(dialog, "Password opened no dialog")
        if not wait_until(lambda: has_keyboard(dialog), timeout=5):
            xdotool("windowactivate", dialog)
        self.assertTrue(wait_until(lambda: has_keyboard(dialog), timeout=10), "the dialog has no keyboard")
        rects = window_rects(PASSWORD)
        texts = [text for text, _ in rects]
        for field in ("Password:", "Confirm password:", "&Enabled", "OK", "Cancel", "Help"):
            self.assertIn(field, texts)
        # Every control of the dialog stands on its own: no label runs into an edit.
        self.assertEqual([], overlapping(rects[1:]))
        self.screenshot("textfit-password-dialog.png")

        # The password edit has the keyboard: the password typed twice, Enabled ticked, OK.
        type_text("secret")
        key("Tab")
        type_text("secret")
        key("Tab", "space", "Return")
        self.assertTrue(wait_until(lambda: not find_window("^" + PASSWORD + "$", "--onlyvisible"), timeout=15),
                        "OK left the Password dialog open")

        click(button_center(SHEET, "OK"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=20), "OK left the sheet open")
        self.save_from_the_list("Greeter")
        items = wait_until(lambda: saved_items(self.document), timeout=10)
        self.assertEqual(("secret", 1), (items["Greeter"].password, items["Greeter"].password_enabled))


if __name__ == "__main__":
    unittest.main()
