"""Sees that playtest fails when it should: every other script and the lint rely on that.

usage: playtest_test.py PLAYTEST CONTENT_FOLDER
"""
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PLAYTEST, CONTENT = map(Path, sys.argv[1:3])

IN_SETTINGS = "flag CloseGuide\nready\ntap 375 600\nrestart\nready\nclick MainUI/btn_set\nwait 1\n"
# The last line of each must fail, for that reason.
WRONG_SCRIPTS = [
    ("jump", "no such command"),
    ("wait", "a word is missing"),
    ("wait 1 2", "too many words"),
    ("key Hyper", "no such key"),
    ("type hello", "no text field has the focus"),
    ("click Nowhere/button", "there is no such widget"),
    ("expect SettingUl visible false", "there is no such widget"),
    (IN_SETTINGS + "expect SettingUI/nothing visible false", "there is no such widget"),
    (IN_SETTINGS + "expect SettingUI visible false", 'it is "true"'),
    (IN_SETTINGS + "expect SettingUI flavour sweet", "it has no such property"),
    (IN_SETTINGS + "hold MainUI/tabs/shop 1", "the press would reach"),
    # A spot marked on a tab is pressed with the tab, unless a window covers both.
    (IN_SETTINGS + "click MainUI/tabs/btn_list/role/guide_spot", 'the press would reach "SettingUI'),
    (IN_SETTINGS + "apart SettingUI MainUI/btn_set", "the one stands on the other"),
    ("wheel 375 600", "a word is missing"),
]

WRONG_PACKAGE = """<package>
  <component name="Broken">
    <image src="no_such_picture"/>
    <text text="no_such_text" flavour="sweet"/>
  </component>
</package>"""


def edit_figure(content, path, part, name, change):
    """Changes the named bone, attachment or animation of a baked figure, or drops it when there is no change."""
    file = content / f"{path}.skeleton.json"
    figure = json.loads(file.read_text())
    named = [each for each in figure[part] if each["name"] == name]
    assert named, f"{path} has no {name}"
    for each in named:
        figure[part].remove(each) if change is None else change(each)
    file.write_text(json.dumps(figure))


class Playtest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play(self, script):
        file = self.scratch / "script.play"
        file.write_text(script)
        return subprocess.run([PLAYTEST, "run", file], capture_output=True, text=True)

    def test_a_wrong_line_fails_with_its_number_and_the_reason(self):
        for script, reason in WRONG_SCRIPTS:
            lines = script.splitlines()
            with self.subTest(lines[-1]):
                done = self.play(script)
                self.assertEqual(done.returncode, 1)
                self.assertIn(f"script.play:{len(lines)}: {lines[-1]}: {reason}", done.stderr)

    def test_a_press_on_a_spot_marked_on_a_control_works_the_control(self):
        # The spot takes no press of its own, and the press lands on a picture of the tab beside it.
        done = self.play("flag CloseGuide\nready\nclick MainUI/tabs/btn_list/role/guide_spot\n"
                         "expect MainUI/bottom/role_node visible true")
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_tree_and_shot_show_the_screen(self):
        done = self.play(f"{IN_SETTINGS}tree SettingUI\nshot {self.scratch}/a.png\nkey back\nexpect SettingUI visible false")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("setting_info [", done.stdout)
        self.assertGreater((self.scratch / "a.png").stat().st_size, 20_000)

    def copy_game(self):
        """A program finds the content beside its own folder."""
        content = shutil.copytree(CONTENT, self.scratch / "content")
        (self.scratch / "bin").mkdir()
        return content, shutil.copy(PLAYTEST, self.scratch / "bin")

    def test_the_lint_finds_each_kind_of_mistake(self):
        content, playtest = self.copy_game()

        (content / "ui/03_main/broken.xml").write_text(WRONG_PACKAGE)
        (content / "sound/upgrade.wav").unlink()
        (content / "hero/wren.skeleton.json").write_text("{}")
        # One defect of each kind a figure can have: a lost event, bone, hit box and animation.
        edit_figure(content, "hero/bastian", "animations", "atk1", lambda attack: attack.update(events=[]))
        edit_figure(content, "pet/cinder", "bones", "coin", lambda bone: bone.update(name="nib"))
        edit_figure(content, "boss/ogre", "attachments", "hurt", None)
        edit_figure(content, "boss/lich", "animations", "crazy", None)
        edit_figure(content, "hero/pip", "animations", "skill1", lambda skill: skill["events"][-1].update(time=0.5))
        heroes = json.loads((content / "data/TableHero.json").read_text())
        heroes["list"][0] |= {"Name": "Hero_nobody"}
        heroes["list"][1] |= {"HeroType": "Archr", "RewardHeadId": 999}
        (content / "data/TableHero.json").write_text(json.dumps(heroes))
        # A misspelt column is refused by the loading with its table, whose other problems it would hide.
        music = json.loads((content / "data/TableMusic.json").read_text())
        music["list"][0] |= {"Flavour": 1}
        (content / "data/TableMusic.json").write_text(json.dumps(music))

        done = subprocess.run([playtest, "lint"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        for complaint in ["broken.xml:3", "broken.xml:4", 'no text "no_such_text"', 'no sound "sound/upgrade"',
                          "hero/wren lacks", 'no text "Hero_nobody"', "TableMusic: row 1, Flavour: the table has no such field",
                          '"Archr" is not a name', "TableHeadPortrait has no row 999",
                          "hero/bastian lacks atk1:damage", "pet/cinder lacks @coin", "boss/ogre lacks #hurt",
                          "boss/lich lacks crazy", "hero/pip strikes for only 0.06 s in skill1"]:
            self.assertIn(complaint, done.stderr)

    def test_a_table_that_cannot_be_read_fails_the_lint(self):
        # The game carries on without its rows, so nothing else would tell.
        content, playtest = self.copy_game()
        (content / "data/TableNotification.json").write_text('{"list":[{"Id":"one"}]}')
        done = subprocess.run([playtest, "lint"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn('TableNotification: row 1, Id: expected a whole number, found "one"', done.stderr)


def problems(done):
    return int(done.stdout.split("problems=")[1].split()[0])


unittest.main(argv=sys.argv[:1])
