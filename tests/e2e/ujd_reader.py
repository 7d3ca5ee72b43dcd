"""Reads ORB Keys document files (.ujd) as the program saves them, so that an end-to-end case can
check what a person's actions left in the document: the child-window rectangle and the folder tree
with its items. The layout is the one ujd.py writes (little-endian integers, length-prefixed ANSI
strings); anything it cannot read raises ValueError."""
import struct


class ReadFolder:
    def __init__(self, label):
        self.label = label
        self.description = ""
        self.password_enabled = 0
        self.app_mode = 0
        self.app_titles = []
        self.items = []
        self.children = []

    def shape(self):
        """"label[item,item](child,child)", the way the tests write an expected tree."""
        text = self.label
        if self.items:
            text += "[" + ",".join(item.name for item in self.items) + "]"
        if self.children:
            text += "(" + ",".join(child.shape() for child in self.children) + ")"
        return text


class ReadTask:
    """A task as stored: times are seconds since 1970 (the start and end as their date and time
    fields hold them)."""

    def __init__(self, name, disabled, kind, idle_minutes, end_date, end_time, start_date, start_time,
                 run_indefinitely, repeat, interval, last_run):
        self.name = name
        self.disabled = disabled
        self.kind = kind
        self.idle_minutes = idle_minutes
        self.end_date = end_date
        self.end_time = end_time
        self.start_date = start_date
        self.start_time = start_time
        self.run_indefinitely = run_indefinitely
        self.repeat = repeat
        self.interval = interval
        self.last_run = last_run


class ReadItem:
    def __init__(self, name, text_shortcut, macro, key_shortcut, tasks=(), activation=None):
        self.name = name
        self.text_shortcut = text_shortcut
        self.macro = macro
        self.key_shortcut = key_shortcut
        self.tasks = list(tasks)
        # The mouse activation as (disabled, direction, button, modifiers), or None.
        self.activation = activation


class ReadDocument:
    def __init__(self, rect, folders):
        self.rect = rect
        self.folders = folders

    def shape(self):
        return ",".join(folder.shape() for folder in self.folders)


class _Bytes:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise ValueError("the document ends inside a record (offset %d)" % self.at)
        chunk = self.data[self.at:self.at + n]
        self.at += n
        return chunk

    def unpack(self, fmt):
        return struct.unpack("<" + fmt, self.take(struct.calcsize("<" + fmt)))

    def int(self):
        return self.unpack("i")[0]

    def uint(self):
        return self.unpack("I")[0]

    def word(self):
        return self.unpack("H")[0]

    def count(self):
        n = self.word()
        return self.uint() if n == 0xFFFF else n

    def string(self):
        n = self.unpack("B")[0]
        if n == 0xFF:
            n = self.word()
            if n == 0xFFFF:
                n = self.uint()
        return self.take(n).decode("cp1252", errors="replace")


def _unscramble(text):
    return "".join(chr((ord(c) + i) & 0xFF) for i, c in enumerate(text))


def _task(b):
    name = b.string()
    disabled, kind, idle_minutes, _ = b.unpack("iiii")
    b.string()
    b.int()
    b.string()
    b.int()
    b.string()
    b.int()
    end_date, end_time, start_date, start_time = b.unpack("4i")
    run_indefinitely, repeat, interval, _, last_run = b.unpack("iiiii")
    return ReadTask(name, disabled, kind, idle_minutes, end_date, end_time, start_date, start_time,
                    run_indefinitely, repeat, interval, last_run)


def _item(b):
    text_shortcut, name, _description, macro = b.string(), b.string(), b.string(), b.string()
    key_shortcut = b.uint()
    b.string()                     # icon file
    b.unpack("11i")                # icon index up to show-in-tray
    password_enabled = b.int()
    password = _unscramble(b.string())
    b.unpack("ii")                 # created, modified
    tasks = [_task(b) for _ in range(b.int())]
    activation = None
    if b.int():
        activation = b.unpack("iBBI")   # disabled, direction, button, modifiers
        b.string()
    item = ReadItem(name, text_shortcut, macro, key_shortcut, tasks, activation)
    item.password_enabled, item.password = password_enabled, password
    return item


def _folder(b, depth=1):
    if depth > 100:
        raise ValueError("folders nested too deep")
    folder = ReadFolder(b.string())
    folder.description = b.string()
    b.string()                     # icon file
    b.int()                        # icon index
    folder.password_enabled = b.int()
    folder.password = _unscramble(b.string())
    folder.app_mode = b.word()
    folder.app_titles = [b.string() for _ in range(b.count())]
    b.take(60 * 3)                 # the three fonts (LOGFONT records)
    b.int()                        # tree state
    folder.items = [_item(b) for _ in range(b.int())]
    folder.children = [_folder(b, depth + 1) for _ in range(b.int())]
    return folder


def parse(data):
    b = _Bytes(data)
    rect = b.unpack("4i")
    folders = [_folder(b) for _ in range(b.int())]
    if b.at != len(data):
        raise ValueError("%d bytes after the last folder" % (len(data) - b.at))
    return ReadDocument(rect, folders)


def read(path):
    with open(path, "rb") as f:
        return parse(f.read())
