"""A network installation as its users start it: the program folder lies on a share
(\\\\orbserver\\orb apps), prepared by the administrator with an orbkeys3.reg beside the program. Started
from the share, the program takes its options from that file, not from the registry: it opens the
team's shared document named there, marked "(Network shared)", and a shortcut expands after Tab, the
file's expand-after key, while the registry holds nothing of it. A share without the file ends the
start with the message that says so."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import ujd
from harness import BIN_DIR, Target, WineProgram, key, save_screenshot, type_text, wait_until, window_texts
from orbkeys import find_window, forget_settings, wait_for_hook_to_see_the_target
from test_data_transfer import expected_settings_file
from test_item_list import read_list
from test_small_dialogs import reg_value

SERVER, SHARE = "orbserver", "orb apps"
SHARE_PATH = "\\\\%s\\%s\\" % (SERVER, SHARE)
TEAM_TITLE = "team.ujd (Network shared)"
NO_OPTIONS = ("ORB Keys could not be launched due to no shared options found. Please contact your network "
              "administrator.")


def shared_settings_file():
    """The export of a fresh installation with the administrator's changes: Tab expands, and the
    team's document on the share is opened for everyone."""
    text = expected_settings_file().decode("cp1252")
    for old, new in (('"ExpandAfterPressing"=dword:00000000', '"ExpandAfterPressing"=dword:00000001'),
                     ('"AllowSharedItems"=dword:00000000', '"AllowSharedItems"=dword:00000001'),
                     ('"SharedFilesPath"=""', '"SharedFilesPath"="%steam.ujd"' % SHARE_PATH)):
        assert old in text, old
        text = text.replace(old, new)
    return text.encode("cp1252")


class NetworkStart(unittest.TestCase):
    """The share is a folder of ours that the prefix maps as \\\\orbserver\\orb apps (dosdevices/unc)."""

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-network-")
        cls.share = os.path.join(cls.dir, "share")
        os.makedirs(cls.share)
        for name in ("ORBKeys.exe", "HOOKDLL.dll"):
            shutil.copy(os.path.join(BIN_DIR, name), cls.share)
        ujd.write(os.path.join(cls.share, "team.ujd"), [ujd.Folder("Team", [ujd.Item("Motto", "one team", "tm")])])
        servers = os.path.join(os.environ["WINEPREFIX"], "dosdevices", "unc", SERVER)
        os.makedirs(servers, exist_ok=True)
        cls.link = os.path.join(servers, SHARE)
        if os.path.lexists(cls.link):
            os.remove(cls.link)
        os.symlink(cls.share, cls.link)

    @classmethod
    def tearDownClass(cls):
        os.remove(cls.link)

    def setUp(self):
        self.program = None
        self.settings_file = os.path.join(self.share, "orbkeys3.reg")

    def tearDown(self):
        if self.program:
            self.program.stop()

    def start_from_the_share(self):
        # Wine hands the program the path in double quotes, "\\?\UNC\orbserver\orb apps\ORBKeys.exe".
        self.program = WineProgram(SHARE_PATH + "ORBKeys.exe")

    def test_a_the_shared_options_come_from_the_file_beside_the_program(self):
        with open(self.settings_file, "wb") as f:
            f.write(shared_settings_file())
        self.start_from_the_share()
        shown = "^ORB Keys - \\[%s\\]$" % re.escape(TEAM_TITLE)
        main = wait_until(lambda: find_window(shown, "--onlyvisible"), timeout=60)
        if not main:
            save_screenshot("network-start-failed.png")
        self.assertTrue(main, "the program did not open the team's shared document: %r" %
                        xdotool_names())
        listed = wait_until(lambda: (lambda l: l and l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "the shared document shows no items")
        self.assertEqual(["Motto"], listed.names())
        save_screenshot("network-start-shared-document.png")

        target = Target()
        try:
            wait_for_hook_to_see_the_target()
            type_text("tm")
            key("Tab")
            self.assertEqual("one team", target.wait_text("one team"))
        finally:
            target.stop()
        # Shared options are read, never written into the user's registry.
        self.assertIsNone(reg_value("Settings_Settings", "ExpandAfterPressing"))
        self.assertIsNone(reg_value("Settings_Network", "SharedFilesPath"))

    def test_b_a_share_without_the_settings_file_says_so_and_ends(self):
        if os.path.exists(self.settings_file):
            os.remove(self.settings_file)
        self.start_from_the_share()
        texts = wait_until(lambda: window_texts("ORB Keys 3"), timeout=60)
        save_screenshot("network-start-no-options.png")
        self.assertIn(NO_OPTIONS, texts)
        box = find_window("^ORB Keys 3$")
        subprocess.run(["xdotool", "windowfocus", "--sync", box], capture_output=True)
        key("Return")
        try:
            code = self.program.process.wait(60)
        except subprocess.TimeoutExpired:
            self.fail("the program went on after the message")
        self.assertNotEqual(None, code)
        self.assertIsNone(find_window("^ORB Keys - "), "the program showed its window")


def xdotool_names():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True,
                           text=True).stdout.split()
    return [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
            for w in found]


if __name__ == "__main__":
    unittest.main()
