#!/usr/bin/env python3
"""Chaos against the game server, on loopback only, for a bounded time and number of connections.

    chaos.py SERVER [SECONDS]

Starts SERVER three times: once with a small cap of connections, so that newcomers evict the idle, once with few
descriptors to spare, and once with room for every connection, so that nobody is evicted. Each time players from many
loopback addresses reset their connections after a request, pipeline requests and reset, half-close, read their answers
slowly or not at all, hold idle connections or come back as soon as they are evicted, and send bodies that never end:
in one-byte chunks, in 16-byte chunks, and of a length without end. Beside them an honest player asks one request at a
time and players on keep-alive connections read every answer and wait 20 ms before the next.

Throughout, no honest request may wait over 2 s, no connection sending an unfinished request may outlive the request
time by 2 s, and the server's descriptors may not pass its cap and its spare; where nobody is evicted, a player who
reads every answer is never cut. Afterwards the server must answer an ordinary player, end cleanly when told to, and
have said nothing on its error output: a sanitizer's report fails the run. Prints name=value lines of what was done.
"""
import base64
import os
import random
import re
import resource
import select
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

TOKEN = "chaos"
MOST_CONNECTIONS = 200_000  # in each round, whatever the time
IP_BIND_ADDRESS_NO_PORT = getattr(socket, "IP_BIND_ADDRESS_NO_PORT", 24)
HONEST_WAIT = 2  # seconds that an honest request may wait for its answer, whatever else the server is sent
OUTLIVED = 2  # seconds past the request time that an unfinished request may still be taken
# Descriptors that the server keeps for what is not a connection, beyond those it had open when it began to listen.
SPARE_DESCRIPTORS = 32


def form(kind):
    text = f"msgType={kind}&token={TOKEN}&debugToken="
    return "param=" + urllib.parse.quote(base64.b64encode(text.encode()).decode(), safe="")


def request(path, kind, extra=""):
    body = form(kind)
    return (f"POST {path} HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n{extra}"
            f"Content-Length: {len(body)}\r\n\r\n{body}").encode()


# The time is answered by the event loop itself, the kill count by the database's thread.
TIME = request("/time", 100)
KILLS = request("/reqBoss", 103)

# Bodies that never end, and how they are sent: in pieces as fast as the server takes them, or dripping. A loop that
# reads one of them until its socket is empty, or a reader whose cost grows with what waits, would be held by it.
CHUNKED = b"POST /reqBoss HTTP/1.1\r\nHost: game\r\nTransfer-Encoding: chunked\r\n\r\n"
ENDLESS = {
    "one_byte_chunks": (CHUNKED, b"1\r\nx\r\n" * 10_000, 0),
    "sixteen_byte_chunks": (CHUNKED, (b"10\r\n" + b"x" * 16 + b"\r\n") * 3_000, 0),
    "endless_length": (b"POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Length: 999999999999999999\r\n\r\n",
                       b"x" * 512, 0.005),
}
# Sent beside every round from the start, each again as soon as the server ends it.
ENDLESS_SENDERS = ["one_byte_chunks", "one_byte_chunks", "sixteen_byte_chunks", "endless_length"]


class Round:
    def __init__(self, name, port, seconds, request_seconds, evicts):
        self.name = name
        self.port = port
        self.until = time.monotonic() + seconds
        self.request_seconds = request_seconds
        self.evicts = evicts  # whether the cap is small enough that newcomers take the places of others
        self.lock = threading.Lock()
        self.counts = {}
        self.problems = []

    def going(self):
        return time.monotonic() < self.until and self.counts.get("connections", 0) < MOST_CONNECTIONS

    def count(self, name, n=1):
        with self.lock:
            self.counts[name] = self.counts.get(name, 0) + n

    def most(self, name, value):
        with self.lock:
            self.counts[name] = max(self.counts.get(name, 0), value)

    def fault(self, text):
        with self.lock:
            self.problems.append(f"{self.name}: {text}")

    def connect(self, rng):
        """A connection from a loopback address of its own, or None when the server takes none now."""
        self.count("connections")
        source = f"127.{rng.randrange(1, 250)}.{rng.randrange(0, 250)}.{rng.randrange(2, 250)}"
        wire = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            # The port is chosen at the connect, for this server alone: one bound first would be kept from every
            # other connection of the machine, and so many of them would leave the tests beside this one none.
            wire.setsockopt(socket.IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, 1)
            wire.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            wire.settimeout(2)
            wire.bind((source, 0))
            wire.connect(("127.0.0.1", self.port))
            return wire
        except OSError:
            wire.close()
            self.count("not_connected")
            return None


