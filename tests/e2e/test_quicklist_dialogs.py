"""The QuickList dialog and the QuickList wizard as a person uses them. Through the dialog: an item's
properties opened, Insert syntax, the catalogue's QuickList, two rows picked with "?" in the item
picker, numbers chosen, Insert, OK, Ctrl+S: the saved macro is the QuickList's tag, and the item's
shortcut typed in the target opens the popup, where "2" types the second row's macro. Through the
wizard: Tools, Macro Wizard..., QuickList, every page walked with the keyboard, Finish: the new item
("Remain open" cleared) is saved with its tag and shortcut, and in the target its popup's "a" types
the first row's macro and closes the popup. Back on the wizard's first page leads to the macro wizard. A
screenshot of every dialog and page goes to build/e2e-shots/. A popup that remains open after
an entry ran: two entries picked one after the other both arrive whole in the target, and Esc
closes it."""
import os
import time
import unittest

import ujd
import ujd_reader
from control_states import controls, enabled
from document_road import DocumentRoad
from harness import (Target, button_center, has_keyboard, key, type_text, wait_until, window_rect, window_texts,
                     xdotool)
from orbkeys import find_window, wait_for_hook_to_see_the_target
from test_editor import read_editor
from test_item_list import click, read_list, wait_for_names
from test_small_dialogs import post_command

SHEET = "Macro Properties"
SYNTAX = "Insert syntax"
DIALOG = "Insert QuickList"
ITEM_DIALOG = "QuickList Item"
PICKER = "Select Macro name"
TASK_LIST = "Scheduled Tasks"
# Wine's wizard sheet takes the caption of the page it shows; elsewhere it keeps "Wizard".
WIZARD = "^(Wizard|Action|Macro|QuickList|QuickList Items|Properties|Name and Description |Folder|Finished)$"
HELP = "Press or click the Shortcut/Hotkey below to run the macro."
TOOLS_PROMPT = "Change the program's options"   # the first entry of the Tools menu
ID_QUICKLIST_WIZARD = 542

DIALOG_TAG = ('<qlist>(1, 30, 100, 100, 1, 1, 0, "Mail", "%s", "sig1", "Signature", "adr", "Address")' % HELP)
STAY_TAG = ('<qlist>(1, 5, 380, 260, 0, 0, 1, "Stay", "%s", "sig1", "Signature", "adr", "Address")' % HELP)
WIZARD_TAG = ('<qlist>(2, 30, 100, 100, 1, 1, 0, "Pick", "%s", "sig1", "Signature", "adr", "Address")' % HELP)


def saved_items(path):
    try:
        return {item.name: item for folder in ujd_reader.read(path).folders for item in folder.items}
    except (ValueError, OSError):
        return None


