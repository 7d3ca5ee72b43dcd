"""The command line as a user meets it: a second start of the program hands its "/run:" over to the
running instance, which types the item into our target program in front; a second start with the
document alone brings the minimised program back, restored and in front; a batch start runs its items
and ends by itself; the desktop-shortcut form runs its item. Each case reads the target's text back,
or the program's windows."""
import os
import subprocess
import tempfile
import unittest

import ujd
from harness import (BIN_DIR, Target, WineProgram, has_keyboard, save_screenshot, type_text, wait_until,
                     windows_path, xdotool)
from orbkeys import ProgramWithDocument, find_main_window, forget_settings, wait_for_hook_to_see_the_target
from test_item_list import read_list
from test_pane import read_pane

EXE = os.path.join(BIN_DIR, "ORBKeys.exe")
FIRST, REST = "first part ", "then the rest"


def main_windows():
    return xdotool("search", "--name", "^ORB Keys").stdout.split()


def start_and_wait_for_end(*args, timeout=60):
    """Starts the program with the arguments and returns its exit code once it ended by itself."""
    program = WineProgram(EXE, *args)
    try:
        return program.process.wait(timeout)
    except subprocess.TimeoutExpired:
        program.stop()
        raise AssertionError("the program did not end by itself")


class SecondStart(ProgramWithDocument):
    FOLDERS = [ujd.Folder("Main", [
        ujd.Item("Hello", "hello there", "hw"),
        ujd.Item("Long", FIRST + "<wx>(4000)" + REST, "lg"),
    ])]

    def test_a_run_handed_over_types_the_item_into_the_target(self):
        windows_before = main_windows()
        code = start_and_wait_for_end("/run:hw", windows_path(self.document))
        self.assertEqual(0, code)
        self.assertEqual("hello there", self.target.wait_text("hello there"))
        self.assertEqual(windows_before, main_windows(), "the second start showed a window")

    def test_a_run_handed_over_during_a_playback_types_after_it(self):
        type_text("lg ")
        self.assertEqual(FIRST, self.target.wait_text(FIRST))
        # The running instance is inside the macro's wait: the hand-over must not type into it.
        start_and_wait_for_end("/run:hw", windows_path(self.document))
        expected = FIRST + REST + "hello there"
        self.assertEqual(expected, self.target.wait_text(expected))
        save_screenshot("command_line_hand_over.png")

    def test_b_a_second_start_with_the_document_brings_the_minimised_program_back(self):
        # Playing an item minimises the program (the options' default), as a person sees it daily.
        type_text("hw ")
        self.assertEqual("hello there", self.target.wait_text("hello there"))
        self.assertTrue(wait_until(lambda: (lambda p: p and p.minimised)(read_pane()), timeout=30),
                        "the playback did not minimise the program")
        code = start_and_wait_for_end(windows_path(self.document))
        self.assertEqual(0, code)
        pane = wait_until(lambda: (lambda p: p and not p.minimised and p)(read_pane()), timeout=30)
        self.assertTrue(pane, "the program stayed minimised")
        main = find_main_window()
        self.assertTrue(wait_until(lambda: has_keyboard(main), timeout=15), "the program is not in front")
        listed = wait_until(lambda: (lambda l: l and l.names() and l)(read_list()), timeout=15)
        self.assertTrue(listed, "no item list in the program's window")
        self.assertEqual(["Hello", "Long"], sorted(listed.names()))
        save_screenshot("command_line_second_start_restores.png")


class FirstStart(unittest.TestCase):
    """No instance runs: the program starts on the command line with our target in front."""

    def setUp(self):
        forget_settings()
        # A blank in the folder, so the document path goes in double quotes.
        self.dir = tempfile.mkdtemp(prefix="orb cmdline ")
        self.docs = [os.path.join(self.dir, name) for name in ("a.ujd", "b.ujd")]
        ujd.write(self.docs[0], [ujd.Folder("A", [ujd.Item("First", "one ", "o1")])])
        ujd.write(self.docs[1], [ujd.Folder("B", [ujd.Item("Second", "two", "t2"),
                                                   ujd.Item("Greeting", "good day", "gd")])])
        self.target = Target()
        wait_for_hook_to_see_the_target()
        self.program = None

    def tearDown(self):
        if self.program:
            self.program.stop()
        self.target.stop()

    def test_a_batch_runs_its_items_in_order_and_ends(self):
        documents = ",".join(windows_path(d) for d in self.docs)
        code = start_and_wait_for_end("/run:Second;First;" + documents)
        self.assertEqual(0, code)
        self.assertEqual("twoone ", self.target.wait_text("twoone "))
        self.assertFalse(main_windows(), "the batch left a window behind")

    def test_the_desktop_shortcut_form_runs_its_item(self):
        self.program = WineProgram(EXE, "app", windows_path(self.docs[1]), 'm:"gd"')
        self.assertEqual("good day", self.target.wait_text("good day"))
        self.assertTrue(wait_until(find_main_window, timeout=60), "the program did not go on running")


if __name__ == "__main__":
    unittest.main()
