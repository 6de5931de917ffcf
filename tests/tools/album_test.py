"""Sees that the sensible player's pictures only watch: a run with an album prints every figure that the same run
without one prints, what the machine measures apart: its speed and the growth of its memory.

usage: album_test.py PLAYTEST SEED HOURS
"""
import subprocess
import sys
import tempfile
from pathlib import Path

PLAYTEST, SEED, HOURS = sys.argv[1:4]
# Figures of the machine, not of the play: a sanitizer's allocator makes the memory's growth differ from run to run.
MEASURED = ("speed=", "rss_growth_percent=")

with tempfile.TemporaryDirectory() as folder:
    root = Path(folder)
    album = root / "album"
    runs = []
    # Side by side: each takes some seconds.
    for name, extra in (("plain", []), ("pictured", ["--album", str(album)])):
        (root / name).mkdir()
        runs.append(subprocess.Popen(
            [PLAYTEST, "--seed", SEED, "--data", str(root / name), "autoplay", "--hours", HOURS, *extra],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True))
    without, with_album = ([line for line in run.communicate()[0].splitlines() if not line.startswith(MEASURED)]
                           for run in runs)
    pictures = len(list(album.glob("*.png")))

if pictures == 0:
    sys.exit("the album holds no picture")
if without != with_album:
    for a, b in zip(without, with_album):
        if a != b:
            print(f"without an album: {a}\nwith one:         {b}")
    sys.exit("the album changed the run")
print(f"{pictures} pictures, and the same {len(without)} lines")
