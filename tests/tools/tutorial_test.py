"""Sees that the tutorial check fails a run for a step whose pointers the game showed and that was neither taken nor
ended by its table, and not for one that its table ended first, nor for one learnt before the run; and that no value it
does not know can silence it.

usage: tutorial_test.py PLAYTEST CONTENT_FOLDER
"""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST, CONTENT = map(Path, sys.argv[1:3])
# On this start the board's first bounty is an hour's patrol, and the party passes the stage at which the table ends
# the step of collecting it before the patrol comes home.
SEED = "221"


def autoplay(hours, *options, playtest=PLAYTEST, seed=SEED):
    done = subprocess.run([playtest, "--seed", seed, *options, "autoplay", "--hours", str(hours), "--require",
                           "tutorial"], capture_output=True, text=True)
    return done, dict(line.split("=", 1) for line in done.stdout.splitlines() if "=" in line)


class Tutorial(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_value_that_an_option_does_not_take_is_refused_before_any_play(self):
        for words, complaint in [(["autoplay", "--require", "tutorials"], '"tutorials" is not a value it knows'),
                                 (["autoplay", "--require", "Tutorial"], "it knows tutorial"),
                                 (["autoplay", "--hours", "-1"], "--hours: -1 is out of range"),
                                 (["autoplay", "--every", "-5"], "--every: -5 is out of range"),
                                 (["--seed", "-1", "autoplay"], "--seed: -1 is out of range"),
                                 (["--seed", "4294967296", "autoplay"], "to 4294967295"),
                                 (["gallery", str(self.scratch), "--language", "5"], "it knows 1, 2, 3, 4")]:
            with self.subTest(" ".join(words)):
                done = subprocess.run([PLAYTEST, *words], capture_output=True, text=True)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(complaint, done.stderr)
                self.assertEqual(done.stdout, "")

    def test_a_step_that_its_table_ended_is_named_apart_and_passes(self):
        done, figures = autoplay(2)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(figures["tutorial_forced"], "WantedReward")
        self.assertEqual(figures["tutorial_left"], "")

    def test_a_step_shown_and_not_taken_fails_and_a_fairy_counts_for_the_step_that_sent_her(self):
        # The second lesson of tapping asks for more taps than a quarter of an hour holds, and the table ends the
        # first fairy's step before she comes, so the first tutorial fairy is the second step's.
        content = shutil.copytree(CONTENT, self.scratch / "content")
        (self.scratch / "bin").mkdir()
        playtest = shutil.copy(PLAYTEST, self.scratch / "bin")
        file = content / "data/TableGuide.json"
        table = json.loads(file.read_text())
        for row in table["list"]:
            if row["GuideStep"] == "ClickSceneMore":
                row |= {"ExtraValue": ["4", "100000"], "ForceFinishStage": []}
            if row["GuideStep"] == "Fairy1":
                row["ForceFinishStage"] = [6, 1]
        file.write_text(json.dumps(table))

        done, figures = autoplay(0.25, playtest=playtest)
        self.assertEqual(done.returncode, 1, done.stdout)
        self.assertEqual(figures["tutorial_left"], "ClickSceneMore")
        self.assertEqual(figures["tutorial_forced"], "Fairy1")
        self.assertIn("error: 1 tutorial step was not taken: ClickSceneMore\n", done.stderr)

    def test_a_run_resumed_on_a_save_counts_what_was_learnt_before(self):
        save = ["--data", str(self.scratch)]
        first, before = autoplay(0.25, *save, seed="1")
        self.assertEqual(first.returncode, 0, first.stderr)
        # What a quarter of an hour could not reach is named once, as never due.
        self.assertNotIn("Sociaty", before["tutorial_left"])
        resumed, after = autoplay(0.25, *save, seed="1")
        self.assertEqual(resumed.returncode, 0, resumed.stderr)
        self.assertEqual(after["tutorial_left"], "")
        self.assertGreaterEqual(int(after["tutorial_steps"]), int(before["tutorial_steps"]))


unittest.main(argv=sys.argv[:1])
