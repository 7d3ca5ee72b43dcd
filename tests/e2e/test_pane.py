"""The preview/edit pane as a person uses it: a row clicked in the item list shows its macro in the
Editor tab, the macro changed by typing there and saved, typing the item's shortcut in our target
then gives the new text; on the Properties tab a new text shortcut typed into its grid row and Enter
pressed: the new shortcut expands at once and the old one no longer does; after Ctrl+S the document
file holds both changes."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
import ujd_reader
from harness import BIN_DIR, WINE, Target, button_center, key, type_text, wait_until, windows_path, xdotool
from document_road import DocumentRoad
from orbkeys import find_main_window, wait_for_hook_to_see_the_target
from test_item_list import click, read_list, wait_for_names



def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"r": "\r", "n": "\n", "t": "\t", "\\": "\\"}.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


class PaneWindows:
    """The program's windows and tabs as e2e_paneprobe.exe reads them."""

    def __init__(self, lines):
        self.windows = []
        self.tabs = []
        self.main_rect = None
        self.minimised = False
        self.focus, self.selection = None, (-1, -1)
        for line in lines:
            fields = line.split("\t")
            if fields[0] == "main":
                self.main_rect = tuple(int(n) for n in fields[1].split())
                self.minimised = fields[2] == "1"
            if fields[0] == "focus" and len(fields) >= 3:
                self.focus = fields[1]
                self.selection = tuple(int(n) for n in fields[2].split())
            if fields[0] == "window" and len(fields) >= 7:
                self.windows.append({"handle": fields[1], "parent": fields[2], "class": fields[3], "id": fields[4],
                                     "rect": tuple(int(n) for n in fields[5].split()),
                                     "text": unescape("\t".join(fields[6:]))})
            elif fields[0] == "tab":
                self.tabs.append({"control": fields[1], "label": fields[2],
                                  "rect": tuple(int(n) for n in fields[3].split())})

    def tab_center(self, label):
        for tab in self.tabs:
            if tab["label"] == label:
                left, top, right, bottom = tab["rect"]
                return (left + right) // 2, (top + bottom) // 2
        raise AssertionError("no tab " + label)

    def pane(self):
        """The pane: the window that holds the tab control."""
        for window in self.windows:
            if window["class"] == "SysTabControl32":
                return window["parent"]
        return None

    def tab_view(self, index):
        """The view of the tab (the first tab's view has id 2)."""
        pane = self.pane()
        for window in self.windows:
            if window["parent"] == pane and window["id"] == str(2 + index):
                return window
        return None

    def children_of(self, handle):
        return [w for w in self.windows if w["parent"] == handle]

    def editor_text(self):
        view = self.tab_view(0)
        if not view:
            return None
        texts = [view["text"]] + [w["text"] for w in self.children_of(view["handle"])]
        return next((t for t in texts if t), "").replace("\r\n", "\n")

    def editor_has_caret_at(self, index):
        """The editor (the first tab's view or a control inside it) has the keyboard, the caret at
        `index` and nothing selected."""
        view = self.tab_view(0)
        if not view or not self.focus:
            return False
        editor = self.focus == view["handle"] or any(w["handle"] == self.focus for w in self.children_of(view["handle"]))
        return editor and self.selection == (index, index)

    def grid(self):
        view = self.tab_view(1)
        if not view:
            return None
        return next((w for w in self.children_of(view["handle"]) if w["id"] == "2"), None)


def read_pane():
    report = os.path.join(tempfile.mkdtemp(prefix="orb-paneprobe-"), "pane.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_paneprobe.exe"), windows_path(report)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            return PaneWindows(f.read().decode("cp1252").splitlines())
    except FileNotFoundError:
        return None


