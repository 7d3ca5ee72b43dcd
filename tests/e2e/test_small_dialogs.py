"""The small dialogs as a person uses them, each opened from its command and driven with the keyboard:
Choose Columns (a column moved down and one hidden: the registry's Columns values and the list's new
header), Export Text with two fields cleared (the export file holds only the others), the test pad
(a text shortcut typed into it expands there), Create Macro from Template with Ctrl+T (the new item
in the saved document) and Lock Mode (locked with a new password, which is stored scrambled, then
unlocked with it). A screenshot of each dialog goes to build/e2e-shots/."""
import os
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

import kit_popup
import ujd
import ujd_reader
from document_road import SHOTS, DocumentRoad
from harness import (BIN_DIR, WINE, WineProgram, button_center, has_keyboard, key, type_text, wait_until,
                     window_texts, windows_path, xdotool)
from orbkeys import SETTINGS, find_window, focus_main_window, forget_settings
from test_item_list import click, read_list, wait_for_names

CTRL_ALT_G = (2 | 4) << 16 | ord("G")
ID_FILE_LOCK_MODE, ID_TEST_SHORTCUT, ID_VIEW_CHOOSE_COLUMNS, ID_DATA_EXPORT_TEXT = 415, 440, 551, 585


def post_command(command):
    """WM_COMMAND posted to the main window, as its menu entry sends it."""
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_uiprobe.exe"), "-", "command", str(command)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def reg_value(section, name):
    """The value's data as reg prints it, or None."""
    out = subprocess.run([WINE, "reg", "query", SETTINGS + "\\" + section, "/v", name],
                         capture_output=True, text=True, encoding="cp1252").stdout
    for line in out.splitlines():
        parts = line.split(None, 2)
        if len(parts) >= 2 and parts[0].lower() == name.lower():
            return parts[2] if len(parts) == 3 else ""
    return None


def reg_int(section, name):
    text = reg_value(section, name)
    if text is None:
        return None
    value = int(text, 16) if text.lower().startswith("0x") else int(text)
    return value - (1 << 32) if value >= 1 << 31 else value


def scrambled(text):
    """The program's scramble of a stored secret: each byte lowered by its position."""
    return "".join(chr((ord(c) - i) & 0xFF) for i, c in enumerate(text))


TEMPLATE_SHEET = "Create macro template"


def write_templates(path, items):
    """The templates file the program reads at start: a count, then the item records."""
    with open(path, "wb") as f:
        f.write(struct.pack("<i", len(items)) + b"".join(item.record() for item in items))


