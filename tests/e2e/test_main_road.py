"""The main road as a user meets it: ORB Keys runs with a document of items, our target program is in
front, and xdotool types as a person. Each case checks the target's text exactly."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, WINE, Target, WineProgram, key, type_text, wait_until, windows_path, xdotool

SETTINGS = r"HKCU\Software\Velmora\UJ_3.1_r111\ORB Keys 3"


def find_main_window():
    found = xdotool("search", "--name", "^ORB Keys").stdout.split()
    return found[0] if found else None


class MainRoad(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        subprocess.run([WINE, "reg", "delete", SETTINGS, "/f"], capture_output=True)
        cls.dir = tempfile.mkdtemp(prefix="orb-road-")
        cls.document = os.path.join(cls.dir, "road.ujd")
        ujd.write(cls.document, [ujd.Folder("Main", [
            ujd.Item("hello", "Hello<enter>World", "hw"),
            ujd.Item("auto", "automatic", "qa", auto_expand=True),
            ujd.Item("inside", "in a word", "iw", part_of_word=True),
            ujd.Item("key", "from a key", "", key_shortcut=ujd.hotkey(0x4B, ujd.CTRL, ujd.ALT)),
            ujd.Item("paste", "pasted line\r\nand <more>", "pm", paste=True),
        ])])
        cls.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), windows_path(cls.document))
        if not wait_until(find_main_window, timeout=60):
            cls.program.stop()
            raise RuntimeError("ORB Keys did not start")

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def setUp(self):
        self.target = Target()
        # Under Wine the hook library learns of a newly activated window by polling, and the
        # activation empties the typed-text buffer: let it see the target before typing.
        time.sleep(1.0)

    def tearDown(self):
        self.target.stop()

    def test_text_shortcut_and_space_expand(self):
        type_text("hw ")
        self.assertEqual("Hello\r\nWorld", self.target.wait_text("Hello\r\nWorld"))

    def test_auto_expand_needs_no_space(self):
        type_text("qa")
        self.assertEqual("automatic", self.target.wait_text("automatic"))

    def test_shortcut_inside_a_word(self):
        type_text("xhw ")
        type_text("yiw ")
        self.assertEqual("xhw yin a word", self.target.wait_text("xhw yin a word"))

    def test_key_shortcut_is_swallowed_and_plays(self):
        key("ctrl+alt+k")
        self.assertEqual("from a key", self.target.wait_text("from a key"))

    def test_paste_mode_delivers_the_text_as_it_stands(self):
        type_text("pm ")
        expected = "pasted line\r\nand <more>"
        self.assertEqual(expected, self.target.wait_text(expected))


if __name__ == "__main__":
    unittest.main()
