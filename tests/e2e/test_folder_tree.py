"""The document window as a person uses it: the folder tree beside the item list over the preview
pane; folders dragged with the mouse (a move, then a copy with Ctrl held), the tree's context menu,
and a new folder made with Ctrl+D; the saved document read back."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
import ujd_reader
from harness import BIN_DIR, WINE, has_keyboard, key, type_text, wait_until, windows_path, xdotool
from orbkeys import find_main_window, find_window, forget_settings, start_orb_keys

SHOTS = os.path.join(BIN_DIR, "..", "e2e-shots")


def probe(mode):
    """The report of e2e_uiprobe.exe ("tree" or "menu") as lines, or [] without an answer."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-uiprobe-"), "report.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_uiprobe.exe"), windows_path(report), mode],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            return f.read().decode("cp1252").splitlines()
    except FileNotFoundError:
        return []


class Tree:
    """The first tree view of the program: its document window's facts and its nodes."""

    def __init__(self, lines):
        self.nodes = []
        self.views = {}
        self.zoomed = None
        for line in lines:
            fields = line.split("\t")
            if fields[0] == "tree":
                if self.zoomed is not None:
                    break
                self.rect = tuple(int(n) for n in fields[1].split())
            elif fields[0] == "zoomed":
                self.zoomed = fields[1] == "1"
            elif fields[0] in ("SysListView32", "SysTabControl32"):
                self.views[fields[0]] = tuple(int(n) for n in fields[1].split())
            else:
                depth, text, rect, selected, image = fields
                self.nodes.append((int(depth), text, tuple(int(n) for n in rect.split()), selected == "selected"))

    def shape(self):
        """"Alpha(Beta),Gamma" from the nodes in tree order."""
        text, depth_before = "", 0
        for depth, label, _, _ in self.nodes:
            if depth > depth_before:
                text += "("
            text += ")" * (depth_before - depth)
            if text and depth <= depth_before:
                text += ","
            text += label
            depth_before = depth
        return text + ")" * depth_before

    def center(self, label, nth=0):
        found = [rect for _, text, rect, _ in self.nodes if text == label and rect != (0, 0, 0, 0)]
        left, top, right, bottom = found[nth]
        return (left + right) // 2, (top + bottom) // 2


def read_tree():
    return Tree(probe("tree"))


def wait_for_shape(expected, timeout=15):
    return wait_until(lambda: read_tree().shape() == expected and read_tree(), timeout) or read_tree()


def drag(start, end, with_ctrl=False):
    """Button down on one point, moves in steps as a hand does, release over the other. A click
    first brings the window to the front, as a person's first click does."""
    xdotool("mousemove", str(start[0]), str(start[1]))
    xdotool("click", "1")
    time.sleep(0.5)
    if with_ctrl:
        xdotool("keydown", "ctrl")
    xdotool("mousedown", "1")
    time.sleep(0.2)
    steps = 8
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        xdotool("mousemove", str(x), str(y))
        time.sleep(0.08)
    xdotool("mouseup", "1")
    if with_ctrl:
        xdotool("keyup", "ctrl")


class FolderTreeRoad(unittest.TestCase):
    def setUp(self):
        forget_settings()
        self.dir = tempfile.mkdtemp(prefix="orb-e2e-tree-")
        self.document = os.path.join(self.dir, "folders.ujd")
        ujd.write(self.document, [ujd.Folder("Alpha", [ujd.Item("first", "one", "t1")]),
                                  ujd.Folder("Beta", [ujd.Item("second", "two", "t2")])])
        self.program = start_orb_keys(self.document)
        os.makedirs(SHOTS, exist_ok=True)

    def tearDown(self):
        self.program.stop()

    def screenshot(self, name):
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name)], capture_output=True)

    def test_drag_menu_new_folder_and_save(self):
        tree = wait_until(lambda: (lambda t: t.nodes and t)(read_tree()), timeout=30)
        self.assertTrue(tree, "no folder tree in the document window")
        self.assertEqual("Alpha,Beta", tree.shape())
        self.assertTrue(tree.zoomed, "the document window comes up maximised")
        list_rect = tree.views["SysListView32"]
        tabs_rect = tree.views["SysTabControl32"]
        self.assertLess(tree.rect[2], list_rect[0], "the tree stands left of the list")
        self.assertLess(list_rect[3], tabs_rect[1], "the list stands over the pane")
        self.screenshot("folder-tree-window.png")

        # A move: Beta dragged onto Alpha ends up under it.
        drag(tree.center("Beta"), tree.center("Alpha"))
        tree = wait_for_shape("Alpha(Beta)")
        self.assertEqual("Alpha(Beta)", tree.shape())

        # A copy: with Ctrl held, Beta dragged onto Alpha again stays and comes once more.
        drag(tree.center("Beta"), tree.center("Alpha"), with_ctrl=True)
        tree = wait_for_shape("Alpha(Beta,Beta)")
        self.assertEqual("Alpha(Beta,Beta)", tree.shape())

        # The context menu of a node, its entries read from the real popup.
        x, y = tree.center("Alpha")
        xdotool("mousemove", str(x), str(y))
        xdotool("click", "3")
        menu = wait_until(lambda: probe("menu"), timeout=10)
        self.screenshot("folder-tree-menu.png")
        entries = [line.split("\t")[0] for line in menu]
        self.assertEqual(["Create &Folder...\\tCtrl+D", "Create &Subfolder...\\tCtrl+B", "---", "&Copy\\tCtrl+C",
                          "&Paste\\tCtrl+V", "&Delete\\tDel", "---", "Create QuickList from Folder's Macros", "---",
                          "Import Macros...", "Export Macros...", "---", "&Properties..."], entries)
        states = {line.split("\t")[0]: line.split("\t")[1] for line in menu if line != "---"}
        self.assertEqual("enabled", states["&Copy\\tCtrl+C"], "a folder is selected")
        self.assertEqual("enabled", states["&Paste\\tCtrl+V"], "a folder block is on the clipboard")
        key("Escape")
        wait_until(lambda: not probe("menu"), timeout=10)

        # Ctrl+D, a label typed into the folder sheet, Enter: a new root folder.
        key("ctrl+d")
        sheet = wait_until(lambda: find_window("^Folder Properties$"), timeout=15)
        self.assertIsNotNone(sheet, "Ctrl+D opened no folder sheet")
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=10), "the folder sheet has no keyboard")
        key("ctrl+a")
        type_text("Gamma")
        key("Return")
        tree = wait_for_shape("Alpha(Beta,Beta),Gamma")
        self.assertEqual("Alpha(Beta,Beta),Gamma", tree.shape())

        # Saved and read back.
        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        saved = wait_until(lambda: self._read_saved(), timeout=10)
        self.assertEqual("Alpha[first](Beta[second],Beta[second]),Gamma", saved.shape())
        self.assertEqual(-100, saved.rect[0], "saved maximised")

    def _read_saved(self):
        try:
            return ujd_reader.read(self.document)
        except (ValueError, OSError):
            return None


if __name__ == "__main__":
    unittest.main()
