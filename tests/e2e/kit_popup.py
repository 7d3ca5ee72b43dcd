"""The program's own popup menus (the kit's, which draw themselves rather than use the system's
menus): where they stand on the screen, and a click on one of their entries as a person clicks."""
from harness import wait_until, window_rect
from test_item_list import click

POPUP = "class:OrbKitPopupMenu"


def popup_rect(timeout=10):
    """The open popup's screen rectangle, or None when none opens within `timeout`."""
    return wait_until(lambda: window_rect(POPUP), timeout=timeout)


def closed(timeout=10):
    return wait_until(lambda: window_rect(POPUP) is None, timeout=timeout)


def choose(index, count):
    """Clicks entry `index` of the open popup of `count` entries (no separators): the entries share
    the popup's height inside its one-pixel border. False when no popup is open."""
    rect = popup_rect()
    if not rect:
        return False
    left, top, right, bottom = rect
    line = (bottom - top - 2) / count
    click((left + min(40, (right - left) // 2), int(top + 1 + (index + 0.5) * line)))
    return True
