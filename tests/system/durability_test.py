"""Mistreats the real game: kills it, damages its save, starts it twice, and moves its time zone.

usage: durability_test.py BIN_FOLDER [KILLS]
"""
import json
import os
import random
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing, suppress
from datetime import datetime
from pathlib import Path

BIN = Path(sys.argv[1])
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 4
HEADLESS = os.environ | {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "1"}
# Long enough for a game under the sanitizers to start, on a machine that is busy with much else.
PATIENCE = 300


def saved(folder):
    """The components of the save as they stand on disk."""
    with closing(sqlite3.connect(f"file:{folder}/prefs.db?mode=rw", uri=True, timeout=PATIENCE)) as prefs:
        (text,) = prefs.execute("SELECT value FROM prefs WHERE key GLOB 'hero_data_key*'").fetchone()
    return {name: json.loads(component) for name, component in json.loads(text).items()}


def holds(game, folder):
    """Whether the game has its data folder open."""
    with suppress(OSError):
        return any(os.readlink(open_file) == os.path.realpath(folder)
                   for open_file in Path(f"/proc/{game.pid}/fd").iterdir())
    return False


def played(folder):
    return saved(folder)["CompRecord"]["GameTime"]


class Durability(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        script = cls.scratch / "veteran.play"
        script.write_text("veteran\n")
        subprocess.run([BIN / "playtest", "run", script, "--data", cls.scratch / "veteran"], check=True, capture_output=True)

    def copy_of_save(self):
        return Path(shutil.copytree(self.scratch / "veteran", tempfile.mkdtemp(dir=self.scratch), dirs_exist_ok=True))

    def start(self, folder, limits=None, **environment):
        game = subprocess.Popen([BIN / "downspire", "--data", folder], env=HEADLESS | environment, text=True,
                                stderr=subprocess.PIPE, preexec_fn=limits)
        self.enterContext(game)
        self.addCleanup(game.kill)
        return game

    def wait_until_it_plays(self, game, folder, since):
        deadline = time.time() + PATIENCE
        while time.time() < deadline and game.poll() is None:
            try:
                if played(folder) > since:
                    return
            except (sqlite3.Error, TypeError):
                pass
            time.sleep(0.1)
        self.fail("the game does not play")

    def quit(self, game):
        game.terminate()
        complaints = game.communicate()[1]
        self.assertEqual(game.returncode, 0, complaints)
        self.assertNotIn("error:", complaints)
        return complaints

    def test_a_killed_game_starts_again_where_it_was(self):
        def kill_repeatedly(times):
            folder, lost = self.copy_of_save(), []
            for _ in range(times):
                before = saved(folder)
                game = self.start(folder)
                at_start_up = random.random() < 0.3
                if not at_start_up:
                    self.wait_until_it_plays(game, folder, before["CompRecord"]["GameTime"] + 1)
                time.sleep(random.uniform(0, 2))
                game.kill()
                killed = time.time()
                game.wait()
                after = saved(folder)
                self.assertGreaterEqual(after["CompRecord"]["GameTime"], before["CompRecord"]["GameTime"])
                self.assertGreaterEqual(after["CompStage"]["CurrentStage"], before["CompStage"]["CurrentStage"])
                if not at_start_up:
                    lost.append(killed - datetime.fromisoformat(after["CompStage"]["OffLineStartTime"]).timestamp())
            return lost

        with ThreadPoolExecutor(2) as pool:
            lost = sum(pool.map(kill_repeatedly, [KILLS // 2] * 2), [0])
        print(f"most_seconds_lost={max(lost):.2f}")
        if KILLS >= 100:  # the short run shares the machine with every other test, so it is not timed
            self.assertLessEqual(max(lost), 2)

    def test_a_damaged_file_is_set_aside_and_the_good_copy_played(self):
        folder = self.copy_of_save()
        stage = saved(folder)["CompStage"]["CurrentStage"]
        (folder / "prefs.db").write_bytes(b"not a database" * 500)
        game = self.start(folder)
        self.wait_until_it_plays(game, folder, 0)
        self.quit(game)
        self.assertGreaterEqual(saved(folder)["CompStage"]["CurrentStage"], stage)
        self.assertTrue(any(file.read_bytes().startswith(b"not a database") for file in folder.glob("prefs*")))

    def test_a_second_copy_is_refused_and_the_first_plays_on(self):
        folder = self.copy_of_save()
        first = self.start(folder)
        self.wait_until_it_plays(first, folder, played(folder))
        second = self.start(folder)
        self.assertTrue(any("another Downspire" in line for line in second.stderr))
        self.quit(second)
        self.wait_until_it_plays(first, folder, played(folder))
        self.quit(first)

    def test_a_full_disk_leaves_the_old_save_whole(self):
        def no_room():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))

        folder = self.copy_of_save()
        before = saved(folder)
        game = self.start(folder, no_room, MESA_SHADER_CACHE_DISABLE="true")
        # It holds its folder from the moment it can end when asked to; then it has a few seconds to try to save.
        deadline = time.time() + PATIENCE
        while time.time() < deadline and game.poll() is None and not holds(game, folder):
            time.sleep(0.1)
        time.sleep(6)
        game.terminate()
        self.assertIn(game.wait(), (0, 1))
        self.assertEqual(saved(folder), before)

    def test_the_time_zone_may_change_between_sittings(self):
        folder = self.copy_of_save()
        for zone in ("EAST-14", "WEST+12"):
            since = played(folder)
            game = self.start(folder, TZ=zone)
            self.wait_until_it_plays(game, folder, since + 1)
            self.quit(game)


unittest.main(argv=sys.argv[:1])
