"""The editing road as a person takes it: the program started without a document, a folder made with
Ctrl+D, macros added with Ctrl+I and through Insert > Add Macro with the mouse, the document saved
under a typed name, the macro changed in the pane's editor, its shortcut changed in its sheet, the
program left with File > Exit and started again on the saved document, and the row deleted. After
each change our target program is in front and the shortcut is typed there: what arrives is
checked exactly, and the saved document is read back."""
import os
import tempfile
import time
import unittest

import ujd_reader
from harness import (BIN_DIR, Target, WineProgram, button_center, key, save_screenshot, type_text, wait_until,
                     windows_path, xdotool)
from orbkeys import find_window, forget_settings, start_orb_keys, wait_for_hook_to_see_the_target
from test_editor import read_editor, wait_for_editor
from test_folder_tree import probe, read_tree
from test_item_list import click, read_list, wait_for_names

FOLDER = "Road"
NAME, SHORTCUT, MACRO = "Made", "rdm", "made<enter>here"
TYPED = "made\r\nhere"
CHANGED_MACRO, CHANGED_TYPED = "changed<enter>text", "changed\r\ntext"
NEW_SHORTCUT = "rdn"
OTHER_NAME, OTHER_SHORTCUT, OTHER_MACRO = "Other", "rdo", "the other one"
SHOWN = "^ORB Keys - \\[%s\\]$"


def screenshot(name):
    save_screenshot("editing-road-" + name + ".png")


def menu_bar():
    """The main window's menu bar entries as {text: rectangle}."""
    entries = {}
    for line in probe("menubar"):
        text, _, rect = line.rpartition("\t")
        entries[text] = tuple(int(n) for n in rect.split())
    return entries