def reset(wire):
    wire.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    wire.close()


def read_some(wire, most, seconds):
    got = b""
    wire.settimeout(seconds)
    try:
        while len(got) < most:
            chunk = wire.recv(most - len(got))
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    return got


def read_answer(wire, seconds):
    """One whole answer; b"" when the connection ends first, None when the answer does not come in time."""
    until = time.monotonic() + seconds
    got = b""
    while True:
        head = got.find(b"\r\n\r\n")
        if head >= 0:
            length = re.search(rb"\r\ncontent-length: *(\d+)", got[:head], re.IGNORECASE)
            if len(got) >= head + 4 + (int(length[1]) if length else 0):
                return got
        left = until - time.monotonic()
        if left <= 0:
            return None
        try:
            wire.settimeout(left)
            chunk = wire.recv(1 << 16)
        except socket.timeout:
            return None
        except OSError:
            return b""
        if not chunk:
            return b""
        got += chunk


def resets_after_a_request(chaos, rng):
    wire = chaos.connect(rng)
    if not wire:
        return
    try:
        wire.sendall(rng.choice([TIME, KILLS]))
        pause = rng.choice([0, 0, 0, 0.0005, 0.002, 0.01])
        if pause:
            time.sleep(pause)
    except OSError:
        pass
    reset(wire)


def pipelines_then_resets(chaos, rng):
    wire = chaos.connect(rng)
    if not wire:
        return
    try:
        wire.sendall(b"".join(rng.choice([TIME, KILLS]) for _ in range(rng.randrange(2, 40))))
        if rng.random() < 0.5:
            read_some(wire, rng.randrange(1, 2000), 0.05)
    except OSError:
        pass
    reset(wire)


def half_closes(chaos, rng):
    wire = chaos.connect(rng)
    if not wire:
        return
    try:
        wire.sendall(b"".join(rng.choice([TIME, KILLS]) for _ in range(rng.randrange(1, 4))))
        wire.shutdown(socket.SHUT_WR)
        if read_some(wire, 1 << 20, 3).startswith(b"HTTP/1.1 200 "):
            chaos.count("half_closed_answered")
    except OSError:
        pass
    wire.close()


def reads_slowly(chaos, rng):
    wire = chaos.connect(rng)
    if not wire:
        return
    wire.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    try:
        wire.settimeout(0.5)
        for _ in range(rng.randrange(50, 400)):
            wire.send(rng.choice([TIME, KILLS]))
        for _ in range(rng.randrange(1, 15)):
            read_some(wire, 64, 0.1)
    except OSError:
        pass
    reset(wire) if rng.random() < 0.5 else wire.close()


