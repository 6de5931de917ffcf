"""Two players take turns on one real server: together.py SERVER PLAYTEST [PICTURES].

A turn is a script beside this file, named ORDER_PLAYER_DEED.play. The server is killed after each turn and started
again on the same database, so a player finds only what it has stored. Neither side may write a token, a player's
secret or a request into its log.

Once Bo has joined, a copy of the world plays the outage: both players at once, each a script in outage/, while the
server is killed under them and later started again on the same database and port. A script hands over at each
"pause NAME"; the pictures it takes go to PICTURES, or are thrown away. Another copy plays the world boss's damage
reports, each of which must count exactly once whatever happens to the server on the way: scripts in reports/. A
third holds the replies to Ann's chat lines for longer than her game waits, and kills her game meanwhile: held/.
"""

import base64
import contextlib
import datetime
import http.server
import json
import os
import pathlib
import queue
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import urllib.parse
import urllib.request

ENVIRONMENT = {**os.environ, "DOWNSPIRE_TOKEN": "2027_01_04", "DOWNSPIRE_DEBUG_TOKEN": "rehearsals"}
# More than one party's attack, and less than two.
BOSS_HP = "100000"


# Playtest always begins at nine on this morning, so both sides meet the same world boss.
MORNING = datetime.datetime(2027, 1, 4, 9)
# Long enough for any one step of a script, on the slowest build.
PATIENCE = 300
# The longest that a frame of play may take while the server is away, in milliseconds.
STALL_MS = 2000


@contextlib.contextmanager
def serving(program, database, minute=0, address="127.0.0.1:0", since=None, hp=BOSS_HP, started=None):
    date = (since or MORNING + datetime.timedelta(minutes=minute)).strftime("%Y-%m-%d %H:%M:%S")
    command = [program, "--listen", address, "--db", database, "--date", date, "--boss-hp", hp]
    with subprocess.Popen(command, env=ENVIRONMENT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True) as server:
        if started is not None:
            started.append(server)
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


# What the guild's chat and its tasks hold on the server: each line with the number of its copies, and the guild's
# experience with the tasks that it counted.
def guild_record(database):
    with contextlib.closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as db:
        lines = dict(db.execute("SELECT text, count(*) FROM messages WHERE text IS NOT NULL GROUP BY text"))
        exp = sum(exp for exp, in db.execute("SELECT exp FROM guilds"))
        tasks = db.execute("SELECT count(*) FROM tasksDone").fetchone()[0]
    return lines, exp, tasks


# The experience that a daily task gives the guild, by the rules of the tables.
TASK_EXP = 1
# What Ann says in the first second of each outage; in the second, she closes her game and opens it again before the
# server is back. The line that she could not send once her game knew stays with her.
OUTAGE_SENT = {"Anyone there?": 1, "Still here?": 1, "Hello?": 0}


