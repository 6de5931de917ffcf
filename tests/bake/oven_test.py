"""Bakes a few small files twice over."""
import json
import os
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

import oven
from PIL import Image


def square(colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" data-slice="1 2 3 2">'
            f'<rect width="8" height="6" fill="{colour}"/></svg>')


class Baking(unittest.TestCase):
    def setUp(self):
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        oven.CACHE, self.content = scratch / "cache", scratch / "content"

    def bake(self, *pictures):
        batch = oven.Oven(None, None, self.content)
        for path, svg in pictures:
            batch.svg(path, svg)
        batch.finish()

    def test_a_second_bake_touches_only_what_changed_and_drops_what_is_gone(self):
        self.bake(("same", square("red")), ("changed", square("red")), ("gone", square("red")))
        os.utime(self.content / "same.png", (0, 0))
        self.bake(("same", square("red")), ("changed", square("blue")))

        self.assertEqual((self.content / "same.png").stat().st_mtime, 0)
        self.assertFalse((self.content / "gone.png").exists())
        with Image.open(self.content / "changed.png") as picture:
            self.assertEqual((picture.size, picture.getpixel((1, 1))[:3]), ((16, 12), (0, 0, 255)))
        entry = {"width": 8, "height": 6, "slice": [1, 2, 3, 2]}
        self.assertEqual(json.loads((self.content / "pictures.json").read_text()), {"same": entry, "changed": entry})

    def test_a_mistake_names_its_picture(self):
        for pictures in ([("bad", "<svg/>")], [("bad", "<svg")], [("bad", square("red"))] * 2):
            with self.subTest(pictures), self.assertRaisesRegex(oven.BakeError, "bad"):
                self.bake(*pictures)


unittest.main()
