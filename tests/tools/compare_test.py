"""Sees that the comparison of two builds fails when the new one is slower beyond the noise of the old against itself,
and passes when the two are the same build, on fake builds whose playtest prints figures with a scatter of its own.

usage: compare_test.py COMPARE
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMPARE = Path(sys.argv[1])

# A playtest that prints a bench's and a day's figures, each run a step further along a scatter of +-3 %, so that A
# against A shows a spread of its own. `cost` scales the times, and divides the speed.
FAKE = """#!/bin/sh
if [ "$3" = --help ] || [ "$1" = --help ]; then printf 'Subcommands:\\n  bench   times\\n  autoplay   plays\\n'; exit 0; fi
count=$(cat "$0.count" 2>/dev/null || echo 0); echo $((count + 1)) > "$0.count"
python3 -c "
cost, step = {cost}, [1.0, 1.03, 0.97][$count % 3]
print(f'cpu_ms_p50={{0.3 * cost * step:.4f}}')
print(f'cpu_ms_p99={{0.8 * cost * step:.4f}}')
print(f'speed={{250 / cost / step:.2f}}')
"
"""


class Compare(unittest.TestCase):
    def build(self, name, cost):
        folder = self.scratch / name
        folder.mkdir()
        (folder / "playtest").write_text(FAKE.format(cost=cost))
        (folder / "playtest").chmod(0o755)
        return folder

    def compare(self, a, b, *options):
        return subprocess.run([sys.executable, "-B", COMPARE, a, b, "--figures", "bench,autoplay,screens", "--pairs",
                               "3", *options], capture_output=True, text=True, timeout=120)

    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_build_slower_beyond_the_noise_fails_naming_the_figure(self):
        # 10 % is beyond A's own 6 % spread; 1.3 times slower is a day of play at 192 times real time against 250.
        for cost, worse in [(1.10, ["cpu_ms_p50", "cpu_ms_p99", "speed"]), (1.3, ["cpu_ms_p50", "cpu_ms_p99", "speed"])]:
            with self.subTest(cost=cost):
                done = self.compare(self.build(f"a{cost}", 1.0), self.build(f"b{cost}", cost))
                self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
                self.assertEqual([line.split()[0] for line in done.stdout.splitlines() if line.endswith("WORSE")],
                                 worse, done.stdout)
                self.assertIn("B is worse beyond the noise", done.stdout)

    def test_the_same_build_or_a_faster_one_is_level(self):
        for cost in [1.0, 0.8]:
            with self.subTest(cost=cost):
                done = self.compare(self.build(f"a{cost}", 1.0), self.build(f"b{cost}", cost))
                self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
                self.assertNotIn("WORSE", done.stdout)
                self.assertEqual(done.stdout.splitlines()[-1], "level")

    def test_the_runs_alternate_and_what_a_build_lacks_is_skipped_for_both(self):
        done = self.compare(self.build("a", 1.0), self.build("b", 1.0))
        bench = done.stdout.split("== bench")[1].split("==")[0]
        self.assertEqual(
            [line.split()[0] for line in bench.splitlines() if line.startswith("   ")], ["A1", "B1", "A2", "B2", "A3", "B3"])
        self.assertIn("== screens: skipped, A lacks playtest bench-screens; B lacks playtest bench-screens",
                      done.stdout)

    def test_a_noise_granted_beyond_the_spread_lets_a_small_loss_pass(self):
        done = self.compare(self.build("a", 1.0), self.build("b", 1.1), "--tolerance", "0.15")
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


unittest.main(argv=sys.argv[:1])