def center(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


def restore_main_window(timeout=10):
    """A macro played (or the duplicate chooser) minimises the main window; a double click on its
    caption restores it, as a person does, and it is given the keyboard. True once it has it."""
    pane = read_pane()
    if pane and pane.minimised:
        left, top, right, bottom = pane.main_rect
        click((left + 40, (top + bottom) // 2), repeat=2)
        wait_until(lambda: not read_pane().minimised, timeout=10)
    window = find_main_window()
    xdotool("windowfocus", "--sync", window)
    return wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == window, timeout=timeout)


class PaneRoad(DocumentRoad, unittest.TestCase):
    NAME = "pane"
    FOLDERS = [ujd.Folder("Work", [
        ujd.Item("Alpha", "alpha text", "pa1"),
        ujd.Item("Bravo", "bravo text", "pb1"),
    ])]

    def focus_program(self):
        restore_main_window(timeout=5)

    def expands(self, typed, expected, timeout=20):
        """What the target holds after the typed text, given the time to become the expected one.
        A target of its own each time: it comes to the front as it starts."""
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text(typed)
            return target.wait_text(expected, timeout=timeout)
        finally:
            target.stop()
            wait_until(lambda: not xdotool("search", "--name", "^ORB Target$").stdout.split(), timeout=10)
            self.focus_program()

    def test_editor_and_grid_write_the_item(self):
        shown = wait_for_names(["Alpha", "Bravo"], timeout=30)
        self.assertEqual(["Alpha", "Bravo"], shown.names())
        self.focus_program()

        # A row clicked shows its macro in the Editor tab, read back from the real control.
        click(read_list().row_center("Bravo"))
        pane = wait_until(lambda: (lambda p: p and p.editor_text() == "bravo text" and p)(read_pane()), timeout=15)
        self.assertTrue(pane, "the editor does not show Bravo's macro: %r" % (read_pane().editor_text(),))
        self.screenshot("pane-editor.png")

        # Typed into the editor and saved.
        click(center(pane.tab_view(0)["rect"]))
        key("ctrl+End")
        type_text(" changed")
        changed = wait_until(lambda: (lambda p: p and p.editor_text() == "bravo text changed" and p)(read_pane()),
                             timeout=15)
        self.assertTrue(changed, "typing did not reach the editor: %r" % (read_pane().editor_text(),))
        toolbars = [w for w in changed.children_of(changed.tab_view(0)["handle"]) if w["class"] == "ToolbarWindow32"]
        if toolbars:
            left, top, right, bottom = toolbars[0]["rect"]
            click((left + 12, (top + bottom) // 2))   # the editor's Save button
        else:
            # Leaving the editor for the Properties tab asks whether to save.
            click(changed.tab_center("Properties"))
            yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
            self.assertIsNotNone(yes, "no save question on leaving the changed editor")
            self.screenshot("pane-save-question.png")
            click(yes)
        self.assertEqual("bravo text changed", self.expands("pb1 ", "bravo text changed"))

        # The Properties tab: a new text shortcut typed into its row, Enter.
        self.focus_program()
        pane = read_pane()
        click(pane.tab_center("Properties"))
        grid = wait_until(lambda: (lambda p: p and p.grid() and p)(read_pane()), timeout=15)
        self.assertTrue(grid, "no property grid on the Properties tab")
        left, top, right, bottom = grid.grid()["rect"]
        click((left + 30, top + 27))   # the Name row's name
        key("Down", "Down", "Return")   # Text Shortcut, editing
        time.sleep(0.3)
        self.screenshot("pane-properties.png")
        type_text("pz9")
        key("Return")
        time.sleep(0.5)
        self.screenshot("pane-properties-written.png")
        self.assertEqual("bravo text changed", self.expands("pz9 ", "bravo text changed"))
        # The old shortcut no longer expands: what was typed is still there after a while.
        self.assertEqual("pb1 ", self.expands("pb1 ", "bravo text changed", timeout=5),
                         "the old shortcut still expands")

        # Saved and read back.
        self.focus_program()
        click(read_list().row_center("Bravo"))
        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        document = ujd_reader.read(self.document)
        items = {item.name: item for item in document.folders[0].items}
        self.assertEqual("pz9", items["Bravo"].text_shortcut)
        self.assertEqual("bravo text changed", items["Bravo"].macro)
        self.assertEqual("pa1", items["Alpha"].text_shortcut)
        self.assertEqual("alpha text", items["Alpha"].macro)


if __name__ == "__main__":
    unittest.main()
