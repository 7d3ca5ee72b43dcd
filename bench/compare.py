"""Prints the figures of two sets of bench outputs side by side (bench/compare.sh writes them).

    compare.py FOLDER ROUNDS BENCH...     (FOLDER holds BENCH.base.N.out and BENCH.work.N.out)

Lines are paired by their shape (the text with every number taken out) and their place among the
lines of that shape, so a line that only one side prints (the build line) moves nothing. A number
that is the same in every output (an item count, a goal) is a setting, not a figure, and is left out.
"""
import os
import re
import statistics
import sys

NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def keyed_lines(text):
    seen, lines = {}, []
    for line in text.splitlines():
        shape = NUMBER.sub("#", line).strip()
        place = seen.get(shape, 0)
        seen[shape] = place + 1
        lines.append(((shape, place), line))
    return lines


def read(folder, bench, side, rounds):
    outputs = []
    for r in range(1, rounds + 1):
        path = os.path.join(folder, "%s.%s.%d.out" % (bench, side, r))
        if os.path.exists(path):
            with open(path, errors="replace") as f:
                outputs.append(f.read())
    return outputs


def columns(header):
    return [c for c in re.split(r"\s{2,}", header.strip()) if c]


def labels(line, header):
    """A name for each number of `line`: its column's title when the line is a row of the table the
    header above it heads, else the words around it up to the numbers beside it ("read [] ms")."""
    tokens = line.split()
    titles = columns(header) if header else []
    names = []
    found = list(NUMBER.finditer(line))
    for i, m in enumerate(found):
        index = len(line[:m.start()].split())
        if len(titles) == len(tokens) and index < len(titles):
            names.append(titles[index])
            continue
        before = line[found[i - 1].end() if i else 0:m.start()].split()[-3:]
        after = line[m.end():found[i + 1].start() if i + 1 < len(found) else len(line)].split()[:3]
        names.append(" ".join(before + ["[]"] + after))
    return names


def values(line):
    return [float(m.group()) for m in NUMBER.finditer(line)]


def compare(bench, base_outputs, work_outputs):
    print("\n%s" % bench)
    for side, outputs in (("base", base_outputs), ("work", work_outputs)):
        first = outputs[0].splitlines()[0] if outputs and outputs[0].strip() else "(no output)"
        print("  %s: %s" % (side, first if first.startswith("build:") else "(prints no build line)"))
    if not base_outputs or not work_outputs:
        print("  nothing to compare")
        return
    base_rounds = [dict(keyed_lines(o)) for o in base_outputs]
    work_rounds = [dict(keyed_lines(o)) for o in work_outputs]
    header = ""
    print("  %-44s %12s %12s %8s" % ("figure", "base", "work", "work/base"))
    for key, line in keyed_lines(work_outputs[0]):
        if not NUMBER.search(line):
            header = line
            continue
        base_values = [values(r[key]) for r in base_rounds if key in r]
        work_values = [values(r[key]) for r in work_rounds if key in r]
        if not base_values or not work_values:
            continue
        width = len(work_values[0])
        if any(len(v) != width for v in base_values + work_values):
            continue
        names = labels(line, header)
        row = " ".join(line.split()[:1])
        for i in range(width):
            every = {v[i] for v in base_values + work_values}
            if len(every) == 1:
                continue
            b = statistics.median(v[i] for v in base_values)
            w = statistics.median(v[i] for v in work_values)
            ratio = "%8.2f" % (w / b) if b else "%8s" % "-"
            print("  %-44s %12g %12g %s" % (("%s | %s" % (row, names[i]))[:44], b, w, ratio))


def main():
    folder, rounds, benches = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    for bench in benches:
        compare(bench, read(folder, bench, "base", rounds), read(folder, bench, "work", rounds))


if __name__ == "__main__":
    main()
