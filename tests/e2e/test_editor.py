"""The macro editor as a person uses it: the item's row clicked, the Editor tab clicked, a line longer
than the pane typed at the end of the macro with Enter and a second word; the long line wraps with
no horizontal scroll bar, Save stores it without the soft breaks (the item's shortcut typed in the
target gives the two lines), and Home, Shift+End and Delete on the second display line remove just
that line's characters from what is saved."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, WINE, Target, key, type_text, wait_until, windows_path, xdotool
from document_road import DocumentRoad
from orbkeys import wait_for_hook_to_see_the_target
from test_item_list import click, read_list, wait_for_names

SHORTCUT = "qzx"
START = "start"
LONG_LINE = " ".join("word%02d" % n for n in range(40))   # far wider than the pane
SECOND = "second"
WS_HSCROLL = 0x00100000


class Editor:
    """The editor as e2e_editprobe.exe reads it."""

    def __init__(self, lines):
        fields = {}
        for i, line in enumerate(lines):
            if line == "text":
                self.text = "\n".join(lines[i + 1:])
                break
            name, _, rest = line.partition("\t")
            fields[name] = rest.split("\t")
        self.rect = tuple(int(n) for n in fields["edit"][0].split())
        self.style = int(fields["edit"][1], 16)
        self.toolbar = tuple(int(n) for n in fields["toolbar"][0].split())
        self.tabs = tuple(int(n) for n in fields["tabs"][0].split())

    def display_lines(self):
        return self.text.replace("\r\n", "\n").split("\n")


def read_editor(*options):
    report = os.path.join(tempfile.mkdtemp(prefix="orb-editprobe-"), "editor.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_editprobe.exe"), windows_path(report), *options],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            return Editor(f.read().decode("cp1252").split("\n"))
    except FileNotFoundError:
        return None


def wait_for_editor(predicate, timeout=20):
    found = wait_until(lambda: (lambda e: e and predicate(e) and e)(read_editor()), timeout=timeout)
    return found or read_editor()


class EditorRoad(DocumentRoad, unittest.TestCase):
    NAME = "editor"
    row_clicked = False
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Note", START, SHORTCUT, auto_expand=True)])]

    def open_editor_on_the_item(self):
        # Once the macro has a line break its row no longer reads back as one line: the row is
        # clicked while the macro is the one the document started with.
        read_editor("restore")   # a playback minimised the program
        if not self.row_clicked:
            shown = wait_for_names(["Note"], timeout=30)
            self.assertIsNotNone(shown, "no item list in the document window")
            click(shown.row_center("Note"))
            EditorRoad.row_clicked = True
        editor = wait_for_editor(lambda e: e.text.startswith(START))
        self.assertIsNotNone(editor, "no editor in the document window")
        self.assertTrue(editor.text.startswith(START), "the pane does not show the selected item (%r)" % (editor.text[:40],))
        left, top, _, _ = editor.tabs
        click((left + 20, top + 10))           # the "Editor" tab
        editor = wait_for_editor(lambda e: e.text.startswith(START))
        l, t, r, b = editor.rect
        click(((l + r) // 2, (t + b) // 2))    # into the text
        return editor

    def save(self, editor):
        left, top, _, bottom = editor.toolbar
        click((left + 12, (top + bottom) // 2))

    def expanded_in_target(self, expected):
        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text(SHORTCUT)
            # A long macro takes Wine's multi-line edit many seconds on a busy machine.
            return target.wait_text(expected, timeout=120)
        finally:
            target.stop()

    def test_1_a_long_line_wraps_and_is_saved_without_soft_breaks(self):
        self.open_editor_on_the_item()
        key("ctrl+End")
        type_text(LONG_LINE, delay_ms=20)
        key("Return")
        type_text(SECOND)
        typed = START + LONG_LINE + "\n" + SECOND
        editor = wait_for_editor(lambda e: e.text.replace("\r\n", "\n").endswith(SECOND), timeout=120)
        shown = editor.display_lines()
        self.assertGreater(len(shown), 2, "the long line is not wrapped: %r" % shown)
        self.assertEqual(typed.replace("\n", ""), "".join(shown), "the display lines hold the typed text")
        self.assertFalse(editor.style & WS_HSCROLL, "a horizontal scroll bar")
        self.screenshot("editor-wrapped.png")

        self.save(editor)
        self.assertEqual(typed.replace("\n", "\r\n"), self.expanded_in_target(typed.replace("\n", "\r\n")))

    def test_2_home_shift_end_delete_removes_one_display_line(self):
        editor = self.open_editor_on_the_item()
        shown = editor.display_lines()
        self.assertGreater(len(shown), 2, "the first case left no wrapped text")
        key("ctrl+Home", "Down", "Home", "shift+End", "Delete")
        real = editor.text.replace("\r\n", "\n")
        # Display lines are joined by soft breaks (no characters) except where the real text has LF.
        expected = START + LONG_LINE
        expected = (shown[0] + expected[len(shown[0]) + len(shown[1]):]) + "\n" + SECOND
        editor = wait_for_editor(lambda e: len(e.text) < len(real))
        self.screenshot("editor-line-deleted.png")
        self.assertEqual(expected.replace("\n", ""), "".join(editor.display_lines()), "not just that line went")
        self.save(editor)
        stored = expected.replace("\n", "\r\n")
        self.assertEqual(stored, self.expanded_in_target(stored))


if __name__ == "__main__":
    unittest.main()
