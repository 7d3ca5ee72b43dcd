"""The scheduled tasks list and the task schedule wizard as a person uses them: Tools, Scheduled
Tasks... lists the rows of the document's tasks (read back from the list itself); a row deleted with
the Delete key and Yes, and the saved document without it; a new task made with the wizard from an
item's context menu (a daily task starting a minute from now, set with Ctrl and "Current time"), and
the saved document read back with it; and a task repeated every two seconds typing into the target
while the list stays open. A screenshot of each window goes to build/e2e-shots/."""
import os
import subprocess
import tempfile
import time
import unittest

import ujd
from document_road import SHOTS, DocumentRoad
from harness import (BIN_DIR, WINE, Target, button_center, has_keyboard, key, type_text, wait_until, window_texts,
                     windows_path, xdotool)
import kit_popup
from orbkeys import find_window, forget_settings, start_orb_keys
from test_item_list import ItemList, click, read_list

LIST = "Scheduled Tasks"
WIZARD_PAGES = "^(Wizard|Select a macro you want to run|Name the task|Time Scheduled)$"
NOW = int(time.time())


def read_task_list():
    """The rows of the Scheduled Tasks list as e2e_listprobe.exe reads them, or None."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-listprobe-"), "list.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_listprobe.exe"), windows_path(report), LIST],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            return ItemList(f.read().decode("cp1252").splitlines())
    except FileNotFoundError:
        return None


def task_rows():
    """Task name to (macro name, schedule, status) of every row."""
    shown = read_task_list()
    if shown is None:
        return None
    return {row["cells"][1]: (row["cells"][0], row["cells"][2], row["cells"][5]) for row in shown.rows}


def focus(window):
    if not wait_until(lambda: has_keyboard(window), timeout=3):
        xdotool("windowactivate", "--sync", window)
        xdotool("windowfocus", "--sync", window)
    return wait_until(lambda: has_keyboard(window), timeout=10)


def open_task_list(test):
    """Tools, Scheduled Tasks... from the main window's menu; the list in front with the keyboard."""
    main = find_window("^ORB Keys - ", "--onlyvisible")
    test.assertTrue(main and focus(main), "the main window has no keyboard")
    key("alt+t")
    time.sleep(0.5)
    key("s")
    dialog = wait_until(lambda: find_window("^%s$" % LIST, "--onlyvisible"), timeout=20)
    test.assertTrue(dialog, "Tools, Scheduled Tasks... opened no list")
    test.assertTrue(focus(dialog), "the list has no keyboard")
    return dialog