def outage(server, playtest, folder, pictures):
    """Both players are on when the server is killed, and still on when it is started again. Then the server is
    killed again, and Ann closes her game and opens it again before it is back. What Ann said and the daily tasks that
    she collected meanwhile reach the guild once each."""
    print("outage", flush=True)
    with tempfile.TemporaryDirectory() as copy:
        world = shutil.copytree(folder, f"{copy}/world")
        database = f"{world}/server.db"
        opening = MORNING + datetime.timedelta(minutes=10)
        problems, frames, told, games = [], {}, [], []
        _, exp_before, tasks_before = guild_record(database)
        with contextlib.ExitStack() as stack:
            url, said = stack.enter_context(serving(server, database, since=opening))
            told.append(said)
            opened = datetime.datetime.now()
            scripts = sorted((pathlib.Path(__file__).parent / "outage").glob("*.play"))
            games = [Game(playtest, script, url, f"{world}/{script.stem}", pictures) for script in scripts]
            try:
                for pause in ("stop", "start", "said", "stop_again", "start_again", "over"):
                    frames[pause] = [game.meet(pause) for game in games]
                    if pause.startswith("stop"):
                        stack.close()
                    if pause.startswith("start"):
                        # On the same port, its clock run on as if it had never stopped. The games' clocks run faster
                        # than this one, and the second outage moves it on by a minute too, so that the chat's
                        # cool-down since Ann's last line is over on the server as it is in her game.
                        since = opening + (datetime.datetime.now() - opened)
                        if pause == "start_again":
                            opening += datetime.timedelta(minutes=1)
                            since += datetime.timedelta(minutes=1)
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
        lines, exp, tasks = guild_record(database)
        print(f"on the server: {', '.join(f'{line!r} {lines.get(line, 0)}x' for line in OUTAGE_SENT)}; "
              f"{tasks - tasks_before} tasks counted, the guild's experience {exp_before} -> {exp}", flush=True)
        problems += [f"{line!r} reached the guild {lines.get(line, 0)} times" for line, times in OUTAGE_SENT.items()
                     if lines.get(line, 0) != times]
        if tasks - tasks_before != 2 or exp - exp_before != 2 * TASK_EXP:
            problems.append(f"the guild counted {tasks - tasks_before} tasks and gained {exp - exp_before}, not 2 "
                            f"and {2 * TASK_EXP}")
        for game in games:
            print(game.output(), end="", flush=True)
            if not told_in_order(game.output(), "the server does not answer", "the server's time is"):
                problems.append(f"{game.name} never told the time again after the server was lost")
        for pause, before in frames.items():
            figures = " ".join(f"{game.name}={longest}" for game, longest in zip(games, before))
            print(f"longest frame (ms) up to \"pause {pause}\": {figures}", flush=True)
        # While the server was away. A stall would be a whole time-out, ten seconds; a frame of play takes a few
        # milliseconds, and a hundred on a busy machine under the sanitizers. The games count neither the frames that
        # load a game nor the time that the machine gives to other work.
        if any(longest is not None and longest > STALL_MS for pause in ("start", "start_again")
               for longest in frames.get(pause, [])):
            problems.append("a frame stalled while the server was away")
        if found := leaks([game.output() for game in games] + [line for said in told for line in said], world):
            problems += ["logged:", *found]
    if problems:
        print(*problems, sep="\n")
    return 1 if problems else 0


def request_text(body):
    """The decoded request inside a form that a game posts."""
    with contextlib.suppress(KeyError, ValueError, UnicodeDecodeError):
        return base64.b64decode(urllib.parse.parse_qs(body.decode())["param"][0]).decode()
    return ""


