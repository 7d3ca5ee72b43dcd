"""A document opened while the default item holds the same shortcuts as two of its items: the program
asks to rename each, the user answers Yes, types a new text shortcut into the "Param" prompt and
presses a new key shortcut in the "HotKey" prompt, and the renamed items then play from those
shortcuts in our target program. Screenshots of both prompts go to build/e2e-shots/."""
import os
import unittest

import orbkeys
import ujd
from harness import (Target, button_center, key, main_title, save_screenshot, type_text, wait_until, window_texts,
                     windows_path, xdotool)
from orbkeys import add_setting, find_window

# The main window below the target (which opens at 100,100, 600 x 400), where a click on its caption
# brings it to the front.
MAIN_WINDOW = {"left": 100, "top": 520, "right": 900, "bottom": 760}
MAIN_CAPTION = (400, 528)
DEFAULT_KEY = ujd.hotkey(0x4A, ujd.CTRL, ujd.ALT)   # Ctrl+Alt+J

def click(position):
    xdotool("mousemove", str(position[0]), str(position[1]), "click", "1")


def has_keyboard(window):
    """In the virtual desktop the X focus follows the window in front."""
    return xdotool("getwindowfocus").stdout.strip() == window


class ClashPromptsRoad(orbkeys.ProgramWithDocument):
    FOLDERS = [ujd.Folder("Start", [ujd.Item("start", "started", "st")])]

    @classmethod
    def prepare_settings(cls):
        for name, value in MAIN_WINDOW.items():
            add_setting("Window Position", name, "REG_DWORD", value)
        add_setting("Settings_General", "DefItem_TextShortcut", "REG_SZ", "dflt")
        add_setting("Settings_General", "DefItem_HotKey", "REG_DWORD", DEFAULT_KEY)

    def setUp(self):
        pass   # the target comes once the document is open

    def tearDown(self):
        pass

    def answer_rename_with_yes(self):
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=30)
        self.assertTrue(yes, "the rename question did not come up")
        click(yes)
        self.assertTrue(wait_until(lambda: not find_window("^ORB Keys 3$"), timeout=20), "Yes was not clicked")

    def open_prompt(self, title):
        prompt = wait_until(lambda: find_window("^%s$" % title), timeout=30)
        self.assertTrue(prompt, "the %s prompt did not open" % title)
        if not wait_until(lambda: has_keyboard(prompt), timeout=5):
            xdotool("windowfocus", prompt)
        self.assertTrue(wait_until(lambda: has_keyboard(prompt), timeout=10))
        return prompt

    def test_clashing_items_are_renamed_through_the_prompts_and_play(self):
        clashing = os.path.join(self.dir, "clashing.ujd")
        ujd.write(clashing, [ujd.Folder("Main", [
            ujd.Item("a", "from a", "dflt"),
            ujd.Item("b", "from b", "", key_shortcut=DEFAULT_KEY),
        ])])
        click(MAIN_CAPTION)
        # The click brings the main window to the front a moment later: Ctrl+O once it has the keyboard.
        main = orbkeys.find_main_window()
        self.assertTrue(wait_until(lambda: has_keyboard(main), timeout=30), "the main window has no keyboard")
        key("ctrl+o")
        open_dialog = wait_until(lambda: find_window("^Open$"), timeout=30)
        self.assertTrue(open_dialog, "File Open did not open")
        self.open_prompt("Open")
        type_text(windows_path(clashing))
        key("Return")

        # Item "a" has the default item's text shortcut.
        self.answer_rename_with_yes()
        self.open_prompt("ORBKeys")
        self.assertIn("Enter name/text shortcut", window_texts("ORBKeys"))
        key("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
        type_text("zq")
        self.assertTrue(wait_until(lambda: "zq" in window_texts("ORBKeys"), timeout=10))
        save_screenshot("clash-param-prompt.png")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^ORBKeys$"), timeout=20))

        # Item "b" has the default item's key shortcut.
        self.answer_rename_with_yes()
        self.open_prompt("HotKey")
        key("ctrl+alt+k")
        self.assertTrue(wait_until(lambda: "Ctrl + Alt + K" in window_texts("HotKey"), timeout=10),
                        window_texts("HotKey"))
        save_screenshot("clash-hotkey-prompt.png")
        # Enter in the key edit is refused like any key it does not take: Tab goes to OK first.
        key("Tab")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^HotKey$"), timeout=20))
        self.assertTrue(wait_until(lambda: find_window(main_title("ORB Keys")), timeout=20))

        target = Target()
        try:
            orbkeys.wait_for_hook_to_see_the_target()
            type_text("zq ")
            self.assertEqual("from a", target.wait_text("from a"))
            key("ctrl+alt+k")
            self.assertEqual("from afrom b", target.wait_text("from afrom b"))
        finally:
            target.stop()


if __name__ == "__main__":
    unittest.main()
