"""Recording a macro as a person does. First road: the KeyAutoAdd hotkey, "abc" typed into our
target program, the hotkey again and the item sheet confirmed give an item whose macro is exactly
"abc". Second road: the KeyStartStopMacro hotkey opens "Macro Recording", New Shortcut Macro and
Record Now are clicked, the main window hides and the "Recording" window shows at the bottom right,
"Hi there" and Enter are typed into the target, the hotkey stops the recording and the sheet is
confirmed with a name and Enter; the saved document holds the recorded text, and the new item's
text shortcut then types the same into the target. Third road: the program being recorded is
maximised over the whole desktop and the Recording window, with its Stop button, stays in front of
it and inside the screen; Stop ends the recording. Screenshots of the options dialog, the Recording
window (alone and over the maximised target) and both sheets go to build/e2e-shots/."""
import ctypes
import os
import re
import unittest

import orbkeys
import ujd
from harness import (button_center, key, save_screenshot, type_text, wait_until, window_in_front_of, window_rect,
                     window_texts, xdotool)
from orbkeys import add_setting, find_window

MAIN_WINDOW = {"left": 100, "top": 520, "right": 900, "bottom": 760}
MAIN_CAPTION = (400, 528)
TARGET_EDIT = (400, 300)
START_STOP = ujd.hotkey(0x52, ujd.CTRL, ujd.ALT)   # Ctrl+Alt+R
AUTO_ADD = ujd.hotkey(0x51, ujd.CTRL, ujd.ALT)     # Ctrl+Alt+Q

def click(position):
    xdotool("mousemove", str(position[0]), str(position[1]), "click", "1")


def has_keyboard(window):
    """In the virtual desktop the X focus follows the window in front."""
    return xdotool("getwindowfocus").stdout.strip() == window


def visible_window(title_pattern):
    found = xdotool("search", "--onlyvisible", "--name", title_pattern).stdout.split()
    return found[0] if found else None


def _query_tree(x11, display, window):
    """(parent, children from the bottom-most to the top-most) of an X window."""
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return None, []
    order = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    return parent.value, order