class Relay(http.server.ThreadingHTTPServer):
    """Stands between the games and the server and passes everything on. Armed, it does something to the server the
    moment a report of damage arrives, before passing it on; and it can lose the server's replies to reports."""

    daemon_threads = True

    def __init__(self, upstream):
        self.upstream, self.armed, self.losing, self.lost, self.lock = upstream, None, 0, 0, threading.Lock()
        super().__init__(("127.0.0.1", 0), RelayHandler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"


class RelayHandler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        report = request_text(body).startswith("msgType=102&")
        with self.server.lock:
            deed, self.server.armed = (self.server.armed, None) if report else (None, self.server.armed)
        if deed:
            deed()
        headers = {name: value for name, value in self.headers.items()
                   if name.lower() in ("content-type", "authorization")}
        status, reply = 502, b""
        with contextlib.suppress(OSError):
            ask = urllib.request.Request(self.server.upstream + self.path, body, headers)
            with urllib.request.urlopen(ask, timeout=PATIENCE) as answer:
                status, reply = answer.status, answer.read()
        with self.server.lock:
            if status == 200 and report and self.server.losing > 0:
                self.server.losing -= 1
                self.server.lost += 1
                status, reply = 502, b""
        # The game may have given up waiting long ago.
        with contextlib.suppress(OSError):
            self.send_response(status)
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

    def log_message(self, *arguments):
        pass


def hurt(url, boss):
    """What the server says a boss of the development games has lost."""
    text = f"msgType=101&token={ENVIRONMENT['DOWNSPIRE_TOKEN']}&debugToken={ENVIRONMENT['DOWNSPIRE_DEBUG_TOKEN']}"
    form = urllib.parse.urlencode({"param": base64.b64encode(f"{text}&id={boss}".encode()).decode()}).encode()
    with urllib.request.urlopen(urllib.request.Request(f"{url}/reqBoss", form), timeout=PATIENCE) as answer:
        return float(json.loads(answer.read())["data"]["hurt"])


def reported(lines):
    """The damage and the boss of the report that a game sends in these lines of its log, if any."""
    for line in lines:
        if found := re.search(r"reporting (\S+) damage to boss (\d+)", line):
            return float(found[1]), int(found[2])
    return None


def reports(server, playtest, folder, pictures):
    """Each fight's damage reaches the boss exactly once, whether the server is killed or hangs as the fight ends, its
    reply is lost on the way back, or the game is closed meanwhile; and a report whose event has ended never goes."""
    print("reports", flush=True)
    # The next boss, whole, and stronger than all the fights put together.
    opening = MORNING.replace(hour=17, minute=5)
    after_the_event = datetime.datetime(2027, 1, 14, 0, 30)
    # At these pauses a fight has ended in the turn that began at the other pause, and the boss must have lost it.
    fights = {"once": ("ann", "kill"), "cont": ("bo", "stop"), "lost": ("bo", "lose"),
              "once_again": ("ann", "kill_again")}
    pauses = ["kill", "start", "once", "stop", "cont", "lose", "lost", "kill_again", "start_again", "once_again",
              "kill_last", "later", "over"]
    with tempfile.TemporaryDirectory() as copy:
        world = shutil.copytree(folder, f"{copy}/world")
        database = f"{world}/server.db"
        problems, told, started, marks, expected, thaw = [], [], [], {}, 0.0, []
        with contextlib.ExitStack() as stack:
            def start(since):
                url, said = stack.enter_context(serving(server, database, address=address, since=since,
                                                        hp="10000000", started=started))
                told.append(said)
                return url

            def hang():
                started[-1].send_signal(signal.SIGSTOP)
                thaw.append(threading.Timer(60, started[-1].send_signal, [signal.SIGCONT]))
                thaw[-1].start()

            address = "127.0.0.1:0"
            url = start(opening)
            address = url.removeprefix("http://")
            opened = datetime.datetime.now()
            relay = Relay(url)
            stack.callback(relay.shutdown)
            folder_of_scripts = pathlib.Path(__file__).parent / "reports"
            games = {name: Game(playtest, folder_of_scripts / f"{name}.play", relay.url(), f"{world}/{name}", pictures)
                     for name in ("ann", "bo")}
            try:
                for pause in pauses:
                    for game in games.values():
                        game.meet(pause)
                        marks[game.name, pause] = len(game.said)
                    if pause in ("start", "cont", "start_again", "later") and relay.armed:
                        problems.append(f"no report of a fight reached the relay by \"pause {pause}\"")
                    for timer in thaw:
                        timer.join()
                    if pause in ("kill", "kill_again", "kill_last"):
                        relay.armed = started[-1].kill
                    elif pause == "stop":
                        relay.armed = hang
                    elif pause == "lose":
                        relay.losing = 3
                    elif pause in ("start", "start_again"):
                        start(opening + (datetime.datetime.now() - opened))
                    elif pause == "later":
                        start(after_the_event)
                    if pause in fights:
                        name, began = fights[pause]
                        fight = reported(games[name].said[marks[name, began]:])
                        if fight is None:
                            problems.append(f"{name} reported no fight by \"pause {pause}\"")
                            break
                        expected += fight[0]
                        found = hurt(url, fight[1])
                        print(f"boss {fight[1]} at \"pause {pause}\": lost {found:.0f} of fights that dealt "
                              f"{expected:.0f}", flush=True)
                        if abs(found - expected) > 1e-6 * expected:
                            problems.append(f"at \"pause {pause}\" the boss had lost {found} of fights that dealt "
                                            f"{expected}")
                    for game in games.values():
                        game.go_on()
            # A server that cannot be asked about the boss is one more problem, told below with what the servers said.
            except (RuntimeError, OSError) as error:
                problems.append(str(error))
            finally:
                for timer in thaw:
                    timer.cancel()
                for process in started:
                    with contextlib.suppress(OSError):
                        process.send_signal(signal.SIGCONT)
            for game in games.values():
                if game.finish() != 0:
                    problems.append(f"{game.name} failed")
            if relay.lost != 3:
                problems.append(f"the relay lost {relay.lost} replies to reports, not 3")
            if ("bo", "later") in marks and reported(games["bo"].said[marks["bo", "later"]:]):
                problems.append("bo reported a fight of an event that had ended")
        for game in games.values():
            print(game.output(), end="", flush=True)
        if found := leaks([game.output() for game in games.values()] + [line for said in told for line in said],
                          world):
            problems += ["logged:", *found]
    if problems:
        print(*problems, sep="\n")
        for number, said in enumerate(told):
            print(f"server {number + 1} said:", "".join(said), sep="\n", end="", flush=True)
    return 1 if problems else 0


def chat_line(text):
    """The words and the identity of the chat line that a request's text sends, if it sends one."""
    if not text.startswith("msgType=402&"):
        return None
    pairs = dict(pair.split("=", 1) for pair in text.split("&") if "=" in pair)
    with contextlib.suppress(KeyError, ValueError, TypeError, AttributeError):
        line = json.loads(pairs["extra"])
        return urllib.parse.unquote(line["msg"]), line.get("lineId", "")
    return None


class Holder(http.server.ThreadingHTTPServer):
    """Stands between a game and the server and passes everything on, but holds the server's replies to the first
    copies of each chat line for half a minute, three times as long as a game waits for a reply. It notes the identity
    that each copy carries."""

    daemon_threads = True
    HELD_COPIES = 4
    HOLD_SECONDS = 30

    def __init__(self, upstream):
        self.upstream, self.copies, self.heard = upstream, {}, threading.Condition()
        super().__init__(("127.0.0.1", 0), HolderHandler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}"

    def has_copy(self, words, seconds):
        with self.heard:
            return self.heard.wait_for(lambda: words in self.copies, timeout=seconds)


class HolderHandler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        line = chat_line(request_text(body))
        headers = {name: value for name, value in self.headers.items()
                   if name.lower() in ("content-type", "authorization")}
        status, reply = 502, b""
        with contextlib.suppress(OSError):
            ask = urllib.request.Request(self.server.upstream + self.path, body, headers)
            with urllib.request.urlopen(ask, timeout=PATIENCE) as answer:
                status, reply = answer.status, answer.read()
        if line:
            with self.server.heard:
                copies = self.server.copies.setdefault(line[0], [])
                copies.append(line[1])
                self.server.heard.notify_all()
                hold = len(copies) <= self.server.HELD_COPIES
            if hold:
                threading.Event().wait(self.server.HOLD_SECONDS)
        # The game has given up waiting for a reply held.
        with contextlib.suppress(OSError):
            self.send_response(status)
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

    def log_message(self, *arguments):
        pass


# Ann's lines whose replies are held: the second as her game is killed.
HELD_SAID = ("Are you there?", "Back in a moment")


def held(server, playtest, folder, pictures):
    """The server stores each of Ann's lines, but the replies are held for longer than her game waits, so the copies
    that it sends go on until the chat's cool-down is long over; the second time her game is killed meanwhile, and
    opened again. Each line reaches the guild once, and every copy of it carries the identity of the first."""
    print("held", flush=True)
    with tempfile.TemporaryDirectory() as copy:
        world = shutil.copytree(folder, f"{copy}/world")
        database = f"{world}/server.db"
        scripts = pathlib.Path(__file__).parent / "held"
        problems, told, games = [], [], []
        with contextlib.ExitStack() as stack:
            url, said = stack.enter_context(serving(server, database, minute=30))
            told.append(said)
            holder = Holder(url)
            stack.callback(holder.shutdown)
            games.append(Game(playtest, scripts / "ann.play", holder.url(), f"{world}/ann", pictures))
            while not holder.has_copy(HELD_SAID[1], 1) and games[0].process.poll() is None:
                pass
            if holder.has_copy(HELD_SAID[1], 0):
                # Her game has stored the line before sending it, and waits on for the reply.
                threading.Event().wait(2)
                games[0].process.kill()
                games[0].finish()
                games.append(Game(playtest, scripts / "ann_again.play", holder.url(), f"{world}/ann", pictures))
                try:
                    games[1].meet("over")
                    games[1].go_on()
                except RuntimeError as error:
                    problems.append(str(error))
                if games[1].finish() != 0:
                    problems.append("ann's game opened again failed")
            else:
                games[0].finish()
                problems.append(f"ann's game ended before {HELD_SAID[1]!r} went")
        lines, _, _ = guild_record(database)
        with holder.heard:
            copies = dict(holder.copies)
        print("on the server: " + ", ".join(f"{line!r} {lines.get(line, 0)}x from {len(copies.get(line, []))} copies"
                                            for line in HELD_SAID), flush=True)
        for line in HELD_SAID:
            ids = copies.get(line, [])
            if lines.get(line, 0) != 1:
                problems.append(f"{line!r} reached the guild {lines.get(line, 0)} times")
            if len(ids) <= Holder.HELD_COPIES:
                problems.append(f"{line!r} came {len(ids)} times, and never once its reply could reach the game")
            if not ids or not ids[0] or ids.count(ids[0]) != len(ids):
                problems.append(f"the copies of {line!r} carried the identities {ids}")
        for game in games:
            print(game.output(), end="", flush=True)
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
            if turn.name.startswith("2_"):
                if outage(server, playtest, folder, pictures or folder) != 0:
                    return 1
                if reports(server, playtest, folder, pictures or folder) != 0:
                    return 1
                if held(server, playtest, folder, pictures or folder) != 0:
                    return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
