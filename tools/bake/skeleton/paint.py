"""Expands a terse piece into full SVG (ink, shade, highlight, palette) and renders it."""

import colorsys
import io
import math
import re
from dataclasses import dataclass

from PIL import Image
from oven import run

from . import geometry

SHADE = 'fill="#46127a" opacity=".26"'
ROUND = 'stroke-linejoin="round" stroke-linecap="round"'
PLAIN_ATTRIBUTES = ("stroke-dasharray", "stroke-linecap", "fill-rule")


@dataclass
class Drawing:
    markup: str
    points: list  # their bounding box holds everything drawn


def _mix(colour, towards, amount):
    return [round(a + (b - a) * amount) for a, b in zip(colour, towards)]


def _lighter(colour, amount):
    """Keeps the hue and its strength: mixing in white would turn dark colours grey."""
    hue, light, saturation = colorsys.rgb_to_hls(*(channel / 255 for channel in colour[:3]))
    return [round(channel * 255) for channel in colorsys.hls_to_rgb(hue, light + (1 - light) * amount, saturation)]


class Painter:
    """Draws the pieces of one figure. All of them share `definitions` (clips, masks and gradients)."""

    def __init__(self, figure):
        self.figure = figure
        self.ink_width = float(figure.get("ink", 0)) / float(figure.get("scale", 1))
        self.definitions = {}

    def rgba(self, name):
        """A hex colour or a palette name; each trailing + lightens it and each - darkens it."""
        base = name.rstrip("+-")
        if base.startswith("#"):
            digits = base[1:] if len(base) > 5 else "".join(digit * 2 for digit in base[1:])
            colour = (list(bytes.fromhex(digits)) + [255])[:4]
        elif base in self.figure.colors:
            colour = self.rgba(self.figure.colors[base])
        else:
            raise ValueError(f"unknown colour '{name}'")
        for sign in name[len(base):]:
            colour[:3] = _lighter(colour, 0.3) if sign == "+" else _mix(colour, (62, 14, 78), 0.22)
        return colour

    def draw(self, element):
        if self.figure.variant not in element.get("for", self.figure.variant).split():
            return Drawing("", [])
        if element.tag == "use":
            drawing = self._use(element)
        elif element.tag == "g":
            drawing = self._wrap(self._children(element), element)
        else:
            drawing = self._shape(element)
        return self._finish(drawing, element)

    def render(self, drawings, box, pixels_per_unit):
        left, top, width, height = box[0], box[1], box[2] - box[0], box[3] - box[1]
        body = "".join(drawing.markup for drawing in drawings)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * pixels_per_unit)}" '
               f'height="{round(height * pixels_per_unit)}" viewBox="{left} {top} {width} {height}">'
               f'<defs>{"".join(markup for _, markup in self.definitions.values())}</defs><g {ROUND}>{body}</g></svg>')
        return Image.open(io.BytesIO(run("rsvg-convert", input=svg.encode()))).convert("RGBA")

    def cut_out(self, drawings, pixels_per_unit):
        """The picture trimmed to what is drawn, and its bounds in drawing units."""
        points = [point for drawing in drawings for point in drawing.points]
        left, top, right, bottom = (math.floor(edge * pixels_per_unit) for edge in geometry.bounds(points, 3))
        image = self.render(drawings, [edge / pixels_per_unit for edge in (left, top, right, bottom)], pixels_per_unit)
        x0, y0, x1, y1 = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        # A clear rim lets filtering smooth the edges of a turned piece.
        crop = (x0 - 1, y0 - 1, x1 + 1, y1 + 1)
        return image.crop(crop), [(edge + origin) / pixels_per_unit for edge, origin in zip(crop, (left, top) * 2)]

    def _define(self, tag, attributes, body):
        key = (tag, attributes, body)
        if key not in self.definitions:
            name = f"d{len(self.definitions)}"
            self.definitions[key] = (name, f'<{tag} id="{name}" {attributes}>{body}</{tag}>')
        return f"url(#{self.definitions[key][0]})"

    def _paint(self, text):
        gradient = re.fullmatch(r"(glow|down|across)\((.*)\)", text)
        if not gradient:
            return "none" if text == "none" else self._css(self.rgba(text))
        kind, names = gradient[1], gradient[2].split()
        names += ["clear"] * (len(names) == 1)
        solid = [(i, self.rgba(name)) for i, name in enumerate(names) if name != "clear"]
        stops = ""
        for index, name in enumerate(names):
            nearest = min(solid, key=lambda stop: abs(stop[0] - index))[1]
            colour = nearest[:3] + [0] if name == "clear" else nearest
            stops += f'<stop offset="{index / (len(names) - 1):.3f}" stop-color="{self._css(colour)}"/>'
        if kind == "glow":
            return self._define("radialGradient", "", stops)
        return self._define("linearGradient", 'x2="0" y2="1"' if kind == "down" else "", stops)

    @staticmethod
    def _css(colour):
        return f"rgba({colour[0]},{colour[1]},{colour[2]},{colour[3] / 255:.3f})"

    def _children(self, element):
        drawings = [self.draw(child) for child in element]
        return Drawing("".join(d.markup for d in drawings), [point for d in drawings for point in d.points])

    def _use(self, element):
        name = element.get("href", "").lstrip("#")
        if name not in self.figure.shapes:
            raise ValueError(f"no shared shape '{name}'")
        outer = self.figure.colors
        swaps = dict(pair.split("=") for pair in element.get("colors", "").split())
        self.figure.colors = outer | {key: "#" + bytes(self.rgba(value)).hex() for key, value in swaps.items()}
        drawing = self.draw(self.figure.shapes[name])
        self.figure.colors = outer
        return self._wrap(drawing, element)

    @staticmethod
    def _placements(element):
        """One transform for each time the element is drawn."""
        own = element.get("transform", "")
        if "at" in element.attrib:
            x, y, size, angle = (lambda v: v + [0, 0, 1, 0][len(v):])(geometry.numbers(element.get("at")))
            own = f"translate({x:g} {y:g}) rotate({angle:g}) scale({size:g}) {own}"
        if "mirror" in element.attrib:
            return [own, f"translate({2 * float(element.get('mirror')):g} 0) scale(-1 1) {own}"]
        if "around" in element.attrib:
            count, x, y = (geometry.numbers(element.get("around")) + [0, 0])[:3]
            return [f"rotate({360 * i / count:g} {x:g} {y:g}) {own}" for i in range(int(count))]
        return [own]

    def _wrap(self, drawing, element):
        placements = self._placements(element)
        return Drawing("".join(f'<g transform="{p or "scale(1)"}">{drawing.markup}</g>' for p in placements),
                       [point for p in placements for point in geometry.transformed(drawing.points, p)])

    def _finish(self, drawing, element):
        if "blur" in element.attrib and drawing.points:
            radius = float(element.get("blur"))
            box = geometry.bounds(drawing.points, 3 * radius)
            blur = self._define("filter", f'filterUnits="userSpaceOnUse" {self._area(box)}',
                                f'<feGaussianBlur stdDeviation="{radius}"/>')
            drawing = Drawing(f'<g filter="{blur}">{drawing.markup}</g>', geometry.corners(box))
        if "opacity" in element.attrib:
            drawing.markup = f'<g opacity="{element.get("opacity")}">{drawing.markup}</g>'
        return drawing

    @staticmethod
    def _area(box):
        return f'x="{box[0]:.1f}" y="{box[1]:.1f}" width="{box[2] - box[0]:.1f}" height="{box[3] - box[1]:.1f}"'

    def _shape(self, element):
        outlines = geometry.outlines(element)
        if "fill-rule" in element.attrib:
            outlines = ["".join(outlines)]
        extra = "".join(f' {name}="{element.get(name)}"' for name in PLAIN_ATTRIBUTES if name in element.attrib)
        extra += f' clip-rule="{element.get("fill-rule", "nonzero")}"'
        placed = [(outline, p or "scale(1)") for p in self._placements(element) for outline in outlines]
        paths = "".join(f'<path d="{outline}" transform="{p}"{extra}/>' for outline, p in placed)
        hulls = [geometry.transformed(geometry.hull(outline), p) for outline, p in placed]

        def stroke(colour, width):
            return f'<g fill="none" stroke="{self._paint(colour)}" stroke-width="{width:g}">{paths}</g>'

        style = next((name for name in ("fill", "edge", "flat") if name in element.attrib), None)
        ink = self.ink_width * {"fill": 1, "edge": 0.6}.get(style, 0)
        markup, reach = "", ink
        if style:
            # The ink lies under the fill, so the outlines of one shape merge into a single silhouette.
            markup = stroke("ink", 2 * ink) if ink else ""
            markup += f'<g fill="{self._paint(element.get(style))}">{paths}</g>'
            inside = self._children(element).markup
            if style == "fill" and ink:
                inside += self._lighting(paths, hulls, element.get(style))
            if inside:
                markup += f'<g clip-path="{self._define("clipPath", "", paths)}">{inside}</g>'
        for name, border in (("rod", self.ink_width), ("line", 0)):
            if name in element.attrib:
                colour, width = element.get(name).rsplit(" ", 1)
                markup += (stroke("ink", float(width) + 2 * border) if border else "") + stroke(colour, float(width))
                reach = max(reach, float(width) / 2 + border)
        if not markup:
            raise ValueError(f"a <{element.tag}> needs one of fill, edge, flat, rod and line")
        return Drawing(markup, geometry.corners(geometry.bounds([point for h in hulls for point in h], reach)))

    def _lighting(self, paths, hulls, fill):
        """Light falls from the upper left: the shape less a shifted copy of itself leaves a crescent."""
        thickness = max(min(right - left, bottom - top) for left, top, right, bottom in map(geometry.bounds, hulls))
        depth = min(max(thickness * 0.15, 1.3), 7.5)
        area = self._area(geometry.bounds([point for h in hulls for point in h], 1))

        def crescent(dx, dy, paint):
            cover = f'<rect {area} fill="#fff"/><g fill="#000" transform="translate({dx:.2f} {dy:.2f})">{paths}</g>'
            mask = self._define("mask", f'maskUnits="userSpaceOnUse" {area}', cover)
            return f'<rect {area} {paint} mask="{mask}"/>'

        light = self._css(_lighter(self.rgba("#fff" if "(" in fill else fill), 0.55) + [150])
        return crescent(-depth, -depth * 0.6, SHADE) + crescent(depth * 0.25, depth * 0.42, f'fill="{light}"')
