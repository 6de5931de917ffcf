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

    def game_with_steps(self, changes):
        """A copy of the game whose tutorial rows are changed as given, by step; a program finds the content beside
        its own folder."""
        content = shutil.copytree(CONTENT, self.scratch / "content")
        (self.scratch / "bin").mkdir()
        file = content / "data/TableGuide.json"
        table = json.loads(file.read_text())
        for row in table["list"]:
            row |= changes.get(row["GuideStep"], {})
        file.write_text(json.dumps(table))
        return shutil.copy(PLAYTEST, self.scratch / "bin")

    def test_a_step_shown_and_not_taken_fails_and_a_fairy_counts_for_the_step_that_sent_her(self):
        # The second lesson of tapping asks for more taps than a quarter of an hour holds, and the table ends the
        # first fairy's step before she comes, so the first tutorial fairy is the second step's.
        playtest = self.game_with_steps({"ClickSceneMore": {"ExtraValue": ["4", "100000"], "ForceFinishStage": []},
                                         "Fairy1": {"ForceFinishStage": [6, 1]}})
        done, figures = autoplay(0.25, playtest=playtest)
        self.assertEqual(done.returncode, 1, done.stdout)
        self.assertEqual(figures["tutorial_left"], "ClickSceneMore")
        self.assertEqual(figures["tutorial_forced"], "Fairy1")
        self.assertIn("error: 1 tutorial step was not taken: ClickSceneMore\n", done.stderr)

    def test_a_boss_that_got_away_is_taken_on_though_the_tutorial_never_points_at_it(self):
        # The step that sends the player back never opens; a player who waited for it would farm the floors below the
        # boss of stage 40 from minute 46 on, which after an hour is a stall.
        playtest = self.game_with_steps({"ChallengeBoss": {"ExtraValue": ["0"]}})
        done, figures = autoplay(2, playtest=playtest, seed="1")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(figures["stalls"], "0")
        self.assertGreater(int(figures["stage"]), 40)
        self.assertNotIn("ChallengeBoss", figures["tutorial_never_due"] + figures["tutorial_left"])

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
