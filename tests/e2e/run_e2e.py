"""Runs the end-to-end cases, timed, in one or more shards.

    run_e2e.py [--shards N] [module[.Class[.case]] ...]

Every case prints its time and result; the run fails when any case fails or errs. With more than one
shard the modules are shared out by their usual time, and every shard past the first runs in its own
Xvfb display and its own Wine prefix (a copy of the prepared prefix that ORB_PREFIX_TEMPLATE names,
made by tools/test.sh before any program ran in it), so the shards' focus and keyboards never meet.
Without a template everything runs in the current display and prefix, one module after another.
Every shard also has a program folder of its own (ORB_BIN_DIR points there): the program writes
templates.ujt, export.txt and its logs beside itself, and shards must not meet in those files.
"""
import argparse
import concurrent.futures
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
WINE = "/usr/lib/wine/wine64"

# Seconds a module usually takes on a quiet machine, to share the modules out evenly; a module not
# named here counts as DEFAULT_SECONDS.
USUAL_SECONDS = {
    "test_about_box": 7, "test_clash_prompts": 9, "test_command_line": 14, "test_data_transfer": 29,
    "test_editing_road": 35, "test_editor": 22, "test_folder_properties": 12, "test_folder_tree": 9, "test_frame": 6,
    "test_hook_library": 5, "test_item_list": 15, "test_item_properties": 20, "test_list_clipboard": 49, "test_main_road": 8,
    "test_menus": 24, "test_mouse_gesture": 4, "test_pane": 18, "test_recording": 14,
    "test_road_chooser": 8, "test_road_focus": 10, "test_road_halt": 12, "test_scheduled_task": 9,
    "test_smoke": 1, "test_tray_lock": 27,
    "test_small_dialogs": 36,
    "test_insert_syntax": 25,
    "test_edit_syntax": 18,
    "test_options": 20,
    "test_search": 20,
    "test_command_dialogs": 55,
    "test_task_list": 45, "test_task_properties": 70,
    "test_quicklist_dialogs": 80,
    "test_macro_wizard": 40,
    "test_mouse_activations": 35,
    "test_network_start": 25,
}
DEFAULT_SECONDS = 20


# ---- one shard: the cases run in this process, each timed -----------------------------------------

class TimedResult(unittest.TextTestResult):
    """Prints every case with the seconds it took, counted from the end of the case before it, so a
    class's set-up (the program's start) is counted with its first case."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.mark = time.monotonic()
        self.times = []

    def stopTest(self, test):
        super().stopTest(test)
        now = time.monotonic()
        self.times.append((test.id(), now - self.mark))
        self.mark = now

    def _line(self, test, word):
        seconds = time.monotonic() - self.mark
        self.stream.writeln("%6.1f s  %s ... %s" % (seconds, test.id(), word))
        self.stream.flush()

    # The plain per-case lines of the verbose runner are replaced by timed ones.
    def startTest(self, test):
        unittest.TestResult.startTest(self, test)

    def addSuccess(self, test):
        unittest.TestResult.addSuccess(self, test)
        self._line(test, "ok")

    def addError(self, test, err):
        unittest.TestResult.addError(self, test, err)
        self._line(test, "ERROR")

    def addFailure(self, test, err):
        unittest.TestResult.addFailure(self, test, err)
        self._line(test, "FAIL")

    def addSkip(self, test, reason):
        unittest.TestResult.addSkip(self, test, reason)
        self._line(test, "skipped %r" % (reason,))

    def addExpectedFailure(self, test, err):
        unittest.TestResult.addExpectedFailure(self, test, err)
        self._line(test, "expected failure")

    def addUnexpectedSuccess(self, test):
        unittest.TestResult.addUnexpectedSuccess(self, test)
        self._line(test, "unexpected success")


def run_here(names):
    sys.path.insert(0, HERE)
    loader = unittest.TestLoader()
    suite = loader.loadTestsFromNames(names)
    runner = unittest.TextTestRunner(stream=sys.stdout, verbosity=1, resultclass=TimedResult)
    result = runner.run(suite)
    return 0 if result.wasSuccessful() else 1


# ---- a program folder of one's own ---------------------------------------------------------------

# Set in the environment of a run whose ORB_BIN_DIR is already a folder of its own.
OWN_FOLDER_MARK = "ORB_E2E_OWN_PROGRAM_FOLDER"
# The program, its hook library and its help file are copied: the folder is the program's own, as
# after an install.
PROGRAM_FILES = ("ORBKeys.exe", "HOOKDLL.dll", "orbkeys3.chm")


def own_program_folder(scratch, env):
    """Makes scratch/build/bin a program folder of its own and points `env` at it: the program and
    its files copied, the other built programs (the target, the probes) linked, and
    scratch/build/e2e-shots linked to the build's screenshots folder, where the cases save theirs."""
    built = env.setdefault("ORB_BUILT_BIN_DIR", env["ORB_BIN_DIR"])
    own = os.path.join(scratch, "build", "bin")
    os.makedirs(own)
    for name in os.listdir(built):
        source = os.path.join(built, name)
        if name in PROGRAM_FILES:
            shutil.copy2(source, own)
        elif name.endswith((".exe", ".dll")):
            os.symlink(source, os.path.join(own, name))
    shots = os.path.abspath(os.path.join(built, "..", "e2e-shots"))
    os.makedirs(shots, exist_ok=True)
    os.symlink(shots, os.path.join(scratch, "build", "e2e-shots"))
    env["ORB_BIN_DIR"] = own
    env[OWN_FOLDER_MARK] = "1"


