"""The item list as a person uses it: the rows of the shown folder in the document window, a click
on the Name header that reverses them and a second that restores them, a double click that opens
the item's properties, Delete answered Yes and the saved document read back, and Run chosen from a
row's context menu typing the item's text into the target."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, WINE, Target, button_center, has_keyboard, key, wait_until, window_texts, windows_path, xdotool
from document_road import DocumentRoad
from orbkeys import find_main_window, find_window, wait_for_hook_to_see_the_target
from test_folder_tree import probe

RUN_TEXT = "run from the list"


class ItemList:
    """The list control as e2e_listprobe.exe reads it."""

    def __init__(self, lines):
        self.headers = []
        self.rows = []
        for line in lines:
            fields = line.split("\t")
            rect = tuple(int(n) for n in fields[2].split())
            if fields[0] == "header":
                self.headers.append((fields[1], rect))
            elif fields[0] == "row":
                self.rows.append({"selected": fields[1] == "selected", "rect": rect, "cells": fields[3:]})

    def names(self):
        return [row["cells"][0] for row in self.rows]

    def header_center(self, title):
        for text, (left, top, right, bottom) in self.headers:
            if text == title:
                return (left + right) // 2, (top + bottom) // 2
        raise AssertionError("no header " + title)

    def row_center(self, name):
        for row in self.rows:
            if row["cells"][0] == name:
                left, top, right, bottom = row["rect"]
                return left + 30, (top + bottom) // 2
        raise AssertionError("no row " + name)


def read_list(title=None):
    """The item list of the main window, or the list of the program's dialog titled `title`, as
    e2e_listprobe.exe reads it; None without one."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-listprobe-"), "list.txt")
    arguments = [windows_path(report)] + ([title] if title else [])
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_listprobe.exe")] + arguments,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            return ItemList(f.read().decode("cp1252").splitlines())
    except FileNotFoundError:
        return None


def wait_for_names(expected, timeout=15):
    found = wait_until(lambda: (lambda l: l and l.names() == expected and l)(read_list()), timeout=timeout)
    return found or read_list()


def click(point, button="1", repeat=1):
    xdotool("mousemove", str(point[0]), str(point[1]))
    time.sleep(0.2)
    xdotool("click", "--repeat", str(repeat), "--delay", "80", button)


class ItemListRoad(DocumentRoad, unittest.TestCase):
    NAME = "list"
    FOLDERS = [ujd.Folder("Work", [
        ujd.Item("Charlie", "charlie text", "ec"),
        ujd.Item("Alpha", '<actwin>("ORB Target", 1, 3, "")' + RUN_TEXT, "ea"),
        ujd.Item("Bravo", "bravo text", "eb"),
    ])]

    def setUp(self):
        # The list lives in the document window's splitter, beside the folder tree.
        self.assertTrue(wait_until(lambda: read_list() is not None, timeout=20), "the document window has no item list")

    def test_1_rows_show_the_folder_and_the_name_header_sorts(self):
        shown = wait_for_names(["Alpha", "Bravo", "Charlie"], timeout=30)
        self.assertIsNotNone(shown, "no item list in the document window")
        self.assertEqual(["Name", "Description", "Text Shortcut", "Key Shortcut", "Macro", "Created", "Modified"],
                         [title for title, _ in shown.headers])
        self.assertEqual(["Alpha", "Bravo", "Charlie"], shown.names())
        self.assertEqual(["Bravo", "", "eb", "None", "bravo text"], shown.rows[1]["cells"][:5])
        self.assertRegex(shown.rows[1]["cells"][5], r"^\d\d/\d\d/\d{4} \d\d:\d\d$")
        self.screenshot("item-list-window.png")

        click(shown.header_center("Name"))
        reversed_ = wait_for_names(["Charlie", "Bravo", "Alpha"])
        self.assertEqual(["Charlie", "Bravo", "Alpha"], reversed_.names())
        click(reversed_.header_center("Name"))
        self.assertEqual(["Alpha", "Bravo", "Charlie"], wait_for_names(["Alpha", "Bravo", "Charlie"]).names())

    def test_2_double_click_opens_the_properties(self):
        shown = wait_for_names(["Alpha", "Bravo", "Charlie"], timeout=30)
        click(shown.row_center("Bravo"), repeat=2)
        texts = wait_until(lambda: (lambda t: "bravo text" in t and t)(window_texts("Macro Properties")), timeout=20)
        self.assertTrue(texts, "no properties sheet on Bravo after a double click")
        self.assertIn("Bravo", texts)
        self.assertIn("eb", texts)
        self.screenshot("item-list-properties.png")
        sheet = find_window("^Macro Properties$")
        self.assertTrue(sheet and wait_until(lambda: has_keyboard(sheet), timeout=10), "the sheet has no keyboard")
        key("Escape")
        self.assertTrue(wait_until(lambda: not window_texts("Macro Properties"), timeout=10), "the sheet stayed open")
        self.assertEqual(["Alpha", "Bravo", "Charlie"], wait_for_names(["Alpha", "Bravo", "Charlie"]).names())

    # Last: playing an item minimises the program's window (the default of the options).
    def test_5_run_from_the_context_menu_types_into_the_target(self):
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            # Whatever the cases before left in the list (the delete case takes Charlie away).
            shown = wait_until(lambda: (lambda l: l and "Alpha" in l.names() and l)(read_list()), timeout=30)
            self.assertTrue(shown, "the item Alpha is not in the list")
            # The target came up over the program and covers the row's name; a person clicks the
            # row where it shows, in the text shortcut's column, which brings the program forward.
            alpha = (shown.header_center("Text Shortcut")[0], shown.row_center("Alpha")[1])
            click(alpha)
            click(alpha, button="3")
            self.assertTrue(wait_until(lambda: "&Run" in [line.split("\t")[0] for line in probe("menu")], timeout=20),
                            "the row's context menu did not open")
            self.screenshot("item-list-menu.png")
            key("Down")       # the first entry, "&Run"
            key("Return")
            self.assertEqual(RUN_TEXT, target.wait_text(RUN_TEXT))
        finally:
            target.stop()

    def test_4_delete_answered_yes_and_saved(self):
        shown = wait_for_names(["Alpha", "Bravo", "Charlie"], timeout=30)
        click(shown.row_center("Charlie"))
        key("Delete")
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question before the delete")
        click(yes)
        self.assertEqual(["Alpha", "Bravo"], wait_for_names(["Alpha", "Bravo"]).names())
        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
        with open(self.document, "rb") as f:
            saved = f.read()
        self.assertNotIn(b"Charlie", saved)
        self.assertNotIn(b"charlie text", saved)
        self.assertIn(b"Alpha", saved)
        self.assertIn(b"bravo text", saved)


if __name__ == "__main__":
    unittest.main()
