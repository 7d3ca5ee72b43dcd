import os
import tempfile
import time
import unittest

from harness import BIN_DIR, Target, WineProgram, key, type_text, wait_until, windows_path

VK_Q = 0x51
VK_F8 = 0x77
VK_F9 = 0x78
VK_B = 0x42
VK_C = 0x43


class HookProbe(WineProgram):
    """HOOKDLL.dll installed on a hidden window that reports each key event it is sent."""

    def __init__(self, swallow_key, disable_key, drop_key=0):
        self.report = os.path.join(tempfile.mkdtemp(prefix="orb-hook-"), "keys.txt")
        super().__init__(os.path.join(BIN_DIR, "e2e_hookprobe.exe"), windows_path(self.report),
                         "%X" % swallow_key, "%X" % disable_key, "%X" % drop_key)
        if not wait_until(lambda: self.lines()[:1] in (["ready"], ["failed"]), timeout=60):
            raise RuntimeError("the hook probe did not start")
        if self.lines()[0] != "ready":
            raise RuntimeError("the hook library could not be installed")

    def lines(self):
        try:
            with open(self.report) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def keys(self):
        """Virtual keys of the key events received, in order."""
        return [int(line.split()[1], 16) for line in self.lines() if line.startswith("key ")]


class HookLibraryDeliversTypedKeys(unittest.TestCase):
    def test_keys_reach_the_window_and_a_nonzero_reply_swallows(self):
        target = Target("ORB Hook Target")
        probe = HookProbe(swallow_key=VK_Q, disable_key=VK_F8)
        try:
            type_text("aqb")
            self.assertEqual("ab", target.wait_text("ab"))
            self.assertEqual([0x41, VK_Q, 0x42], probe.keys())

            key("F8")
            self.assertTrue(wait_until(lambda: "disabled" in probe.lines(), timeout=10))
            type_text("cq")
            self.assertEqual("abcq", target.wait_text("abcq"))
            self.assertEqual([0x41, VK_Q, 0x42, VK_F8], probe.keys(),
                             "nothing is delivered after EnableHook(0)")
        finally:
            probe.stop()
            target.stop()


class HookLibraryWatchdog(unittest.TestCase):
    # The system's limit for a low-level hook when LowLevelHooksTimeout is absent, as in the test
    # prefix: input closer than that to the last event the hook saw cannot be told from a late one.
    SYSTEM_HOOK_LIMIT = 0.3

    def test_a_keyboard_hook_dropped_behind_the_librarys_back_is_installed_again(self):
        target = Target("ORB Hook Target")
        probe = HookProbe(swallow_key=VK_Q, disable_key=VK_F8, drop_key=VK_F9)
        try:
            key("F9")
            self.assertTrue(wait_until(lambda: "dropped" in probe.lines(), timeout=10), probe.lines())
            time.sleep(2 * self.SYSTEM_HOOK_LIMIT)
            type_text("b")
            self.assertEqual("b", target.wait_text("b"))
            time.sleep(2.0)  # the user goes on typing a little later
            type_text("c")
            self.assertEqual("bc", target.wait_text("bc"))
            self.assertTrue(wait_until(lambda: VK_C in probe.keys(), timeout=5), probe.lines())
            self.assertEqual([VK_F9, VK_C], probe.keys(), "b went past the dropped hook, c came through again")
        finally:
            probe.stop()
            target.stop()


if __name__ == "__main__":
    unittest.main()
