"""File, Data: the text export of the open document, then its import below another folder of the
tree, and the settings file's export and import, driven through the menus as a person does; the
files, the tree and the registry are read back, the imported items typed in our target."""
import os
import subprocess
import time

import ujd
from harness import (BIN_DIR, WINE, Target, key, save_screenshot, type_text, wait_until, window_texts, windows_path,
                     xdotool)
from orbkeys import (SETTINGS, ProgramWithDocument, find_main_window, find_window,
                     wait_for_hook_to_see_the_target)
from test_folder_tree import probe, read_tree, wait_for_shape
from test_item_list import read_list
from test_pane import read_pane


def reg(*args):
    return subprocess.run([WINE, "reg", *args], capture_output=True, text=True)


def reg_value(section, name):
    """The value's data as reg prints it, or None."""
    out = reg("query", SETTINGS + "\\" + section, "/v", name).stdout
    for line in out.splitlines():
        parts = line.split(None, 2)
        if len(parts) >= 2 and parts[0].lower() == name.lower():
            return parts[2] if len(parts) == 3 else ""
    return None


# The main window is placed below where the target opens (100,100, 600 x 400), where a click on its
# caption brings it to the front.
MAIN_WINDOW = {"left": 100, "top": 520, "right": 900, "bottom": 760}
MAIN_CAPTION = (400, 528)


def click(position):
    xdotool("mousemove", str(position[0]), str(position[1]), "click", "1")


def has_keyboard(window):
    """In the virtual desktop the X focus follows the window in front."""
    return xdotool("getwindowfocus").stdout.strip() == window


