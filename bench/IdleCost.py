"""What ORB Keys costs the desktop while nobody types: CPU time over 60 s of idleness, of its process
and of the Wine server, beside a plain Win32 program (bench/plain/PlainIdle.cpp) started the same way.
A few rounds, each starting with the other program, since one window of the shared machine's noise
(a tick of CPU time is 10 ms) moves a single figure by a third; printed: each round, the medians, and
the ratio of the medians.

    bench/run.sh IdleCost [seconds per program and round] [rounds]
"""
import os
import sys
import tempfile
import time

from desktop import cpu_seconds, load, median, print_build_line, start_plain

import ujd  # noqa: E402
from orbkeys import forget_settings, start_orb_keys  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")
SETTLE = 5  # seconds after the start before the count begins


def thread_seconds(pid):
    """{thread id: (name, CPU seconds)} of the process's threads."""
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                head, tail = f.read().rsplit(")", 1)
            fields = tail.split()
            threads[tid] = (head.split("(", 1)[1], (int(fields[11]) + int(fields[12])) / TICKS)
        except OSError:
            continue
    return threads


def wine_server_pid():
    """The Wine server of this bench's prefix: ours is the one whose WINEPREFIX is ours."""
    prefix = os.environ["WINEPREFIX"].encode()
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/comm", "rb") as f:
                if not f.read().startswith(b"wineserver"):
                    continue
            with open(f"/proc/{name}/environ", "rb") as f:
                if b"WINEPREFIX=" + prefix in f.read().split(b"\0"):
                    return int(name)
        except OSError:
            continue
    raise RuntimeError("no Wine server for this prefix")


def idle_cost(program, seconds):
    """(process CPU seconds, server CPU seconds) over `seconds` of idleness."""
    try:
        time.sleep(SETTLE)
        server = wine_server_pid()
        pid = program.process.pid
        threads = thread_seconds(pid)
        before = cpu_seconds(pid), cpu_seconds(server)
        time.sleep(seconds)
        after = cpu_seconds(pid), cpu_seconds(server)
        busy = [(name, seconds - threads.get(tid, ("", 0))[1]) for tid, (name, seconds) in thread_seconds(pid).items()]
        busy = [f"{name} {spent * 1000:.0f}" for name, spent in busy if spent > 0]
        if busy:
            print(f"  threads of {os.path.basename(program.process.args[1])} (ms): {', '.join(busy)}")
        return after[0] - before[0], after[1] - before[1]
    finally:
        program.stop()


def main():
    print_build_line()
    seconds = int(sys.argv[1]) if len(sys.argv) > 1 else 60
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    forget_settings()
    path = os.path.join(tempfile.mkdtemp(prefix="orb-idle-"), "idle.ujd")
    ujd.write(path, [ujd.Folder("Idle", [ujd.Item("greeting", "Hello", "hh")])])
    plain, ours = [], []
    runs = [lambda: plain.append(idle_cost(start_plain(), seconds)),
            lambda: ours.append(idle_cost(start_orb_keys(path), seconds))]
    for round_number in range(rounds):
        for run in (runs if round_number % 2 == 0 else runs[::-1]):
            run()
    print(f"{seconds} s idle, {rounds} rounds, CPU time in ms ({load()})")
    print(f"  {'':22s} {'process':>9s} {'server':>9s} {'both':>9s}   rounds (both)")
    for label, figures in (("plain Win32 program", plain), ("ORB Keys", ours)):
        process = median([p for p, _ in figures])
        server = median([s for _, s in figures])
        both = [(p + s) * 1000 for p, s in figures]
        print(f"  {label:22s} {process * 1000:9.0f} {server * 1000:9.0f} {median(both):9.0f}   "
              f"{', '.join(f'{b:.0f}' for b in both)}")
    # The medians: a round in which the machine's noise (the server's work for the prefix's other
    # processes, mostly) happened to be low for one of the two moves a ratio of sums a good deal.
    ratio = median([sum(f) for f in ours]) / max(median([sum(f) for f in plain]), 1 / TICKS)
    print(f"  ORB Keys / plain (both, medians) {ratio:8.2f}   (goal <= 1.5)")


if __name__ == "__main__":
    main()
