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

NUMBER = re.compile(r"-?\d{1,3}(?:,\d{3})+(?:\.\d+)?|-?\d+(?:\.\d+)?")


def keyed_lines(text):
    seen, lines = {}, []
    for line in text.splitlines():
        shape = " ".join(NUMBER.sub("#", line).split())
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


def title_above(header, start, end):
    """The header's title over the columns start..end: a right-aligned title ends where its numbers
    end; it reaches back to `start` (the end of the number before)."""
    if not header or end > len(header) or header[end - 1] == " " or header[end:end + 1] not in ("", " "):
        return None
    return " ".join(header[start:end].split()) or None


def labels(line, header):
    """A name for each number of `line`: the title of the header column above it, else the words
    around it up to the numbers beside it ("read [] ms")."""
    names = []
    found = list(NUMBER.finditer(line))
    for i, m in enumerate(found):
        title = title_above(header, found[i - 1].end() if i else 0, m.end())
        if title:
            names.append(title)
            continue
        before = line[found[i - 1].end() if i else 0:m.start()].split()[-3:]
        after = line[m.end():found[i + 1].start() if i + 1 < len(found) else len(line)].split()[:3]
        names.append(" ".join(before + ["[]"] + after))
    return names


def values(line):
    return [float(m.group().replace(",", "")) for m in NUMBER.finditer(line)]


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
            header = "" if line.startswith("build:") else line
            continue
        base_values = [values(r[key]) for r in base_rounds if key in r]
        work_values = [values(r[key]) for r in work_rounds if key in r]
        if not base_values or not work_values:
            continue
        width = len(work_values[0])
        if any(len(v) != width for v in base_values + work_values):
            continue
        names = labels(line, header)
        words = line.split()
        row = " ".join(words[:2] if len(words) > 1 and not NUMBER.fullmatch(words[1]) else words[:1])
        if key[1]:
            row += " (%d)" % (key[1] + 1)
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