def bring_main_window_up():
    """A click on the main window's caption; a macro played minimised it: a double click on its
    caption restores it first."""
    window = find_main_window()
    pane = read_pane()
    if pane and pane.minimised:
        left, top, right, bottom = pane.main_rect
        xdotool("mousemove", str(left + 40), str((top + bottom) // 2), "click", "--repeat", "2", "1")
        wait_until(lambda: not read_pane().minimised, 10)
    click(MAIN_CAPTION)
    wait_until(lambda: has_keyboard(window), 10)


def open_data_menu():
    """File, then the Data submenu (its first entry highlighted)."""
    bring_main_window_up()
    time.sleep(0.3)
    key("alt+f")
    time.sleep(0.5)
    # New, Open, Close, Close All, Save, Save As, Save All, then Data.
    key(*["Down"] * 7)
    key("Right")
    time.sleep(0.3)


def answer_box(title, button="OK", timeout=30):
    """Waits for the message box titled `title`, returns its texts, answers it with Enter."""
    texts = wait_until(lambda: window_texts(title), timeout)
    box = find_window("^" + title + "$")
    if box:
        xdotool("windowfocus", "--sync", box)
    key("Return")
    return texts


class DataTransferRoad(ProgramWithDocument):
    FOLDERS = [ujd.Folder("Tools", [
        ujd.Item("plain", ""),
        ujd.Item("full", "a}b", text_shortcut="ts", description="desc"),
    ], [ujd.Folder("Web", [ujd.Item("three", "l1\nl2\nl3", text_shortcut="tri")])]), ujd.Folder("Inbox")]

    @classmethod
    def prepare_settings(cls):
        for name, value in MAIN_WINDOW.items():
            reg("add", SETTINGS + r"\Window Position", "/v", name, "/t", "REG_DWORD", "/d", str(value), "/f")
        reg("add", r"HKCR\.txt", "/ve", "/d", "txtfile", "/f")
        reg("add", r"HKCR\txtfile\shell\open\command", "/ve", "/d", "notepad.exe \"%1\"", "/f")

    def setUp(self):
        self.target = None   # a target comes up only where a case types into one

    def tearDown(self):
        if self.target:
            self.target.stop()

    def test_export_text_then_import_it_below_another_folder(self):
        exported = os.path.join(BIN_DIR, "export.txt")
        if os.path.exists(exported):
            os.remove(exported)
        open_data_menu()
        key("Down", "Down", "Return")
        # The field chooser comes first: OK keeps every field.
        self.assertTrue(answer_box("Export"), "no field chooser before the export")
        self.assertTrue(wait_until(lambda: os.path.exists(exported) and os.path.getsize(exported) > 0, 30))
        # The folder shown in the list at start is kept sorted by name, so its items leave in that order.
        with open(exported, "rb") as f:
            self.assertEqual(
                b"\r\n************ Folder: Tools *************\r\n"
                b"full\t\tts\t\t\t\tdesc\t\t\r\n{a\\}b}\r\n\r\n"
                b"plain\t\t\t\t\t\t\t\t\r\n{}\r\n\r\n"
                b"\r\n************ Folder: Tools/Web *************\r\n"
                b"three\t\ttri\t\t\t\t\t\t\r\n{l1\r\r\nl2\r\r\nl3}\r\n\r\n"
                b"\r\n************ Folder: Inbox *************\r\n", f.read())
        notepad = wait_until(lambda: find_window("export"), 30)
        self.assertIsNotNone(notepad, "the shell opened no window for export.txt")
        save_screenshot("data-export-text-notepad.png")
        xdotool("windowfocus", "--sync", notepad)
        key("alt+F4")
        self.assertTrue(wait_until(lambda: not find_window("export"), 15), "notepad stayed open")

        # The exported folders are deleted first, so the imported items' shortcuts are theirs alone.
        bring_main_window_up()
        tree = wait_until(lambda: (lambda t: t.nodes and t)(read_tree()), 30)
        self.assertEqual("Tools(Web),Inbox", tree.shape())
        click(tree.center("Tools"))
        time.sleep(0.3)
        key("Delete")
        answer_box("ORB Keys 3")   # "Yes" is the default button
        tree = wait_for_shape("Inbox")
        self.assertEqual("Inbox", tree.shape())

        # A right click on Inbox, "Import Macros...", the file typed into the dialog.
        x, y = tree.center("Inbox")
        xdotool("mousemove", str(x), str(y), "click", "3")
        menu = wait_until(lambda: probe("menu"), 10)
        self.assertTrue(menu, "the tree's context menu did not open")
        entry = [line.split("\t") for line in menu if line.startswith("Import Macros...")]
        self.assertEqual("enabled", entry[0][1])
        left, top, right, bottom = (int(n) for n in entry[0][2].split())
        click(((left + right) // 2, (top + bottom) // 2))
        dialog = wait_until(lambda: find_window("^Open$"), 30)
        self.assertIsNotNone(dialog, "Import Macros opened no file dialog")
        time.sleep(0.5)
        xdotool("windowfocus", "--sync", dialog)
        key("ctrl+a")
        type_text(windows_path(exported))
        save_screenshot("data-import-macros-file-dialog.png")
        key("Return")
        tree = wait_for_shape("Inbox(Tools(Web),Inbox)")
        self.assertEqual("Inbox(Tools(Web),Inbox)", tree.shape())
        save_screenshot("data-import-macros-tree.png")

        # The imported items play from their text shortcuts.
        self.target = Target()
        wait_for_hook_to_see_the_target()
        type_text("ts ")
        self.assertEqual("a}b", self.target.wait_text("a}b"))

    def test_settings_file_export_then_import(self):
        settings_file = os.path.join(BIN_DIR, "orbkeys3.reg")
        if os.path.exists(settings_file):
            os.remove(settings_file)
        open_data_menu()
        key("Return")
        texts = wait_until(lambda: window_texts("ORB Keys 3"), 30)
        save_screenshot("data-export-options-message.png")
        answer_box("ORB Keys 3")
        self.assertIn("The export completed successfully to orbkeys3.reg !", texts)
        self.assertIn(windows_path(settings_file), texts, "the message does not say where the file went")
        with open(settings_file, "rb") as f:
            exported = f.read()
        self.assertEqual(expected_settings_file(), exported)

        edited = (exported.decode("cp1252")
                  .replace('"ExpandAfterPressing"=dword:00000000', '"ExpandAfterPressing"=dword:00000001')
                  .replace('"2N"="Text Shortcut"', '"2N"="Abbreviation"')
                  .replace('"SharedFilesPath"=""', '"SharedFilesPath"="\\\\server\\share\\team.ujd"')
                  .replace('"DefWinTitle"=""', '"DefWinTitle"="say "hi""'))
        edited += "\r\r\n[HKEY_CURRENT_USER\\Software\\OrbForeign]\r\r\n\"Payload\"=\"x\"\r\r\n"
        chosen_dir = os.path.join(self.dir, "chosen")
        os.makedirs(chosen_dir, exist_ok=True)
        chosen = os.path.join(chosen_dir, "orbkeys3.reg")
        with open(chosen, "wb") as f:
            f.write(edited.encode("cp1252"))

        open_data_menu()
        key("Down", "Return")
        dialog = wait_until(lambda: find_window("^Open the ORB Keys settings file$"), 30)
        self.assertIsNotNone(dialog, "the settings file dialog did not open")
        time.sleep(0.5)
        save_screenshot("data-import-options-file-dialog.png")
        # It starts where the export went: the program folder, the exported file's name filled in.
        shown = wait_until(lambda: (lambda t: "bin" in t and t)(window_texts("Open the ORB Keys settings file")), 10)
        self.assertTrue(shown, "the dialog does not start in the program folder: %r"
                        % window_texts("Open the ORB Keys settings file"))
        self.assertIn("orbkeys3.reg", shown)
        xdotool("windowfocus", "--sync", dialog)
        key("ctrl+a")
        type_text(windows_path(chosen))
        key("Return")
        self.assertTrue(wait_until(lambda: reg_value("Settings_Settings", "ExpandAfterPressing") == "0x1", 60))
        self.assertEqual("\\\\server\\share\\team.ujd", reg_value("Settings_Network", "SharedFilesPath"))
        self.assertEqual('say "hi"', reg_value("RecordMacroDlg", "DefWinTitle"))
        self.assertEqual("Abbreviation", reg_value("Columns", "2N"))
        # The open item list takes its column titles from the imported values at once.
        listed = wait_until(lambda: (lambda l: l and "Abbreviation" in [t for t, _ in l.headers] and l)(read_list()),
                            30)
        self.assertTrue(listed, "the item list kept its old column titles: %r" % (read_list() and read_list().headers))
        save_screenshot("data-import-options-columns.png")
        self.assertNotEqual(0, reg("query", r"HKCU\Software\OrbForeign").returncode, "the foreign key was written")
        with open(chosen, "rb") as f:
            self.assertEqual(edited.encode("cp1252"), f.read(), "the chosen file was changed")

        # The hook library is on again, and the imported expand-after key (Tab) counts.
        self.target = Target()
        wait_for_hook_to_see_the_target()
        type_text("ts")
        key("Tab")
        self.assertEqual("a}b", self.target.wait_text("a}b"))


def expected_settings_file():
    """The export of a fresh installation, as the program writes it."""
    def header(section):
        return "[HKEY_CURRENT_USER\\Software\\Velmora\\UJ_3.1_r111\\ORB Keys 3\\" + section + "]"

    def number(name, value):
        return '"%s"=dword:%08x' % (name, value)

    def text(name, value):
        return '"%s"="%s"' % (name, value)

    lines = ["REGEDIT4", "", header("Settings_General")]
    lines += [number(n, 0) for n in ("AutoExpand", "AutoRecord", "CanBePartOfWord", "PasstextThroughClipboard",
                                     "KeyActivateOrb", "KeyAutoAdd", "KeyFindDialog", "KeyHideRestore",
                                     "KeyMacroWizard", "KeyStartStopMacro")]
    lines += [text("DefItem_TextShortcut", ""), text("DefItem_Name", "DefaultMacro"),
              text("DefItem_Description", "This is the default macro"), text("DefItem_Macro", "")]
    lines += [number(n, v) for n, v in (("DefItem_HotKey", 0), ("DefItem_AutoExpand", 1),
                                        ("DefItem_PasTextThroughClipboard", 1), ("DefItem_CanBePartOfWord", 1),
                                        ("DefItem_Enable", 0), ("DefItem_RunMacroInSeparateProcess", 0),
                                        ("DefItem_RunMacroAtProgramStart", 0), ("DefItem_MacroPlayBackSpeed", 0),
                                        ("DefItem_RepeatPlayback", 1), ("DefItem_ShowInSystemTray", 0))]
    lines += ["", header("Settings_Settings")]
    lines += [number(n, 0) for n in ("ExpandAfterPressing", "HideMainScreenWhenLockoutIsOn", "LoadOrbKeysHidden",
                                     "LogMacroExecution", "LoadOnWidowsStartup", "LoadUJDFilesOnStartup")]
    lines += [text("OpenUJDFileName", ""), text("OpenItem", "")]
    lines += [number(n, v) for n, v in (("PlaySound", 0), ("SaveSettingsOnExit", 0), ("ShowSystemTray", 0),
                                        ("LoadLastUJDFile", 0), ("AllowBlankName", 0), ("MADeadZone", 100),
                                        ("LogTaskExecution", 0))]
    lines += ["", header("Settings_Network"), number("AllowSharedItems", 0), text("SharedFilesPath", "")]
    lines += ["", header("Settings_Advance"), text("LastTextShortcutSeq", ""), text("LastKeyShortcutSeq", ""),
              number("UseTextShortcutsSeq", 0), number("UseNumInTextSeq", 0), text("LeadingTextShortcut", "a"),
              text("ExceptCharsInSeq", ""), number("UseKeyShortcutsSeq", 0), number("LeadingKeyShortcut", 0x20011),
              text("ExceptKeysInSeq", ""), number("LastNumInTextSeq", 0), number("WaitAppOpenTimeout", 5000)]
    lines += ["", header("Columns")]
    for i, title in enumerate(("Name", "Description", "Text Shortcut", "Key Shortcut", "Macro", "Created",
                               "Modified")):
        lines += [text("%dN" % i, title), number(str(i), i)]
    lines += ["", header("RecordMacroDlg"), number("KM", 0), number("ActWnd", 0), text("DefWinTitle", ""),
              number("SaveAs", 1), text("SelectWinTitle", "|")]
    return "".join(line + "\r\r\n" for line in lines).encode("cp1252")
