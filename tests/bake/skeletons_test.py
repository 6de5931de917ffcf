"""Bakes small sources and checks the skeletons that come out."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

from skeleton.build import Skeleton
from skeleton.source import read_figures

DOT = '<path id="dot" flat="#fff" d="O0 0 4"/>'


def bake(body, settings="", rig=""):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "base.svg").write_text(f"<svg>{rig}</svg>")
        (folder / "own.svg").write_text(f'<svg path="own" rig="base" {settings}>{body}</svg>')
        return [Skeleton(figure).data for figure in read_figures(folder / "own.svg", folder)]


def motion(*lines):
    return "<motion>\n" + "\n".join(lines) + "\n</motion>"


def keys(data, prop):
    return [track["keys"] for track in data["animations"][0]["tracks"] if track["property"] == prop]


class Skeletons(unittest.TestCase):
    def test_drawing_space_becomes_bone_space(self):
        data, = bake('<path id="arm" on="body" pivot="10 -30" flat="#fff" d="R10-40 20 10"/><g id="body" pivot="0 -20"/>'
                     + motion("wave 2", "  arm r 0 25:90o; y -5", "  event 50:damage"), 'scale="2"')
        self.assertEqual([(b["name"], b["parent"], b["x"], b["y"]) for b in data["bones"]],
                         [("root", -1, 0, 0), ("body", 0, 0, 40), ("arm", 1, 20, 20)])
        self.assertEqual((data["attachments"][0]["x"], data["attachments"][0]["y"]), (20, 10))
        self.assertEqual(keys(data, "rotation"), [[[0, 0, 3], [0.5, -90, 1]]])
        self.assertEqual(keys(data, "y")[0][0][1], 10)
        self.assertEqual(data["animations"][0]["events"], [{"time": 1, "name": "damage"}])

    def test_a_phase_wraps_round_the_loop_without_a_jump(self):
        data, = bake(DOT.replace("/>", ' copies="4"/>') + motion("rise 1", "  dot x 0 100l phase=0..100"))
        for track, start in zip(keys(data, "x")[1:], (75, 50, 25)):
            self.assertAlmostEqual(track[0][1], start, delta=0.5)
            self.assertAlmostEqual(track[-1][1], start, delta=0.5)
            self.assertTrue(all(a[0] < b[0] for a, b in zip(track, track[1:])))

    def test_a_variant_leaves_the_original_and_the_rig_alone(self):
        plain, variant = bake(f'{DOT}<variant path="other">{motion("idle", "  dot x 7")}</variant>',
                              rig=motion("idle 1", "  dot,absent x 3"))
        self.assertEqual([keys(data, "x")[0][0][1] for data in (plain, variant)], [3, 7])

    def test_mistakes_are_named(self):
        for body, message in [(DOT + motion("idle 1", "  dto x 3"), "no piece 'dto'"),
                              (DOT + motion("idle 1", "  dot show smile"), "no frame 'smile'"),
                              (DOT + motion("idle 1", "  dot x 60:1 40:2"), "in order of time"),
                              (DOT + motion("idle", "  dot x 1"), "no duration"),
                              (DOT.replace("#fff", "mauve"), "unknown colour 'mauve'"),
                              (DOT.replace("O0 0 4", "M0 0Q1 2 3"), "bad path data")]:
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                bake(body)


unittest.main()