class TaskListRoad(DocumentRoad, unittest.TestCase):
    NAME = "tasklist"
    FOLDERS = [ujd.Folder("Work", [
        ujd.TaskItem("Backup", "backup text", [ujd.Task("Nightly", NOW + 3 * 3600, end=NOW + 30 * 86400, repeat=4)],
                     text_shortcut="bk"),
        ujd.TaskItem("Mailer", "mail text", [ujd.Task("Morning", NOW + 7200, end=NOW + 30 * 86400, repeat=3,
                                                      interval=2, disabled=True)]),
        ujd.Item("Writer", "writer text", "wr"),
    ])]

    def saved(self):
        """The document's bytes after Ctrl+S in the main window."""
        main = find_window("^ORB Keys - ", "--onlyvisible")
        self.assertTrue(main and focus(main), "the main window has no keyboard")
        before = os.path.getmtime(self.document)
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15), "Ctrl+S wrote nothing")
        with open(self.document, "rb") as f:
            return f.read()

    def test_1_the_list_shows_the_tasks_and_deletes_one(self):
        open_task_list(self)
        rows = wait_until(lambda: (lambda r: r and len(r) == 2 and r)(task_rows()), timeout=15)
        self.screenshot("task-list.png")
        self.assertEqual({"Nightly": ("Backup", "Every 1 day(s)", "Enabled"),
                          "Morning": ("Mailer", "Every 2 hour(s)", "Disabled")}, rows)
        shown = read_task_list()
        self.assertEqual(["Macro Name", "Task Name", "Schedule", "Next Run Time", "Last Run Time", "Status",
                          "Last Result"], [title for title, _ in shown.headers])

        morning = [row for row in shown.rows if row["cells"][1] == "Morning"][0]
        left, top, right, bottom = morning["rect"]
        click((left + 30, (top + bottom) // 2))
        key("Delete")
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question before the delete")
        self.screenshot("task-list-delete.png")
        click(yes)
        self.assertEqual(["Nightly"], list(wait_until(lambda: (lambda r: r and len(r) == 1 and r)(task_rows()), 15)))
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % LIST, "--onlyvisible"), timeout=15),
                        "the list stayed open")

        saved = self.saved()
        self.assertNotIn(b"Morning", saved)
        self.assertIn(b"Nightly", saved)
        self.assertIn(b"mail text", saved)

    def test_2_the_wizard_adds_a_daily_task_to_the_chosen_item(self):
        listed = wait_until(lambda: (lambda l: l and "Writer" in l.names() and l)(read_list()), timeout=30)
        self.assertTrue(listed, "no item Writer in the item list")
        writer = listed.row_center("Writer")
        click(writer)
        click(writer, button="3")
        time.sleep(0.5)
        key(*["Down"] * 9)       # Run, Details, Large Icons, Preview/Edit Pane, Add Macro, from Template,
        key("Return")            # two QuickList entries, then "Schedule Task..."
        # Wine's wizard shows the caption of the page it is on.
        wizard = wait_until(lambda: find_window(WIZARD_PAGES, "--onlyvisible"), timeout=20)
        self.assertTrue(wizard and focus(wizard), "Schedule Task... opened no wizard with the keyboard")

        def texts():
            return window_texts(xdotool("getwindowname", wizard).stdout.strip())

        shown = wait_until(lambda: (lambda t: "Name the task or use the macros designated name" in t and t)(texts()),
                           timeout=15)
        self.assertTrue(shown, "the wizard does not start at naming the task: %r" % texts())
        self.assertEqual(2, shown.count("Writer"), "the task name and the macro name are the item's")
        self.screenshot("task-wizard-name.png")

        key("Home", "shift+End")
        type_text("Daily report")
        key("alt+n")
        self.assertTrue(wait_until(lambda: "Perform this task every :" in texts(), timeout=15),
                        "Next did not lead to the time schedule")
        title = xdotool("getwindowname", wizard).stdout.strip()
        current = wait_until(lambda: button_center(title, "Current time"), timeout=10)
        xdotool("mousemove", str(current[0]), str(current[1]))
        time.sleep(0.2)
        xdotool("keydown", "ctrl")
        xdotool("click", "1")
        xdotool("keyup", "ctrl")
        key("Tab", "Tab", "Tab")   # "Run indefinitely", the interval (the end is off), the period
        key("d")                   # "Day (s)"
        self.assertTrue(wait_until(lambda: "Day (s)" in texts(), timeout=10), "the period stayed %r" % texts())
        self.screenshot("task-wizard-time.png")
        click(button_center(title, "Finish"))
        self.assertTrue(wait_until(lambda: not find_window(WIZARD_PAGES, "--onlyvisible"), timeout=15),
                        "Finish left the wizard open: %r" % texts())

        saved = self.saved()
        self.assertIn(b"Daily report", saved)
        self.assertIn(b"Nightly", saved)

        open_task_list(self)
        rows = wait_until(lambda: (lambda r: r and "Daily report" in r and r)(task_rows()), timeout=15)
        self.assertEqual(("Writer", "Every 1 day(s)", "Enabled"), rows["Daily report"])
        # A task that has not run since it was made has run unsuccessfully no more than well.
        new = [row for row in read_task_list().rows if row["cells"][1] == "Daily report"][0]
        self.assertEqual(("None", ""), (new["cells"][4], new["cells"][6]))
        self.screenshot("task-list-with-new-task.png")
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % LIST, "--onlyvisible"), timeout=15))


    def test_3_the_context_menu_opens_and_deletes_a_task(self):
        open_task_list(self)
        rows = wait_until(lambda: (lambda r: r and "Nightly" in r and r)(task_rows()), timeout=15)
        self.assertTrue(rows, "the list does not show Nightly")

        def right_click(task):
            row = [r for r in read_task_list().rows if r["cells"][1] == task][0]
            left, top, right, bottom = row["rect"]
            click((left + 30, (top + bottom) // 2), button="3")
            self.assertTrue(kit_popup.popup_rect(), "a right click on %s opened no menu" % task)

        # "Properties...": the task sheet on that task; Cancel leaves everything as it was.
        right_click("Nightly")
        self.screenshot("task-list-context-menu.png")
        self.assertTrue(kit_popup.choose(0, 2))
        sheet = wait_until(lambda: find_window("^Task Properties$", "--onlyvisible"), timeout=20)
        self.assertTrue(sheet, "Properties... opened no task sheet")
        self.assertTrue(wait_until(lambda: "Nightly" in window_texts("Task Properties"), timeout=15),
                        "the sheet does not show the chosen task")
        self.screenshot("task-list-properties.png")
        click(button_center("Task Properties", "Cancel"))
        self.assertTrue(wait_until(lambda: not find_window("^Task Properties$", "--onlyvisible"), timeout=15))

        # "Delete": the question, Yes, and the row is gone.
        focus(find_window("^%s$" % LIST, "--onlyvisible"))
        right_click("Nightly")
        self.assertTrue(kit_popup.choose(1, 2))
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question before the delete")
        click(yes)
        self.assertTrue(wait_until(lambda: (lambda r: r is not None and "Nightly" not in r)(task_rows()), 15),
                        "the deleted task is still listed")
        self.assertTrue(kit_popup.closed())
        key("Escape")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % LIST, "--onlyvisible"), timeout=15))
        self.assertNotIn(b"Nightly", self.saved())


