"""Installs the game into a scratch prefix and plays it from there, far from the build.

usage: install_test.py BUILD_FOLDER
"""
import configparser
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

BUILD = Path(sys.argv[1])
HEADLESS = os.environ | {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "1"}
# Long enough for a game under the sanitizers to start, on a machine that is busy with much else.
PATIENCE = 300


def taps_saved(folder):
    try:
        with closing(sqlite3.connect(f"file:{folder}/prefs.db?mode=ro", uri=True, timeout=PATIENCE)) as prefs:
            return prefs.execute("SELECT count(*) FROM prefs WHERE key GLOB 'hero_data_key*'").fetchone()[0] > 0
    except sqlite3.Error:
        return False


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        installed = subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], capture_output=True, text=True)
        if installed.returncode != 0:
            raise RuntimeError(installed.stderr)

    def test_the_desktop_entry_names_the_program_and_its_icon(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(self.prefix / "share/applications/downspire.desktop")
        desktop = entry["Desktop Entry"]
        self.assertEqual(desktop["Exec"].split()[0], "downspire")
        self.assertTrue((self.prefix / "bin" / desktop["Exec"].split()[0]).is_file())
        self.assertTrue((self.prefix / "share/pixmaps" / (desktop["Icon"] + ".png")).is_file())

    def test_the_installed_game_plays_from_anywhere(self):
        data = self.prefix / "save"
        game = subprocess.Popen([self.prefix / "bin/downspire", "--data", data], cwd="/", env=HEADLESS, text=True,
                                stderr=subprocess.PIPE)
        with game:
            deadline = time.time() + PATIENCE
            while time.time() < deadline and game.poll() is None and not taps_saved(data):
                time.sleep(0.2)
            self.assertTrue(taps_saved(data), "the installed game never saved")
            game.terminate()
            complaints = game.communicate()[1]
        self.assertEqual(game.returncode, 0, complaints)
        self.assertNotIn("error:", complaints)


unittest.main(argv=sys.argv[:1])
