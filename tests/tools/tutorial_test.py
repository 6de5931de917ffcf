"""Sees that the tutorial check fails a run for a step whose pointers the game showed and that was neither taken nor
ended by its table, or that guided on past a player's patience, and not for one that its table ended first, nor for one
learnt before the run, nor for one still guiding when a short run ends; and that no value it does not know can silence
it.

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

    def test_a_step_still_shown_at_the_end_is_open_and_a_fairy_sent_past_her_tables_stage_is_taken(self):
        # The second lesson of tapping asks for more taps than a quarter of an hour holds. The first fairy's table
        # ends her step at stage 6, but the game sends her by her own step, whose pointer the player presses.
        playtest = self.game_with_steps({"ClickSceneMore": {"ExtraValue": ["4", "100000"], "ForceFinishStage": []},
                                         "Fairy1": {"ForceFinishStage": [6, 1]}})
        done, figures = autoplay(0.25, playtest=playtest)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual((figures["tutorial_open"], figures["tutorial_left"], figures["tutorial_forced"]),
                         ("ClickSceneMore", "", ""))
        self.assertNotIn("ClickSceneMore", figures["tutorial_taken"].split(","))
        self.assertIn("Fairy1", figures["tutorial_taken"].split(","))

    def test_a_step_that_guides_on_past_a_players_patience_fails_naming_it(self):
        # The second lesson of tapping, kept from finishing, guides on while the party goes down the tower: within the
        # first quarter of an hour that is a step still open (above), but past twenty minutes of guiding, in one run or
        # over two on the same save, the player is stuck on it.
        playtest = self.game_with_steps({"ClickSceneMore": {"ExtraValue": ["4", "100000"], "ForceFinishStage": []}})
        for runs in [["0.5"], ["0.25", "0.25"]]:
            with self.subTest(runs=runs):
                save = ["--data", str(self.scratch / "+".join(runs))]
                for hours in runs[:-1]:
                    done, _ = autoplay(hours, *save, playtest=playtest)
                    self.assertEqual(done.returncode, 0, done.stderr)
                done, figures = autoplay(runs[-1], *save, playtest=playtest)
                self.assertNotEqual(done.returncode, 0)
                self.assertRegex(done.stderr, r"the tutorial step ClickSceneMore has guided for 20 minutes by minute "
                                              r"[0-9.]+, and 0 presses of its pointers have not finished it")
                self.assertEqual(done.stderr.count("the tutorial step"), 1, done.stderr)
                self.assertEqual(figures["tutorial_overlong"], "ClickSceneMore after 0 presses")
                self.assertEqual(figures["tutorial_slowest"], "ClickSceneMore")
                self.assertGreater(float(figures["tutorial_slowest_minutes"]), 29)
                self.assertEqual(figures["tutorial_open"], "ClickSceneMore")

    def test_a_boss_that_got_away_is_taken_on_though_the_tutorial_never_points_at_it(self):
        # The step that sends the player back never opens; a player who waited for it would farm the floors below the
        # boss of stage 40 from minute 46 on, which after an hour is a stall.
        playtest = self.game_with_steps({"ChallengeBoss": {"ExtraValue": ["0"]}})
        done, figures = autoplay(2, playtest=playtest, seed="1")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(figures["stalls"], "0")
        self.assertGreater(int(figures["stage"]), 40)
        self.assertNotIn("ChallengeBoss", figures["tutorial_never_due"] + figures["tutorial_left"])

    def test_a_run_that_ends_inside_a_step_leaves_it_open_neither_taken_nor_missed(self):
        # Start 1 ends inside the second lesson of tapping, a floor of chests and the mana monster's floor.
        for hours, step in [("0.005", "ClickSceneMore"), ("0.02", "MonsterChest"), ("0.025", "MonsterChest"),
                            ("0.092", "MonsterMp")]:
            with self.subTest(hours=hours):
                done, figures = autoplay(hours, seed="1")
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual((figures["tutorial_open"], figures["tutorial_left"], figures["tutorial_forced"]),
                                 (step, "", ""))
                self.assertNotIn(step, figures["tutorial_taken"].split(","))

    def test_a_step_taken_after_the_party_passed_its_tables_stage_is_taken_not_forced(self):
        # On start 1043 the party passes the stage at which the table ends the step of equipping a drop in the second
        # that the player equips it, before the table's pass comes.
        done, figures = autoplay(2, seed="1043")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(figures["tutorial_forced"], "")
        self.assertIn("EquipRecieve", figures["tutorial_taken"].split(","))

    def test_a_run_resumed_on_a_save_goes_on_from_where_the_last_ended(self):
        for first_hours in ["0.005", "0.09", "0.2"]:
            with self.subTest(first_hours=first_hours):
                save = ["--data", str(self.scratch / first_hours)]
                first, before = autoplay(first_hours, *save, seed="1")
                self.assertEqual(first.returncode, 0, first.stderr)
                record = self.record(first_hours)
                resumed, after = autoplay(0.25, *save, seed="1")
                self.assertEqual(resumed.returncode, 0, resumed.stderr)
                self.assertEqual((after["tutorial_left"], after["tutorial_forced"], after["tutorial_before"]),
                                 ("", "", ""))
                # What the first run took stays taken, once; what it left open the second finished.
                taken = set(after["tutorial_taken"].split(","))
                self.assertEqual(set(filter(None, before["tutorial_taken"].split(","))) - taken, set())
                self.assertEqual(int(after["tutorial_steps"]), len(taken))
                self.assertLessEqual(set(filter(None, before["tutorial_open"].split(","))), taken)
                # The clock goes on from where it stood, and the milestones count from the save's first minute.
                again = self.record(first_hours)
                self.assertAlmostEqual(float(again["played"]), float(record["played"]) + 900, delta=1)
                self.assertAlmostEqual((int(again["clock"]) - int(record["clock"])) / 1e7, 900, delta=1)
                for milestone in ["minutes_to_companion", "minutes_to_stage_20"]:
                    if float(before[milestone]) >= 0:
                        self.assertEqual(after[milestone], before[milestone])
                    else:
                        self.assertGreater(float(after[milestone]), float(first_hours) * 60)

    def test_a_save_that_no_run_remembers_counts_its_steps_as_learnt_before_and_not_as_taken(self):
        save = ["--data", str(self.scratch)]
        first, before = autoplay(0.05, *save, seed="1")
        self.assertEqual(first.returncode, 0, first.stderr)
        (self.scratch / "autoplay.record").unlink()
        resumed, after = autoplay(0.01, *save, seed="1")
        self.assertEqual(resumed.returncode, 0, resumed.stderr)
        self.assertEqual(after["tutorial_before"], before["tutorial_taken"])
        self.assertEqual(set(after["tutorial_taken"].split(",")) & set(before["tutorial_taken"].split(",")), set())

    def record(self, name):
        lines = (self.scratch / name / "autoplay.record").read_text().splitlines()
        return dict(line.split(" ", 1) for line in lines if line.split(" ", 1)[0] in ("clock", "played"))


unittest.main(argv=sys.argv[:1])
