"""The main road as a user meets it: ORB Keys runs with a document of items, our target program is in
front, and xdotool types as a person. Each case checks the target's text exactly."""
import unittest

import ujd
from harness import key, type_text
from orbkeys import ProgramWithDocument


class MainRoad(ProgramWithDocument):
    FOLDERS = [ujd.Folder("Main", [
        ujd.Item("hello", "Hello<enter>World", "hw"),
        ujd.Item("auto", "automatic", "qa", auto_expand=True),
        ujd.Item("inside", "in a word", "iw", part_of_word=True),
        ujd.Item("key", "from a key", "", key_shortcut=ujd.hotkey(0x4B, ujd.CTRL, ujd.ALT)),
        ujd.Item("paste", "pasted line\r\nand <more>", "pm", paste=True),
    ])]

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
