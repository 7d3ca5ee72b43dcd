"""A road on one document: the document written from the class's FOLDERS, the program started on
it once for all the class's cases and stopped after them, and screenshots into the build folder."""
import os
import tempfile

import ujd
from harness import SHOTS, key, save_screenshot, wait_until
from orbkeys import forget_settings, start_orb_keys


class DocumentRoad:
    """Mixed into a unittest.TestCase: FOLDERS (ujd.Folder) make the document, NAME the name of its
    temporary folder."""
    FOLDERS = []
    NAME = "road"

    @classmethod
    def setUpClass(cls):
        forget_settings()
        cls.dir = tempfile.mkdtemp(prefix="orb-e2e-%s-" % cls.NAME)
        cls.document = os.path.join(cls.dir, "items.ujd")
        ujd.write(cls.document, cls.FOLDERS)
        cls.program = start_orb_keys(cls.document)
        os.makedirs(SHOTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()

    def screenshot(self, name):
        return save_screenshot(name)

    def save_from_the_list(self, row):
        """Ctrl+S with the item `row` of the list selected; fails the case when nothing is written."""
        from test_item_list import click, read_list
        before = os.path.getmtime(self.document)
        click(read_list().row_center(row))
        key("ctrl+s")
        self.assertTrue(wait_until(lambda: os.path.getmtime(self.document) != before, timeout=15),
                        "Ctrl+S wrote nothing")
