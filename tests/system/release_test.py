"""Sees that the player's game carries none of the developer tools, and that the development build does.

usage: release_test.py DEBUG_LIBRARY GAME DEVELOPMENT_GAME
"""
import subprocess
import sys
import unittest
from pathlib import Path

LIBRARY, GAME, DEVELOPMENT = map(Path, sys.argv[1:4])


def defined(binary, kinds):
    lines = subprocess.run(["nm", "--defined-only", binary], check=True, capture_output=True, text=True).stdout
    return {words[2] for words in map(str.split, lines.splitlines()) if len(words) == 3 and words[1] in kinds}


class Release(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Strong symbols only: inline functions of lower floors may be compiled into the tools as well.
        cls.tools = defined(LIBRARY, "TDBR")

    def test_the_game_has_no_developer_tools(self):
        self.assertEqual(sorted(self.tools & defined(GAME, "TtDdBbRr")), [])

    def test_the_development_build_has_them(self):
        self.assertIn("_Z17InstallDebugToolsb", self.tools)
        self.assertIn("_Z17InstallDebugToolsb", defined(DEVELOPMENT, "Tt"))


unittest.main(argv=sys.argv[:1])
