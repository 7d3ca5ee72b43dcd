"""A macro template made as a person makes one: Tools, Macro Template... opened from the menu bar
with its keys, the sheet "Create macro template" filled (name, text shortcut, macro) and confirmed;
then Ctrl+T (Create Macro from Template) offers it in "Select a template...", and once the program
has been closed with File, Exit its templates file holds it. The program runs from a folder of its
own, which no other module writes its templates into. Screenshots of the sheet and of the picker go
to build/e2e-shots/."""
import os
import shutil
import struct
import tempfile
import unittest

import ujd
from document_road import SHOTS
from harness import (BIN_DIR, WineProgram, button_center, has_keyboard, key, save_screenshot, type_text, wait_until,
                     window_texts, windows_path, xdotool)
from orbkeys import find_window, focus_main_window, forget_settings
from test_item_list import click, read_list

SHEET = "Create macro template"
PICKER = "Select a template..."


def read_templates(path):
    """(name, text shortcut, macro, template flag) of each record of a templates file."""
    with open(path, "rb") as f:
        data = f.read()
    at = 0

    def take(n):
        nonlocal at
        chunk = data[at:at + n]
        if len(chunk) != n:
            raise ValueError("the file ends inside a record")
        at += n
        return chunk

    def string():
        length = take(1)[0]
        if length == 0xFF:
            length = struct.unpack("<H", take(2))[0]
        return take(length).decode("cp1252")

    count = struct.unpack("<i", take(4))[0]
    templates = []
    for _ in range(count):
        text_shortcut, name, _description, macro = string(), string(), string(), string()
        take(4)                                   # key shortcut
        string()                                  # icon file
        flags = struct.unpack("<11i", take(44))   # icon index, the options, ..., show in tray
        take(4)                                   # password enabled
        string()                                  # password
        take(8)                                   # created, modified
        tasks = struct.unpack("<i", take(4))[0]
        activation = struct.unpack("<i", take(4))[0]
        if tasks or activation:
            raise ValueError("a new template has no tasks and no mouse activation")
        templates.append((name, text_shortcut, macro, flags[6]))
    if at != len(data):
        raise ValueError("%d bytes after the last record" % (len(data) - at))
    return templates


class MacroTemplateRoad(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.program_dir = tempfile.mkdtemp(prefix="orb-e2e-template-bin-")
        for name in ("ORBKeys.exe", "HOOKDLL.dll"):
            shutil.copy2(os.path.join(BIN_DIR, name), cls.program_dir)
        cls.templates = os.path.join(cls.program_dir, "templates.ujt")
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-template-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, [ujd.Folder("Work", [ujd.Item("Greeter", "hello there", "gq")])])
        cls.program = WineProgram(os.path.join(cls.program_dir, "ORBKeys.exe"), windows_path(cls.document))
        window = wait_until(lambda: find_window("^ORB Keys - \\[items.ujd\\]$", "--onlyvisible"), timeout=60)
        if not window:
            cls.program.stop()
            raise RuntimeError("ORB Keys did not start")
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def window_with_keyboard(self, title):
        window = wait_until(lambda: find_window("^%s$" % title, "--onlyvisible"), timeout=30)
        self.assertTrue(window, "no window %s" % title)
        if not wait_until(lambda: has_keyboard(window), timeout=5):
            xdotool("windowfocus", "--sync", window)
        self.assertTrue(wait_until(lambda: has_keyboard(window), timeout=10), "%s has no keyboard" % title)
        return window

    def test_a_template_made_from_the_tools_menu_is_offered_and_kept(self):
        listed = wait_until(lambda: (lambda l: l and "Greeter" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "the document's folder is not shown")
        focus_main_window()
        key("alt+t", "p")   # Tools, Macro Tem&plate...
        self.window_with_keyboard(SHEET)
        type_text("Letter head")
        key("alt+t")
        type_text("lh")
        key("alt+m")
        type_text("Dear Sir")
        self.assertTrue(wait_until(lambda: {"Letter head", "lh", "Dear Sir"} <= set(window_texts(SHEET)), timeout=10),
                        window_texts(SHEET))
        save_screenshot("template-create-sheet.png")
        click(button_center(SHEET, "OK"))
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % SHEET), timeout=20), "the sheet stayed open")

        # Create Macro from Template offers it.
        click(listed.row_center("Greeter"))
        key("ctrl+t")
        self.window_with_keyboard(PICKER)
        offered = wait_until(lambda: (lambda l: l and l.names() and l)(read_list(PICKER)), timeout=20)
        self.assertTrue(offered, "the picker lists nothing")
        self.assertEqual(["Letter head"], offered.names())
        save_screenshot("template-picker.png")
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % PICKER), timeout=20), "the picker stayed open")

        # File, Exit: the templates file holds the new template.
        focus_main_window()
        key("alt+f", "x")
        self.assertTrue(wait_until(lambda: self.program.process.poll() is not None, timeout=60), "the program runs on")
        self.assertEqual([("Letter head", "lh", "Dear Sir", 1)], read_templates(self.templates))


if __name__ == "__main__":
    unittest.main()
