"""The Insert Syntax bar widened by hand, as a person does it: a document open, every category of
the bar's tree opened, the bar at its first width of 200 pixels; its inner edge (where the pointer
becomes the sizing cursor) grabbed with the mouse and dragged to the right until the longest entry fits. The bar widens, every entry of the
tree shows whole, and the document window stands beside the bar, not under it. Screenshots before
and after go to build/e2e-shots/."""
import unittest

import ujd
from document_road import DocumentRoad
from harness import child_rect, key, wait_until, xdotool
from orbkeys import find_window
from test_folder_tree import probe
from test_insert_syntax import FIRST_CATEGORY
from test_item_list import click
from test_pane import center

BAR = "Insert Syntax"
FIRST_WIDTH = 200   # the bar's width when it is created
CATEGORIES = 11


def numbers(text):
    return tuple(int(n) for n in text.split())


def trees():
    """The program's tree views as the probe reads them: [{"rect", "shown", "nodes"}], "shown" the
    part of the tree where entries show (its client area on the screen), "nodes" (depth, text, rect)."""
    found = []
    for line in probe("tree"):
        fields = line.split("\t")
        if fields[0] == "tree" and len(fields) == 3:
            found.append({"rect": numbers(fields[1]), "shown": numbers(fields[2]), "nodes": []})
        elif found and len(fields) == 5 and fields[0].isdigit():
            found[-1]["nodes"].append((int(fields[0]), fields[1], numbers(fields[2])))
    return found


def catalogue():
    """The bar's tree, or None while it is not shown."""
    return next((tree for tree in trees() if (0, FIRST_CATEGORY) in [node[:2] for node in tree["nodes"]]), None)


def document_tree():
    """The folder tree of the document window."""
    return next((tree for tree in trees() if (0, FIRST_CATEGORY) not in [node[:2] for node in tree["nodes"]]), None)


def entries_shown(tree):
    """The entries inside the opened categories, when every category is open."""
    entries = [node for node in tree["nodes"] if node[0] == 1]
    return entries if entries and all(any(rect) for _, _, rect in entries) else None


def cut_entries(tree):
    """The entries whose text runs past the right edge of the part of the tree that shows them."""
    return [text for _, text, rect in entries_shown(tree) or [] if rect[2] > tree["shown"][2]]


def cursor():
    """The name of the mouse cursor the program shows ("arrow", "sizewe", ...)."""
    return next(iter(probe("cursor")), None)


def width(rect):
    return rect[2] - rect[0]


class InsertSyntaxBarSize(DocumentRoad, unittest.TestCase):
    NAME = "syntaxbar"
    FOLDERS = [ujd.Folder("Work", [ujd.Item("Greeter", "Hello", "gq")])]

    def test_the_bars_edge_dragged_widens_it_until_every_entry_shows_whole(self):
        tree = wait_until(catalogue, timeout=30)
        self.assertTrue(tree, "the Insert Syntax bar's tree is not shown")
        main = xdotool("getwindowname", find_window("^ORB Keys - ", "--onlyvisible")).stdout.strip()
        bar = wait_until(lambda: child_rect(main, BAR), timeout=15)
        self.assertEqual(FIRST_WIDTH, width(bar), "the bar's first width: %r" % (bar,))

        # Every category opened from the keyboard, the last first: End, then open and up.
        first = [rect for depth, text, rect in tree["nodes"] if (depth, text) == (0, FIRST_CATEGORY)][0]
        click(center(first))
        key("End")
        key(*["Right", "Up"] * CATEGORIES)
        tree = wait_until(lambda: (lambda t: t and entries_shown(t) and t)(catalogue()), timeout=15)
        self.assertTrue(tree, "the categories of the bar's tree did not open")
        cut = cut_entries(tree)
        self.screenshot("insert-syntax-bar-first-width.png")

        # The inner edge grabbed two pixels inside the bar and dragged right, as far as the longest
        # entry runs past the tree's edge and a little more.
        longest = max(rect[2] for _, _, rect in entries_shown(tree))
        drag = max(longest - tree["shown"][2], 0) + 12
        grab = (bar[2] - 2, (bar[1] + bar[3]) // 2)
        # Over the tree the pointer is the arrow; over the strip along the edge, the sizing cursor.
        xdotool("mousemove", str(grab[0] - 40), str(grab[1]))
        self.assertEqual("arrow", wait_until(lambda: cursor() == "arrow" and "arrow", timeout=10) or cursor())
        xdotool("mousemove", str(grab[0]), str(grab[1]))
        self.assertEqual("sizewe", wait_until(lambda: cursor() == "sizewe" and "sizewe", timeout=10) or cursor(),
                         "no sizing cursor over the bar's edge")
        xdotool("mousedown", "1")
        for step in range(1, 5):
            xdotool("mousemove", str(grab[0] + drag * step // 4), str(grab[1]))
        xdotool("mouseup", "1")

        widened = wait_until(lambda: (lambda r: r and width(r) == FIRST_WIDTH + drag and r)(child_rect(main, BAR)),
                             timeout=15)
        self.assertTrue(widened, "the bar is %r after a drag of %d pixels" % (child_rect(main, BAR), drag))
        tree = wait_until(lambda: (lambda t: t and entries_shown(t) and not cut_entries(t) and t)(catalogue()),
                          timeout=15)
        self.screenshot("insert-syntax-bar-widened.png")
        self.assertTrue(tree, "entries still cut after widening the bar by %d pixels: %r (at first: %r)"
                        % (drag, cut_entries(catalogue() or {"nodes": [], "shown": (0, 0, 0, 0)}), cut))
        # The document window gave way: its folder tree starts right of the bar.
        documents = document_tree()
        self.assertTrue(documents, "no folder tree in the document window")
        self.assertGreaterEqual(documents["rect"][0], widened[2], "the document window lies under the bar")


if __name__ == "__main__":
    unittest.main()
