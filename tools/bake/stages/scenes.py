"""assets/scenes/ holds still pictures, drawn like figures: each piece is one picture. See docs/figures.md."""
import io
import random
from pathlib import Path
from xml.etree.ElementTree import ParseError

import skeleton
from oven import BakeError, cached
from skeleton import geometry
from skeleton.motion import Copy
from skeleton.paint import Drawing, Painter
from skeleton.source import read_figures, with_rigs


class ScenePainter(Painter):
    """Adds `row` and <tiles>. Chance is seeded by the picture's path, so no two walls are laid alike."""

    def __init__(self, figure, path):
        super().__init__(figure)
        self.chance = Copy(random.Random(path))

    def draw(self, element):
        return self._finish(self._tiles(element), element) if element.tag == "tiles" else super().draw(element)

    @staticmethod
    def _placements(element):
        count, dx, dy = (geometry.numbers(element.get("row", "1")) + [0, 0])[:3]
        return [f"translate({dx * i:g} {dy * i:g}) {own}"
                for i in range(int(count)) for own in Painter._placements(element)]

    def _tiles(self, element):
        left, top, width, height = geometry.numbers(element.attrib["area"])
        across, down = element.attrib["size"].split()
        markup, y, course = "", top, 0
        while y < top + height:
            tall = self.chance.number(down)
            x = left - course % 2 * self.chance.number(across) * float(element.get("stagger", 0.5))
            while x < left + width:
                wide = self.chance.number(across)
                markup += self._tile(element, x, y, wide, tall)
                x += wide
            y, course = y + tall, course + 1
        box = (left, top, left + width, top + height)
        clip = self._define("clipPath", "", f"<rect {self._area(box)}/>")
        return Drawing(f'<g clip-path="{clip}">{markup}</g>', geometry.corners(box))

    def _tile(self, element, x, y, width, height):
        dice = self.chance.random
        gap, radius, rough, vary, drop = (self.chance.number(element.get(name, default)) for name, default in
                                          (("gap", "3"), ("round", "3"), ("rough", "0"), ("vary", ".08"), ("drop", "0")))
        inset = gap / 2 + radius
        corners = geometry.corners((x + inset, y + inset + drop, x + width - inset, y + height - inset))
        points = " ".join(f"{cx + dice.uniform(-rough, rough):.1f},{cy + dice.uniform(-rough, rough):.1f}"
                          for cx, cy in corners)
        *tone, alpha = self.rgba(dice.choice(element.attrib["tones"].split()))
        light = 1 + dice.uniform(-vary, vary)

        def face(gain, shift):
            paint = self._css([min(255, round(channel * light * gain)) for channel in tone] + [255])
            return (f'<polygon points="{points}" fill="{paint}" stroke="{paint}" stroke-width="{2 * radius:g}" '
                    f'transform="translate(0 {shift})"/>')

        return f'<g opacity="{alpha / 255:.2f}">{face(1.16, -0.8)}{face(1, 0.8)}</g>'


def paint(figure, path, piece, box):
    painter, png = ScenePainter(figure, path), io.BytesIO()
    density = float(piece.get("density", figure.get("density", 2)))
    painter.render([painter.draw(piece)], box, density).save(png, "PNG")
    return png.getvalue()


def bake(oven):
    rigs = oven.assets / "rigs"
    code = [Path(__file__), *sorted(Path(skeleton.__file__).parent.glob("*.py"))]
    for file in oven.sources("scenes/*.svg"):
        recipe = "".join(source.read_text() for source in [*code, *with_rigs(file, rigs)])
        try:
            for name in next(read_figures(file, rigs)).pieces:
                # A painter swaps colours in its figure as it goes, so each picture reads one of its own.
                figure = next(read_figures(file, rigs))
                piece, path = figure.pieces[name], f"{figure.get('path', '')}/{name}".lstrip("/")
                x, y, width, height = geometry.numbers(piece.get("area", figure.get("area", "")))
                job = (figure, path, piece, (x, y, x + width, y + height))
                oven.png(path, lambda job=job, key=recipe + path: cached(key, lambda: paint(*job)), width, height)
        except (ValueError, ParseError) as error:
            raise BakeError(f"{file}: {error}") from error
