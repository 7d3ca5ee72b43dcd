"""Keys typed while ORB Keys' main thread is busy: none lost, none out of order, and how long each
key spends in the keyboard hook.

A macro copies a large file (a sparse file to the null device: seconds of a synchronous call on the
main thread, no disk written); while it runs, xdotool types 200 characters into our target program.
The hook library of the bench build (bin/timedhook/HOOKDLL.dll) logs the time each key spent in the
hook; the program runs from a scratch folder with that library beside it. Printed: whether the typed
text arrived whole and in order, how long the main thread was busy, and the hook's maximum and 99th
percentile against the reply limit (two thirds of the system's limit for low-level hooks, 300 ms
when the registry names none).

    bench/run.sh BusyHook [gigabytes of the copied file]
"""
import os
import random
import shutil
import sys
import tempfile
import time

from desktop import LoggedTarget, edit_length, load, median, percentile, print_build_line

import orbkeys  # noqa: E402
import ujd  # noqa: E402
from harness import BIN_DIR, type_text, wait_until, windows_path, xdotool  # noqa: E402
from orbkeys import forget_settings, start_orb_keys, wait_for_hook_to_see_the_target  # noqa: E402

REPLY_LIMIT_MS = 200
SHORTCUT = "qz"
MARKER = "."
TYPED_LETTERS = "abcdefghijklmnoprstuvwxyz0123456789 "


def typed_text():
    chooser = random.Random(200)
    return "".join(chooser.choice(TYPED_LETTERS) for _ in range(200))


def program_folder(scratch):
    """ORB Keys with the timing hook library beside it."""
    folder = os.path.join(scratch, "program")
    os.makedirs(folder)
    shutil.copy(os.path.join(BIN_DIR, "ORBKeys.exe"), folder)
    shutil.copy(os.path.join(BIN_DIR, "timedhook", "HOOKDLL.dll"), folder)
    return folder


def main():
    print_build_line()
    gigabytes = float(sys.argv[1]) if len(sys.argv) > 1 else 1.0
    scratch = tempfile.mkdtemp(prefix="orb-busy-")
    source = os.path.join(scratch, "large.bin")
    with open(source, "wb") as f:
        f.truncate(int(gigabytes * (1 << 30)))
    macro = f'<filecopy>("{windows_path(source)}","Z:\\dev\\null",0,0){MARKER}'
    document = os.path.join(scratch, "busy.ujd")
    ujd.write(document, [ujd.Folder("Bench", [ujd.Item("copy", macro, SHORTCUT)])])
    key_log = os.path.join(scratch, "keys.log")
    os.environ["ORB_HOOK_KEY_TIMING_LOG"] = windows_path(key_log)
    orbkeys.BIN_DIR = program_folder(scratch)
    forget_settings()
    program = start_orb_keys(document)
    text = typed_text()
    try:
        target = LoggedTarget()
        try:
            wait_for_hook_to_see_the_target()
            type_text(SHORTCUT, delay_ms=30)
            target.wait_length(len(SHORTCUT), timeout=20)
            time.sleep(0.1)
            space = time.time()
            xdotool("key", "space")
            erased = target.wait_length(0, timeout=20, since=space)  # the shortcut's erasure: the copy starts
            typing_start = time.time()
            type_text(text, delay_ms=12)
            typing_end = time.time()
            done = target.wait_length(len(text) + len(MARKER), timeout=120)
            wait_until(lambda: len(target.text()) == len(text) + len(MARKER), timeout=10, step=0.05)
            held = target.text()
            changes = target.changes()
        finally:
            target.stop()
    finally:
        program.stop()
        os.remove(source)
    marker_at = held.find(MARKER)
    whole = held.replace(MARKER, "", 1) == text and marker_at >= 0
    marker_time = next((t for t, n in changes if t >= erased and n == marker_at + 1), None) if whole else None
    with open(key_log) as f:
        micros = [int(line) for line in f if line.strip()]
    ms = [m / 1000 for m in micros]
    print(f"200 characters typed while a macro's file copy holds the main thread ({load()})")
    print(f"  typed text arrived whole and in order      {'yes' if whole else 'NO: ' + repr(held)}")
    if marker_time is not None:
        print(f"  main thread busy (shortcut erased to the text after the copy) {(marker_time - erased) * 1000:8.0f} ms")
        print(f"  keys typed before the copy ended           {marker_at} of {len(text)} "
              f"(typing took {(typing_end - typing_start) * 1000:.0f} ms)")
    print(f"  all done after                             {(done - erased) * 1000 if done else float('nan'):8.0f} ms")
    print(f"  key events through the hook                {len(ms)}")
    print(f"  time in the hook, median / p99 / max (ms)  {median(ms):8.2f} {percentile(ms, 0.99):8.2f} {max(ms):8.2f}")
    print(f"  max / reply limit of {REPLY_LIMIT_MS} ms               {max(ms) / REPLY_LIMIT_MS:8.2f}   (goal < 1)")


if __name__ == "__main__":
    main()
