"""A scheduled task as a user meets it: ORB Keys runs with a document whose item has a task repeated
once, starting a few seconds after the document is opened, while our target program is in front.
The item's macro arrives in the target once, in the two seconds after the start, and the task log
holds the run."""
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
# Seconds from the program's start to the task's start: about two for ORB Keys to open the document
# and the target to come up in front, then three more. A start that leaves less than a second to
# spare is tried again with more room.
LEADS = (5, 10, 20)


def log_size():
    return os.path.getsize(TASK_LOG) if os.path.exists(TASK_LOG) else 0


def log_since(offset):
    with open(TASK_LOG, "rb") as f:
        f.seek(offset)
        return f.read().decode("cp1252")


def log_line(task, item, moment):
    """The task log's line for a run at moment, in the program's (the host's) local time."""
    local = datetime.datetime.fromtimestamp(moment)
    months = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
              "October", "November", "December"]
    return "%s \t %s \t %s %02d %d \t %s\r\n" % (task, item, months[local.month - 1], local.day, local.year,
                                                 local.strftime("%H:%M:%S"))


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
        ])])
        self.log_offset = log_size()
        self.program = start_orb_keys(self.document)
        self.target = Target()
        return time.time() < self.start - 1

    def test_a_once_task_types_its_macro_into_the_window_in_front_exactly_once(self):
        self.assertEqual("", self.target.text(), "nothing is typed before the start")
        arrived = wait_until(lambda: self.target.text() == MACRO and time.time(),
                             timeout=self.start + 10 - time.time(), step=0.05)
        self.assertTrue(arrived, "the task's macro never arrived; the target holds %r" % self.target.text())
        # The tick fires in the start's second or the next one; typing and the target's report
        # take a few hundredths more.
        self.assertGreaterEqual(arrived, self.start)
        self.assertLess(arrived - self.start, 2.5)
        # Once: the next ticks see the task's last run and stay quiet.
        time.sleep(4)
        self.assertEqual(MACRO, self.target.text())

        written = log_since(self.log_offset)
        lines = [log_line("Hello task", "Greeter", self.start + d) for d in (0, 1)]
        self.assertEqual(1, sum(written.count(line) for line in lines), written)
        self.assertEqual(1, len(re.findall("Hello task \t Greeter \t ", written)), written)


if __name__ == "__main__":
    unittest.main()
