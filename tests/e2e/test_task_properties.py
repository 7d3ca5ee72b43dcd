"""The task properties sheet as a person uses it: Tools, Task Properties... from the main window's menu
with the keyboard; the item's two tasks picked in the list one after the other; the first enabled,
renamed and made a time task that starts a minute from now ("Current time" clicked with Ctrl held),
Apply; the second enabled and made an idle task of 30 minutes; OK, Ctrl+S. The saved document read back holds both tasks, and a minute later the time task
types the item's macro into the target in front. Screenshots of the sheet with each kind go to
build/e2e-shots/."""
import time
import unittest

import ujd
import ujd_reader
import kit_popup
from control_states import controls
from document_road import DocumentRoad
from harness import (Target, button_center, child_rect, has_keyboard, key, type_text, wait_until, window_texts,
                     xdotool)
from orbkeys import find_window
from test_editor import read_editor
from test_item_list import click, read_list

SHEET = "Task Properties"
OPTIONS_PROMPT = "Change the program's options"
TASK_PROPERTIES_PROMPT = "Schedule a new task"
MACRO = "task fired"
DAY = 86400


def saved_tasks(path):
    """The tasks of the saved document's first item, or None while it cannot be read."""
    try:
        return ujd_reader.read(path).folders[0].items[0].tasks
    except (ValueError, OSError, IndexError):
        return None


