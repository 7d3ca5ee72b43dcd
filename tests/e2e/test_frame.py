import os
import subprocess
import time
import unittest

from harness import BIN_DIR, WINE, WineProgram, key, main_title, wait_until, xdotool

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
            shot = os.path.join(BIN_DIR, "..", "frame-main-window.png")
            subprocess.run(["import", "-window", "root", shot], capture_output=True)

            xdotool("windowfocus", "--sync", window)
            time.sleep(0.5)
            key("alt+f")
            time.sleep(0.5)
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
