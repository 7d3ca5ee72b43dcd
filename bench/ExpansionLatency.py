"""How long a typed shortcut takes to become its text in the application in front.

ORB Keys runs with a document of one item; our target program is in front. Each run types the shortcut
and sends the expand-after key (Space); from that moment it times the first and the last character of
the expansion in the target, by the target's own record of its edit's changes (bench/desktop.py), so
polling plays no part. Beside them: when the Space itself arrived in the target (what xdotool, Wine
and the target take for one key, which no expansion can beat), when the erasure was complete, and
the time the target takes to receive the same text typed by xdotool, and the least any expansion
can take here: xdotool sends in one go the keys an expansion brings about (after a text that is no
shortcut, the Space, the three Backspaces that erase the shortcut and the Space, and the first
character with its Shift), and the time from that start to the first character's arrival is taken
the same way. An expansion goes on typing the rest of its text while the target takes in its
first keys, and the keys queued behind slow the target down (every key event passes the Wine server,
which the target's own work needs as well): so the least is also taken with xdotool sending the
whole text of the expansion after the erasure, in one go. Printed: medians, and the first
character's time against its goal of 50 ms.

    bench/run.sh ExpansionLatency [runs]
"""
import sys
import tempfile
import os
import time

from desktop import LoggedTarget, edit_length, load, median, print_build_line

import ujd  # noqa: E402
from harness import type_text, wait_until, xdotool  # noqa: E402
from orbkeys import forget_settings, start_orb_keys, wait_for_hook_to_see_the_target  # noqa: E402

EXPANSION = "The quick brown fox jumps over the lazy dog"
SHORTCUT = "lq"
NO_SHORTCUT = "lz"


def changes_since(target, start):
    return [(moment, length) for moment, length in target.changes() if moment >= start]


def expansion_times(target, before, start):
    """(space, erased, first, last) seconds from `start` to the Space's own arrival, to the end of the
    shortcut's erasure, and to the first and the last character of the expansion: the first change
    after the erasure that grows the text, and the change that completes it."""
    changes = changes_since(target, start)
    space = next(moment for moment, length in changes if length == before + len(SHORTCUT) + 1)
    erased = next(i for i, (_, length) in enumerate(changes) if length == before)
    first = next(moment for moment, length in changes[erased:] if length > before)
    last = next(moment for moment, length in changes[erased:] if length == before + len(EXPANSION))
    return space - start, changes[erased][0] - start, first - start, last - start


def key_names(text):
    """xdotool's key names for a text of letters, digits and blanks."""
    return ["space" if ch == " " else ch for ch in text]


def same_keys_by_xdotool(target, text, typed):
    """Seconds from the start of xdotool sending the keys of an expansion (after a text that is no
    shortcut): the Space, the erasure and then `typed`, the expansion's beginning, to the first
    character's arrival; the line is ended after it."""
    before = edit_length(text)
    type_text(NO_SHORTCUT, delay_ms=30)
    if target.wait_length(before + len(NO_SHORTCUT), timeout=20) is None:
        raise RuntimeError(f"the target holds {target.text()!r}")
    time.sleep(0.1)
    start = time.time()
    xdotool("key", "--delay", "0", "space", *["BackSpace"] * (len(NO_SHORTCUT) + 1), *key_names(typed))
    if not wait_until(lambda: target.text() == text + typed, timeout=20):
        raise RuntimeError(f"the target holds {target.text()!r}, expected {text + typed!r}")
    changes = changes_since(target, start)
    erased = next(i for i, (_, length) in enumerate(changes) if length == before)
    first = next(moment for moment, length in changes[erased:] if length > before)
    xdotool("key", "Return")
    if not wait_until(lambda: target.text() == text + typed + "\n", timeout=20):
        raise RuntimeError(f"the target holds {target.text()!r}")
    return first - start


def measure(runs):
    space, erased, first, last, typed, least, least_whole = [], [], [], [], [], [], []
    target = LoggedTarget()
    try:
        wait_for_hook_to_see_the_target()
        text = ""
        for _ in range(runs):
            type_text(SHORTCUT, delay_ms=30)
            before = edit_length(text)
            if target.wait_length(before + len(SHORTCUT), timeout=20) is None:
                raise RuntimeError(f"the target holds {target.text()!r}")
            time.sleep(0.1)  # the shortcut's key releases are through
            start = time.time()
            xdotool("key", "space")
            text += EXPANSION
            if not wait_until(lambda: target.text() == text, timeout=20):
                raise RuntimeError(f"the target holds {target.text()!r}, expected {text!r}")
            s, e, f, l = expansion_times(target, before, start)
            space.append(s)
            erased.append(e)
            first.append(f)
            last.append(l)
            xdotool("key", "Return")
            text += "\n"
            target.wait_length(edit_length(text), timeout=20)
            start = time.time()
            type_text(EXPANSION, delay_ms=0)
            text += EXPANSION
            arrived = target.wait_length(edit_length(text), timeout=20)
            if arrived is None or target.settled_text(text) != text:
                raise RuntimeError(f"the target holds {target.text()!r}, expected {text!r}")
            typed.append(arrived - start)
            xdotool("key", "Return")
            text += "\n"
            target.wait_length(edit_length(text), timeout=20)
            least.append(same_keys_by_xdotool(target, text, EXPANSION[0]))
            text += EXPANSION[0] + "\n"
            least_whole.append(same_keys_by_xdotool(target, text, EXPANSION))
            text += EXPANSION + "\n"
    finally:
        target.stop()
    return space, erased, first, last, typed, least, least_whole


def main():
    print_build_line()
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 25
    forget_settings()
    folder = tempfile.mkdtemp(prefix="orb-latency-")
    document = os.path.join(folder, "latency.ujd")
    ujd.write(document, [ujd.Folder("Bench", [ujd.Item("fox", EXPANSION, SHORTCUT)])])
    program = start_orb_keys(document)
    try:
        space, erased, first, last, typed, least, least_whole = measure(runs)
    finally:
        program.stop()
    print(f"{len(EXPANSION)} characters, {runs} runs, median, min, max in ms ({load()})")
    for label, values in (("Space to the Space itself in the target", space),
                          ("Space to the shortcut erased in the target", erased),
                          ("Space to the expansion's first character", first),
                          ("Space to the expansion's last character", last),
                          ("the same text typed by xdotool", typed),
                          ("the least: Space, erasure, first by xdotool", least),
                          ("the least with the whole text after it", least_whole)):
        ms = [v * 1000 for v in values]
        print(f"  {label:45s} {median(ms):8.1f} {min(ms):8.1f} {max(ms):8.1f}")
    print(f"  first character / goal of 50 ms {median(first) * 1000 / 50:21.2f}   (goal < 1)")


if __name__ == "__main__":
    main()
