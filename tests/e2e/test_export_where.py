"""Where Export Text put its file, as a person learns it: in a Wine prefix with no program for .txt
files the shell cannot open export.txt, and a message names the file's full path; with notepad
registered the file opens and the status bar names it. The program runs from a folder of its own,
so the export file is this road's alone. Screenshots go to build/e2e-shots."""
import os
import shutil
import subprocess
import tempfile
import unittest

import ujd
from document_road import SHOTS, DocumentRoad
from harness import BIN_DIR, WINE, WineProgram, bring_keyboard_to, key, wait_until, window_texts, windows_path, xdotool
from orbkeys import find_window, focus_main_window, forget_settings
from test_small_dialogs import ID_DATA_EXPORT_TEXT, post_command


def reg(*args):
    return subprocess.run([WINE, "reg", *args], capture_output=True, text=True)


def associate_txt():
    reg("add", r"HKCR\.txt", "/ve", "/d", "txtfile", "/f")
    reg("add", r"HKCR\txtfile\shell\open\command", "/ve", "/d", "notepad.exe \"%1\"", "/f")


class ExportWhereRoad(DocumentRoad, unittest.TestCase):
    NAME = "export-where"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "hello there", "gq")])]

    @classmethod
    def setUpClass(cls):
        cls.program_dir = tempfile.mkdtemp(prefix="orb-e2e-export-bin-")
        for name in ("ORBKeys.exe", "HOOKDLL.dll"):
            shutil.copy2(os.path.join(BIN_DIR, name), cls.program_dir)
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-export-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.program = WineProgram(os.path.join(cls.program_dir, "ORBKeys.exe"), windows_path(cls.document))
        cls.main = wait_until(lambda: find_window("^ORB Keys - \\[items.ujd\\]$", "--onlyvisible"), timeout=60)
        if not cls.main:
            cls.program.stop()
            raise RuntimeError("ORB Keys did not start")
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        associate_txt()   # the prefix is shared with the roads that run after this one

    def setUp(self):
        focus_main_window()
        self.exported = os.path.join(self.program_dir, "export.txt")
        self.full_path = windows_path(self.exported)

    def export_text(self):
        post_command(ID_DATA_EXPORT_TEXT)
        fields = wait_until(lambda: find_window("^Export$", "--onlyvisible"), timeout=20)
        self.assertTrue(fields and bring_keyboard_to(fields, "Export"), "no field chooser with the keyboard")
        key("Return")
        self.assertTrue(wait_until(lambda: os.path.exists(self.exported) and os.path.getsize(self.exported) > 0, 30))

    def test_1_without_a_program_for_txt_a_message_names_the_file(self):
        reg("delete", r"HKCR\.txt", "/f")
        self.export_text()
        texts = wait_until(lambda: window_texts("ORB Keys 3"), timeout=30)
        self.screenshot("export-text-not-opened.png")
        self.assertIn("The export completed successfully to %s, but no program could open it !" % self.full_path,
                      texts)
        box = find_window("^ORB Keys 3$")
        xdotool("windowfocus", "--sync", box)
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^ORB Keys 3$"), timeout=20), "the message stayed")

    def test_2_with_notepad_the_file_opens_and_the_status_bar_names_it(self):
        associate_txt()
        self.export_text()
        notepad = wait_until(lambda: find_window("export"), timeout=30)
        self.assertTrue(notepad, "the shell opened no window for export.txt")
        status = "The export completed successfully to %s !" % self.full_path
        shown = wait_until(lambda: status in window_texts("ORB Keys - [items.ujd]"), timeout=20)
        self.screenshot("export-text-opened-status.png")
        xdotool("windowfocus", "--sync", notepad)
        key("alt+F4")
        wait_until(lambda: not find_window("export"), timeout=15)
        self.assertTrue(shown, "the status bar does not name the file: %r" % window_texts("ORB Keys - [items.ujd]"))


if __name__ == "__main__":
    unittest.main()
