"""Lock mode and the tray icon as a user meets them.

Lock mode: the program locked in the registry refuses Ctrl+I and Ctrl+V in its main window with its
locked message and leaves the document as it was; its toolbar carries the locked layout, and once
unlocked (in the registry, then a restart) the full one again.

Tray: in Wine's plain mode (the tray is hidden inside the virtual desktop) a right click on the icon in
the "Wine System Tray" window opens the tray menu, whose entries are read back through the prompts the
main window's status bar shows while each is highlighted; "H&ide" hides the main window and a double
click on the icon shows it again; a right click while a macro types pauses it and the next resumes it.

Screenshots of both toolbars, the message and the tray menu go to build/e2e-shots/."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, WINE, Target, WineProgram, has_keyboard, key, main_title, main_toolbar, save_screenshot, unpainted_buttons, type_text, wait_until, window_texts, windows_path, xdotool
from orbkeys import SETTINGS, find_window, forget_settings

LOCKED_TEXT = "ORB Keys is currently locked. To unlock ORB Keys goto File - Lock Mode..."
MESSAGE_TITLE = "ORB Keys 3"
# The toolbar's commands in order (separators left out): the full layout, then the locked one.
FULL_TOOLBAR = [57600, 57601, 57603, 57634, 57637, 57632, 417, 419, 441, 442, 420, 422, 435, 433, 416, 57671, 440]
LOCKED_TOOLBAR = [435, 416, 57671]


def scrambled(text):
    """The program's scramble of a stored secret: each byte lowered by its position."""
    return "".join(chr((ord(c) - i) & 0xFF) for i, c in enumerate(text))


def store_lock_state(marker):
    subprocess.run([WINE, "reg", "add", SETTINGS + "\\Settings", "/v", "Locked", "/t", "REG_SZ", "/d",
                    scrambled(marker), "/f"], capture_output=True)


def main_window_title():
    """The main window's title as it stands: a maximised document window adds its own in brackets."""
    window = find_window(main_title("ORB Keys"), "--onlyvisible")
    return xdotool("getwindowname", window).stdout.strip() if window else "ORB Keys"


def toolbar():
    """The main toolbar's button count and its commands in order, as another process reads it."""
    toolbar = main_toolbar()
    buttons = toolbar.buttons if toolbar else []
    return len(buttons), [button.command for button in buttons if button.command]


class LockedProgram(unittest.TestCase):

    def setUp(self):
        forget_settings()
        store_lock_state("Locked")
        self.dir = tempfile.mkdtemp(prefix="orb-lock-")
        self.document = os.path.join(self.dir, "items.ujd")
        ujd.write(self.document, [ujd.Folder("Main", [ujd.Item("Alpha", "alpha text", "al")])])
        with open(self.document, "rb") as f:
            self.original = f.read()
        self.program = self.start()

    def tearDown(self):
        self.program.stop()

    def start(self):
        program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), windows_path(self.document))
        self.window = wait_until(lambda: find_window(main_title("ORB Keys")), timeout=60)
        if not self.window:
            program.stop()
            self.fail("the main window did not appear")
        return program

    def focus(self):
        xdotool("windowactivate", "--sync", self.window)
        xdotool("windowfocus", "--sync", self.window)

    def refused(self, keys, shot=None):
        """Types the keys into the main window and returns the texts of the message they bring up,
        which is then closed."""
        self.focus()
        key(keys)
        texts = wait_until(lambda: window_texts(MESSAGE_TITLE), timeout=20)
        if shot:
            save_screenshot(shot + ".png")
        # Answered once the message is in front with the keyboard, as a person does.
        box = find_window("^%s$" % MESSAGE_TITLE)
        self.assertTrue(box and wait_until(lambda: has_keyboard(box), timeout=10), "the message has no keyboard")
        key("Return")
        self.assertTrue(wait_until(lambda: not window_texts(MESSAGE_TITLE), timeout=20), "the message stayed")
        return texts

    def test_the_locked_program_refuses_editing_until_it_is_unlocked(self):
        self.assertEqual((5, LOCKED_TOOLBAR), wait_until(lambda: toolbar()[0] == 5 and toolbar(), timeout=30))
        self.assertEqual([], unpainted_buttons(save_screenshot("lock_locked_toolbar.png"), main_toolbar()))
        self.assertIn(LOCKED_TEXT, self.refused("ctrl+i", shot="lock_refused_message"))
        self.assertIn(LOCKED_TEXT, self.refused("ctrl+v"))
        self.assertIn(LOCKED_TEXT, self.refused("ctrl+s"))
        with open(self.document, "rb") as f:
            self.assertEqual(self.original, f.read(), "the locked program changed the document")

        self.program.stop()
        store_lock_state("Unlocked")
        self.program = self.start()
        self.assertEqual((26, FULL_TOOLBAR), wait_until(lambda: toolbar()[0] == 26 and toolbar(), timeout=30))
        self.assertEqual([], unpainted_buttons(save_screenshot("lock_full_toolbar.png"), main_toolbar()))


