"""Whether the controls of a program's window take input, read from outside as e2e_wintext.exe
reports them: what a person sees greyed."""
import os
import subprocess
import tempfile

from harness import BIN_DIR, WINE, windows_path


class Control:
    def __init__(self, text, class_name, enabled, rect):
        self.text, self.class_name, self.enabled, self.rect = text, class_name, enabled, rect


def controls(title):
    """The child windows of the top-level window titled `title`, in order; empty without one."""
    report = os.path.join(tempfile.mkdtemp(prefix="orb-wintext-"), "states.txt")
    subprocess.run([WINE, os.path.join(BIN_DIR, "e2e_wintext.exe"), windows_path(report), title, "states"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
    try:
        with open(report, "rb") as f:
            lines = f.read().decode("cp1252").split("\n")
    except FileNotFoundError:
        return []
    found = []
    for line in lines:
        fields = line.rsplit("\t", 3)
        if len(fields) != 4 or fields[2] not in ("0", "1"):
            continue
        numbers = fields[3].split()
        if len(numbers) == 4 and all(n.lstrip("-").isdigit() for n in numbers):
            found.append(Control(fields[0], fields[1], fields[2] == "1", tuple(int(n) for n in numbers)))
    return found[1:]


def enabled(title, text):
    """Whether the control of `title` whose text is `text` ("&" marks ignored) takes input; None
    while there is no such control."""
    for control in controls(title):
        if control.text.replace("&", "") == text.replace("&", ""):
            return control.enabled
    return None
