"""Shows the floor check small trees that break one rule each."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

FLOORS = Path(__file__).resolve().parents[2] / "tools/lint/floors"

CASES = [
    ({"src/ui/A.cpp": '"model/B.h"', "src/model/B.h": '"playerdata/C.h"', "src/engine/backend/D.cpp": "<SDL.h>"}, None),
    ({"src/model/A.cpp": '"ui/B.h"'}, "model/A.cpp: ui/B.h: this include points up"),
    ({"src/engine/A.h": '"platform/B.h"'}, "points up"),
    ({"server/A.cpp": '"model/B.h"'}, "points up"),
    ({"src/online/A.cpp": '"server/B.h"'}, "points up"),
    ({"src/model/A.cpp": '"../ui/B.h"'}, "written from src/"),
    ({"src/model/A.cpp": '"model/../ui/B.h"'}, "written from src/"),
    ({"src/model/A.cpp": "<ui/B.h>"}, "in quotes"),
    ({"src/model/A.cpp": '"engine/gui/Widget.h"'}, "no widget"),
    ({"src/battle/A.cpp": "<GLES3/gl3.h>"}, "belong in a backend"),
    ({"src/core/A.h": '"core/B.h"', "src/core/B.h": '"core/A.h"'}, "include each other"),
]


class Floors(unittest.TestCase):
    def test_each_rule_fails_the_check(self):
        for includes, complaint in CASES:
            with self.subTest(includes), tempfile.TemporaryDirectory() as root:
                for name, included in includes.items():
                    Path(root, name).parent.mkdir(parents=True, exist_ok=True)
                    Path(root, name).write_text(f"#include {included}\n")
                done = subprocess.run([sys.executable, FLOORS, root], capture_output=True, text=True)
                self.assertEqual(done.returncode, 1 if complaint else 0, done.stderr)
                self.assertIn(complaint or "", done.stderr)


unittest.main()
