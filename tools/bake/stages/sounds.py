"""assets/sounds/ holds tunes (NAME.abc) and recipes of synthesised sounds (*.txt). See docs/sounds.md."""
import io
import re
import tempfile
import wave
import zlib
from pathlib import Path

import numpy

from oven import BakeError, cached, recipe_lines, run

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
LOUDEST_PEAK = -6  # dB; sounds are mixed over each other and the music
LONGEST_TAIL = 8  # seconds that a tune may ring on after its last bar

# (multiple of the pitch, strength, how much faster it dies)
PARTIALS = {
    "sine": [(1, 1, 1)],
    "wood": [(1, 1, 1), (3.9, 0.25, 3), (9.2, 0.05, 6)],
    "chime": [(1, 1, 1), (2, 0.3, 1.6), (3, 0.12, 2.4), (5.4, 0.05, 4)],
    "bell": [(0.5, 0.5, 0.8), (1, 1, 1), (1.19, 0.45, 1.3), (1.5, 0.25, 1.6), (2, 0.5, 1.8), (3, 0.18, 3)],
    "steel": [(1, 1, 1), (1.47, 0.6, 1.3), (2.09, 0.4, 1.7), (2.76, 0.2, 2.2)],
}


def hertz(pitch):
    """A number, or a note such as F#5."""
    note = re.fullmatch(r"([A-G])(#?)(\d)", pitch)
    if not note:
        return float(pitch)
    return 440 * 2 ** (("C.D.EF.G.A.B".index(note[1]) + len(note[2]) - 9) / 12 + int(note[3]) - 4)


def band_of_noise(pitches, seed):
    """White noise through a band-pass filter that follows the pitches."""
    white = numpy.random.default_rng(seed).uniform(-1, 1, len(pitches))
    samples, low, band = [], 0, 0
    for noise, tuning in zip(white, 2 * numpy.sin(numpy.pi * pitches / RATE)):
        low += tuning * band
        band += tuning * (noise - low - 0.6 * band)
        samples.append(band)
    return numpy.array(samples) / numpy.abs(samples).max()


def note(voice, pitch, seconds, attack, seed):
    time = numpy.arange(round(seconds * RATE)) / RATE
    glide = pitch.split(">")
    pitches = numpy.geomspace(hertz(glide[0]), hertz(glide[-1]), len(time))

    def envelope(haste):
        decay = numpy.clip((time - attack) / (seconds - attack), 0, 1)
        return numpy.minimum(time / attack, 1) * numpy.exp(-3.5 * haste * decay) * (1 - decay)

    if voice == "noise":
        return band_of_noise(pitches, seed) * envelope(1)
    phase = 2 * numpy.pi * numpy.cumsum(pitches) / RATE
    return sum(strength * numpy.sin(multiple * phase) * envelope(haste) for multiple, strength, haste in PARTIALS[voice])


def mix(parts):
    """The sum of (start in seconds, samples)."""
    placed = [(round(start * RATE), samples) for start, samples in parts]
    whole = numpy.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        whole[start:start + len(samples)] += samples
    return whole


def layer(line):
    voice, pitches, seconds, *words = line.split()
    options = {"at": 0, "gain": 1, "attack": 0.003, "step": 0.07, "fade": 1}
    for key, value in (word.split("=") for word in words):
        if key not in options:
            raise KeyError(key)
        options[key] = float(value)
    return mix((options["at"] + index * options["step"], options["gain"] * options["fade"] ** index
                * note(voice, pitch, float(seconds), options["attack"], zlib.crc32(line.encode()) + index))
               for index, pitch in enumerate(pitches.split(",")))


def to_wav(samples, peak):
    """Scaled so that the loudest sample is at `peak` dB."""
    if peak > LOUDEST_PEAK:
        raise BakeError(f"a peak above {LOUDEST_PEAK} dB leaves no room for other sounds")
    scaled = samples * (32767 * 10 ** (peak / 20) / numpy.abs(samples).max())
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((samples.ndim, 2, RATE, 0, "NONE", ""))
        file.writeframes(scaled.round().astype("<i2").tobytes())
    return content.getvalue()


def synthesise(layers, peak):
    parts = []
    for place, line in layers:
        try:
            parts.append((0, layer(line)))
        except (KeyError, ValueError) as error:
            raise BakeError(f"{place}: bad layer: {error}") from error
    return to_wav(mix(parts), peak)


def perform(file):
    """A tune as a seamless loop: what rings on after the last bar is laid over the first."""
    directive = re.search(r"^% loop ([\d.]+) peak (-[\d.]+)$", file.read_text(), re.M)
    if not directive:
        raise BakeError(f"{file}: no line '% loop SECONDS peak DB'")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder) / "tune.mid", Path(folder) / "tune.raw"
        if complaints := re.findall(r"(?:Error|Warning).*", run("abc2midi", file, "-o", midi).decode()):
            raise BakeError(f"{file}: {complaints[0]}")
        run("fluidsynth", "-niq", "-r", RATE, "-O", "float", "-T", "raw", "-o", "synth.reverb.room-size=0.7",
            "-o", "synth.chorus.active=0", "-F", raw, SOUND_FONT, midi)
        samples = numpy.fromfile(raw, numpy.float32).reshape(-1, 2)
    loop, tail = numpy.split(samples, [round(float(directive[1]) * RATE)])
    if not 0 < len(tail) < LONGEST_TAIL * RATE:
        raise BakeError(f"{file}: it plays for {len(samples) / RATE:.1f} seconds, which does not fit its loop")
    numpy.add.at(loop, numpy.arange(len(tail)) % len(loop), tail * numpy.linspace(1, 0, len(tail))[:, None])
    return run("sox", "-R", "-t", "wav", "-", "-t", "ogg", "-C", "3", "-", input=to_wav(loop, float(directive[2])))


def read_recipes(file):
    """(name, peak, layers) for each sound of a file."""
    sounds = []
    for place, line in recipe_lines(file):
        if heading := re.fullmatch(r"(\w+) (-[\d.]+)", line):
            sounds.append((heading[1], float(heading[2]), []))
        elif sounds and line.startswith(" "):
            sounds[-1][2].append((place, line))
        else:
            raise BakeError(f"{place}: neither 'NAME PEAK' nor an indented layer")
    return sounds


def bake(oven):
    code = Path(__file__).read_text()
    for file in oven.sources("sounds/*.abc"):
        oven.write(f"sound/{file.stem}.ogg", lambda file=file: cached(code + file.read_text(), lambda: perform(file)))
    for file in oven.sources("sounds/*.txt"):
        for name, peak, layers in read_recipes(file):
            oven.write(f"sound/{name}.wav", synthesise(layers, peak))
