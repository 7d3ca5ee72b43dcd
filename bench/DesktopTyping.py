"""Typing into another application, with and without ORB Keys running.

xdotool types 2,000 characters (letters, digits, Space, Enter) into our target program, once with
ORB Keys not running and once with it running on a document of 10,000 items whose shortcuts never
match what is typed. Each run times from the start of the typing to the change that brought the
last character into the target (the target's own record). Both runs in each round, five rounds;
printed: the medians and the rate with the program running as a ratio of the rate without it.

    bench/run.sh DesktopTyping [rounds]
"""
import os
import random
import sys
import tempfile
import time

from desktop import LoggedTarget, edit_length, load, median

import ujd  # noqa: E402
from harness import type_text  # noqa: E402
from orbkeys import forget_settings, start_orb_keys, wait_for_hook_to_see_the_target  # noqa: E402

CHARACTERS = 2000
ITEMS = 10000
# Every shortcut holds a "q" and the typed text none, so no shortcut ever matches.
TYPED_LETTERS = "abcdefghijklmnoprstuvwxyz0123456789"


def typed_text():
    chooser = random.Random(41)
    text = ""
    while len(text) < CHARACTERS:
        word = "".join(chooser.choice(TYPED_LETTERS) for _ in range(chooser.randint(2, 9)))
        text += word + ("\n" if chooser.random() < 0.1 else " ")
    return text[:CHARACTERS - 1] + "\n"


def document(folder):
    path = os.path.join(folder, "many.ujd")
    chooser = random.Random(10000)
    folders = []
    for f in range(10):
        items = []
        for i in range(ITEMS // 10):
            shortcut = "q" + "".join(chooser.choice(TYPED_LETTERS) for _ in range(chooser.randint(1, 5)))
            items.append(ujd.Item(f"item {f}-{i}", f"text {f}-{i}", shortcut))
        folders.append(ujd.Folder(f"Folder {f}", items))
    ujd.write(path, folders)
    return path


def typing_time(text, program_running):
    """Seconds from the start of the typing to the last character's arrival in the target."""
    target = LoggedTarget()
    try:
        if program_running:
            wait_for_hook_to_see_the_target()
        start = time.time()
        type_text(text, delay_ms=0)
        arrived = target.wait_length(edit_length(text), timeout=120)
        if arrived is None or target.text() != text:
            raise RuntimeError("the target did not get the typed text whole and in order")
        return arrived - start
    finally:
        target.stop()


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    text = typed_text()
    forget_settings()
    path = document(tempfile.mkdtemp(prefix="orb-typing-"))
    without, running = [], []
    for _ in range(rounds):
        without.append(typing_time(text, False))
        program = start_orb_keys(path)
        try:
            running.append(typing_time(text, True))
        finally:
            program.stop()
    print(f"{CHARACTERS} characters typed into the target, {rounds} rounds ({load()})")
    print(f"  without ORB Keys                     median {median(without) * 1000:8.1f} ms  "
          f"(runs {', '.join(f'{v * 1000:.0f}' for v in without)})")
    print(f"  with ORB Keys on {ITEMS} items      median {median(running) * 1000:8.1f} ms  "
          f"(runs {', '.join(f'{v * 1000:.0f}' for v in running)})")
    print(f"  rate with / rate without             {median(without) / median(running):8.3f}   (goal >= 0.95)")


if __name__ == "__main__":
    main()