def holds_idle(chaos, rng):
    wires = [w for w in (chaos.connect(rng) for _ in range(rng.randrange(5, 40))) if w]
    for wire in wires[: len(wires) // 3]:
        try:
            wire.send(b"POST /reqBoss HTTP/1.1\r\nHost: ga")
        except OSError:
            pass
    time.sleep(rng.uniform(0.2, 2))
    for wire in wires:
        reset(wire) if rng.random() < 0.3 else wire.close()


def holds_and_returns(chaos, rng):
    """Holders that take their place again as soon as they are evicted, so that every newcomer evicts another."""
    wires = {}

    def hold():
        wire = chaos.connect(rng)
        if wire:
            wires[wire.fileno()] = wire
            watching.register(wire, select.POLLIN)

    watching = select.poll()
    for _ in range(rng.randrange(5, 20)):
        hold()
    until = time.monotonic() + rng.uniform(1, 3)
    while chaos.going() and time.monotonic() < until:
        for number, _ in watching.poll(50):
            wire = wires.pop(number)
            watching.unregister(number)
            # A 503 to one over its address's share, or the end of an evicted one: either way it comes back.
            read_some(wire, 4096, 0)
            wire.close()
            chaos.count("came_back")
            if chaos.going():
                hold()
    for wire in wires.values():
        wire.close()


def plays(chaos, rng):
    """An ordinary player on one connection, so that some of what happens is what should."""
    wire = chaos.connect(rng)
    if not wire:
        return
    try:
        for _ in range(rng.randrange(1, 20)):
            wire.sendall(rng.choice([TIME, KILLS]))
            if not read_some(wire, 12, 2).startswith(b"HTTP/1.1 200"):
                break
            chaos.count("played")
            read_some(wire, 4096, 0.01)
    except OSError:
        pass
    wire.close()


WAYS = [resets_after_a_request] * 3 + [pipelines_then_resets] * 2 + [half_closes, reads_slowly, holds_idle, plays]
WAYS += [holds_and_returns]


def asks_honestly(chaos, rng):
    """One request at a time on a connection of its own, from an address that nobody else uses, as a player would."""
    while chaos.going():
        started = time.monotonic()
        wanted = rng.choice([TIME, KILLS])
        while chaos.going():
            waited = time.monotonic() - started
            if waited > HONEST_WAIT:
                chaos.fault(f"an honest request waited over {HONEST_WAIT} s for its answer")
                return
            try:
                with socket.create_connection(("127.0.0.1", chaos.port), timeout=HONEST_WAIT - waited) as wire:
                    wire.sendall(wanted)
                    got = read_answer(wire, HONEST_WAIT - waited)
            except OSError:
                got = b""
            # Evicted or asked to come back later, it asks again, and its wait goes on.
            if got and got.startswith(b"HTTP/1.1 200 "):
                chaos.count("honest_answered")
                chaos.most("honest_most_wait_ms", round((time.monotonic() - started) * 1000))
                break
            chaos.count("honest_asked_again")
            time.sleep(0.01)
        time.sleep(rng.uniform(0.01, 0.05))


def reads_keeping_alive(chaos, rng):
    """A player on one connection who reads each answer whole and waits 20 ms before the next request. It asks the
    time, answered in the same pass that reads the request: whenever the server looks, its newest answer is not yet
    acknowledged, though the player has read it."""
    while chaos.going():
        wire = chaos.connect(rng)
        if not wire:
            time.sleep(0.01)
            continue
        since, answers = time.monotonic(), 0
        while chaos.going():
            try:
                wire.sendall(TIME)
            except OSError:
                got = b""
            else:
                got = read_answer(wire, HONEST_WAIT)
            if got is None:
                chaos.fault(f"a player who reads waited over {HONEST_WAIT} s for an answer, {answers} answers in")
                wire.close()
                return
            if not got or b"\r\nConnection: close\r\n" in got:
                # Beside a small cap, a newcomer may take its place; where there is room for all, nothing may cut it.
                chaos.count("reader_cut")
                if not chaos.evicts:
                    chaos.fault(f"a player who read every answer was cut {time.monotonic() - since:.1f} s and "
                                f"{answers} answers in")
                    wire.close()
                    return
                break
            answers += 1
            chaos.count("reader_answers")
            time.sleep(0.02)
        chaos.most("reader_longest_ms", round((time.monotonic() - since) * 1000))
        wire.close()


def sends_without_end(chaos, rng, kind):
    """A request whose body never ends, again whenever the server ends it: each must be cut within the request time."""
    head, piece, pause = ENDLESS[kind]
    allowed = chaos.request_seconds + OUTLIVED
    while chaos.going():
        wire = chaos.connect(rng)
        if not wire:
            time.sleep(0.01)
            continue
        since, sent = time.monotonic(), 0
        left = head + piece
        cut = False
        while chaos.going():
            if time.monotonic() - since > allowed:
                chaos.fault(f"a request of {kind} was still taken {allowed} s in, at a request time of "
                            f"{chaos.request_seconds:g} s ({sent} bytes)")
                reset(wire)
                return
            # An answer, or the end of the connection, is the server's cut.
            cut = bool(select.select([wire], [], [], 0)[0])
            if cut:
                break
            try:
                wire.settimeout(0.25)
                done = wire.send(left)
                sent += done
                left = left[done:] or piece
            except socket.timeout:
                pass
            except OSError:
                cut = True
                break
            if pause:
                time.sleep(pause)
        if cut:
            chaos.count(f"{kind}_cut")
            chaos.most(f"{kind}_longest_ms", round((time.monotonic() - since) * 1000))
        chaos.count(f"{kind}_bytes", sent)
        reset(wire)


def answers(port):
    """Whether an ordinary player is answered, both the time and the kill count, within some seconds."""
    for _ in range(40):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=5) as wire:
                wire.sendall(TIME + KILLS)
                got = read_some(wire, 1 << 16, 5)
                if got.count(b"HTTP/1.1 200 OK") == 2:
                    return True
        except OSError:
            pass
        time.sleep(0.25)
    return False


