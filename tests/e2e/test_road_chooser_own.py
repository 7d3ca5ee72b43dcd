"""The duplicate chooser over a window of the program itself: two items share one text shortcut and
the user types it into the test pad or into the pane's macro editor. The chooser must take its keys
there as it does over another program, the chosen text must land where the shortcut was typed, and
the program must answer its menus afterwards. Space in the item list runs the selected item, whose
<pause> must take its Enter there too. Screenshots go to build/e2e-shots."""
import os
import subprocess
import time
import unittest

import ujd
from document_road import DocumentRoad
from harness import BIN_DIR, WINE, button_center, has_keyboard, key, type_text, wait_until, window_texts, xdotool
from orbkeys import find_window
from test_item_list import click, read_list
from test_pane import center, read_pane, restore_main_window

ID_TEST_SHORTCUT, ID_APP_ABOUT = 440, 57664
QUESTION_BOX = "ORB Keys 3"
CHOOSER = "^Duplicate Items$"
PAUSE_WINDOW = "^Macro playback is paused$"


def post_command(command):
    """WM_COMMAND posted to the main window, as its menu entry sends it."""
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_uiprobe.exe"), "-", "command", str(command)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)


class ChooserOverOwnWindowRoad(DocumentRoad, unittest.TestCase):
    NAME = "chooser-own"
    FOLDERS = [ujd.Folder("Main", [
        ujd.Item("first", "from the first", "sig1"),
        ujd.Item("second", "from the second", "sig1"),
        ujd.Item("waits", "<pause>", "wt1"),
    ]), ujd.Folder("Other", [])]

    def setUp(self):
        listed = wait_until(lambda: (lambda l: l and "first" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item list in the document window")
        self.bring_main_window_up()

    def bring_main_window_up(self):
        self.assertTrue(restore_main_window(), "the main window has no keyboard")

    def tearDown(self):
        # Whatever a failing case left open is closed, so the next case starts from the main window.
        for title in ("^Duplicate Items$", "^Test Shortcut$", "^About ORB Keys$", PAUSE_WINDOW):
            window = find_window(title, "--onlyvisible")
            if window:
                xdotool("windowactivate", "--sync", window)
                key("Escape")
                wait_until(lambda: not find_window(title, "--onlyvisible"), timeout=10)

    def open_chooser(self):
        type_text("sig1 ")
        chooser = wait_until(lambda: find_window(CHOOSER, "--onlyvisible"), timeout=20)
        self.assertTrue(chooser, "the chooser did not open")
        return chooser

    def assert_menus_answer(self):
        """The program still works its menus: Help, About opens its box, Escape closes it."""
        self.bring_main_window_up()
        post_command(ID_APP_ABOUT)
        about = wait_until(lambda: find_window("^About ORB Keys$", "--onlyvisible"), timeout=20)
        self.assertTrue(about, "the program no longer answers its menus")
        wait_until(lambda: has_keyboard(about), timeout=10)
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window("^About ORB Keys$", "--onlyvisible"), timeout=20),
                        "the About box stayed open")

    def test_chooser_over_the_pane_editor_takes_a_letter_and_types_into_the_editor(self):
        click(read_list().row_center("first"))
        pane = wait_until(lambda: (lambda p: p and p.editor_text() == "from the first" and p)(read_pane()), timeout=15)
        self.assertTrue(pane, "the editor does not show the item's macro")
        # The editor takes the click and the caret goes to the end of the macro: both waited for,
        # as a busy machine may take its time (Ctrl+End asks again while the editor lacks the keyboard).
        click(center(pane.tab_view(0)["rect"]))
        at_end = False
        for _ in range(3):
            key("ctrl+End")
            at_end = wait_until(lambda: read_pane().editor_has_caret_at(len("from the first")), timeout=10)
            if at_end:
                break
        self.assertTrue(at_end, "the caret is not at the end of the editor's text")
        type_text(" ")
        self.assertTrue(wait_until(lambda: read_pane().editor_text() == "from the first ", timeout=10),
                        "the space did not land in the editor: %r" % (read_pane().editor_text(),))
        chooser = self.open_chooser()
        wait_until(lambda: has_keyboard(chooser), timeout=10)
        self.screenshot("chooser-over-pane-editor.png")
        key("b")
        self.assertTrue(wait_until(lambda: not find_window(CHOOSER, "--onlyvisible"), timeout=20),
                        "the chooser did not take the letter")
        # The playback minimised the main window, as every playback does; the editor holds the
        # shortcut erased and the chosen item's text typed where it was. (Read from the control while
        # the window is small, its text carries the soft line breaks of a narrow editor: compared
        # without blanks and breaks.)
        def editor_words():
            pane = read_pane()
            return "".join((pane.editor_text() or "").split()) if pane else ""
        edited = wait_until(lambda: editor_words() == "fromthefirstfromthesecond", timeout=20)
        self.assertTrue(edited, "the choice did not land in the editor: %r" % (read_pane().editor_text(),))
        # The editor's text now differs from the item's macro: leaving it for the list offers to
        # save it; No keeps the item as it was for the cases after this one.
        self.bring_main_window_up()
        click(read_list().row_center("second"))
        no = wait_until(lambda: button_center(QUESTION_BOX, "No"), timeout=20)
        self.assertTrue(no, "no offer to save the edited macro when the editor lost the keyboard")
        click(no)
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % QUESTION_BOX, "--onlyvisible"), timeout=10),
                        "No left the question open")
        self.assert_menus_answer()

    def test_chooser_over_the_test_pad_takes_a_letter_and_types_into_the_pad(self):
        post_command(ID_TEST_SHORTCUT)
        pad = wait_until(lambda: find_window("^Test Shortcut$", "--onlyvisible"), timeout=20)
        self.assertTrue(pad and wait_until(lambda: has_keyboard(pad), timeout=10), "no test pad with the keyboard")
        time.sleep(0.3)
        chooser = self.open_chooser()
        wait_until(lambda: has_keyboard(chooser), timeout=10)
        self.screenshot("chooser-over-test-pad.png")
        key("b")
        self.assertTrue(wait_until(lambda: not find_window(CHOOSER, "--onlyvisible"), timeout=20),
                        "the chooser did not take the letter")
        texts = wait_until(lambda: (lambda t: any("from the second" in x for x in t) and t)(
            window_texts("Test Shortcut")), timeout=20)
        self.assertTrue(texts, "the text did not land in the test pad: %r" % window_texts("Test Shortcut"))
        self.assertIn("from the second", texts)
        self.assertTrue(wait_until(lambda: has_keyboard(pad), timeout=10), "the test pad lost the keyboard")
        key("alt+c")
        self.assertTrue(wait_until(lambda: not find_window("^Test Shortcut$", "--onlyvisible"), timeout=20),
                        "the test pad does not close")
        self.assert_menus_answer()

    def test_space_in_the_item_list_runs_a_pause_that_takes_its_enter(self):
        click(read_list().row_center("waits"))
        def selected():
            listed = read_list()
            return [row["cells"][0] for row in listed.rows if row["selected"]] if listed else []
        self.assertTrue(wait_until(lambda: selected() == ["waits"], timeout=15),
                        "the row was not selected: %r" % (selected(),))
        # The click gave the list the keyboard; Space with nothing typed runs the selected item.
        key("space")
        paused = wait_until(lambda: find_window(PAUSE_WINDOW, "--onlyvisible"), timeout=20)
        self.assertTrue(paused, "Space in the item list did not run the item")
        self.screenshot("pause-from-item-list.png")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window(PAUSE_WINDOW, "--onlyvisible"), timeout=20),
                        "the pause did not take its Enter")
        self.assert_menus_answer()


if __name__ == "__main__":
    unittest.main()
