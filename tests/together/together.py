"""Two players take turns on one real server: together.py SERVER PLAYTEST.

A turn is a script beside this file, named ORDER_PLAYER_DEED.play. The server is killed after each turn and started
again on the same database, so a player finds only what it has stored. Neither side may write a token, a player's
secret or a request into its log.
"""

import contextlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ENVIRONMENT = {**os.environ, "DOWNSPIRE_TOKEN": "2027_01_04", "DOWNSPIRE_DEBUG_TOKEN": "rehearsals"}
# More than one party's attack, and less than two.
BOSS_HP = "100000"


@contextlib.contextmanager
def serving(program, database, minute):
    # Playtest always begins at nine on this morning, so both sides meet the same world boss.
    date = f"2027-01-04 09:{minute:02}:00"
    command = [program, "--listen", "127.0.0.1:0", "--db", database, "--date", date, "--boss-hp", BOSS_HP]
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


def main(server, playtest):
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
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
