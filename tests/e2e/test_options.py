"""The options sheet as a person uses it: Tools, Options... from the menu; on the General page
"Pass text through clipboard" checked, on the Settings page the expand key set to the period and the
mouse activation distance typed anew; OK. The registry holds the new values and the page the sheet
was closed on, and the shortcut matcher takes the new expand key at once: a text shortcut typed with
a period into the test pad expands. A screenshot of each page goes to build/e2e-shots/."""
import subprocess
import time
import unittest

import ujd
from document_road import DocumentRoad
from harness import button_center, child_rect, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_window
from test_item_list import click, read_list
from test_small_dialogs import ID_TEST_SHORTCUT, post_command, reg_int

SHEET = "Options"
NUMBERS_BOX = "Use numbers in the sequence"
OPTIONS_PROMPT = "Change the program's options"


def label_ink(shot, rect):
    """The rightmost screen column inside `rect` (left, top, right, bottom) of the screenshot whose
    colour differs from the rectangle's top right corner (the background right of the label), and
    whether any of it is black (enabled text)."""
    left, top, right, bottom = rect
    crop = f"{right - left}x{bottom - top}+{left}+{top}"
    pixels = subprocess.run(["convert", shot, "-crop", crop, "+repage", "-depth", "8", "txt:-"],
                            capture_output=True, text=True, check=True).stdout.splitlines()[1:]
    colours = {}
    for line in pixels:
        where, _, rest = line.partition(":")
        x, y = (int(n) for n in where.split(","))
        colours[x, y] = rest.split()[1]
    background = colours[right - left - 1, 0]
    inked = [x for (x, y), colour in colours.items() if colour != background]
    return (left + max(inked) if inked else -1), "#000000" in colours.values()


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

    def assert_disabled_label_is_whole(self):
        """The disabled "Use numbers in the sequence" draws its label as far right as it does when
        enabled, at first and after being enabled and disabled again: Wine cut the last letter of a
        disabled check box's label."""
        rect = child_rect(SHEET, NUMBERS_BOX)
        self.assertTrue(rect, "no check box %r" % NUMBERS_BOX)

        def ink_once(enabled, shot):
            return wait_until(lambda: (lambda ink: ink[1] == enabled and ink)(
                label_ink(self.screenshot(shot), rect)), timeout=10)

        disabled = ink_once(False, "options-advanced-numbers-disabled.png")
        self.click_control("Use automatic sequential text shortcuts")
        enabled = ink_once(True, "options-advanced-numbers-enabled.png")
        self.click_control("Use automatic sequential text shortcuts")
        disabled_again = ink_once(False, "options-advanced-numbers-disabled-again.png")
        self.assertTrue(disabled and enabled and disabled_again, "the check box did not change its state")
        self.assertGreaterEqual(disabled[0], enabled[0], "the disabled label is cut short")
        self.assertGreaterEqual(disabled_again[0], enabled[0], "the label is cut short once disabled again")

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
        texts = self.shown_page("Use automatic sequential key shortcuts")
        self.assertTrue(texts, "no Advanced page")
        self.screenshot("options-advanced.png")
        # The stored leading keystroke, Ctrl alone, shows as its text.
        self.assertIn("Ctrl + ", texts)
        self.assert_disabled_label_is_whole()
        # Shift pressed alone in the key edit becomes the leading keystroke.
        self.click_control("Use automatic sequential key shortcuts")
        self.click_control("Ctrl + ")
        key("shift")
        self.assertTrue(wait_until(lambda: "Shift + " in window_texts(SHEET), timeout=10),
                        "Shift alone was not taken: %r" % window_texts(SHEET))
        self.screenshot("options-advanced-leading-shift.png")

        self.click_control("OK")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % SHEET, "--onlyvisible"), timeout=15),
                        "the sheet stayed open")
        self.assertEqual(1, reg_int("Settings_General", "PassTextThroughClipboard"))
        self.assertEqual(2, reg_int("Settings_Settings", "ExpandAfterPressing"))
        self.assertEqual(40, reg_int("Settings_Settings", "MADeadZone"))
        self.assertEqual(3, reg_int("Settings", "LastOptionsPage"))
        self.assertEqual(1, reg_int("Settings_Advance", "UseKeyShortcutsSeq"))
        self.assertEqual(0x10010, reg_int("Settings_Advance", "LeadingKeyShortcut"))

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
