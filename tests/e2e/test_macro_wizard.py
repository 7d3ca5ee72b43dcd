"""The macro wizard as a person uses it: Tools, Macro Wizard... from the menu, every page walked with
the keyboard (the simple commands' popup opened on the Macro page and its Date... inserted), Finish;
the new item is listed in the chosen folder, the saved document holds it with its macro and its
automatic text shortcut, and that shortcut then types the text and today's date in the target. A
wizard cancelled on its Properties page leaves the document file and the automatic numbering as they
were: the next wizard offers the same shortcut. A screenshot of every page goes to build/e2e-shots/."""
import datetime
import os
import tempfile
import time
import unittest

import ujd
import ujd_reader
from document_road import SHOTS, DocumentRoad
from harness import Target, button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from orbkeys import (add_setting, find_window, focus_main_window, forget_settings, start_orb_keys,
                     wait_for_hook_to_see_the_target)
from test_item_list import click, read_list, wait_for_names
from test_small_dialogs import reg_value

# The wizard's window carries the caption of the page it shows.
PAGES = {"action": "Action", "macro": "Macro", "name": "Name and Description ", "properties": "Properties",
         "folder": "Folder", "finished": "Finished"}
TOOLS_PROMPT = "Change the program's options"   # the first entry of the Tools menu
FIRST_AUTOMATIC = "mwa"                          # LeadingTextShortcut "mw", then the letters from "a"
MACRO = 'Good morning <date>(1,"/",1,1,0)'         # typed, then the Date dialog's default inserted