def stacking_order(window):
    """The siblings of an X window (Wine's virtual desktop holds the top-level windows) from the
    bottom-most to the top-most, as xdotool names windows."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return []
    parent, _ = _query_tree(x11, display, int(window))
    _, order = _query_tree(x11, display, parent) if parent else (None, [])
    x11.XCloseDisplay(display)
    return [str(w) for w in order]


def drawn_above(upper, lower):
    order = stacking_order(upper)
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def geometry(window):
    """(left, top, width, height) of an X window."""
    out = xdotool("getwindowgeometry", "--shell", window).stdout
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def stored_macros(path):
    """Every string of the saved document that looks like a macro of ours: the archive writes a
    string as its length byte and its characters."""
    with open(path, "rb") as f:
        data = f.read()
    found = []
    for match in re.finditer(rb"[\x01-\xfe]", data):
        start = match.start()
        length = data[start]
        text = data[start + 1:start + 1 + length]
        if len(text) == length and (b"<wx>" in text or text == b"abc"):
            found.append(text.decode("latin-1"))
    return found


class RecordingRoad(orbkeys.ProgramWithDocument):
    FOLDERS = [ujd.Folder("Main", [ujd.Item("kept", "kept item", "kept")])]

    @classmethod
    def prepare_settings(cls):
        for name, value in MAIN_WINDOW.items():
            add_setting("Window Position", name, "REG_DWORD", value)
        add_setting("Settings_General", "KeyStartStopMacro", "REG_DWORD", START_STOP)
        add_setting("Settings_General", "KeyAutoAdd", "REG_DWORD", AUTO_ADD)
        add_setting("Settings_Advance", "UseTextShortcutsSeq", "REG_DWORD", 1)
        add_setting("Settings_Advance", "LeadingTextShortcut", "REG_SZ", "zr")

    def confirm_sheet(self, name, shot):
        """The new item's sheet: a name typed into its first field, then Enter."""
        sheet = wait_until(lambda: find_window("^Macro Properties$"), timeout=30)
        self.assertTrue(sheet, "the item sheet did not open")
        if not wait_until(lambda: has_keyboard(sheet), timeout=5):
            xdotool("windowfocus", sheet)
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=10), "the sheet has no keyboard")
        type_text(name)
        self.assertTrue(wait_until(lambda: name in window_texts("Macro Properties"), timeout=10),
                        window_texts("Macro Properties"))
        save_screenshot(shot + ".png")
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^Macro Properties$"), timeout=20), "the sheet stayed")

    def save_document(self):
        before = os.path.getmtime(self.document)
        click(MAIN_CAPTION)
        main = wait_until(orbkeys.find_main_window, timeout=10)
        self.assertTrue(wait_until(lambda: has_keyboard(main), timeout=10), "the main window has no keyboard")
        key("ctrl+s")
        saved = wait_until(lambda: os.path.getmtime(self.document) != before, timeout=20)
        if not saved:
            save_screenshot("recording-not-saved.png")
        self.assertTrue(saved, "not saved")

    def test_1_auto_add_stores_the_typed_characters(self):
        click(TARGET_EDIT)
        orbkeys.wait_for_hook_to_see_the_target()
        key("ctrl+alt+q")
        self.assertTrue(wait_until(lambda: visible_window("^Recording$"), timeout=20), "no Recording window")
        type_text("abc")
        self.assertEqual("abc", self.target.wait_text("abc"))
        key("ctrl+alt+q")
        self.confirm_sheet("letters", "recording-auto-add-sheet")
        self.save_document()
        self.assertIn("abc", stored_macros(self.document))

    def test_2_record_into_a_new_item_and_play_it(self):
        key("ctrl+alt+r")
        dialog = wait_until(lambda: find_window("^Macro Recording$"), timeout=30)
        self.assertTrue(dialog, "the options dialog did not open")
        new_item = wait_until(lambda: button_center("Macro Recording", "New Shortcut Macro"), timeout=20)
        self.assertTrue(new_item)
        click(new_item)
        save_screenshot("recording-options.png")
        click(button_center("Macro Recording", "Record Now"))
        self.assertTrue(wait_until(lambda: not find_window("^Macro Recording$"), timeout=20))

        recording = wait_until(lambda: visible_window("^Recording$"), timeout=20)
        self.assertTrue(recording, "the Recording window is not shown")
        self.assertIsNone(visible_window("^ORB Keys"), "the main window is still shown")
        left, top, width, height = geometry(recording)
        root = xdotool("getdisplaygeometry").stdout.split()
        self.assertGreater(left, int(root[0]) // 2)
        self.assertGreater(top, int(root[1]) // 2)
        save_screenshot("recording-window.png")

        click(TARGET_EDIT)
        orbkeys.wait_for_hook_to_see_the_target()
        type_text("Hi there")
        key("Return")
        self.assertEqual("Hi there\r\n", self.target.wait_text("Hi there\r\n"))
        key("ctrl+alt+r")
        self.assertTrue(wait_until(lambda: not visible_window("^Recording$"), timeout=20))
        self.confirm_sheet("greeting", "recording-item-sheet")

        # Saved before the item plays: playing minimises the main window.
        self.save_document()
        recorded = [re.sub(r"<wx>\(\d+\)", "<wx>(n)", text) for text in stored_macros(self.document)]
        steps = ["<shift>", "H", "<shift>", "i", " ", "t", "h", "e", "r", "e", "<enter>"]
        self.assertIn("<wx>(n)".join(steps) + "<wx>(n)", recorded)

        click(TARGET_EDIT)
        orbkeys.wait_for_hook_to_see_the_target()
        type_text("zrb ")
        self.assertEqual("Hi there\r\nHi there\r\n", self.target.wait_text("Hi there\r\nHi there\r\n"))

    def test_3_the_recording_window_stays_over_the_program_being_recorded(self):
        key("ctrl+alt+r")
        self.assertTrue(wait_until(lambda: find_window("^Macro Recording$"), timeout=30), "no options dialog")
        record_now = wait_until(lambda: button_center("Macro Recording", "Record Now"), timeout=20)
        self.assertTrue(record_now)
        click(record_now)
        self.assertTrue(wait_until(lambda: visible_window("^Recording$"), timeout=20), "no Recording window")

        # The user brings the program to record to the front and maximises it with its system menu.
        click(TARGET_EDIT)
        orbkeys.wait_for_hook_to_see_the_target()
        before = window_rect("ORB Target")
        recording = window_rect("Recording")
        self.assertTrue(before and recording)
        left, top, right, bottom = recording
        root = [int(n) for n in xdotool("getdisplaygeometry").stdout.split()]
        self.assertTrue(0 <= left and right <= root[0] and 0 <= top and bottom <= root[1], recording)
        key("alt+space", "x")   # the system menu's Maximize; its loop takes the queued x

        def covering():
            r = window_rect("ORB Target")
            return r and r != before and r[0] <= left and right <= r[2] and r[1] <= top and bottom <= r[3] and r
        maximised = wait_until(covering, timeout=20)
        self.assertTrue(maximised,
                        "the target does not cover the Recording window: %s %s" % (window_rect("ORB Target"), recording))
        # A maximised window's frame hangs over the work area by its border on every side.
        border = -maximised[0]
        work = (maximised[0] + border, maximised[1] + border, maximised[2] - border, maximised[3] - border)
        self.assertTrue(work[0] <= left and right <= work[2] and work[1] <= top and bottom <= work[3],
                        "the Recording window %s is not inside the work area %s" % (recording, work))
        self.assertTrue(wait_until(lambda: window_in_front_of("Recording") == "Recording", timeout=10),
                        "in front of the Recording window: %s" % window_in_front_of("Recording"))
        # What is drawn and clicked is the display's own stacking: there too the Recording window
        # must lie over the maximised target.
        shown, target = visible_window("^Recording$"), visible_window("^ORB Target$")
        self.assertTrue(wait_until(lambda: drawn_above(shown, target), timeout=10),
                        "the display draws the target over the Recording window: %s" % stacking_order(shown))
        save_screenshot("recording-window-over-target.png")

        click(button_center("Recording", "Stop"))
        self.assertTrue(wait_until(lambda: not visible_window("^Recording$"), timeout=20), "Stop did not stop")
        sheet = wait_until(lambda: find_window("^Macro Properties$"), timeout=30)
        self.assertTrue(sheet, "no item sheet after Stop")
        cancel = wait_until(lambda: button_center("Macro Properties", "Cancel"), timeout=20)
        click(cancel)
        self.assertTrue(wait_until(lambda: not find_window("^Macro Properties$"), timeout=20), "the sheet stayed")


if __name__ == "__main__":
    unittest.main()
