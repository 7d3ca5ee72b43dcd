"""A scheduled task as a user meets it: ORB Keys runs with a document whose item has a task repeated
once, starting a few seconds after the document is opened, while our target program is in front.
The item's macro arrives in the target once, not before the start, and the task log holds the run
stamped with the moment it ran. A second item's task three seconds later shows the scheduler went on
ticking past the first task without running it again."""
import datetime
import os
import re
import subprocess
import tempfile
import time
import unittest

import ujd
from harness import BIN_DIR, WINE, Target, wait_until
from orbkeys import SETTINGS, forget_settings, start_orb_keys
TASK_LOG = os.path.join(BIN_DIR, "ORB Event Log.txt")
MACRO = "scheduled hello"
LATER_MACRO = " and later"
LATER_SECONDS = 3
# Seconds from the program's start to the task's start: about two for ORB Keys to open the document
# and the target to come up in front, then three more. A start that leaves less than a second to
# spare (a busy machine) is tried again with more room.
LEADS = (5, 10, 20, 40, 80)
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


def log_size():
    return os.path.getsize(TASK_LOG) if os.path.exists(TASK_LOG) else 0


def log_since(offset):
    with open(TASK_LOG, "rb") as f:
        f.seek(offset)
        return f.read().decode("cp1252")


def log_stamps(written, task, item):
    """The moments (seconds since 1970) of the task log's lines for runs of `task` of `item`, read in
    the program's (the host's) local time."""
    pattern = r"%s \t %s \t (\w+) (\d\d) (\d{4}) \t (\d\d):(\d\d):(\d\d)\r\n" % (re.escape(task), re.escape(item))
    stamps = []
    for month, day, year, hour, minute, second in re.findall(pattern, written):
        local = datetime.datetime(int(year), MONTHS.index(month) + 1, int(day), int(hour), int(minute), int(second))
        stamps.append(local.timestamp())
    return stamps


class ScheduledTask(unittest.TestCase):
    def setUp(self):
        forget_settings()
        subprocess.run([WINE, "reg", "add", SETTINGS + r"\Settings_Settings", "/v", "LogTaskExecution",
                        "/t", "REG_DWORD", "/d", "1", "/f"], capture_output=True, check=True)
        self.dir = tempfile.mkdtemp(prefix="orb-task-")
        self.document = os.path.join(self.dir, "tasks.ujd")
        self.program = None
        self.target = None
        for lead in LEADS:
            if self.start_with_task(lead):
                return
            self.stop()
        self.fail("ORB Keys and the target were not ready before the task's start")

    def tearDown(self):
        self.stop()
        forget_settings()

    def stop(self):
        if self.target:
            self.target.stop()
        if self.program:
            self.program.stop()
        self.target = self.program = None

    def start_with_task(self, lead):
        """ORB Keys with the document, then the target in front; True when both were up with
        more than a second to spare before the task's start."""
        self.start = int(time.time()) + lead
        ujd.write(self.document, [ujd.Folder("Tasks", [
            ujd.TaskItem("Greeter", MACRO, [ujd.Task("Hello task", self.start)]),
            ujd.TaskItem("Follower", LATER_MACRO, [ujd.Task("Later task", self.start + LATER_SECONDS)]),
        ])])
        self.log_offset = log_size()
        self.program = start_orb_keys(self.document)
        self.target = Target()
        return time.time() < self.start - 1

    def test_a_once_task_types_its_macro_into_the_window_in_front_exactly_once(self):
        self.assertEqual("", self.target.text(), "nothing is typed before the start")
        arrived = wait_until(lambda: self.target.text().startswith(MACRO) and time.time(),
                             timeout=self.start + 60 - time.time(), step=0.05)
        self.assertTrue(arrived, "the task's macro never arrived; the target holds %r" % self.target.text())
        # The tick fires in the start's second or, on a busy machine, a little later; never before.
        self.assertGreaterEqual(arrived, self.start)
        # Once: the ticks up to the second task's start see the first task's last run and stay quiet.
        expected = MACRO + LATER_MACRO
        self.assertEqual(expected, self.target.wait_text(expected, timeout=60))

        # The run is stamped with the second it ran in: from the start to the macro's arrival.
        written = log_since(self.log_offset)
        stamps = log_stamps(written, "Hello task", "Greeter")
        self.assertEqual(1, len(stamps), written)
        self.assertTrue(self.start <= stamps[0] <= arrived, "stamped %s, started %s, arrived %.1f: %r"
                        % (stamps[0], self.start, arrived, written))


if __name__ == "__main__":
    unittest.main()
