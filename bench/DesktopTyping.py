"""Typing into another application, with and without ORB Keys running.

xdotool types 2,000 characters (letters, digits, Space, Enter) into our target program, once with
ORB Keys not running and once with it running on a document of 10,000 items whose shortcuts never
match what is typed. Each run times from the start of the typing to the change that brought the
last character into the target (the target's own record). Both runs in each round, five rounds,
each round starting with another run; printed: the medians and the rate with the program running
as a ratio of the rate without it.
A third run in each round has a plain program with a keyboard hook that passes every key on
(bench/plain/PlainIdle.cpp) in place of ORB Keys: what any keyboard utility costs the desktop here.

    bench/run.sh DesktopTyping [rounds]
"""
import os
import random
import sys
import tempfile
import time

from desktop import LoggedTarget, cpu_seconds, edit_length, load, median, print_build_line, start_plain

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


def typing_time(text, program=None):
    """Seconds from the start of the typing to the last character's arrival in the target, and the
    CPU seconds the program spent meanwhile."""
    target = LoggedTarget()
    try:
        if program:
            wait_for_hook_to_see_the_target()
            cpu = cpu_seconds(program.process.pid)
        start = time.time()
        type_text(text, delay_ms=0)
        arrived = target.wait_length(edit_length(text), timeout=120)
        held = target.settled_text(text)
        if arrived is None or held != text:
            at = next((i for i, (a, b) in enumerate(zip(held, text)) if a != b), min(len(held), len(text)))
            raise RuntimeError(f"the target did not get the typed text whole and in order: {len(held)} of "
                               f"{len(text)} characters, from {at} {held[at:at + 40]!r} for {text[at:at + 40]!r}")
        return arrived - start, (cpu_seconds(program.process.pid) - cpu if program else 0)
    finally:
        target.stop()


def main():
    print_build_line()
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    text = typed_text()
    forget_settings()
    path = document(tempfile.mkdtemp(prefix="orb-typing-"))
    without, hooked, running, cpu, plain_cpu = [], [], [], [], []

    def run_without():
        without.append(typing_time(text)[0])

    def run_plain():
        plain = start_plain(hook=True)
        try:
            spent, used = typing_time(text, plain)
            hooked.append(spent)
            plain_cpu.append(used)
        finally:
            plain.stop()

    def run_orb_keys():
        program = start_orb_keys(path)
        try:
            spent, used = typing_time(text, program)
            running.append(spent)
            cpu.append(used)
        finally:
            program.stop()

    # Each round starts with another of the three runs: a machine that slows down (or speeds up)
    # in the course of a round weighs on each alike.
    runs = [run_without, run_plain, run_orb_keys]
    for round_number in range(rounds):
        shift = round_number % len(runs)
        for run in runs[shift:] + runs[:shift]:
            run()
    print(f"{CHARACTERS} characters typed into the target, {rounds} rounds ({load()})")
    print(f"  without ORB Keys                     median {median(without) * 1000:8.1f} ms  "
          f"(runs {', '.join(f'{v * 1000:.0f}' for v in without)})")
    print(f"  with a plain hook program            median {median(hooked) * 1000:8.1f} ms  "
          f"(runs {', '.join(f'{v * 1000:.0f}' for v in hooked)})")
    print(f"  with ORB Keys on {ITEMS} items      median {median(running) * 1000:8.1f} ms  "
          f"(runs {', '.join(f'{v * 1000:.0f}' for v in running)})")
    print(f"  CPU time of ORB Keys per character, median {median(cpu) * 1000 / CHARACTERS:8.2f} ms")
    print(f"  CPU time of the plain hook program per character, median "
          f"{median(plain_cpu) * 1000 / CHARACTERS:8.2f} ms")
    print(f"  rate with a plain hook / without     {median(without) / median(hooked):8.3f}")
    print(f"  rate with / rate without             {median(without) / median(running):8.3f}   (goal >= 0.95)")


if __name__ == "__main__":
    main()
