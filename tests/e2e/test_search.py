"""The search dialog as a person uses it: F3 in the document window, a search typed into it, the
results written as a new document ("Create UJD File", read back in list order), and the criteria
saved to a criteria file and loaded again after New Search (the file's bytes, the boxes filled
again, the history kept in the registry). Screenshots go to build/e2e-shots/."""
import os
import subprocess
import tempfile
import time
import unittest

import kit_popup
import ujd
import ujd_reader
from control_states import controls
from document_road import DocumentRoad
from harness import (BIN_DIR, WINE, child_rect, has_keyboard, key, type_text, wait_until, window_texts, windows_path,
                     xdotool)
from orbkeys import find_window
from test_item_list import click, read_list
from test_small_dialogs import reg_value

CTRL_M = 2 << 16 | ord("M")
ID_RUN_MACRO = 435


def run_enabled():
    """Whether the main toolbar's Run button is enabled, as another process reads it."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-toolbar-"), "state.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_toolbarprobe.exe"), windows_path(report), str(ID_RUN_MACRO)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report) as f:
            return f.read().strip() == "1"
    except FileNotFoundError:
        return False


class SearchRoad(DocumentRoad, unittest.TestCase):
    NAME = "search"
    FOLDERS = [
        ujd.Folder("Work", [
            ujd.Item("Zeta", "mail signature", "zz", key_shortcut=CTRL_M),
            ujd.Item("alpha", "Send MAIL now <wx>(500)", "", description="no shortcut"),
            ujd.Item("Other", "nothing here", "oo"),
        ], children=[ujd.Folder("Home", [ujd.Item("Beta", "mail at home", "bb")])]),
    ]

    def focus(self, window):
        xdotool("windowactivate", "--sync", window)
        if not wait_until(lambda: has_keyboard(window), timeout=3):
            xdotool("windowfocus", "--sync", window)
        return wait_until(lambda: has_keyboard(window), timeout=10)

    def open_search(self):
        self.assertTrue(self.focus(find_window("^ORB Keys - ", "--onlyvisible")), "the document window has no keyboard")
        key("F3")
        dialog = wait_until(lambda: find_window("^Search$", "--onlyvisible"), timeout=20)
        self.assertTrue(dialog, "F3 opened no search dialog")
        self.assertTrue(self.focus(dialog), "the search dialog has no keyboard")
        time.sleep(0.3)
        return dialog

    def answer_file_dialog(self, title, path):
        box = wait_until(lambda: find_window("^%s$" % title, "--onlyvisible"), timeout=20)
        self.assertTrue(box, "no %s dialog" % title)
        self.assertTrue(self.focus(box))
        time.sleep(0.3)
        type_text(windows_path(path))
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % title, "--onlyvisible"), timeout=20))

    def close_search(self):
        key("alt+x")
        self.assertTrue(wait_until(lambda: not find_window("^Search$", "--onlyvisible"), timeout=20),
                        "the search dialog stayed open")

    def test_found_items_written_as_a_document(self):
        results = os.path.join(self.dir, "found.ujd")
        self.open_search()
        type_text("mail")
        key("alt+a")        # every open document
        key("Return")       # Find Now
        self.assertTrue(wait_until(lambda: (lambda l: l and len(l.rows) == 3)(read_list("Search")), timeout=15),
                        "the search found nothing")
        self.screenshot("search-results.png")
        # The animation control took the size of its video's frames: the search animation is there.
        animation = [c for c in controls("Search") if c.class_name == "SysAnimate32"]
        self.assertEqual(1, len(animation))
        left, top, right, bottom = animation[0].rect
        self.assertEqual((32, 16), (right - left, bottom - top), "no search animation was loaded")
        texts = window_texts("Search")
        for text in ("Text", "Text shortcut", "Key shortcut", "Look in", "Look in &all UJD files", "F&ind Now",
                     "&Create UJD File", "&Export results", "&New Search", "Sto&p", "E&xit", "&Save criteria",
                     "&Load criteria", "&Help"):
            self.assertIn(text, texts)
        key("alt+c")
        self.answer_file_dialog("Save As", results)

        def written():
            try:
                return ujd_reader.read(results)
            except (ValueError, OSError):
                return None
        document = wait_until(written, timeout=20)
        self.assertTrue(document, "no document written")
        self.assertEqual("Search Results[alpha,Beta,Zeta]", document.shape())
        self.assertEqual((0, 0, 300, 100), tuple(document.rect))
        self.assertEqual("mail signature", document.folders[0].items[2].macro)
        self.close_search()
        self.assertEqual("mail|", (reg_value("Search", "Text") or "")[:5])

    def test_display_shows_the_found_item_in_its_folder(self):
        self.open_search()
        type_text("home")
        key("alt+a", "Return")
        rect = wait_until(lambda: child_rect("Search", "List1"), timeout=10)
        self.assertTrue(rect, "no result list")
        time.sleep(0.5)
        click((rect[0] + 30, rect[1] + 25), repeat=2)   # the first row: Beta, the only one
        self.assertTrue(wait_until(lambda: not find_window("^Search$", "--onlyvisible"), timeout=20),
                        "Display did not close the search dialog")
        listed = wait_until(lambda: (lambda l: l and l.names() == ["Beta"] and l)(read_list()), timeout=15)
        self.assertTrue(listed, "the list does not show the item's folder: %r" % (read_list() and read_list().names()))
        self.assertTrue(listed.rows[0]["selected"], "the item is not selected")
        self.assertTrue(wait_until(lambda: run_enabled(), timeout=15), "Run is not enabled for the displayed item")
        self.screenshot("search-display.png")
        # Back to the first folder for the other cases.
        key("Home")

    def test_z_the_result_menu_copies_and_displays(self):
        self.open_search()
        type_text("home")
        key("alt+a", "Return")
        rect = wait_until(lambda: child_rect("Search", "List1"), timeout=10)
        self.assertTrue(wait_until(lambda: (lambda l: l and l.names() == ["Beta"])(read_list("Search")), timeout=15),
                        "the search did not find Beta")
        row = (rect[0] + 30, rect[1] + 25)
        click(row)
        click(row, button="3")
        self.assertTrue(kit_popup.popup_rect(), "a right click on a result opened no menu")
        self.screenshot("search-result-menu.png")
        self.assertTrue(kit_popup.choose(0, 2))   # "&Copy": the dialog stays
        self.assertTrue(kit_popup.closed(), "Copy left the menu open")
        self.assertTrue(find_window("^Search$", "--onlyvisible"), "Copy closed the search dialog")
        click(row, button="3")
        self.assertTrue(kit_popup.choose(1, 2))   # "Display"
        self.assertTrue(wait_until(lambda: not find_window("^Search$", "--onlyvisible"), timeout=20),
                        "Display did not close the search dialog")
        listed = wait_until(lambda: (lambda l: l and l.names() == ["Beta"] and l)(read_list()), timeout=15)
        self.assertTrue(listed and listed.rows[0]["selected"], "Display did not select the item")
        key("Home")

    def test_criteria_saved_and_loaded_again(self):
        criteria = os.path.join(self.dir, "mine.cri")
        self.open_search()
        type_text("WX")
        key("Tab", "Tab")   # the key shortcut box
        type_text("ctrl")
        key("alt+s")
        self.answer_file_dialog("Save As", criteria)
        self.assertTrue(wait_until(lambda: os.path.exists(criteria), timeout=10))
        with open(criteria, "rb") as f:
            self.assertEqual(b"WX\r\nitems.ujd\r\n\r\nctrl\r\nFALSE", f.read())

        key("alt+n")        # New Search empties the boxes
        self.assertNotIn("WX", window_texts("Search"))
        key("alt+l")
        self.answer_file_dialog("Open", criteria)
        texts = wait_until(lambda: (lambda t: "WX" in t and t)(window_texts("Search")), timeout=10)
        self.screenshot("search-criteria-loaded.png")
        self.assertTrue(texts, "the loaded criteria are not shown: %r" % window_texts("Search"))
        self.assertIn("ctrl", texts)
        self.close_search()


if __name__ == "__main__":
    unittest.main()