class MacroWizardRoad(DocumentRoad, unittest.TestCase):
    NAME = "macrowiz"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "hello there", "gq")]), ujd.Folder("Personal")]

    @classmethod
    def setUpClass(cls):
        forget_settings()
        add_setting("Settings_Advance", "UseTextShortcutsSeq", "REG_DWORD", "1")
        add_setting("Settings_Advance", "LeadingTextShortcut", "REG_SZ", "mw")
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-%s-" % cls.NAME)
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.program = start_orb_keys(cls.document)
        os.makedirs(SHOTS, exist_ok=True)

    def setUp(self):
        listed = wait_until(lambda: (lambda l: l and "Greeter" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item list in the document window")

    def open_wizard(self):
        """Tools, Macro Wizard... as a person chooses it; the wizard's window once it has the keyboard."""
        main = focus_main_window()
        key("alt+t")
        menu_open = wait_until(
            lambda: TOOLS_PROMPT in window_texts(xdotool("getwindowname", main).stdout.strip()), timeout=5)
        if not menu_open:
            self.screenshot("macrowiz-failed-menu.png")
        self.assertTrue(menu_open, "the Tools menu did not open")
        key("w")
        wizard = wait_until(lambda: find_window("^Action$", "--onlyvisible"), timeout=20)
        if not wizard:
            self.screenshot("macrowiz-failed-open.png")
            names = [xdotool("getwindowname", w).stdout.strip()
                     for w in xdotool("search", "--onlyvisible", "--name", ".").stdout.split()]
        self.assertTrue(wizard, "Tools, Macro Wizard... opened no wizard: %r" % (not wizard and names))
        self.assertTrue(wait_until(lambda: has_keyboard(wizard), timeout=10), "the wizard has no keyboard")
        return wizard

    def page(self, page, field, shot):
        """The wizard's texts once `page` is shown with `field` on it; a screenshot of it."""
        self.current = PAGES[page]
        texts = wait_until(lambda: (lambda t: field in t and t)(window_texts(self.current)), timeout=15)
        self.assertTrue(texts, "no page %r with %r: %r" % (page, field, window_texts(self.current)))
        time.sleep(0.3)
        self.screenshot(shot)
        return texts

    def next_page(self):
        key("alt+n")
        time.sleep(0.3)

    def closed(self):
        return wait_until(lambda: not find_window("^%s$" % self.current, "--onlyvisible"), timeout=20)

    def walk_to_properties(self, name):
        """From the Action page to the Properties page, the macro and name typed on the way; the
        texts of the Properties page."""
        self.page("action", "Welcome to the Macro Wizard !", "macrowiz-1-action.png")
        self.next_page()
        self.page("macro", "Macro commands", "macrowiz-2-macro.png")
        type_text("Good morning")
        self.next_page()
        self.page("name", "&Description", "macrowiz-3-name.png")
        type_text(name)
        self.next_page()
        return self.page("properties", "&Key shortcut:", "macrowiz-4-properties.png")

    def test_a_cancelled_wizard_leaves_the_document_and_the_numbering(self):
        with open(self.document, "rb") as f:
            before = f.read()
        sequence = reg_value("Settings_Advance", "LastTextShortcutSeq")
        self.open_wizard()
        texts = self.walk_to_properties("Never kept")
        self.assertIn(FIRST_AUTOMATIC, texts, "the Properties page does not offer the automatic shortcut")
        key("Escape")
        self.assertTrue(self.closed(), "Cancel left the wizard open")
        self.assertEqual(["Greeter"], read_list().names())
        self.assertEqual(sequence or "", reg_value("Settings_Advance", "LastTextShortcutSeq") or "")
        with open(self.document, "rb") as f:
            self.assertEqual(before, f.read())

    def test_b_walked_through_adds_the_item_which_is_saved_and_expands(self):
        self.open_wizard()
        self.page("action", "Welcome to the Macro Wizard !", "macrowiz-1-action.png")
        self.next_page()
        self.page("macro", "Macro commands", "macrowiz-2-macro.png")
        type_text("Good morning ")
        # The simple commands: a popup of the date and time commands; Date... opens the Date
        # dialog, whose Insert puts its command at the caret.
        key("alt+i")
        time.sleep(0.5)
        self.screenshot("macrowiz-2-simple-commands.png")
        key("d")
        date = wait_until(lambda: find_window("^Date$", "--onlyvisible"), timeout=15)
        if not date:
            self.screenshot("macrowiz-failed-date.png")
        self.assertTrue(date, "Date... opened no Date dialog")
        self.assertTrue(wait_until(lambda: has_keyboard(date), timeout=10), "the Date dialog has no keyboard")
        self.assertIn("MM/DD/YYYY", window_texts("Date"))
        time.sleep(0.3)
        self.screenshot("macrowiz-2-date.png")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^Date$", "--onlyvisible"), timeout=10),
                        "Insert left the Date dialog open")
        self.assertTrue(wait_until(lambda: MACRO in window_texts(self.current), timeout=10),
                        "the date command is not in the macro: %r" % window_texts(self.current))
        self.next_page()
        self.page("name", "&Description", "macrowiz-3-name.png")
        type_text("  Morning  ")
        key("Tab")
        type_text("Says good morning")
        self.next_page()
        texts = self.page("properties", "&Key shortcut:", "macrowiz-4-properties.png")
        self.assertIn(FIRST_AUTOMATIC, texts, "the cancelled wizard's shortcut is offered again")
        key("alt+p")   # pass text through clipboard: offered for plain text
        self.next_page()
        self.page("folder", "Select the folder in witch you want to place the macro", "macrowiz-5-folder.png")
        # The second root folder: the tree takes the keyboard with a click, then Home and Down.
        click(wait_until(lambda: button_center(self.current, "Tree1"), timeout=10))
        key("Home", "Down")
        self.next_page()
        self.page("finished", "Macro definition is over !", "macrowiz-6-finished.png")
        key("Return")
        self.assertTrue(self.closed(), "Finish left the wizard open")

        listed = wait_for_names(["Morning"])
        self.assertIsNotNone(listed, "the list does not show the new item in its folder: %r" % read_list().names())
        self.screenshot("macrowiz-7-added.png")
        focus_main_window()
        key("ctrl+s")

        def saved():
            try:
                return ujd_reader.read(self.document)
            except (ValueError, OSError):
                return None
        document = wait_until(lambda: (lambda d: d and "Personal[Morning]" in d.shape() and d)(saved()), timeout=20)
        self.assertTrue(document, "the saved document has no new item in Personal: %r" % (saved() and saved().shape()))
        item = document.folders[1].items[0]
        self.assertEqual(("Morning", MACRO, FIRST_AUTOMATIC), (item.name, item.macro, item.text_shortcut))

        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text(FIRST_AUTOMATIC + " ")
            expected = "Good morning " + datetime.date.today().strftime("%m/%d/%Y")
            self.assertEqual(expected, target.wait_text(expected))
        finally:
            target.stop()


if __name__ == "__main__":
    unittest.main()
