"""Sees that the tutorial check fails a run for a step that was due and neither taken nor ended by its table, and not
for one that its table ended first.

usage: tutorial_test.py PLAYTEST
"""
import subprocess
import sys
import unittest

PLAYTEST = sys.argv[1]
# On this start the board's first bounty is an hour's patrol, and the party passes the stage at which the table ends
# the step of collecting it before the patrol comes home.
SEED = "221"


def autoplay(hours):
    done = subprocess.run([PLAYTEST, "--seed", SEED, "autoplay", "--hours", str(hours), "--require", "tutorial"],
                          capture_output=True, text=True)
    return done, dict(line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)


class Tutorial(unittest.TestCase):
    def test_a_step_that_its_table_ended_is_named_apart_and_passes(self):
        done, figures = autoplay(2)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(figures["tutorial_forced"], "WantedReward")
        self.assertEqual(figures["tutorial_left"], "")

    def test_a_step_due_and_neither_taken_nor_ended_fails(self):
        # Half an hour in, the patrol is still out and the table's stage far ahead.
        done, figures = autoplay(0.5)
        self.assertEqual(done.returncode, 1, done.stdout)
        self.assertEqual(figures["tutorial_left"], "WantedReward")
        self.assertEqual(figures["tutorial_forced"], "")
        self.assertIn("error: 1 tutorial steps were", done.stderr)


unittest.main(argv=sys.argv[:1])
