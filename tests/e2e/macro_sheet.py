"""The item properties sheet as a person opens it on an item of the list, its Insert syntax dialog,
and the macros of the saved document read back."""
import os

import ujd_reader
from harness import button_center, has_keyboard, key, wait_until, xdotool
from orbkeys import find_window
from test_item_list import click, read_list, wait_for_names

SHEET = "Macro Properties"
INSERT_SYNTAX = "Insert syntax"


def saved_macros(path):
    """Each item's macro by its name, or None while the file cannot be read."""
    try:
        return {item.name: item.macro for folder in ujd_reader.read(path).folders for item in folder.items}
    except (ValueError, OSError):
        return None


def take_keyboard(test, window, what):
    """Waits for `window` to have the keyboard, bringing it to the front when it does not soon."""
    if not wait_until(lambda: has_keyboard(window), timeout=5):
        xdotool("windowactivate", window)
    test.assertTrue(wait_until(lambda: has_keyboard(window), timeout=10), what + " has no keyboard")


def open_sheet(test, name, macro):
    """A double click on the item `name` of the list; the caret put at the end of its macro text
    `macro` in the sheet."""
    shown = wait_for_names([name], timeout=30)
    test.assertIsNotNone(shown, "no item list in the document window")
    click(shown.row_center(name), repeat=2)
    sheet = wait_until(lambda: find_window("^" + SHEET + "$", "--onlyvisible"), timeout=30)
    test.assertTrue(sheet, "no sheet on a double click")
    edit = wait_until(lambda: button_center(SHEET, macro), timeout=30)
    test.assertTrue(edit, "the macro edit is not found")
    take_keyboard(test, sheet, "the sheet")
    # The click and the keys after it reach the sheet in their order: the click puts the caret first.
    xdotool("mousemove", str(edit[0]), str(edit[1]), "click", "1")
    key("ctrl+End")


def open_insert_syntax(test):
    """Insert syntax pressed in the sheet; returns its dialog once it has the keyboard."""
    click(button_center(SHEET, INSERT_SYNTAX))
    dialog = wait_until(lambda: find_window("^" + INSERT_SYNTAX + "$", "--onlyvisible"), timeout=15)
    test.assertTrue(dialog, "Insert syntax opened no dialog")
    take_keyboard(test, dialog, "the dialog")
    return dialog


def ok_and_save(test, name):
    """OK in the sheet, then Ctrl+S in the document window with the item `name` chosen; returns the
    macros of the document read back."""
    click(button_center(SHEET, "OK"))
    test.assertTrue(wait_until(lambda: not find_window("^" + SHEET + "$"), timeout=20), "OK left the sheet open")
    before = os.path.getmtime(test.document)
    click(read_list().row_center(name))
    key("ctrl+s")
    test.assertTrue(wait_until(lambda: os.path.getmtime(test.document) != before, timeout=60),
                    "Ctrl+S wrote nothing")
    return wait_until(lambda: saved_macros(test.document), timeout=10)