def center(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


def choose_from_menu_bar(menu, entry):
    """Clicks the menu's title on the menu bar, then its entry in the popup that opens."""
    bar = wait_until(lambda: menu_bar().get(menu), timeout=10)
    if not bar:
        raise AssertionError("no menu %r on the menu bar" % menu)
    click(center(bar))
    popup = wait_until(lambda: {line.split("\t")[0]: line.split("\t")[2] for line in probe("menu")
                                if line != "---"}.get(entry), timeout=10)
    if not popup:
        raise AssertionError("the menu %r has no entry %r" % (menu, entry))
    click(center(tuple(int(n) for n in popup.split())))


def read_saved(path):
    try:
        return ujd_reader.read(path)
    except (ValueError, OSError):
        return None


def expands(typed, expected):
    """Our target program in front; `typed` typed into it; returns what it holds once it holds
    `expected` (or after the wait)."""
    target = Target()
    try:
        wait_for_hook_to_see_the_target()
        type_text(typed)
        return target.wait_text(expected, timeout=15)
    finally:
        target.stop()


class EditingRoad(unittest.TestCase):
    failed = False

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-road2-")
        cls.document = os.path.join(cls.dir, "road.ujd")
        cls.program = None

    @classmethod
    def tearDownClass(cls):
        if cls.program:
            cls.program.stop()

    def setUp(self):
        if EditingRoad.failed:
            self.skipTest("an earlier step of the road failed")

    def run(self, result=None):
        before = len(result.failures) + len(result.errors) if result else 0
        outcome = super().run(result)
        if result and len(result.failures) + len(result.errors) > before:
            EditingRoad.failed = True
            screenshot("failed-" + self._testMethodName)
        return outcome

    def bring_program_forward(self):
        # A playback minimised the program; a person clicks its button on the task bar, which the
        # probe's restore stands for here.
        read_editor("restore")
        window = find_window("^ORB Keys")
        xdotool("windowactivate", "--sync", window)
        wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == window, timeout=10)

    def sheet(self):
        sheet = wait_until(lambda: find_window("^Macro Properties$", "--onlyvisible"), timeout=15)
        self.assertIsNotNone(sheet, "no \"Macro Properties\" sheet")
        wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == sheet, timeout=10)
        return sheet

    def press_ok(self, sheet):
        ok = wait_until(lambda: button_center("Macro Properties", "OK"), timeout=10)
        self.assertIsNotNone(ok, "the sheet has no OK button")
        click(ok)
        self.assertTrue(wait_until(lambda: not find_window("^Macro Properties$", "--onlyvisible"), timeout=10),
                        "the sheet stayed open")

    def fill_new_macro(self, name, shortcut, macro):
        self.sheet()
        key("alt+n")
        key("ctrl+a")
        type_text(name)
        key("alt+t")
        key("ctrl+a")
        type_text(shortcut)
        key("alt+m")
        key("ctrl+a")
        type_text(macro)

    def test_1_started_without_a_document_the_new_document_shows_its_folder(self):
        EditingRoad.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"))
        window = wait_until(lambda: find_window(SHOWN % ".*", "--onlyvisible"), timeout=60)
        self.assertIsNotNone(window, "no document window came up")
        tree = wait_until(lambda: (lambda t: t.nodes and t)(read_tree()), timeout=30)
        self.assertIsNotNone(tree, "no folder tree")
        self.assertEqual([(0, "New Folder", True)], [(d, text, sel) for d, text, _, sel in tree.nodes])
        self.assertEqual([], read_list().names())
        screenshot("1-new-document")

    def test_2_ctrl_d_makes_a_folder(self):
        self.bring_program_forward()
        key("ctrl+d")
        sheet = wait_until(lambda: find_window("^Folder Properties$", "--onlyvisible"), timeout=15)
        self.assertIsNotNone(sheet, "Ctrl+D opened no folder sheet")
        wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == sheet, timeout=10)
        key("ctrl+a")
        type_text(FOLDER)
        key("Return")
        tree = wait_until(lambda: (lambda t: len(t.nodes) == 2 and t)(read_tree()), timeout=15) or read_tree()
        self.assertEqual([("New Folder", False), (FOLDER, True)], [(text, sel) for _, text, _, sel in tree.nodes])
        screenshot("2-folder")

    def test_3_macros_added_with_ctrl_i_and_with_the_menu(self):
        key("ctrl+i")
        self.fill_new_macro(NAME, SHORTCUT, MACRO)
        screenshot("3-macro-sheet")
        self.press_ok(None)
        rows = wait_for_names([NAME])
        self.assertEqual([NAME], rows.names())
        self.assertEqual([NAME, "", SHORTCUT, "None", MACRO], rows.rows[0]["cells"][:5])

        choose_from_menu_bar("&Insert", "Add &Macro...\\tCtrl+I")
        self.fill_new_macro(OTHER_NAME, OTHER_SHORTCUT, OTHER_MACRO)
        self.press_ok(None)
        rows = wait_for_names([NAME, OTHER_NAME])
        self.assertEqual([OTHER_NAME, "", OTHER_SHORTCUT, "None", OTHER_MACRO], rows.rows[1]["cells"][:5])
        screenshot("3-rows")

    def test_4_ctrl_s_saves_as_the_typed_name_and_the_shortcut_expands(self):
        key("ctrl+s")
        dialog = wait_until(lambda: find_window("^Save As$", "--onlyvisible"), timeout=15)
        self.assertIsNotNone(dialog, "Ctrl+S opened no Save As dialog")
        wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == dialog, timeout=10)
        time.sleep(0.3)
        screenshot("4-save-as")
        key("ctrl+a")
        type_text(windows_path(self.document), delay_ms=20)
        key("Return")
        self.assertTrue(wait_until(lambda: find_window(SHOWN % "road.ujd"), timeout=15), "the title names no file")
        saved = wait_until(lambda: read_saved(self.document), timeout=10)
        self.assertEqual("New Folder,%s[%s,%s]" % (FOLDER, NAME, OTHER_NAME), saved.shape())
        self.assertEqual(TYPED, expands(SHORTCUT + " ", TYPED))

    def test_5_the_macro_changed_in_the_editor_and_saved_types_the_new_text(self):
        self.bring_program_forward()
        rows = wait_for_names([NAME, OTHER_NAME])
        click(rows.row_center(NAME))
        editor = wait_for_editor(lambda e: e.text == MACRO)
        self.assertEqual(MACRO, editor.text, "the pane does not show the selected item")
        left, top, _, _ = editor.tabs
        click((left + 20, top + 10))           # the "Editor" tab
        editor = wait_for_editor(lambda e: e.text == MACRO)
        click(center(editor.rect))
        key("ctrl+Home", "ctrl+shift+End")   # the whole text selected; typing replaces it
        type_text(CHANGED_MACRO)
        wait_for_editor(lambda e: e.text == CHANGED_MACRO)
        screenshot("5-editor")
        before = os.path.getmtime(self.document)
        key("ctrl+s")
        # The editor's text is not the item's yet: the save asks first whether to keep it.
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question about the changed macro")
        screenshot("5-save-macro-question")
        click(yes)
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        saved = wait_until(lambda: read_saved(self.document), timeout=10)
        self.assertEqual(CHANGED_MACRO, saved.folders[1].items[0].macro)
        self.assertEqual(CHANGED_TYPED, expands(SHORTCUT + " ", CHANGED_TYPED))

    def test_6_the_shortcut_changed_in_the_sheet(self):
        self.bring_program_forward()
        rows = wait_for_names([NAME, OTHER_NAME])
        click(rows.row_center(NAME), repeat=2)
        self.sheet()
        key("alt+t")
        key("ctrl+a")
        type_text(NEW_SHORTCUT)
        screenshot("6-sheet")
        self.press_ok(None)
        rows = wait_until(lambda: (lambda l: l and l.rows and l.rows[0]["cells"][2] == NEW_SHORTCUT and l)(read_list()),
                          timeout=10) or read_list()
        self.assertEqual([NAME, "", NEW_SHORTCUT], rows.rows[0]["cells"][:3])
        expected = SHORTCUT + " " + CHANGED_TYPED
        self.assertEqual(expected, expands(SHORTCUT + " " + NEW_SHORTCUT + " ", expected))

    def test_7_exit_and_start_again_on_the_saved_document(self):
        self.bring_program_forward()
        choose_from_menu_bar("&File", "E&xit")
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        screenshot("7-save-question")
        self.assertIsNotNone(yes, "no question about the changed document")
        click(yes)
        self.assertTrue(wait_until(lambda: self.program.process.poll() is not None, timeout=20),
                        "the program did not end")
        EditingRoad.program = start_orb_keys(self.document)
        tree = wait_until(lambda: (lambda t: len(t.nodes) == 2 and t)(read_tree()), timeout=30) or read_tree()
        self.assertEqual(["New Folder", FOLDER], [text for _, text, _, _ in tree.nodes])
        click(center(tree.nodes[1][2]))
        rows = wait_for_names([NAME, OTHER_NAME])
        self.assertEqual([NAME, "", NEW_SHORTCUT, "None", CHANGED_MACRO], rows.rows[0]["cells"][:5])
        screenshot("7-started-again")
        self.assertEqual(CHANGED_TYPED, expands(NEW_SHORTCUT + " ", CHANGED_TYPED))

    def test_8_the_row_deleted_and_saved_no_longer_expands(self):
        self.bring_program_forward()
        rows = wait_for_names([NAME, OTHER_NAME])
        click(rows.row_center(NAME))
        key("Delete")
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question before the delete")
        click(yes)
        self.assertEqual([OTHER_NAME], wait_for_names([OTHER_NAME]).names())
        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        screenshot("8-deleted")
        saved = wait_until(lambda: read_saved(self.document), timeout=10)
        self.assertEqual("New Folder,%s[%s]" % (FOLDER, OTHER_NAME), saved.shape())
        typed = NEW_SHORTCUT + " " + OTHER_SHORTCUT + " "
        self.assertEqual(NEW_SHORTCUT + " " + OTHER_MACRO, expands(typed, NEW_SHORTCUT + " " + OTHER_MACRO))


if __name__ == "__main__":
    unittest.main()
