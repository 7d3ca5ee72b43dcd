"""Items in and out of the item list as a person moves them: Ctrl+I with the new item's sheet filled
in (its shortcut then expands in our target), two rows copied with Ctrl+C in one document and pasted
with Ctrl+V into the other (reached through the Window menu), and a row dragged onto another
folder's node of the tree, then dragged with Ctrl held; each document saved and read back. Last, the
desktop shortcut of an item (command 463, which no menu carries) is read from its ".lnk" and its
command line given to a first start of the program, which types the item into our target."""
import os
import re
import struct
import subprocess
import tempfile
import time
import unittest

import ujd
import ujd_reader
from harness import (BIN_DIR, WINE, Target, WineProgram, button_center, has_keyboard, key, save_screenshot, type_text,
                     wait_until, window_texts, windows_path, xdotool)
from orbkeys import add_setting, find_main_window, find_window, forget_settings, wait_for_hook_to_see_the_target
from test_folder_tree import probe, read_tree
from test_item_list import click, read_list, wait_for_names
from test_pane import read_pane

NEW_TEXT = "Typed by a new macro"


def read_saved(path):
    try:
        return ujd_reader.read(path)
    except (ValueError, OSError):
        return None


def folder_items(document, label):
    for folder in document.folders:
        if folder.label == label:
            return sorted(item.name for item in folder.items)
    raise AssertionError("no folder " + label)


# Where the shell puts the desktop for the user: redirected into a folder of the test.
SHELL_FOLDERS = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders"


def shell_folder(name):
    out = subprocess.run([WINE, "reg", "query", SHELL_FOLDERS, "/v", name], capture_output=True, text=True).stdout
    for line in out.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[0] == name:
            return parts[1], parts[2]
    return None


def set_shell_folder(name, kind, value):
    subprocess.run([WINE, "reg", "add", SHELL_FOLDERS, "/v", name, "/t", kind, "/d", value, "/f"],
                   capture_output=True)


def post_command(command):
    """WM_COMMAND posted to the main window, as a menu entry would send it."""
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_uiprobe.exe"), "-", "command", str(command)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