# ---- several shards -------------------------------------------------------------------------------

def share_out(modules, count):
    """The modules in `count` shards of about equal usual time, longest first."""
    shards = [[] for _ in range(count)]
    load = [0] * count
    for name in sorted(modules, key=lambda m: -USUAL_SECONDS.get(m, DEFAULT_SECONDS)):
        i = load.index(min(load))
        shards[i].append(name)
        load[i] += USUAL_SECONDS.get(name, DEFAULT_SECONDS)
    return [s for s in shards if s]


def display_works(display):
    env = dict(os.environ, DISPLAY=display)
    return subprocess.run(["xdotool", "getdisplaygeometry"], env=env, capture_output=True).returncode == 0


class Shard:
    """A display and a Wine prefix of its own, with its wineserver kept up for the shard's run."""

    def __init__(self, template):
        self.xvfb = None
        self.scratch = tempfile.mkdtemp(prefix="orbkeys-shard.")
        self.env = dict(os.environ)
        self.start_display()
        prefix = os.path.join(self.scratch, "prefix")
        subprocess.run(["cp", "-a", template, prefix], check=True)
        self.env["WINEPREFIX"] = prefix
        self.env["ORB_SCRATCH"] = self.scratch
        own_program_folder(self.scratch, self.env)
        subprocess.run(["wineserver", "-p"], env=self.env, check=False)
        # The prefix's long-lived processes (desktop, services) start now, apart from the cases.
        subprocess.run([WINE, "cmd", "/c", "exit"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def start_display(self):
        # Xvfb chooses a free display number itself and writes it to the pipe once it listens.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp"], pass_fds=(write_end,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number or not display_works(":" + number):
            xvfb.kill()
            xvfb.wait()
            raise RuntimeError("could not start Xvfb for a shard")
        self.xvfb = xvfb
        self.env["DISPLAY"] = ":" + number

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True, check=False)
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)


def run_shards(modules, count):
    template = os.environ.get("ORB_PREFIX_TEMPLATE", "")
    if count <= 1 or not template or not os.path.isdir(template):
        return run_here(modules)
    started = time.monotonic()
    shards = share_out(modules, count)
    with concurrent.futures.ThreadPoolExecutor() as pool:
        made = [pool.submit(Shard, template) for _ in shards[1:]]
    envs = [None]
    for future in made:
        try:
            envs.append(future.result())
        except Exception as error:
            print("a shard could not be set up: %s" % error, flush=True)
    if len(envs) < len(shards):
        for shard in envs[1:]:
            shard.close()
        return 1
    print("e2e shards (set up in %.1f s):" % (time.monotonic() - started), flush=True)
    processes = []
    try:
        for i, names in enumerate(shards):
            print("  shard %d: %s" % (i, " ".join(names)), flush=True)
            log = tempfile.TemporaryFile(mode="w+")
            env = envs[i].env if envs[i] else os.environ
            p = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--shards", "1", *names],
                                 env=env, stdout=log, stderr=subprocess.STDOUT, cwd=HERE)
            processes.append((p, log, time.monotonic()))
        ended = {}
        while len(ended) < len(processes):
            for i, (p, _, begun) in enumerate(processes):
                if i not in ended and p.poll() is not None:
                    ended[i] = time.monotonic() - begun
            time.sleep(0.2)
        failed, bad_cases = [], []
        for i, (p, log, begun) in enumerate(processes):
            code = p.wait()
            log.seek(0)
            output = log.read()
            print("==== shard %d (%.1f s, %s) ====" % (i, ended[i], "ok" if code == 0 else "FAILED"))
            print(output, flush=True)
            bad_cases += [line.strip() for line in output.splitlines() if line.endswith(("... FAIL", "... ERROR"))]
            if code != 0:
                failed.append(i)
        for line in bad_cases:
            print("failed: " + line)
    finally:
        for p, _, _ in processes:
            if p.poll() is None:
                p.kill()
        for shard in envs:
            if shard:
                shard.close()
    print("e2e: %d shards in %.1f s, %s" % (len(shards), time.monotonic() - started,
                                          "failed: shards %s" % failed if failed else "all passed"))
    return 1 if failed else 0


def main():
    # A run ended from outside (ctest's time limit) still takes its displays and servers down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    parser = argparse.ArgumentParser()
    parser.add_argument("--shards", type=int, default=int(os.environ.get("ORB_E2E_SHARDS", "3")))
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    # ORB_E2E_ONLY (blank-separated names) picks modules or cases when ctest starts the run.
    names = args.names or os.environ.get("ORB_E2E_ONLY", "").split() or \
        sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(HERE, "test_*.py")))
    scratch = None
    if os.environ.get("ORB_BIN_DIR") and not os.environ.get(OWN_FOLDER_MARK):
        # The first shard (or the only one) runs with this process's environment.
        scratch = tempfile.mkdtemp(prefix="orbkeys-e2e.")
        own_program_folder(scratch, os.environ)
    try:
        if args.shards <= 1:
            return run_here(names)
        return run_shards(names, args.shards)
    finally:
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
