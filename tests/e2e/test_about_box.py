"""Help, About as a person opens it: from the main window's menu with the keyboard. The box's texts are
read back from the window; a click on its link opens the home page in the web browser (a recording
script stands for it) and the link takes the visited colour; OK closes the box."""
import os
import stat
import subprocess
import tempfile
import unittest

from harness import BIN_DIR, WINE, WineProgram, button_center, child_rect, key, wait_until, window_texts, xdotool
from orbkeys import find_main_window, forget_settings

TITLE = "About ORB Keys"
HOME_PAGE = "https://www.orbkeys.example/"
WINE_BROWSER = r"HKCU\Software\Wine\WineBrowser"
SHOTS = os.path.join(BIN_DIR, "..", "e2e-shots")

LINK_COLOR = (0, 0, 238)
VISITED_COLOR = (0x55, 0x1A, 0x8B)


def reg(*args):
    return subprocess.run([WINE, "reg", *args], capture_output=True, text=True)


def screenshot(name):
    os.makedirs(SHOTS, exist_ok=True)
    path = os.path.join(SHOTS, name)
    subprocess.run(["import", "-window", "root", path], capture_output=True, check=True)
    return path


def colors_in(shot, rect):
    """The distinct colours of the screenshot inside the screen rectangle (left, top, right, bottom)."""
    left, top, right, bottom = rect
    crop = f"{right - left}x{bottom - top}+{left}+{top}"
    pixels = subprocess.run(["convert", shot, "-crop", crop, "-depth", "8", "txt:-"], capture_output=True,
                            text=True, check=True).stdout
    found = set()
    for line in pixels.splitlines()[1:]:
        rgb = line.split("(", 1)[1].split(")", 1)[0].split(",")[:3]
        found.add(tuple(int(float(v)) for v in rgb))
    return found


def open_about_box(window):
    """Help, About with the keyboard, as a person does: once the main window has the keyboard. A window
    that has only just appeared may still lose the first keys; a person then presses them again."""
    for _ in range(3):
        xdotool("windowfocus", "--sync", window)
        wait_until(lambda: xdotool("getwindowfocus").stdout.strip() == window, timeout=5)
        key("alt+h")
        key("a")
        texts = wait_until(lambda: window_texts(TITLE), timeout=10)
        if texts:
            return texts
        key("Escape", "Escape")
    return []


class AboutBox(unittest.TestCase):
    def setUp(self):
        forget_settings()
        self.dir = tempfile.mkdtemp(prefix="orb-about-")
        self.opened = os.path.join(self.dir, "opened.txt")
        browser = os.path.join(self.dir, "browser.sh")
        with open(browser, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened}"\n')
        os.chmod(browser, os.stat(browser).st_mode | stat.S_IXUSR)
        self.old_browsers = reg("query", WINE_BROWSER, "/v", "Browsers").stdout
        reg("add", WINE_BROWSER, "/v", "Browsers", "/d", browser, "/f")
        self.program = WineProgram(os.path.join(BIN_DIR, "ORBKeys.exe"))

    def tearDown(self):
        self.program.stop()
        reg("delete", WINE_BROWSER, "/v", "Browsers", "/f")
        for line in self.old_browsers.splitlines():
            if "Browsers" in line and "REG_SZ" in line:
                reg("add", WINE_BROWSER, "/v", "Browsers", "/d", line.split("REG_SZ", 1)[1].strip(), "/f")

    def opened_addresses(self):
        try:
            with open(self.opened) as f:
                return f.read().split()
        except FileNotFoundError:
            return []

    def test_help_about_shows_the_box_and_its_link_opens_the_home_page(self):
        window = wait_until(find_main_window, timeout=60)
        self.assertIsNotNone(window, "the main window did not appear")
        # The pointer rests off the box, so the link shows its normal colour first.
        xdotool("mousemove", "0", "0")
        texts = open_about_box(window)
        # The icon's static (second) holds its resource number, not a text.
        self.assertEqual([TITLE, "ORB Keys", "for Windows XP/2000/NT/Me/98/95", "Version 3.10.9522", HOME_PAGE,
                          "OK"], texts[:1] + texts[2:])

        link = child_rect(TITLE, HOME_PAGE)
        self.assertIsNotNone(link)
        self.assertIn(LINK_COLOR, colors_in(screenshot("about-box.png"), link))

        x, y = button_center(TITLE, HOME_PAGE)
        xdotool("mousemove", str(x), str(y), "click", "1")
        self.assertEqual([HOME_PAGE], wait_until(self.opened_addresses, timeout=30))

        # Off the link, the hover colour ends within the hover timer's period.
        xdotool("mousemove", str(x), str(link[3] + 60))
        def visited_colors():
            found = colors_in(screenshot("about-box-visited.png"), link)
            return found if VISITED_COLOR in found else None
        found = wait_until(visited_colors, timeout=10)
        self.assertIsNotNone(found, "the link never took the visited colour")
        self.assertNotIn(LINK_COLOR, found)

        ok = button_center(TITLE, "OK")
        xdotool("mousemove", str(ok[0]), str(ok[1]), "click", "1")
        self.assertTrue(wait_until(lambda: not window_texts(TITLE), timeout=20), "OK did not close the box")
        self.assertIsNone(self.program.process.poll(), "the program goes on after the box")


if __name__ == "__main__":
    unittest.main()
