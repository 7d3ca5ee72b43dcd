"""How long a typed shortcut takes to become its text in the application in front.

ORB Keys runs with a document of one item; our target program is in front. Each run types the shortcut
and measures from the expand-after key (Space) to the moment the target holds the whole expansion;
beside it, the time for the target to receive the same text typed by xdotool itself. The moment of the
last character is the modification time of the target's report file, which it rewrites on every change,
so polling granularity does not enter the figures.

    bench/run.sh ExpansionLatency [runs]
"""
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import ujd  # noqa: E402
from harness import Target, type_text, wait_until, xdotool  # noqa: E402
from orbkeys import forget_settings, start_orb_keys, wait_for_hook_to_see_the_target  # noqa: E402
EXPANSION = "The quick brown fox jumps over the lazy dog"


def held(target):
    return target.text().replace("\r\n", "\n")


def wait_held(target, expected):
    if not wait_until(lambda: held(target) == expected, timeout=20):
        raise RuntimeError(f"the target holds {held(target)!r}, expected {expected!r}")


def timed_until_held(target, action, expected):
    """Runs action and returns the seconds from its start to the target holding expected."""
    start = time.time()
    action()
    wait_held(target, expected)
    return os.stat(target.report).st_mtime_ns / 1e9 - start


def measure(runs):
    expansion, typed = [], []
    target = Target("ORB Bench Target")
    try:
        wait_for_hook_to_see_the_target()
        text = ""
        for _ in range(runs):
            type_text("lq", delay_ms=30)
            wait_held(target, text + "lq")
            text += EXPANSION
            expansion.append(timed_until_held(target, lambda: xdotool("key", "space"), text))
            xdotool("key", "Return")
            text += "\n"
            wait_held(target, text)
            text += EXPANSION
            typed.append(timed_until_held(target, lambda: type_text(EXPANSION, delay_ms=0), text))
            xdotool("key", "Return")
            text += "\n"
            wait_held(target, text)
    finally:
        target.stop()
    return expansion, typed


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 25
    forget_settings()
    folder = tempfile.mkdtemp(prefix="orb-latency-")
    document = os.path.join(folder, "latency.ujd")
    ujd.write(document, [ujd.Folder("Bench", [ujd.Item("fox", EXPANSION, "lq")])])
    program = start_orb_keys(document)
    try:
        expansion, typed = measure(runs)
    finally:
        program.stop()
    print(f"{len(EXPANSION)} characters, {runs} runs (median, min, max in ms)")
    for label, values in (("expansion of a typed shortcut, from Space", expansion),
                          ("the same text typed by xdotool", typed)):
        ms = [v * 1000 for v in values]
        print(f"  {label:45s} {statistics.median(ms):8.1f} {min(ms):8.1f} {max(ms):8.1f}")


if __name__ == "__main__":
    main()