class QuickListDialogsRoad(DocumentRoad, unittest.TestCase):
    NAME = "quicklist"
    FOLDERS = [ujd.Folder("Work", [
        ujd.Item("Signature", "Best regards", "sig1"),
        ujd.Item("Address", "1 Main Street", "adr"),
        ujd.Item("Menu", "x", "qm"),
        ujd.Item("Stay", STAY_TAG, "qs"),
    ])]

    def setUp(self):
        listed = wait_until(lambda: (lambda l: l and "Menu" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item list in the document window")

    def focus_main(self):
        # A playback minimised the program; a person clicks its button on the task bar, which the
        # probe's restore stands for here.
        read_editor("restore")
        window = find_window("^ORB Keys - ", "--onlyvisible")
        xdotool("windowactivate", "--sync", window)
        wait_until(lambda: has_keyboard(window), 10)
        return window

    def window_with_keyboard(self, title, timeout=20):
        window = wait_until(lambda: find_window("^%s$" % title, "--onlyvisible"), timeout=timeout)
        if not window:
            self.screenshot("quicklist-failed-%s.png" % title.split()[0].lower())
        self.assertTrue(window, "no window %r" % title)
        if not wait_until(lambda: has_keyboard(window), timeout=5):
            xdotool("windowactivate", "--sync", window)
        if not wait_until(lambda: has_keyboard(window), timeout=5):
            # Wine may leave the X focus where it was when the machine is busy; a person clicks
            # the window's caption then.
            rect = window_rect(title)
            if rect:
                click(((rect[0] + rect[2]) // 2, rect[1] + 10))
        self.assertTrue(wait_until(lambda: has_keyboard(window), timeout=10), "%r has no keyboard" % title)
        time.sleep(0.3)
        return window

    def closed(self, title):
        return wait_until(lambda: not find_window("^%s$" % title, "--onlyvisible"), timeout=20)

    def texts_with(self, title, text, timeout=15):
        texts = wait_until(lambda: (lambda t: text in t and t)(window_texts(title)), timeout=timeout)
        self.assertTrue(texts, "%r does not show %r: %r" % (title, text, window_texts(title)))
        return texts

    def scheduled_items_from_the_picker(self):
        """"Scheduled Items..." opens the scheduled-tasks list over the picker; Esc goes back to it."""
        click(wait_until(lambda: button_center(PICKER, "Scheduled Items..."), timeout=10))
        self.window_with_keyboard(TASK_LIST)
        self.texts_with(TASK_LIST, "List2")
        self.screenshot("quicklist-picker-scheduled-items.png")
        key("Escape")
        self.assertTrue(self.closed(TASK_LIST), "Esc left the scheduled-tasks list open")
        self.window_with_keyboard(PICKER)
        # The keyboard went back to the button: a click into the item list to pick from it again.
        listed = wait_until(lambda: (lambda l: l and l.rows and l)(read_list(PICKER)), timeout=10)
        self.assertTrue(listed, "the picker lists nothing")
        click(listed.row_center(listed.names()[0]))

    def add_row(self, owner, name, shot=None):
        """Add, then "?" in the QuickList Item dialog, the item found by typing its name in the picker."""
        key("alt+a")
        self.window_with_keyboard(ITEM_DIALOG)
        click(wait_until(lambda: button_center(ITEM_DIALOG, "?"), timeout=10))
        self.window_with_keyboard(PICKER)
        if shot:
            self.scheduled_items_from_the_picker()
        type_text(name[:3])
        key("Return")
        self.assertTrue(self.closed(PICKER), "the picker stayed open")
        self.texts_with(ITEM_DIALOG, name)
        if shot:
            self.screenshot(shot)
        key("Return")
        self.assertTrue(self.closed(ITEM_DIALOG), "OK left the item dialog open")
        self.window_with_keyboard(owner)

    def save(self):
        self.focus_main()
        click(read_list().row_center("Signature"))
        key("ctrl+s")

    def popup_types(self, shortcut, title, choice, expected, shot, remains_open):
        """The item's shortcut typed in the target opens its popup; `choice` typed there types the
        row's macro into the target."""
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text(shortcut + " ")
            self.window_with_keyboard(title)
            self.screenshot(shot)
            self.assertIn(HELP, window_texts(title))
            key(choice)
            self.assertEqual(expected, target.wait_text(expected))
            if remains_open:
                self.window_with_keyboard(title)
                key("Escape")
            self.assertTrue(self.closed(title), "the popup stayed open")
        finally:
            target.stop()

    def test_a_the_dialog_puts_a_quicklist_into_a_macro(self):
        shown = wait_for_names(["Signature", "Address", "Menu"], timeout=30)
        click(shown.row_center("Menu"), repeat=2)
        self.window_with_keyboard(SHEET)
        macro = wait_until(lambda: button_center(SHEET, "x"), timeout=20)
        self.assertTrue(macro, "the macro edit is not found")
        click(macro)
        key("ctrl+End", "BackSpace")

        click(button_center(SHEET, "Insert syntax"))
        self.window_with_keyboard(SYNTAX)
        # "QuickList", the third entry of "Misc", the eleventh category.
        key("Home", "Left")
        key(*["Down"] * 10)
        key("Right", "Down", "Down", "Down")
        key("alt+i")
        self.window_with_keyboard(DIALOG)
        texts = window_texts(DIALOG)
        for text in ("List box title:", "Help:", HELP, "Use &mouse position", "&Center of screen", "Items &Visible:",
                     "Remain o&pen after selecting items until closed", "Always on &top", "&Insert", "Cancel"):
            self.assertIn(text, texts)
        # The catalogue's QuickList opens at the mouse: X and Y are greyed, both position boxes usable.
        xy = [c for c in controls(DIALOG) if c.class_name == "Edit" and c.text == "100"]
        self.assertEqual(2, len(xy), "no X and Y edits")
        self.assertEqual([False, False], [c.enabled for c in xy], "X and Y take input at the mouse position")
        self.assertTrue(enabled(DIALOG, "&Center of screen"), "Center of screen is greyed at the start")
        self.assertTrue(enabled(DIALOG, "Use &mouse position"))
        self.screenshot("quicklist-dialog-opened.png")

        key("Home", "shift+End")
        type_text("Mail")
        self.add_row(DIALOG, "Signature", shot="quicklist-item-dialog.png")
        self.add_row(DIALOG, "Address")
        key("alt+n")   # numbers
        key("alt+p")   # closes after an entry ran
        time.sleep(0.3)
        self.screenshot("quicklist-dialog-filled.png")
        key("alt+i")
        self.assertTrue(self.closed(DIALOG), "Insert left the dialog open")
        self.texts_with(SHEET, DIALOG_TAG)

        self.window_with_keyboard(SYNTAX)
        key("alt+c")
        self.assertTrue(self.closed(SYNTAX), "Close left the Insert syntax dialog open")
        click(button_center(SHEET, "OK"))
        self.assertTrue(self.closed(SHEET), "OK left the sheet open")
        before = os.path.getmtime(self.document)
        self.save()
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15), "Ctrl+S wrote nothing")
        items = wait_until(lambda: saved_items(self.document), timeout=10)
        self.assertEqual(DIALOG_TAG, items["Menu"].macro)

        self.popup_types("qm", "Mail", "2", "1 Main Street", "quicklist-dialog-popup.png", remains_open=False)

    def wizard(self, timeout=20):
        """The wizard's window once it has the keyboard, and its caption."""
        window = wait_until(lambda: find_window(WIZARD, "--onlyvisible"), timeout=timeout)
        if not window:
            self.screenshot("quicklist-failed-wizard.png")
        self.assertTrue(window, "no wizard")
        if not wait_until(lambda: has_keyboard(window), timeout=5):
            self.screenshot("quicklist-wizard-without-keyboard.png")
            xdotool("windowactivate", "--sync", window)
            xdotool("windowfocus", "--sync", window)
        self.assertTrue(wait_until(lambda: has_keyboard(window), timeout=10), "the wizard has no keyboard")
        time.sleep(0.3)
        return window

    def wizard_texts(self, field, timeout=15):
        """The texts of the wizard's window once its page shows `field`."""
        def look():
            window = find_window(WIZARD, "--onlyvisible")
            texts = window and window_texts(xdotool("getwindowname", window).stdout.rstrip("\n"))
            return texts and field in texts and texts
        texts = wait_until(look, timeout=timeout)
        if not texts:
            self.screenshot("quicklist-failed-wizard-page.png")
        self.assertTrue(texts, "no wizard page with %r" % field)
        return texts

    def wizard_title(self):
        return xdotool("getwindowname", find_window(WIZARD, "--onlyvisible")).stdout.rstrip("\n")

    def open_macro_wizard(self):
        """Tools, Macro Wizard... as a person chooses it."""
        main = self.focus_main()
        key("alt+t")
        menu_open = wait_until(
            lambda: TOOLS_PROMPT in window_texts(xdotool("getwindowname", main).stdout.strip()), timeout=5)
        self.assertTrue(menu_open, "the Tools menu did not open")
        key("w")
        self.wizard()
        self.wizard_texts("Welcome to the Macro Wizard !")

    def page(self, field, shot):
        texts = self.wizard_texts(field)
        time.sleep(0.3)
        self.screenshot(shot)
        return texts

    def next_page(self):
        key("alt+n")
        time.sleep(0.3)

    def test_b_the_wizard_makes_a_quicklist_item(self):
        self.open_macro_wizard()
        key("alt+q")
        self.next_page()
        self.wizard()
        texts = self.page("Welcome to the QuickList Wizard !", "quicklist-wizard-1-quicklist.png")
        for text in ("Macros &Visible:", "Use &mouse position", "Always on to&p", HELP, "QuickList"):
            self.assertIn(text, texts)
        key("Home", "shift+End")
        type_text("Pick")
        key("alt+r")   # the popup closes once a row has played
        self.next_page()

        self.page("&Add...", "quicklist-wizard-2-items.png")
        self.add_row(self.wizard_title(), "Signature")
        self.add_row(self.wizard_title(), "Address")
        self.screenshot("quicklist-wizard-2-items-filled.png")
        self.next_page()

        self.page("Enter text-shortcut and/or key shortcut that will trigger the macro", "quicklist-wizard-3-properties.png")
        type_text("qw")
        self.next_page()
        self.page("Enter macro name, description and set the macro icon as you want it to apear in the ORB Keys "
                  "Macro window.", "quicklist-wizard-4-name.png")
        type_text("Wizard list")
        self.next_page()
        self.page("Select the folder in witch you want to place the macro", "quicklist-wizard-5-folder.png")
        click(wait_until(lambda: button_center(self.wizard_title(), "Tree1"), timeout=10))
        key("Home")
        self.next_page()
        self.page("Macro definition is over !", "quicklist-wizard-6-finished.png")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window(WIZARD, "--onlyvisible"), timeout=20),
                        "Finish left the wizard open")

        listed = wait_until(lambda: (lambda l: l and "Wizard list" in l.names() and l)(read_list()), timeout=15)
        self.assertTrue(listed, "the list does not show the new item: %r" % read_list().names())
        before = os.path.getmtime(self.document)
        self.save()
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15), "Ctrl+S wrote nothing")
        items = wait_until(lambda: (lambda s: s and "Wizard list" in s and s)(saved_items(self.document)), timeout=10)
        self.assertTrue(items, "the saved document has no new item")
        self.assertEqual((WIZARD_TAG, "qw"), (items["Wizard list"].macro, items["Wizard list"].text_shortcut))

        self.popup_types("qw", "Pick", "a", "Best regards", "quicklist-wizard-popup.png", remains_open=False)

    def test_c_back_on_the_first_page_leads_to_the_macro_wizard(self):
        self.focus_main()
        post_command(ID_QUICKLIST_WIZARD)
        self.wizard()
        self.wizard_texts("Welcome to the QuickList Wizard !")
        key("alt+b")
        texts = self.wizard_texts("Welcome to the Macro Wizard !")
        self.assertNotIn("Welcome to the QuickList Wizard !", texts)
        self.wizard()
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window(WIZARD, "--onlyvisible"), timeout=20),
                        "Cancel left the macro wizard open")

    def test_d_a_popup_that_remains_open_types_each_entry_whole(self):
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text("qs ")
            self.window_with_keyboard("Stay")
            key("1")
            self.assertEqual("Best regards", target.wait_text("Best regards"))
            self.window_with_keyboard("Stay")
            key("2")
            self.assertEqual("Best regards1 Main Street", target.wait_text("Best regards1 Main Street"))
            self.window_with_keyboard("Stay")
            self.screenshot("quicklist-remain-open.png")
            key("Escape")
            self.assertTrue(self.closed("Stay"), "Esc left the popup open")
            self.assertEqual("Best regards1 Main Street", target.text())
        finally:
            target.stop()


if __name__ == "__main__":
    unittest.main()
