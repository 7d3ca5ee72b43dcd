"""Writes ORB Keys document files (.ujd) for the end-to-end runs: the archive layout of the program's
document writer (little-endian integers, length-prefixed ANSI strings, 4-byte times), built here so
that each test states its items in a few lines."""
import struct
import time


def _string(text):
    data = text.encode("cp1252")
    n = len(data)
    if n < 255:
        prefix = struct.pack("<B", n)
    elif n < 0xFFFE:
        prefix = b"\xff" + struct.pack("<H", n)
    else:
        prefix = b"\xff\xff\xff" + struct.pack("<I", n)
    return prefix + data


def _int(value):
    return struct.pack("<i", value)


def _scramble(text):
    data = text.encode("cp1252")
    return bytes((b - i) & 0xFF for i, b in enumerate(data)).decode("latin-1")


def _logfont():
    # Height 10, normal weight, "MS Sans Serif": the font of a new folder.
    face = b"MS Sans Serif".ljust(32, b"\0")
    return struct.pack("<iiiii8B", 10, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 2, 0) + face


class Item:
    def __init__(self, name, macro, text_shortcut="", key_shortcut=0, auto_expand=False,
                 part_of_word=False, paste=False, separate=False, repeat=1, description=""):
        self.name = name
        self.macro = macro.replace("\r\n", "\n").replace("\n", "\r\n")
        self.text_shortcut = text_shortcut
        self.key_shortcut = key_shortcut
        self.auto_expand = auto_expand
        self.part_of_word = part_of_word
        self.paste = paste
        self.separate = separate
        self.repeat = repeat
        self.description = description

    def record(self):
        now = int(time.time())
        out = [_string(self.text_shortcut), _string(self.name), _string(self.description),
               _string(self.macro), struct.pack("<I", self.key_shortcut),
               _string("C:\\windows\\system32\\shell32.dll"), _int(1),
               _int(int(self.auto_expand)), _int(int(self.paste)), _int(int(self.part_of_word)),
               _int(0),  # deactivated
               _int(int(self.separate)), _int(0),  # template
               _int(0),  # run at start
               _int(0),  # playback speed
               _int(self.repeat), _int(0),  # show in tray
               _int(0), _string(_scramble("")),  # password
               _int(now), _int(now), _int(0),  # tasks
               _int(0)]  # no mouse activation
        return b"".join(out)


class Folder:
    def __init__(self, label, items=(), children=()):
        self.label = label
        self.items = list(items)
        self.children = list(children)

    def node(self):
        out = [_string(self.label), _string(""), _string("C:\\windows\\system32\\shell32.dll"), _int(3),
               _int(0), _string(""), struct.pack("<H", 0), struct.pack("<H", 0),
               _logfont(), _logfont(), _logfont(), _int(1), _int(len(self.items))]
        out += [item.record() for item in self.items]
        out.append(_int(len(self.children)))
        out += [child.node() for child in self.children]
        return b"".join(out)


def document(folders, rect=(0, 0, 600, 400)):
    return struct.pack("<4i", *rect) + _int(len(folders)) + b"".join(f.node() for f in folders)


def write(path, folders):
    with open(path, "wb") as f:
        f.write(document(folders))


# HotkeyCode: virtual key in the low 16 bits, modifier flags above (Shift 1, Ctrl 2, Alt 4, Ext 8).
SHIFT, CTRL, ALT, EXT = 1, 2, 4, 8


def hotkey(vk, *modifiers):
    flags = 0
    for m in modifiers:
        flags |= m
    return (flags << 16) | vk


# Mouse activations: the button held and the direction moved (GestureButton, GestureDirection).
LEFT_BUTTON, RIGHT_BUTTON, MIDDLE_BUTTON = 0, 1, 2
ZIGZAG_HORIZONTAL, ZIGZAG_VERTICAL, MOVE_LEFT, MOVE_RIGHT, MOVE_UP, MOVE_DOWN = range(6)


class MouseItem(Item):
    """An item with a mouse activation; modifiers as for hotkey() (ujd.CTRL, ...)."""

    def __init__(self, name, macro, button, direction, *modifiers, disabled=False, **options):
        super().__init__(name, macro, **options)
        self.activation = (_int(int(disabled)) + struct.pack("<BB", direction, button)
                           + struct.pack("<I", hotkey(0, *modifiers)) + _string("All applications"))

    def record(self):
        # The item record ends with the "has mouse activation" flag; the activation follows it.
        return super().record()[:-4] + _int(1) + self.activation


class Task:
    """A task of an item (kind 0 time schedule, 1 idle, 2 Windows shutdown; repeat 0 once), with
    times as seconds since 1970: the program takes the local date of `start` and its local time of
    day as the start moment, and the same for `end`."""

    def __init__(self, name, start, end=None, kind=0, repeat=0, interval=1, idle_minutes=1,
                 run_indefinitely=True, last_run=None, disabled=False):
        self.name = name
        self.start = int(start)
        self.end = int(start if end is None else end)
        self.kind = kind
        self.repeat = repeat
        self.interval = interval
        self.idle_minutes = idle_minutes
        self.run_indefinitely = run_indefinitely
        self.last_run = int(self.start - 86400 if last_run is None else last_run)
        self.disabled = disabled

    def record(self):
        times = struct.pack("<4i", self.end, self.end, self.start, self.start)
        return b"".join([_string(self.name), _int(int(self.disabled)), _int(self.kind),
                         _int(self.idle_minutes), _int(0), _string("C:"), _int(0), _string(""), _int(0),
                         _string(""), _int(0), times, _int(int(self.run_indefinitely)), _int(self.repeat),
                         _int(self.interval), _int(0), _int(self.last_run)])


class TaskItem(Item):
    """An item with tasks: its record carries them where a plain item says it has none."""

    def __init__(self, name, macro, tasks, **options):
        super().__init__(name, macro, **options)
        self.tasks = list(tasks)

    def record(self):
        plain = super().record()
        # A plain record ends with its task count (0) and the mouse-activation flag (0).
        return (plain[:-8] + _int(len(self.tasks)) + b"".join(t.record() for t in self.tasks)
                + _int(0))