def read_shell_link(path):
    """The target (from the link's location block), working folder, arguments and icon of a .lnk file."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & 0x1:   # an item id list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:   # the location block: its local base path
        size, _, _, _, base = struct.unpack_from("<5I", data, at)
        target = data[at + base:data.index(b"\0", at + base)].decode("cp1252")
        at += size
    unicode = flags & 0x80
    strings = {}
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            width = 2 if unicode else 1
            # Some writers count a terminating zero in: a reader stops at the first one.
            text = data[at:at + count * width].decode("utf-16-le" if unicode else "cp1252")
            strings[name] = text.split("\0")[0]
            at += count * width
    strings["target"] = target
    return strings


class ListClipboardRoad(unittest.TestCase):
    FIRST = [ujd.Folder("Work", [
        ujd.Item("Alpha", "alpha text", "ea"),
        ujd.Item("Bravo", "bravo text", "eb"),
        ujd.Item("Charlie", "charlie text", "ec"),
    ]), ujd.Folder("Other")]
    SECOND = [ujd.Folder("Inbox", [ujd.Item("Zulu", "zulu text", "ez")])]

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-clip-")
        cls.first = os.path.join(cls.dir, "first.ujd")
        cls.second = os.path.join(cls.dir, "second.ujd")
        ujd.write(cls.first, cls.FIRST)
        ujd.write(cls.second, cls.SECOND)
        add_setting("Settings_Settings", "LoadUJDFilesOnStartup", "REG_DWORD", "1")
        add_setting("Settings_Settings", "OpenUJDFileName", "REG_SZ",
                windows_path(cls.first) + "|" + windows_path(cls.second))
        cls.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"))
        cls.window = wait_until(lambda: find_main_window(), timeout=60)
        if not cls.window or not wait_until(lambda: len(cls.documents()) == 2, timeout=60):
            cls.program.stop()
            raise RuntimeError("ORB Keys did not open the two documents")

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    @classmethod
    def texts(cls):
        name = xdotool("getwindowname", cls.window).stdout.strip()
        return window_texts(name) if name else []

    @classmethod
    def documents(cls):
        return [t for t in cls.texts() if t.replace(".ujd", "") in ("first", "second")]

    def focus(self):
        xdotool("windowactivate", "--sync", self.window)
        xdotool("windowfocus", "--sync", self.window)

    def active_document(self):
        docs = self.documents()
        return docs[0].replace(".ujd", "") if docs else None

    def window_menu_number(self, name):
        """The number of the Window menu's entry for the document `name` once the menu is open
        ("&1 first.ujd"), "" when the open menu lists no such entry, None while no menu is open."""
        entries = [line.split("\t")[0] for line in probe("menu")]
        if not entries:
            return None
        for text in entries:
            shown = text.replace("&", "")
            if shown.endswith(name + ".ujd") and shown[:1].isdigit():
                return shown[:1]
        return ""

    def activate(self, name):
        """Brings the document window to the front through the Window menu's list; where the menu
        lists no windows, with Ctrl+F6 as a person then does."""
        if self.active_document() != name:
            self.focus()
            key("alt+w")
            number = wait_until(lambda: self.window_menu_number(name) is not None and self.window_menu_number(name),
                                timeout=20)
            if number:
                key(number)
                wait_until(lambda: self.active_document() == name, timeout=20)
            else:
                key("Escape", "Escape")
        if self.active_document() != name:
            self.focus()
            key("ctrl+F6")
            wait_until(lambda: self.active_document() == name, timeout=20)
        self.assertEqual(name, self.active_document())
        self.focus()
        self.assertTrue(wait_until(lambda: has_keyboard(self.window), timeout=20), "the main window has no keyboard")

    def save(self, path):
        before = os.path.getmtime(path)
        key("ctrl+s")
        written = wait_until(lambda: os.path.getmtime(path) != before, timeout=15)
        if not written:
            save_screenshot("list-clipboard-save-failed.png")
        self.assertTrue(written, "Ctrl+S wrote nothing")
        return wait_until(lambda: read_saved(path), timeout=10)

    def test_1_ctrl_i_adds_a_macro(self):
        self.activate("first")
        shown = wait_for_names(["Alpha", "Bravo", "Charlie"], timeout=30)
        click(shown.row_center("Alpha"))
        key("ctrl+i")
        sheet = wait_until(lambda: find_window("Properties", "--onlyvisible"), timeout=15)
        self.assertIsNotNone(sheet, "Ctrl+I opened no item sheet")
        title = xdotool("getwindowname", sheet).stdout.strip()
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=20), "the item sheet has no keyboard")
        key("alt+n")
        type_text("Greeting")
        key("alt+t")
        key("ctrl+a")
        type_text("gq")
        key("alt+m")
        type_text(NEW_TEXT)
        save_screenshot("list-clipboard-new-item-sheet.png")
        ok = wait_until(lambda: button_center(title, "OK"), timeout=10)
        self.assertIsNotNone(ok, "the sheet has no OK button")
        click(ok)
        rows = wait_for_names(["Alpha", "Bravo", "Charlie", "Greeting"])
        self.assertEqual(["Alpha", "Bravo", "Charlie", "Greeting"], rows.names())
        greeting = rows.rows[3]
        self.assertTrue(greeting["selected"], "the new row is selected")
        self.assertEqual(["Greeting", "", "gq"], greeting["cells"][:3])
        save_screenshot("list-clipboard-new-item-row.png")

        saved = self.save(self.first)
        self.assertEqual(["Alpha", "Bravo", "Charlie", "Greeting"], folder_items(saved, "Work"))
        added = [item for item in saved.folders[0].items if item.name == "Greeting"][0]
        self.assertEqual(("gq", NEW_TEXT), (added.text_shortcut, added.macro))

    def test_2_copy_two_rows_and_paste_them_into_the_other_document(self):
        self.activate("first")
        shown = wait_for_names(["Alpha", "Bravo", "Charlie", "Greeting"], timeout=30)
        click(shown.row_center("Alpha"))
        self.assertTrue(wait_until(lambda: [r["cells"][0] for r in read_list().rows if r["selected"]] == ["Alpha"],
                                   timeout=20), "the click did not select Alpha")
        xdotool("keydown", "ctrl")
        click(shown.row_center("Charlie"))
        xdotool("keyup", "ctrl")
        selected = wait_until(lambda: [r["cells"][0] for r in read_list().rows if r["selected"]] == ["Alpha", "Charlie"],
                              timeout=10)
        if not selected:
            save_screenshot("list-clipboard-selection-failed.png")
        self.assertTrue(selected, "Ctrl+click did not select the two rows")
        key("ctrl+c")
        time.sleep(0.5)

        self.activate("second")
        shown = wait_for_names(["Zulu"], timeout=15)
        click(shown.row_center("Zulu"))
        key("ctrl+v")
        pasted = wait_for_names(["Alpha", "Charlie", "Zulu"])
        self.assertEqual(["Alpha", "Charlie", "Zulu"], pasted.names())
        self.assertEqual(["Alpha", "", "ea", "None", "alpha text"], pasted.rows[0]["cells"][:5])
        save_screenshot("list-clipboard-pasted.png")
        saved = self.save(self.second)
        self.assertEqual(["Alpha", "Charlie", "Zulu"], folder_items(saved, "Inbox"))

        saved = read_saved(self.first)
        self.assertEqual(["Alpha", "Bravo", "Charlie", "Greeting"], folder_items(saved, "Work"))

    def drag_row_to_node(self, row_point, node_point, ctrl=False):
        """Presses on the row, moves to the node in steps and lets go; Ctrl is pressed once the
        drag is under way (pressed before, it would add the row to the selection)."""
        xdotool("mousemove", str(row_point[0]), str(row_point[1]))
        time.sleep(0.3)
        xdotool("mousedown", "1")
        x0, y0 = row_point
        x1, y1 = node_point
        for step in range(1, 11):
            xdotool("mousemove", str(x0 + (x1 - x0) * step // 10), str(y0 + (y1 - y0) * step // 10))
            time.sleep(0.1)
            if ctrl and step == 3:
                xdotool("keydown", "ctrl")
        time.sleep(0.3)
        xdotool("mouseup", "1")
        if ctrl:
            xdotool("keyup", "ctrl")

    def test_3_drag_a_row_onto_another_folder_moves_it_and_with_ctrl_copies_it(self):
        self.activate("first")
        shown = wait_for_names(["Alpha", "Bravo", "Charlie", "Greeting"], timeout=30)
        click(shown.row_center("Charlie"))   # the drag takes the selected rows: Charlie alone
        time.sleep(0.5)
        tree = wait_until(lambda: (lambda t: t.nodes and t)(read_tree()), timeout=15)
        self.assertIsNotNone(tree, "no folder tree")
        self.drag_row_to_node(shown.row_center("Charlie"), tree.center("Other"))
        moved = wait_for_names(["Alpha", "Bravo", "Greeting"])
        self.assertEqual(["Alpha", "Bravo", "Greeting"], moved.names(), "the moved row left the list")
        save_screenshot("list-clipboard-dragged.png")

        self.drag_row_to_node(moved.row_center("Bravo"), tree.center("Other"), ctrl=True)
        time.sleep(1.0)
        self.assertEqual(["Alpha", "Bravo", "Greeting"], wait_for_names(["Alpha", "Bravo", "Greeting"]).names(),
                         "a copy leaves the row in place")
        saved = self.save(self.first)
        self.assertEqual(["Alpha", "Bravo", "Greeting"], folder_items(saved, "Work"))
        self.assertEqual(["Bravo", "Charlie"], folder_items(saved, "Other"))

    def test_4_the_added_macro_expands_in_the_target(self):
        # Last: the program steps aside while a macro plays into another program.
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text("gq ")
            self.assertEqual(NEW_TEXT, target.wait_text(NEW_TEXT))
        finally:
            target.stop()

    def test_5_a_desktop_shortcut_starts_the_program_on_its_item(self):
        desktop = os.path.join(self.dir, "Desktop")
        os.makedirs(desktop, exist_ok=True)
        before = shell_folder("Desktop")
        set_shell_folder("Desktop", "REG_EXPAND_SZ", windows_path(desktop))
        try:
            # The macro played before minimised the main window: a double click on its caption.
            pane = read_pane()
            if pane and pane.minimised:
                left, top, right, bottom = pane.main_rect
                click((left + 40, (top + bottom) // 2), repeat=2)
                self.assertTrue(wait_until(lambda: not read_pane().minimised, timeout=10), "still minimised")
            self.activate("first")
            shown = wait_for_names(["Alpha", "Bravo", "Greeting"], timeout=30)
            click(shown.row_center("Greeting"))
            time.sleep(0.5)
            post_command(463)
            link = os.path.join(desktop, "Run gq macro in ORB Keys.lnk")
            written = wait_until(lambda: os.path.exists(link) and os.path.getsize(link) > 0, timeout=30)
            if not written:
                save_screenshot("list-clipboard-desktop-shortcut-failed.png")
                elsewhere = subprocess.run(["find", os.environ.get("ORB_SCRATCH", "/nonexistent"), "-name", "*.lnk"],
                                           capture_output=True, text=True).stdout
                self.fail("no shortcut on the desktop: %s; message: %s; links: %s"
                          % (os.listdir(desktop), window_texts("ORB Keys 3"), elsewhere))
        finally:
            if before:
                set_shell_folder("Desktop", *before)
        shortcut = read_shell_link(link)
        self.assertEqual(windows_path(os.path.join(BIN_DIR, "ORBKeys.exe")).lower(), shortcut["target"].lower())
        self.assertEqual('app "%s" m:"gq"' % windows_path(self.first), shortcut["arguments"])
        self.assertEqual(windows_path(BIN_DIR).lower().rstrip("\\"), shortcut["folder"].lower().rstrip("\\"))

        # A first start: no instance runs, our target is in front, the shortcut's command line given.
        self.program.stop()
        self.assertTrue(wait_until(lambda: not find_main_window(), timeout=30), "the program did not end")
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            document, text_shortcut = re.fullmatch(r'app "([^"]*)" m:"([^"]*)"', shortcut["arguments"]).groups()
            self.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), "app", document,
                                       'm:"%s"' % text_shortcut)
            self.assertEqual(NEW_TEXT, target.wait_text(NEW_TEXT))
            save_screenshot("list-clipboard-desktop-shortcut-run.png")
        finally:
            target.stop()
            self.program.stop()


if __name__ == "__main__":
    unittest.main()
