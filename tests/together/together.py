"""Two players take turns on one real server: together.py SERVER PLAYTEST [PICTURES].

A turn is a script beside this file, named ORDER_PLAYER_DEED.play. The server is killed after each turn and started
again on the same database, so a player finds only what it has stored. Neither side may write a token, a player's
secret or a request into its log.

Once Bo has joined, a copy of the world plays the outage: both players at once, each a script in outage/, while the
server is killed under them and later started again on the same database and port. A script hands over at each
"pause NAME"; the pictures it takes go to PICTURES, or are thrown away.
"""

import contextlib
import datetime
import json
import os
import pathlib
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading

ENVIRONMENT = {**os.environ, "DOWNSPIRE_TOKEN": "2027_01_04", "DOWNSPIRE_DEBUG_TOKEN": "rehearsals"}
# More than one party's attack, and less than two.
BOSS_HP = "100000"


# Playtest always begins at nine on this morning, so both sides meet the same world boss.
MORNING = datetime.datetime(2027, 1, 4, 9)
# Long enough for any one step of a script, on the slowest build.
PATIENCE = 300


@contextlib.contextmanager
def serving(program, database, minute=0, address="127.0.0.1:0", since=None):
    date = (since or MORNING + datetime.timedelta(minutes=minute)).strftime("%Y-%m-%d %H:%M:%S")
    command = [program, "--listen", address, "--db", database, "--date", date, "--boss-hp", BOSS_HP]
    with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True) as server:
        said = [server.stdout.readline()]
        try:
            yield said[0].split()[-1], said
        finally:
            server.kill()
            said.append(server.stdout.read())


# Every request's text begins so, being the Base64 of "msgType=".
REQUEST = "bXNnVHlwZT"


def secrets(folder):
    told = [ENVIRONMENT["DOWNSPIRE_TOKEN"], ENVIRONMENT["DOWNSPIRE_DEBUG_TOKEN"], REQUEST]
    for profile in pathlib.Path(folder).glob("*/profile.json"):
        told.append(json.loads(profile.read_text())["secret"])
    return told


def leaks(logs, folder):
    return [f"{secret!r} in {log!r}" for log in logs for secret in secrets(folder) if secret in log]


class Game:
    """One player's game, running on its own while this side reads what it prints."""

    def __init__(self, playtest, script, url, data, pictures):
        self.name = script.stem
        command = [os.path.abspath(playtest), "run", script.resolve(), "--server", url, "--data", data]
        self.process = subprocess.Popen(command, env=ENVIRONMENT, cwd=pictures, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines, self.said, self.ended = queue.Queue(), [], False
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def next_line(self):
        if self.ended:
            return None
        try:
            line = self.lines.get(timeout=PATIENCE)
        except queue.Empty:
            line = None
        if line is None:
            self.ended = True
        else:
            self.said.append(line)
        return line

    def meet(self, pause):
        """Waits for the script to reach its pause, and gives the longest frame since the one before."""
        longest = None
        while (line := self.next_line()) is not None:
            if found := re.fullmatch(r"longest_frame_ms=(\S+)\n", line):
                longest = float(found[1])
            if line == f"pause={pause}\n":
                return longest
        raise RuntimeError(f"{self.name} ended before it reached \"pause {pause}\"")

    def go_on(self):
        self.process.stdin.write("\n")
        self.process.stdin.flush()

    def finish(self):
        # A game still at a pause hears that nobody will let it go on, and ends.
        with contextlib.suppress(OSError):
            self.process.stdin.close()
        while self.next_line() is not None:
            pass
        try:
            return self.process.wait(timeout=PATIENCE)
        finally:
            self.process.kill()

    def output(self):
        return "".join(self.said)


def told_in_order(output, *notes):
    at = 0
    for note in notes:
        at = output.find(note, at)
        if at < 0:
            return False
    return True


def outage(server, playtest, folder, pictures):
    """Both players are on when the server is killed, and still on when it is started again."""
    print("outage", flush=True)
    with tempfile.TemporaryDirectory() as copy:
        world = shutil.copytree(folder, f"{copy}/world")
        database = f"{world}/server.db"
        opening = MORNING + datetime.timedelta(minutes=10)
        problems, frames, told, games = [], {}, [], []
        with contextlib.ExitStack() as stack:
            url, said = stack.enter_context(serving(server, database, since=opening))
            told.append(said)
            opened = datetime.datetime.now()
            scripts = sorted((pathlib.Path(__file__).parent / "outage").glob("*.play"))
            games = [Game(playtest, script, url, f"{world}/{script.stem}", pictures) for script in scripts]
            try:
                for pause in ("stop", "start", "said"):
                    frames[pause] = [game.meet(pause) for game in games]
                    if pause == "stop":
                        stack.close()
                    if pause == "start":
                        # On the same port, its clock run on as if it had never stopped.
                        since = opening + (datetime.datetime.now() - opened)
                        address = url.removeprefix("http://")
                        url, said = stack.enter_context(serving(server, database, address=address, since=since))
                        told.append(said)
                    for game in games:
                        game.go_on()
            except RuntimeError as error:
                problems.append(str(error))
            for game in games:
                if game.finish() != 0:
                    problems.append(f"{game.name} failed")
        for game in games:
            print(game.output(), end="", flush=True)
            if not told_in_order(game.output(), "the server does not answer", "the server's time is"):
                problems.append(f"{game.name} never told the time again after the server was lost")
        for pause, before in frames.items():
            figures = " ".join(f"{game.name}={longest}" for game, longest in zip(games, before))
            print(f"longest frame (ms) up to \"pause {pause}\": {figures}", flush=True)
        # While the server was away. A stall would be a whole time-out, ten seconds.
        if any(longest is not None and longest > 1000 for longest in frames.get("start", [])):
            problems.append("a frame stalled while the server was away")
        if found := leaks([game.output() for game in games] + [line for said in told for line in said], world):
            problems += ["logged:", *found]
    if problems:
        print(*problems, sep="\n")
    return 1 if problems else 0


def main(server, playtest, pictures=None):
    turns = sorted(pathlib.Path(__file__).parent.glob("*.play"))
    with tempfile.TemporaryDirectory() as folder:
        for number, turn in enumerate(turns):
            print(turn.name, flush=True)
            player = turn.name.split("_")[1]
            with serving(server, f"{folder}/server.db", minute=5 * number) as (url, said):
                command = [playtest, "run", turn, "--server", url, "--data", f"{folder}/{player}"]
                game = subprocess.run(command, env=ENVIRONMENT, capture_output=True, text=True)
                print(game.stdout, game.stderr, sep="", end="", flush=True)
                if game.returncode != 0:
                    return 1
            if found := leaks([game.stdout, game.stderr, *said], folder):
                print("logged:", *found, sep="\n")
                return 1
            if pictures:
                os.makedirs(pictures, exist_ok=True)
            if turn.name.startswith("2_") and outage(server, playtest, folder, pictures or folder) != 0:
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