def run(server, seconds, name, options, descriptors=None, evicts=True):
    def limit():
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))

    with tempfile.TemporaryDirectory() as folder:
        errors = open(os.path.join(folder, "errors"), "w+")
        command = [server, "--listen", "127.0.0.1:0", "--db", os.path.join(folder, "chaos.db"), *options]
        process = subprocess.Popen(command, env={**os.environ, "DOWNSPIRE_TOKEN": TOKEN}, stdout=subprocess.PIPE,
                                   stderr=errors, text=True, preexec_fn=limit)
        try:
            # The line leads with the time, as every line of the server does.
            said = process.stdout.readline()
            if " listening on " not in said:
                return [f"{name}: the server did not start"]
            port = int(said.rsplit(":", 1)[1])
            request_seconds = float(options[options.index("--request-seconds") + 1])
            chaos = Round(name, port, seconds, request_seconds, evicts)
            cap = int(options[options.index("--max-connections") + 1])
            bound = len(os.listdir(f"/proc/{process.pid}/fd")) + cap + SPARE_DESCRIPTORS
            if descriptors:
                bound = min(bound, descriptors)

            def worker(seed):
                rng = random.Random(seed)
                while chaos.going() and process.poll() is None:
                    way = rng.choice(WAYS)
                    way(chaos, rng)
                    chaos.count(way.__name__)

            def watch():
                most = 0
                while chaos.going() and process.poll() is None:
                    try:
                        most = max(most, len(os.listdir(f"/proc/{process.pid}/fd")))
                    except OSError:
                        pass
                    time.sleep(0.01)
                chaos.count("most_descriptors", most)
                chaos.count("descriptor_bound", bound)
                if most > bound:
                    chaos.fault(f"the server held {most} descriptors, past its cap and spare of {bound}")

            def beside(way, seed, *args):
                rng = random.Random(seed)
                if process.poll() is None:
                    way(chaos, rng, *args)

            threads = [threading.Thread(target=worker, args=(seed,)) for seed in range(24)]
            threads.append(threading.Thread(target=watch))
            threads.append(threading.Thread(target=beside, args=(asks_honestly, 100)))
            threads += [threading.Thread(target=beside, args=(reads_keeping_alive, 200 + i)) for i in range(2)]
            threads += [threading.Thread(target=beside, args=(sends_without_end, 300 + i, kind))
                        for i, kind in enumerate(ENDLESS_SENDERS)]
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
            problems = list(chaos.problems)
            if process.poll() is not None:
                problems.append(f"{name}: the server ended during the chaos, with status {process.returncode}")
            elif not answers(port):
                problems.append(f"{name}: the server answered nobody after the chaos")
            for key, value in sorted(chaos.counts.items()):
                print(f"{name}.{key}={value}")
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(60)
                except subprocess.TimeoutExpired:
                    problems.append(f"{name}: the server did not end when told to")
                if process.returncode not in (0, None):
                    problems.append(f"{name}: the server ended with status {process.returncode}")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        errors.seek(0)
        said = errors.read()
        # Short of descriptors, the server says at its start how many connections it holds instead.
        warning = "connections at once fit in the open files allowed"
        if descriptors:
            lines = said.splitlines(keepends=True)
            if not any(warning in line for line in lines[:1]):
                problems.append(f"{name}: the server did not say that it holds fewer connections")
            said = "".join(lines[1:])
        if said.strip():
            problems.append(f"{name}: the server said on its error output:\n{said[-20000:]}")
        return problems


def main(args):
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    server, seconds = args[0], float(args[1]) if len(args) > 1 else 6
    short = ["--request-seconds", "2", "--max-per-address", "8"]
    problems = run(server, seconds, "evictions", [*short, "--max-connections", "40"])
    # The listener, the event loops and the database take a dozen descriptors; the players would take many more.
    problems += run(server, seconds, "descriptors", [*short, "--max-connections", "1000"], descriptors=64)
    # Far fewer than 1,000 connections are open here at once: nobody is evicted, and whoever is cut, the server cut.
    problems += run(server, seconds, "room", [*short, "--max-connections", "1000"], evicts=False)
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


main(sys.argv[1:])