class TaskPropertiesRoad(DocumentRoad, unittest.TestCase):
    NAME = "taskprops"
    # Two new tasks, as a task schedule left unfinished makes them: disabled, once, starting now.
    START = int(time.time())
    FOLDERS = [ujd.Folder("Tasks", [ujd.TaskItem("Greeter", MACRO, [
        ujd.Task("Event", START, disabled=True),
        ujd.Task("Event", START, disabled=True),
    ], text_shortcut="gq")])]

    def texts(self):
        return window_texts(SHEET)

    def shows(self, *fields):
        """The sheet's texts once all the fields are among them."""
        return wait_until(lambda: (lambda t: all(f in t for f in fields) and t)(self.texts()), timeout=15)

    def click_control(self, text):
        point = wait_until(lambda: button_center(SHEET, text), timeout=10)
        self.assertTrue(point, "no control %r on the sheet" % text)
        click(point)
        time.sleep(0.3)

    def test_a_time_task_and_an_idle_task_set_in_the_sheet_are_saved_and_the_time_task_fires(self):
        self.assertTrue(wait_until(lambda: (lambda l: l and "Greeter" in l.names())(read_list()), timeout=30),
                        "no item list in the document window")
        self.open_from_the_tools_menu()
        sheet = wait_until(lambda: find_window("^%s$" % SHEET, "--onlyvisible"), timeout=20)
        self.assertTrue(sheet, "Tools, Task Properties opened no sheet")
        self.assertTrue(wait_until(lambda: has_keyboard(sheet), timeout=10), "the sheet has no keyboard")
        texts = self.shows("General", "Task name", "Basis", "Time Schedule", "Idle", "Shutdown", "Disabled",
                           "Schedule a Task", "OK", "Cancel", "&Apply")
        self.assertTrue(texts, "the sheet lacks its controls: %r" % self.texts())
        self.screenshot("task-properties-opened.png")

        # From "Schedule a Task": Tab to the document tabs, Tab to the list under them, Home picks
        # the first task.
        key("Tab")
        key("Tab")
        key("Home")
        self.assertTrue(self.shows("Event", "Start date/time", "Run indefinitely", "Current time"),
                        "picking the first task showed no time schedule")
        # A disabled task's controls are unusable until "Disabled" is cleared.
        self.click_control("Disabled")
        self.click_control("Event")
        key("End", "shift+Home")   # Wine's edit takes no Ctrl+A
        type_text("Greeting")
        # Ctrl held over "Current time": the start is a minute from now.
        point = button_center(SHEET, "Current time")
        xdotool("mousemove", str(point[0]), str(point[1]))
        time.sleep(0.2)
        xdotool("keydown", "ctrl")
        clicked_at = time.time()
        xdotool("click", "1")
        xdotool("keyup", "ctrl")
        typed = self.shows("Greeting")
        self.screenshot("task-properties-time.png")
        self.assertTrue(typed, "the name was not typed: %r" % self.texts())
        self.click_control("Apply")

        # Apply leaves the list with the keyboard on the first task: Down picks the second.
        key("Down")
        # The name box shows the second task's name instead of the first's.
        loaded = wait_until(lambda: (lambda t: "Event" in t and "Greeting" not in t)(self.texts()), timeout=10)
        self.screenshot("task-properties-applied.png")
        self.assertTrue(loaded, "the second task was not loaded: %r" % self.texts())
        self.click_control("Disabled")
        self.click_control("Idle")
        self.assertTrue(self.shows("Run Macro if no Mouse or Keyboard event", "occurs for", "minutes"))
        # The minutes edit stands right of "occurs for".
        left, top, right, bottom = wait_until(lambda: child_rect(SHEET, "occurs for"), timeout=10)
        click((right + 30, (top + bottom) // 2))
        key("End", "shift+Home")
        type_text("30")
        typed = self.shows("30")
        self.screenshot("task-properties-idle.png")
        self.assertTrue(typed, "the minutes were not typed: %r" % self.texts())
        key("Return")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % SHEET, "--onlyvisible"), timeout=15),
                        "OK left the sheet open")

        main = find_window("^ORB Keys - ", "--onlyvisible")
        xdotool("windowactivate", "--sync", main)
        wait_until(lambda: has_keyboard(main), 10)
        key("ctrl+s")
        tasks = wait_until(lambda: (lambda t: t and t[0].name == "Greeting" and t)(saved_tasks(self.document)),
                           timeout=20)
        self.assertTrue(tasks, "the saved document does not hold the edited tasks")
        self.assertEqual(2, len(tasks))
        timed, idle = tasks
        self.assertEqual((0, 0, 0), (timed.disabled, timed.kind, timed.repeat))
        start = timed.start_time
        self.assertLessEqual(abs(start - (clicked_at + 60)), 5, "the start is not a minute after the click")
        self.assertEqual(start - 30 * DAY * timed.interval, timed.last_run)
        self.assertEqual(("Event", 0, 1, 30), (idle.name, idle.disabled, idle.kind, idle.idle_minutes))

        # The target in front when the start comes: the item's macro arrives there once.
        self.assertLess(time.time(), start - 3, "the start passed before the target could come up")
        target = Target()
        try:
            arrived = wait_until(lambda: target.text() == MACRO and time.time(), timeout=start + 15 - time.time(),
                                 step=0.1)
            self.assertTrue(arrived, "the time task typed nothing; the target holds %r" % target.text())
            self.assertGreaterEqual(arrived, start - 1)
        finally:
            target.stop()

    def test_b_run_indefinitely_frees_the_end_and_the_context_menu_deletes_a_task(self):
        # The task that played minimised the program; a person restores it from the task bar.
        read_editor("restore")
        main = find_window("^ORB Keys - ", "--onlyvisible")
        xdotool("windowactivate", "--sync", main)
        self.open_from_the_tools_menu()
        sheet = wait_until(lambda: find_window("^%s$" % SHEET, "--onlyvisible"), timeout=20)
        self.assertTrue(sheet and wait_until(lambda: has_keyboard(sheet), timeout=10), "no sheet with the keyboard")
        rows = wait_until(lambda: (lambda l: l and len(l.rows) == 2 and l)(read_list(SHEET)), timeout=15)
        self.assertTrue(rows, "the sheet does not list the item's two tasks")
        self.assertEqual(["Greeting", "Event"], [row["cells"][1] for row in rows.rows])
        click(rows.row_center("Greeter"))   # the first row: the time task
        self.assertTrue(self.shows("Greeting", "Run indefinitely"), "the time task was not loaded")

        def end_pickers():
            """Whether the two date/time pickers under "End date/time" take input."""
            shown = controls(SHEET)
            end = [c for c in shown if c.text == "End date/time"]
            if not end:
                return None
            return [c.enabled for c in shown if c.class_name == "SysDateTimePick32" and c.rect[3] > end[0].rect[1]]

        self.assertEqual([False, False], end_pickers(), "a task that runs indefinitely has no end to set")
        self.click_control("Run indefinitely")
        self.assertEqual([True, True], wait_until(lambda: end_pickers() == [True, True] and end_pickers(), 10),
                         "clearing Run indefinitely left the end greyed")
        self.screenshot("task-properties-end-date.png")

        # The task list's context menu: Delete, the question answered Yes, the row gone at once.
        left, top, right, bottom = read_list(SHEET).rows[0]["rect"]
        click((left + 30, (top + bottom) // 2), button="3")
        self.assertTrue(kit_popup.popup_rect(), "a right click on the task opened no menu")
        self.screenshot("task-properties-context-menu.png")
        self.assertTrue(kit_popup.choose(0, 1))
        yes = wait_until(lambda: button_center("ORB Keys 3", "Yes"), timeout=15)
        self.assertIsNotNone(yes, "no question before the delete")
        click(yes)
        remaining = wait_until(lambda: (lambda l: l and len(l.rows) == 1 and l)(read_list(SHEET)), timeout=15)
        self.assertTrue(remaining, "the deleted task is still listed")
        self.assertEqual("Event", remaining.rows[0]["cells"][1])
        # The delete is done: even Cancel keeps it, and the document holds the change.
        self.click_control("Cancel")
        self.assertTrue(wait_until(lambda: not find_window("^%s$" % SHEET, "--onlyvisible"), timeout=15))
        main = find_window("^ORB Keys - ", "--onlyvisible")
        xdotool("windowactivate", "--sync", main)
        wait_until(lambda: has_keyboard(main), 10)
        key("ctrl+s")
        tasks = wait_until(lambda: (lambda t: t and len(t) == 1 and t)(saved_tasks(self.document)), timeout=20)
        self.assertTrue(tasks, "the saved document still holds the deleted task")
        self.assertEqual("Event", tasks[0].name)

    def open_from_the_tools_menu(self):
        """Alt+T, then down the menu to "Task Properties..." (it has no mnemonic), Enter."""
        main = find_window("^ORB Keys - ", "--onlyvisible")
        self.assertTrue(main and wait_until(lambda: has_keyboard(main), timeout=10), "the main window has no keyboard")
        title = xdotool("getwindowname", main).stdout.strip()
        key("alt+t")
        self.assertTrue(wait_until(lambda: OPTIONS_PROMPT in window_texts(title), timeout=5),
                        "the Tools menu did not open")
        # Options, Control Properties, Macro Wizard, Macro Recording, Task Properties.
        key("Down", "Down", "Down", "Down")
        self.assertTrue(wait_until(lambda: TASK_PROPERTIES_PROMPT in window_texts(title), timeout=5),
                        "Task Properties... is not the highlighted entry")
        key("Return")


if __name__ == "__main__":
    unittest.main()