class TaskFiresWhileTheListIsOpen(unittest.TestCase):
    MACRO = "2468"   # digits: nothing in the program's windows takes them as a command

    def setUp(self):
        forget_settings()
        self.dir = tempfile.mkdtemp(prefix="orb-e2e-tasklist-fire-")
        self.document = os.path.join(self.dir, "items.ujd")
        self.program = self.target = None

    def tearDown(self):
        if self.target:
            self.target.stop()
        if self.program:
            self.program.stop()

    def test_a_task_types_into_the_target_in_front_of_the_open_list(self):
        # Every two seconds for three minutes, from a start that leaves time to open the list; the
        # runs before the target is up type into the list, which takes digits for nothing.
        start = int(time.time()) + 20
        ujd.write(self.document, [ujd.Folder("Tasks", [ujd.TaskItem("Ticker", self.MACRO, [
            ujd.Task("Tick", start, end=start + 180, repeat=1, interval=2, run_indefinitely=False)])])])
        self.program = start_orb_keys(self.document)
        open_task_list(self)
        self.assertEqual({"Tick": ("Ticker", "Every 2 second(s)", "Enabled")},
                         wait_until(lambda: (lambda r: r and r)(task_rows()), timeout=15))
        self.target = Target()
        arrived = wait_until(lambda: self.MACRO in self.target.text(), timeout=max(30, start + 40 - time.time()))
        os.makedirs(SHOTS, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, "task-list-fired.png")], capture_output=True)
        self.assertTrue(arrived, "the task typed nothing; the target holds %r" % self.target.text())
        self.assertTrue(find_window("^%s$" % LIST, "--onlyvisible"), "the list closed meanwhile")


if __name__ == "__main__":
    unittest.main()
