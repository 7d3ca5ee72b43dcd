import os
import subprocess
import unittest

from harness import BIN_DIR, WINE, WineProgram, has_keyboard, key, main_title, save_screenshot, wait_until, xdotool
from test_folder_tree import probe

SETTINGS = r"HKCU\Software\Velmora\UJ_3.1_r111\ORB Keys 3"


def reg_query(section):
    result = subprocess.run([WINE, "reg", "query", SETTINGS + "\\" + section], capture_output=True, text=True)
    return result.stdout if result.returncode == 0 else ""


def find_main_window():
    found = xdotool("search", "--name", main_title("ORB Keys")).stdout.split()
    return found[0] if found else None


class MainWindowStartsAndEnds(unittest.TestCase):
    """Started as a user starts it; ended with File, Exit."""

    def setUp(self):
        self.templates = os.path.join(BIN_DIR, "templates.ujt")
        if os.path.exists(self.templates):
            os.remove(self.templates)
        subprocess.run([WINE, "reg", "delete", SETTINGS, "/f"], capture_output=True)

    def tearDown(self):
        if os.path.exists(self.templates):
            os.remove(self.templates)

    def test_start_then_file_exit_leaves_templates_and_position(self):
        program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"))
        try:
            window = wait_until(find_main_window, timeout=60)
            self.assertIsNotNone(window, "the main window did not appear")
            # Other values of the section may be written before it: wait for this one.
            self.assertTrue(wait_until(lambda: "ThisInstance" in reg_query("Settings"), timeout=10))

            # A second start hands its command line over and ends at once, saving nothing.
            second = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"), "handed-over.ujd")
            self.assertEqual(0, second.process.wait(30))
            settings = reg_query("Settings")
            self.assertIn("handed-over.ujd", settings)
            self.assertNotIn("LastDirectory", settings)
            self.assertEqual([window], xdotool("search", "--name", main_title("ORB Keys")).stdout.split())
            save_screenshot("frame-main-window.png")

            xdotool("windowfocus", "--sync", window)
            self.assertTrue(wait_until(lambda: has_keyboard(window), timeout=20), "the main window has no keyboard")
            key("alt+f")
            self.assertTrue(wait_until(lambda: "E&xit" in [line.split("\t")[0] for line in probe("menu")], timeout=20),
                            "the File menu did not open")
            key("x")
            self.assertEqual(0, program.process.wait(30))
        finally:
            program.stop()
        with open(self.templates, "rb") as f:
            self.assertEqual(b"\0\0\0\0", f.read())
        position = reg_query("Window Position")
        self.assertIn("NonRestore", position)
        self.assertIn("bottom", position)


if __name__ == "__main__":
    unittest.main()
