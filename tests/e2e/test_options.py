"""The options sheet as a person uses it: Tools, Options... from the menu; on the General page
"Pass text through clipboard" checked, on the Settings page the expand key set to the period and the
mouse activation distance typed anew; OK. The registry holds the new values and the page the sheet
was closed on, and the shortcut matcher takes the new expand key at once: a text shortcut typed with
a period into the test pad expands. A screenshot of each page goes to build/e2e-shots/."""
import time
import unittest

import ujd
from document_road import DocumentRoad
from harness import button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_window
from test_item_list import click, read_list
from test_small_dialogs import ID_TEST_SHORTCUT, post_command, reg_int

SHEET = "Options"
OPTIONS_PROMPT = "Change the program's options"


class OptionsRoad(DocumentRoad, unittest.TestCase):
    NAME = "options"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "hello there", "gq")])]

    def focus_main(self):
        window = find_window("^ORB Keys - ", "--onlyvisible")
        xdotool("windowactivate", "--sync", window)
        wait_until(lambda: has_keyboard(window), 10)
        return window

    def shown_page(self, field):
        """The sheet's texts once `field` is among them (the page that holds it was made)."""
        return wait_until(lambda: (lambda t: field in t and t)(window_texts(SHEET)), timeout=15)

    def click_control(self, text):
        point = wait_until(lambda: button_center(SHEET, text), timeout=10)
        self.assertTrue(point, "no control %r on the sheet" % text)
        click(point)
        time.sleep(0.2)

    def test_values_changed_on_two_pages_are_stored_and_taken_at_once(self):
        listed = wait_until(lambda: (lambda l: l and "Greeter" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item list in the document window")
        main = self.focus_main()
        key("alt+t")
        self.assertTrue(wait_until(lambda: OPTIONS_PROMPT in window_texts(xdotool("getwindowname", main).stdout.strip()),
                                   timeout=5), "the Tools menu did not open")
        key("o")
        sheet = wait_until(lambda: find_window("^%s$" % SHEET, "--onlyvisible"), timeout=20)
        self.assertTrue(sheet, "Tools, Options... opened no sheet")
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=10), "the sheet has no keyboard")

        texts = self.shown_page("Universal Key Shortcuts")
        self.assertTrue(texts, "the General page shows nothing")
        for field in ("Auto-expand", "AutoRecord", "Can be part of a word", "Pass text through clipboard",
                      "Activate/Deactivate ORB Keys", "\"Find Shortcut\" Dialog", "Default macro...",
                      "OK", "Cancel", "Help"):
            self.assertIn(field, texts)
        self.screenshot("options-general.png")
        self.click_control("Pass text through clipboard")

        key("ctrl+Tab")
        self.assertTrue(self.shown_page("Mouse activation at"), "no Settings page")
        self.screenshot("options-settings.png")
        # The expand key: the list opened with a click, two entries down.
        self.click_control("Spacebar")
        key("Down", "Down", "Return")
        self.click_control("100")
        key("End", "BackSpace", "BackSpace", "BackSpace")
        type_text("40")

        key("ctrl+Tab")
        self.assertTrue(self.shown_page("Allow shared macros"), "no Network page")
        self.screenshot("options-network.png")
        key("ctrl+Tab")
        self.assertTrue(self.shown_page("Use automatic sequential key shortcuts"), "no Advanced page")
        self.screenshot("options-advanced.png")

        self.click_control("OK")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % SHEET, "--onlyvisible"), timeout=15),
                        "the sheet stayed open")
        self.assertEqual(1, reg_int("Settings_General", "PassTextThroughClipboard"))
        self.assertEqual(2, reg_int("Settings_Settings", "ExpandAfterPressing"))
        self.assertEqual(40, reg_int("Settings_Settings", "MADeadZone"))
        self.assertEqual(3, reg_int("Settings", "LastOptionsPage"))

        # The matcher expands after the period from now on.
        self.focus_main()
        post_command(ID_TEST_SHORTCUT)
        pad = wait_until(lambda: find_window("^Test Shortcut$", "--onlyvisible"), timeout=20)
        self.assertTrue(pad and wait_until(lambda: has_keyboard(pad), timeout=10), "no test pad with the keyboard")
        time.sleep(0.3)
        type_text("gq.")
        expanded = wait_until(lambda: any("hello there" in t for t in window_texts("Test Shortcut")), timeout=20)
        self.screenshot("options-test-pad.png")
        self.assertTrue(expanded, "gq. did not expand: %r" % window_texts("Test Shortcut"))
        key("alt+c")
        wait_until(lambda: not find_window("^Test Shortcut$", "--onlyvisible"), timeout=15)


if __name__ == "__main__":
    unittest.main()
