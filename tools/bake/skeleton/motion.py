"""The text of <motion> elements: animations, their tracks and their keys."""

import math
import re
from dataclasses import dataclass, field
from random import Random

LINEAR, STEP, EASE_IN, EASE_OUT, SMOOTH, BACK = range(6)
EASE_LETTERS = {"l": LINEAR, "s": STEP, "i": EASE_IN, "o": EASE_OUT, "": SMOOTH, "k": BACK}
CURVES = {
    EASE_IN: lambda t: t * t,
    EASE_OUT: lambda t: t * (2 - t),
    SMOOTH: lambda t: (1 - math.cos(math.pi * t)) / 2,
    BACK: lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
}
PROPERTIES = ("x", "y", "r", "s", "sx", "sy", "a", "tint", "show")


@dataclass
class Track:
    keys: list  # as written
    timing: dict  # delay, phase, repeat
    shared: bool  # from a rig, so the figure may lack its piece


@dataclass
class Motion:
    duration: float = None
    bases: list = field(default_factory=list)
    tracks: dict = field(default_factory=dict)  # by (piece, property)
    lists: dict = field(default_factory=dict)  # the words after "event", "only" and "hide"


class Motions:
    def __init__(self):
        self._written = {}

    def read(self, text, shared):
        current = []
        for line in text.splitlines():
            line = line.partition("//")[0]
            if line[:1].strip():
                current = self._read_heading(line)
            elif line.strip():
                for motion in current:
                    self._read_tracks(motion, line, shared)

    def animations(self):
        """Every motion but the templates, with its bases folded in."""
        return {name: self._resolve(name) for name in self._written if not name.startswith("_")}

    def _read_heading(self, line):
        heading, replaces, bases = line.partition("=")
        names, *duration = heading.split()
        for name in names.split(","):
            if replaces or name not in self._written:
                self._written[name] = Motion(bases=bases.split())
            if duration:
                self._written[name].duration = float(duration[0])
        return [self._written[name] for name in names.split(",")]

    @staticmethod
    def _read_tracks(motion, line, shared):
        targets, rest = line.split(None, 1)
        if targets in ("event", "only", "hide"):
            motion.lists[targets] = rest.split()
            return
        timing = dict(re.findall(r"(delay|phase|repeat)=([^\s;]+)", rest))
        for clause in rest.split(";"):
            name, *keys = [word for word in clause.split() if "=" not in word]
            if name not in PROPERTIES or not keys:
                raise ValueError(f"bad track '{targets} {clause.strip()}'")
            for target in targets.split(","):
                for single in ("sx", "sy") if name == "s" else (name,):
                    motion.tracks[target, single] = Track(keys, timing, shared)

    def _resolve(self, name):
        if name not in self._written:
            raise ValueError(f"no animation '{name}'")
        own, whole = self._written[name], Motion()
        for layer in [*map(self._resolve, own.bases), own]:
            whole.duration = whole.duration or layer.duration
            whole.tracks |= layer.tracks
            whole.lists |= layer.lists
        whole.duration = own.duration or whole.duration
        return whole


@dataclass
class Copy:
    """One of the copies of a piece: it gives "a~b" and "a..b" their values."""

    random: Random
    index: int = 0
    count: int = 1

    def number(self, text):
        for mark in ("~", ".."):
            if mark in text:
                low, high = map(float, text.split(mark))
                return low + (high - low) * (self.random.random() if mark == "~" else self.index / self.count)
        return float(text)


def keys_of(track, copy, value_of, stepped=False):
    """[time from 0 to 1, value, ease to the next key] for each key of a track."""
    delay, phase = (copy.number(track.timing.get(name, "0")) / 100 for name in ("delay", "phase"))
    times, values, eases = [], [], []
    for word in track.keys:
        time, _, value = word.rpartition(":")
        letter = value[-1] if not stepped and re.fullmatch(r"(#\w+|.*[\d.])[lsiok]", value) else ""
        times.append(copy.number(time) / 100 if time else None)
        values.append(value_of(value.removesuffix(letter)))
        eases.append(STEP if stepped else EASE_LETTERS[letter])
    keys = [list(key) for key in zip(_spread(times), values, eases[1:] + [STEP])]
    if keys[0][0] > 0:
        keys.insert(0, [0, keys[0][1], STEP])

    repeat = int(track.timing.get("repeat", 1))
    if repeat > 1:
        keys = [[(turn + min(time, 0.998)) / repeat, *rest] for turn in range(repeat) for time, *rest in keys]
    if delay:
        keys = [[0, keys[0][1], STEP]] + _between([[time + delay, *rest] for time, *rest in keys], 0, 1)
    if phase := phase % 1:
        keys = _between([[min(time, 0.998) + phase + turn, *rest] for turn in (-1, 0) for time, *rest in keys], 0, 1)
    return keys


def _spread(times):
    """Keys without a time lie evenly between those with one."""
    times[0] = times[0] or 0
    if times[-1] is None:
        times[-1] = 1
    known = [index for index, time in enumerate(times) if time is not None]
    for a, b in zip(known, known[1:]):
        if times[b] < times[a]:
            raise ValueError("the keys of a track must be in order of time")
        for index in range(a + 1, b):
            times[index] = times[a] + (times[b] - times[a]) * (index - a) / (b - a)
    return times


def _between(keys, start, end):
    """The keys from start to end. A curve that is cut through is redrawn in short straight steps."""
    result = []
    for (t0, v0, ease), (t1, v1, _) in zip(keys, keys[1:] + [[math.inf, None, STEP]]):
        if t1 <= start or t0 > end:
            continue
        if ease == STEP or (start <= t0 and t1 <= end):
            result.append([max(t0, start), v0, ease])
            continue
        curve = CURVES.get(ease, lambda t: t)
        low, high = max(t0, start), min(t1, end)
        for step in range(5 + (t1 > end)):
            time = low + (high - low) * step / 5
            result.append([time, v0 + (v1 - v0) * curve((time - t0) / (t1 - t0)), LINEAR])
    return result
