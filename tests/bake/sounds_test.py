"""Bakes small sounds and listens with numbers."""
import io
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

from oven import BakeError, run
from stages.sounds import RATE, perform, synthesise


def samples(wav):
    with wave.open(io.BytesIO(wav)) as file:
        return numpy.frombuffer(file.readframes(file.getnframes()), "<i2") / 32767


def tune(seconds):
    """Two seconds: a bar of rest, then a ringing note."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "tune.abc"
        file.write_text(f"X:1\nT:Test\n% loop {seconds} peak -9\nM:1/4\nL:1/4\nQ:1/4=60\nK:C\n%%MIDI program 46\nz|c|\n")
        return numpy.frombuffer(run("sox", "-t", "ogg", "-", "-t", "f32", "-c", "1", "-", input=perform(file)), "f4")


class Sounds(unittest.TestCase):
    def test_layers_are_in_tune_reach_their_peak_and_neither_start_nor_end_with_a_click(self):
        sound = samples(synthesise([("", "chime A4 1 gain=9"), ("", "noise 900>300 .1")], -6))
        self.assertEqual(numpy.abs(numpy.fft.rfft(sound)).argmax(), 440)
        self.assertAlmostEqual(numpy.abs(sound).max(), 0.501, places=2)
        self.assertLess(max(abs(sound[0]), abs(sound[-1])), 0.001)

    def test_mistakes_are_refused(self):
        for line, peak in (("kazoo A4 1", -9), ("sine H4 1", -9), ("sine A4 1 gian=2", -9), ("sine A4 1", -1)):
            with self.subTest(line), self.assertRaises(BakeError):
                synthesise([("", line)], peak)
        with self.assertRaises(BakeError):
            tune(30)

    def test_a_tune_rings_on_into_its_own_start(self):
        loop = tune(2)
        self.assertEqual(len(loop), 2 * RATE)
        self.assertGreater(loop[:2000].std(), loop[-2000:].std() / 2)


unittest.main()
