"""The folder property sheet as a person uses it: opened from the folder tree's context menu on a
folder, each page looked at, the label typed anew and the application filter set to the listed
windows with two titles typed, OK, Ctrl+S; the saved document read back. Then a password given to
the folder in the sheet (Apply offered and taken), and the sheet opened again: its password asked
first, a wrong one refused with the sheet never shown, the right one opening it."""
import os
import unittest

import ujd
import ujd_reader
from control_states import enabled
from document_road import DocumentRoad
from harness import button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_window
from test_folder_tree import probe, read_tree
from test_item_list import click

SHEET = "Folder Properties"


def saved_folders(path):
    try:
        return ujd_reader.read(path).folders
    except (ValueError, OSError):
        return None


class FolderPropertiesRoad(DocumentRoad, unittest.TestCase):
    NAME = "folderprops"
    FOLDERS = [ujd.Folder("Mail", [ujd.Item("greet", "hello", "gq")])]

    def shown_page(self, field):
        """The sheet's texts once `field` is among them (the page that holds it is shown)."""
        return wait_until(lambda: (lambda t: field in t and t)(window_texts(SHEET)), timeout=15)

    def test_label_and_application_filter_set_in_the_sheet_are_saved(self):
        tree = wait_until(lambda: (lambda t: t.nodes and t)(read_tree()), timeout=30)
        self.assertTrue(tree, "no folder tree in the document window")
        self.assertEqual("Mail", tree.shape())

        # Right click on the folder, then "Properties..." of its context menu.
        x, y = tree.center("Mail")
        xdotool("mousemove", str(x), str(y))
        xdotool("click", "3")
        menu = wait_until(lambda: probe("menu"), timeout=10)
        self.assertTrue(menu, "no context menu on the folder")
        entry = [line.split("\t") for line in menu if line.startswith("&Properties...")]
        self.assertTrue(entry, "no Properties entry in the menu")
        left, top, right, bottom = (int(n) for n in entry[0][2].split())
        click(((left + right) // 2, (top + bottom) // 2))

        sheet = wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=15)
        self.assertTrue(sheet, "Properties opened no folder sheet")
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=10), "the sheet has no keyboard")
        texts = self.shown_page("Set properties to subfolders")
        self.assertTrue(texts, "the General page shows nothing")
        for field in ("General", "Mail", "&Label", "&Description", "&Password...",
                      "OK", "Cancel", "Help"):
            self.assertIn(field, texts)
        self.screenshot("folder-properties-general.png")

        # The label edit has the keyboard: the label typed anew.
        key("ctrl+a")
        type_text("Letters")
        self.assertTrue(wait_until(lambda: "Letters" in window_texts(SHEET), timeout=10), "the typing was lost")

        # Applications: the mode chosen in its box, two titles typed below it.
        key("ctrl+Tab")
        texts = self.shown_page("Application window title")
        self.assertTrue(texts, "Ctrl+Tab did not show the Applications page")
        self.assertIn("All applications", texts)
        # A click opens the box's list and a second one closes it unchanged: the box keeps the
        # keyboard, and Down chooses the next entry. Each click is handled before the next input.
        combo = button_center(SHEET, "All applications")
        click(combo)
        click(combo)
        key("Down")
        self.assertTrue(self.shown_page("Listed below only"), "the mode was not chosen")
        key("Tab")
        type_text("Notepad")
        key("Tab")
        type_text("Mail")
        self.assertTrue(self.shown_page("Notepad"), "the first title was not typed")
        self.screenshot("folder-properties-applications.png")

        # Advanced: the three fonts by their face names.
        key("ctrl+Tab")
        texts = self.shown_page("Macro font")
        self.assertTrue(texts, "Ctrl+Tab did not show the Advanced page")
        for field in ("Item properties fonts", "Text shortcut font", "Description font", "Change..."):
            self.assertIn(field, texts)
        self.assertEqual(3, texts.count("MS Sans Serif"))
        self.screenshot("folder-properties-advanced.png")

        click(button_center(SHEET, "OK"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=15), "OK left the sheet open")
        self.assertEqual("Letters", wait_until(lambda: read_tree().shape() == "Letters" and "Letters", timeout=15))

        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        folders = wait_until(lambda: saved_folders(self.document), timeout=10)
        self.assertEqual(["Letters"], [folder.label for folder in folders])
        self.assertEqual(1, folders[0].app_mode)
        self.assertEqual(["Notepad", "Mail", "", "", ""], folders[0].app_titles)
        self.assertEqual(["greet"], [item.name for item in folders[0].items])

    def open_properties(self, label):
        """The folder's context menu, then "Properties..."."""
        tree = wait_until(lambda: (lambda t: t.nodes and label in t.shape() and t)(read_tree()), timeout=30)
        self.assertTrue(tree, "no folder %s in the tree" % label)
        x, y = tree.center(label)
        xdotool("mousemove", str(x), str(y))
        xdotool("click", "3")
        menu = wait_until(lambda: probe("menu"), timeout=10)
        entry = [line.split("\t") for line in menu if line.startswith("&Properties...")]
        self.assertTrue(entry, "no Properties entry in the menu")
        left, top, right, bottom = (int(n) for n in entry[0][2].split())
        click(((left + right) // 2, (top + bottom) // 2))

    def test_password_set_in_the_sheet_is_asked_before_the_sheet_shows_again(self):
        self.open_properties("Letters")
        sheet = wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=15)
        self.assertTrue(sheet and wait_until(lambda: has_keyboard(sheet), timeout=10), "no sheet with the keyboard")
        self.assertTrue(self.shown_page("&Password..."))
        self.assertIs(False, enabled(SHEET, "&Apply"), "Apply is offered before anything changed")

        click(button_center(SHEET, "Password..."))
        box = wait_until(lambda: find_window("^Password$", "--onlyvisible"), timeout=15)
        self.assertTrue(box and wait_until(lambda: has_keyboard(box), timeout=10), "no password dialog")
        type_text("Secret")
        key("Tab")
        type_text("Secret")
        key("alt+e", "Return")
        self.assertTrue(wait_until(lambda: not find_window("^Password$", "--onlyvisible"), timeout=15))
        self.assertTrue(wait_until(lambda: enabled(SHEET, "&Apply"), timeout=10), "the new password offers no Apply")
        self.screenshot("folder-properties-apply.png")
        click(button_center(SHEET, "Apply"))
        self.assertTrue(wait_until(lambda: enabled(SHEET, "&Apply") is False, timeout=10), "Apply stayed offered")
        click(button_center(SHEET, "Cancel"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=15))

        # The folder is locked now: its password comes first, while the sheet is not shown.
        for typed, opens in (("secret", False), ("Secret", True)):
            self.open_properties("Letters")
            prompt = wait_until(lambda: find_window("^Password$", "--onlyvisible"), timeout=15)
            self.assertTrue(prompt, "no password asked for the locked folder")
            self.assertIn("This macro is password protected.", "\n".join(window_texts("Password")))
            self.assertFalse(find_window("^" + SHEET + "$", "--onlyvisible"), "the sheet shows before the password")
            self.assertTrue(wait_until(lambda: has_keyboard(prompt), timeout=10), "the prompt has no keyboard")
            if not opens:
                self.screenshot("folder-properties-password.png")
            type_text(typed)
            key("Return")
            if opens:
                break
            refused = wait_until(lambda: button_center("ORB Keys 3", "OK"), timeout=15)
            self.assertTrue(refused, "a wrong password was not refused")
            self.assertIn("The password you entered is incorrent !", window_texts("ORB Keys 3"))
            click(refused)
            self.assertTrue(wait_until(lambda: not find_window("^ORB Keys 3$", "--onlyvisible"), timeout=15))
            self.assertFalse(find_window("^" + SHEET + "$", "--onlyvisible"), "the sheet opened after a wrong password")
        sheet = wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=15)
        self.assertTrue(sheet, "the right password opened no sheet")
        self.assertTrue(self.shown_page("Letters"))
        self.screenshot("folder-properties-unlocked.png")
        click(button_center(SHEET, "Cancel"))
        self.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=15))


if __name__ == "__main__":
    unittest.main()