TRAY_PROMPTS = ["Hide the main window", "Switch macro playback off or on", "Save the active document",
                "Change the program's options", "Record keys and mouse moves as a macro",
                "Build a macro step by step", "Show the help's contents and index",
                "Show the program's version and copyright", "Quit the program"]
PAUSE_FIRST, PAUSE_REST = "tray pause ", "and the rest of it"


def use_virtual_desktop(on):
    """Switches the prefix between Wine's virtual desktop and plain mode; the server restarts so that
    the next program sees the change."""
    explorer = r"HKCU\Software\Wine\Explorer"
    if on:
        subprocess.run([WINE, "reg", "add", explorer, "/v", "Desktop", "/d", "Default", "/f"], capture_output=True)
    else:
        subprocess.run([WINE, "reg", "delete", explorer, "/v", "Desktop", "/f"], capture_output=True)
    subprocess.run(["wineserver", "-k"], capture_output=True)
    subprocess.run(["wineserver", "-w"], capture_output=True)


def visible_main_window():
    found = xdotool("search", "--onlyvisible", "--name", main_title("ORB Keys")).stdout.split()
    return found[0] if found else None


class TrayInPlainMode(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        use_virtual_desktop(False)
        forget_settings()
        subprocess.run([WINE, "reg", "add", SETTINGS + "\\Settings_Settings", "/v", "ShowSystemTray", "/t",
                        "REG_DWORD", "/d", "1", "/f"], capture_output=True)
        cls.dir = tempfile.mkdtemp(prefix="orb-tray-")
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, [ujd.Folder("Main", [
            ujd.Item("Long", PAUSE_FIRST + "<wx>(2500)" + PAUSE_REST, "lt")])])
        cls.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), windows_path(cls.document))
        cls.tray = wait_until(lambda: find_window("^Wine System Tray$"), timeout=60)
        wait_until(visible_main_window, timeout=60)

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()
        use_virtual_desktop(True)

    def icon(self):
        """The screen point of our icon: the first in the tray window, about 12 px from its left edge."""
        self.assertIsNotNone(self.tray, "no Wine System Tray window")
        shell = xdotool("getwindowgeometry", "--shell", self.tray).stdout
        geometry = dict(line.split("=") for line in shell.split())
        return int(geometry["X"]) + 12, int(geometry["Y"]) + int(geometry["HEIGHT"]) // 2

    def click_icon(self, button, repeat=1):
        x, y = self.icon()
        xdotool("mousemove", str(x), str(y))
        xdotool("click", "--repeat", str(repeat), "--delay", "80", button)

    def status_prompt(self):
        """The tray menu's highlighted entry as the main window's status bar names it."""
        texts = window_texts(main_window_title())
        return next((t for t in texts if t in TRAY_PROMPTS), "")

    def open_tray_menu(self):
        """Right-clicks the icon and highlights the menu's first entry; returns its prompt. A Down
        pressed before the menu is up is lost, so it is pressed until the entry is highlighted."""
        self.click_icon("3")
        for _ in range(5):
            key("Down")
            first = wait_until(self.status_prompt, timeout=2)
            if first:
                return first
        return ""

    def test_1_the_menu_hides_and_a_double_click_shows(self):
        first = self.open_tray_menu()
        save_screenshot("tray_menu.png")
        seen = [first]
        for expected in TRAY_PROMPTS[1:]:
            key("Down")
            seen.append(wait_until(lambda: self.status_prompt() == expected and expected, timeout=5)
                        or self.status_prompt())
        self.assertEqual(TRAY_PROMPTS, seen)
        key("Down")     # from E&xit round to H&ide
        self.assertEqual(TRAY_PROMPTS[0], wait_until(lambda: self.status_prompt() == TRAY_PROMPTS[0] and
                                                     TRAY_PROMPTS[0], timeout=5))
        key("Return")
        self.assertTrue(wait_until(lambda: not visible_main_window(), timeout=20), "Hide left the window up")
        self.click_icon("1", repeat=2)
        self.assertTrue(wait_until(visible_main_window, timeout=20), "the double click did not show the window")

    def test_2_a_right_click_pauses_a_playing_macro_and_the_next_resumes_it(self):
        target = Target()
        try:
            window = wait_until(lambda: find_window("^ORB Target$"), timeout=30)
            xdotool("mousemove", "--window", window, "100", "100")
            xdotool("windowfocus", "--sync", window)
            time.sleep(1.0)   # the hook library learns of the new window by polling
            type_text("lt ")
            self.assertEqual(PAUSE_FIRST, target.wait_text(PAUSE_FIRST))
            self.click_icon("3")
            # Paused: the macro's wait ends, and still nothing more arrives.
            changed = wait_until(lambda: target.text() != PAUSE_FIRST, timeout=5)
            save_screenshot("tray_paused.png")
            self.assertFalse(changed, "the pause did not hold: " + target.text())
            self.click_icon("3")
            expected = PAUSE_FIRST + PAUSE_REST
            got = target.wait_text(expected, timeout=10)
            save_screenshot("tray_resumed.png")
            self.assertEqual(expected, got)
        finally:
            target.stop()


if __name__ == "__main__":
    unittest.main()