class SmallDialogsRoad(DocumentRoad, unittest.TestCase):
    NAME = "small"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "hello there", "gq", key_shortcut=CTRL_ALT_G,
                                            description="Greets")])]

    @classmethod
    def setUpClass(cls):
        # A program folder of its own: the templates file and the export file live beside the
        # program, and other modules' programs run from the build folder at the same time.
        cls.program_dir = tempfile.mkdtemp(prefix="orb-e2e-small-bin-")
        for name in ("ORBKeys.exe", "HOOKDLL.dll"):
            shutil.copy2(os.path.join(BIN_DIR, name), cls.program_dir)
        write_templates(os.path.join(cls.program_dir, "templates.ujt"),
                        [ujd.Item("Charlie", "charlie macro", "tc"), ujd.Item("Alpha", "alpha macro", "ta"),
                         ujd.Item("Bravo", "bravo macro", "tb", description="from the template")])
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-small-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.program = WineProgram(os.path.join(cls.program_dir, "ORBKeys.exe"), windows_path(cls.document))
        shown = "^ORB Keys - \\[items.ujd\\]$"
        window = wait_until(lambda: find_window(shown, "--onlyvisible"), timeout=60)
        if not window:
            cls.program.stop()
            raise RuntimeError("ORB Keys did not start")
        wait_until(lambda: has_keyboard(window), timeout=10)
        os.makedirs(SHOTS, exist_ok=True)

    def setUp(self):
        listed = wait_until(lambda: (lambda l: l and "Greeter" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item list in the document window")
        focus_main_window()

    def open_dialog(self, title, command=None, keys=None):
        """Opens the dialog by its command (or keys) and waits until it is in front with the keyboard."""
        if command:
            post_command(command)
        else:
            key(keys)
        dialog = wait_until(lambda: find_window("^%s$" % title, "--onlyvisible"), timeout=20)
        if dialog and not wait_until(lambda: has_keyboard(dialog), timeout=3):
            # The window manager may leave the X focus behind on the owner: a click on the caption.
            xdotool("windowactivate", "--sync", dialog)
            xdotool("windowfocus", "--sync", dialog)
        if not dialog or not wait_until(lambda: has_keyboard(dialog), timeout=10):
            self.screenshot("small-failed-%s.png" % title.split()[0].lower())
            self.fail("no dialog %s with the keyboard (%s)" % (title, dialog))
        time.sleep(0.3)
        return dialog

    def closed(self, title):
        return wait_until(lambda: not find_window("^%s$" % title, "--onlyvisible"), timeout=20)

    def test_choose_columns_moves_and_hides_a_column(self):
        self.open_dialog("Column Settings", command=ID_VIEW_CHOOSE_COLUMNS)
        self.screenshot("small-column-settings.png")
        texts = window_texts("Column Settings")
        for text in ("Check the columns that you would like to make visible. Use the Up and Down Buttons to "
                     "reorder the columns.", "The selected column should be", "pixel wide.", "&Up", "&Down",
                     "Show", "Hide", "OK", "Cancel", "Help"):
            self.assertIn(text, texts)
        key("Home", "Down")         # Description, the second row
        key("alt+d")                # below Text Shortcut
        key("End", "Up", "Up")      # Macro
        key(*["Tab"] * 4)           # Up, Down, Show, Hide
        key("space")
        click(button_center("Column Settings", "OK"))
        self.assertTrue(self.closed("Column Settings"), "the column chooser stayed open")

        self.assertEqual([0, 2, 1, 3, -1, 5, 6], [reg_int("Columns", str(n)) for n in range(7)])
        headers = wait_until(lambda: (lambda l: l and len(l.headers) == 6 and l)(read_list()), timeout=15)
        self.assertTrue(headers, "the list did not take the new columns")
        self.assertEqual(["Name", "Text Shortcut", "Description", "Key Shortcut", "Created", "Modified"],
                         [title for title, _ in headers.headers])

    def test_export_writes_only_the_chosen_fields(self):
        exported = os.path.join(self.program_dir, "export.txt")
        self.open_dialog("Export", command=ID_DATA_EXPORT_TEXT)
        self.screenshot("small-export-fields.png")
        # Text Shortcut has the focus; Description and Macro are cleared.
        key("Tab", "Tab", "space", "Tab", "space", "Return")
        self.assertTrue(wait_until(lambda: os.path.exists(exported) and os.path.getsize(exported) > 0, 30))
        with open(exported, "rb") as f:
            self.assertEqual(b"\r\n************ Folder: Work *************\r\n"
                             b"Greeter\t\tgq\t\tCtrl + Alt + G\t\t\t\t\r\n", f.read())
        # The shell may open the file for reading; that window is closed again.
        viewer = wait_until(lambda: find_window("export"), 5)
        if viewer:
            xdotool("windowactivate", "--sync", viewer)
            key("alt+F4")
            wait_until(lambda: not find_window("export"), 15)

    def test_text_shortcut_typed_into_the_test_pad_expands_there(self):
        self.open_dialog("Test Shortcut", command=ID_TEST_SHORTCUT)
        type_text("gq ")
        texts = wait_until(lambda: (lambda t: any("hello there" in x for x in t) and t)(window_texts("Test Shortcut")),
                           timeout=20)
        self.screenshot("small-test-pad.png")
        self.assertTrue(texts, "the shortcut did not expand in the test pad: %r" % window_texts("Test Shortcut"))
        self.assertNotIn("gq", "".join(texts[1:]))
        key("alt+c")
        self.assertTrue(self.closed("Test Shortcut"), "the test pad stayed open")

    def test_new_item_from_the_chosen_template(self):
        click(read_list().row_center("Greeter"))   # the keyboard in the item list
        time.sleep(0.3)
        self.open_dialog("Select a template...", keys="ctrl+t")
        self.screenshot("small-select-template.png")
        texts = window_texts("Select a template...")
        self.assertIn("Select from available templates :", texts)
        key("Down", "Return")       # Alpha is chosen first: Bravo is the next row
        sheet = wait_until(lambda: find_window("^Macro Properties$", "--onlyvisible"), timeout=20)
        self.assertTrue(sheet, "no item sheet for the new item")
        sheet_texts = wait_until(lambda: (lambda t: "bravo macro" in t and t)(window_texts("Macro Properties")), 20)
        self.assertTrue(sheet_texts, "the sheet does not show the template's macro")
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=10))
        key("Return")
        self.assertTrue(self.closed("Macro Properties"), "the sheet stayed open")
        self.assertIsNotNone(wait_for_names(["Bravo", "Greeter"]), "the new item is not listed")
        focus_main_window()
        key("ctrl+s")

        def saved():
            try:
                return {item.name: item for folder in ujd_reader.read(self.document).folders for item in folder.items}
            except (ValueError, OSError):
                return None
        items = wait_until(lambda: (lambda s: s and "Bravo" in s and s)(saved()), timeout=20)
        self.assertTrue(items, "the saved document has no item from the template")
        self.assertEqual("bravo macro", items["Bravo"].macro)

    def test_template_picker_deletes_a_template_only_on_yes_and_opens_its_properties(self):
        picker = "Select a template..."
        click(read_list().row_center("Greeter"))   # the keyboard in the item list
        time.sleep(0.3)
        self.open_dialog(picker, keys="ctrl+t")

        def names():
            shown = read_list(picker)
            return shown.names() if shown else None

        def menu_on(name, entry):
            """The row's context menu, then its entry: 0 "Properties...", 1 "Delete"."""
            click(read_list(picker).row_center(name), button="3")
            self.assertTrue(kit_popup.popup_rect(), "a right click on %s opened no menu" % name)
            self.assertTrue(kit_popup.choose(entry, 2))

        self.assertEqual(["Alpha", "Bravo", "Charlie"], wait_until(names, timeout=10))
        for answer, left in (("No", ["Alpha", "Bravo", "Charlie"]), ("Cancel", ["Alpha", "Bravo", "Charlie"]),
                             ("Yes", ["Alpha", "Bravo"])):
            menu_on("Charlie", 1)
            question = wait_until(lambda: (lambda t: len(t) > 1 and t)(window_texts("ORB Keys 3")), timeout=15)
            self.assertTrue(question, "Delete asked nothing")
            self.assertIn("Are you sure you want to delete this folder and all it's contents?", question)
            if answer == "No":
                self.screenshot("small-template-delete.png")
            click(button_center("ORB Keys 3", answer))
            self.assertTrue(wait_until(lambda: not find_window("^ORB Keys 3$", "--onlyvisible"), timeout=15))
            self.assertEqual(left, wait_until(lambda: (lambda n: n == left and n)(names()), timeout=10) or names(),
                             "after %s" % answer)

        # The item sheet on the template, under the title it gives templates.
        menu_on("Alpha", 0)
        sheet = wait_until(lambda: find_window("^%s$" % TEMPLATE_SHEET, "--onlyvisible"), timeout=20)
        self.assertTrue(sheet, "Properties... opened no item sheet")
        self.assertTrue(wait_until(lambda: "alpha macro" in window_texts(TEMPLATE_SHEET), timeout=20),
                        "the sheet does not show the template")
        self.screenshot("small-template-properties.png")
        click(button_center(TEMPLATE_SHEET, "Cancel"))
        self.assertTrue(self.closed(TEMPLATE_SHEET), "the sheet stayed open")
        self.assertEqual(["Alpha", "Bravo"], wait_until(names, timeout=10))
        click(button_center(picker, "Cancel"))
        self.assertTrue(self.closed(picker), "the picker stayed open")

    def test_lock_with_a_new_password_then_unlock_with_it(self):
        self.open_dialog("ORB Keys Lockout", command=ID_FILE_LOCK_MODE)
        texts = window_texts("ORB Keys Lockout")
        for text in ("Lockout Status", "Enter Password", "Enable Editing", "Change password", "Enter New Password",
                     "Re-Enter New Password", "OK", "Cancel"):
            self.assertIn(text, texts)
        # No password yet: everything is open. Editing off locks; the new password twice.
        key("Tab", "space", "Tab")
        type_text("Pw9")
        key("Tab")
        type_text("Pw9")
        self.screenshot("small-lockout.png")
        key("Return")
        self.assertTrue(self.closed("ORB Keys Lockout"), "the lockout dialog stayed open")
        self.assertEqual(scrambled("Locked"), reg_value("Settings", "Locked"))
        self.assertEqual(scrambled("Pw9"), reg_value("Settings", "Lockout"))

        focus_main_window()
        self.open_dialog("ORB Keys Lockout", command=ID_FILE_LOCK_MODE)
        type_text("Pw9")
        key("Tab", "space", "Return")   # editing on again
        self.assertTrue(self.closed("ORB Keys Lockout"), "the lockout dialog stayed open")
        self.assertEqual(scrambled("Unlocked"), reg_value("Settings", "Locked"))
        self.assertEqual(scrambled("Pw9"), reg_value("Settings", "Lockout"))


if __name__ == "__main__":
    unittest.main()
