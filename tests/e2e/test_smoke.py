import unittest

from harness import Target, key, type_text


class TypingReachesTarget(unittest.TestCase):
    def test_typed_keys_are_read_back(self):
        target = Target()
        try:
            type_text("Hello, World 42")
            key("Return")
            type_text("x")
            self.assertEqual("Hello, World 42\r\nx", target.wait_text("Hello, World 42\r\nx"))
        finally:
            target.stop()


if __name__ == "__main__":
    unittest.main()
