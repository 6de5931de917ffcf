"""What the stages of the bake write with. Slow work runs in parallel and is cached by its input."""
import hashlib
import json
import os
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "downspire-bake"


class BakeError(Exception):
    """A mistake in a source; the message says where."""


def run(*command, input=None):
    """The output of a tool."""
    done = subprocess.run([str(word) for word in command], input=input, capture_output=True)
    if done.returncode:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def cached(recipe, make):
    """The bytes that `make()` returns. `recipe` is a text that holds everything they depend on."""
    file = CACHE / hashlib.sha256(recipe.encode()).hexdigest()
    if not file.exists():
        content = make()
        CACHE.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=CACHE, delete=False) as draft:
            draft.write(content)
        os.replace(draft.name, file)
    return file.read_bytes()


def render(svg, density):
    """An SVG text as PNG bytes."""
    return cached(f"svg {density} {svg}", lambda: run("rsvg-convert", "--zoom", density, input=svg.encode()))


def recipe_lines(file):
    """(place, line) for each line of a file that is neither empty nor a comment."""
    for number, line in enumerate(file.read_text().splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            yield f"{file}:{number}", line


class Oven:
    def __init__(self, assets, packages, content):
        self.assets = assets
        self.packages = packages
        self.content = content
        self.pictures = {}
        self._pool = ThreadPoolExecutor(os.cpu_count())
        self._jobs = {}

    def sources(self, pattern):
        return sorted(self.assets.glob(pattern))

    def write(self, path, content):
        """Bakes one file. `content` is text, bytes, or a function giving either, which runs in parallel."""
        if path in self._jobs:
            raise BakeError(f"{path} is baked twice")
        self._jobs[path] = self._pool.submit(self._store, self.content / path, content)

    def write_json(self, path, value):
        self.write(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def png(self, path, content, width, height, slice=None):
        """Bakes a picture from PNG content, as for `write`. Its size is in logical pixels."""
        self.pictures[path] = {"width": width, "height": height} | ({"slice": slice} if slice else {})
        self.write(f"{path}.png", content)

    def svg(self, path, svg):
        """Bakes a picture from an SVG text, whose root gives width, height, data-density, data-slice and data-framed."""
        try:
            root = ElementTree.fromstring(svg)
            width, height = float(root.attrib["width"]), float(root.attrib["height"])
        except (ElementTree.ParseError, KeyError, ValueError) as error:
            raise BakeError(f"{path}: not an SVG with a width and a height: {error}") from error
        slice = [float(edge) for edge in root.get("data-slice", "").split()]
        self.png(path, lambda: render(svg, float(root.get("data-density", 2))), width, height, slice)
        if root.get("data-framed") == "true":
            self.pictures[path]["framed"] = True

    def finish(self):
        self.write_json("pictures.json", dict(sorted(self.pictures.items())))
        for path, job in self._jobs.items():
            try:
                job.result()
            except BakeError as error:
                raise BakeError(f"{path}: {error}") from error
        for file in list(self.content.rglob("*")):
            if file.is_file() and str(file.relative_to(self.content)) not in self._jobs:
                file.unlink()

    @staticmethod
    def _store(file, content):
        content = content() if callable(content) else content
        content = content.encode() if isinstance(content, str) else content
        if not file.exists() or file.read_bytes() != content:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(content)
