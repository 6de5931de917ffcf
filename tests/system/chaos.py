#!/usr/bin/env python3
"""Chaos against the game server, on loopback only, for a bounded time and number of connections.

    chaos.py SERVER [SECONDS]

Starts SERVER twice: once with a small cap of connections, so that newcomers evict the idle, and once with few
descriptors to spare. Each time players from many loopback addresses reset their connections after a request, pipeline
requests and reset, half-close, read their answers slowly or not at all, and hold idle connections. Afterwards the
server must answer an ordinary player, end cleanly when told to, and have said nothing on its error output: a
sanitizer's report fails the run. Prints name=value lines of what was done.
"""
import base64
import os
import random
import resource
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


class Round:
    def __init__(self, port, seconds):
        self.port = port
        self.until = time.monotonic() + seconds
        self.lock = threading.Lock()
        self.counts = {}

    def going(self):
        return time.monotonic() < self.until and self.counts.get("connections", 0) < MOST_CONNECTIONS

    def count(self, name, n=1):
        with self.lock:
            self.counts[name] = self.counts.get(name, 0) + n

    def connect(self, rng):
        """A connection from a loopback address of its own, or None when the server takes none now."""
        self.count("connections")
        source = f"127.{rng.randrange(1, 250)}.{rng.randrange(0, 250)}.{rng.randrange(2, 250)}"
        try:
            wire = socket.create_connection(("127.0.0.1", self.port), timeout=2, source_address=(source, 0))
            wire.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            return wire
        except OSError:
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


def run(server, seconds, name, options, descriptors=None):
    def limit():
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))

    with tempfile.TemporaryDirectory() as folder:
        errors = open(os.path.join(folder, "errors"), "w+")
        command = [server, "--listen", "127.0.0.1:0", "--db", os.path.join(folder, "chaos.db"), *options]
        process = subprocess.Popen(command, env={**os.environ, "DOWNSPIRE_TOKEN": TOKEN}, stdout=subprocess.PIPE,
                                   stderr=errors, text=True, preexec_fn=limit)
        try:
            said = process.stdout.readline()
            if not said.startswith("listening on "):
                return [f"{name}: the server did not start"]
            port = int(said.rsplit(":", 1)[1])
            chaos = Round(port, seconds)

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

            threads = [threading.Thread(target=worker, args=(seed,)) for seed in range(24)]
            threads.append(threading.Thread(target=watch))
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
            problems = []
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
    for problem in problems:
        print(problem, file=sys.stderr)
    sys.exit(1 if problems else 0)


main(sys.argv[1:])
