"""Path data with a few shorthands, and bounds that are never too small."""

import math
import re

NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)")
COMMAND = re.compile(r"([A-Za-z*])([^A-Za-z*]*)")
ARGUMENTS = dict(M=2, L=2, T=2, H=1, V=1, Q=4, S=4, C=6, A=7)


def numbers(text):
    return [float(number) for number in NUMBER.findall(text)]


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}A{rx:g} {ry:g} 0 0 1 {x + rx:g} {y:g}A{rx:g} {ry:g} 0 0 1 {x - rx:g} {y:g}Z"


def rectangle(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    across, down, corner = width - 2 * r, height - 2 * r, f"a{r:g} {r:g} 0 0 1 "
    return (f"M{x + r:g} {y:g}h{across:g}{corner}{r:g} {r:g}v{down:g}{corner}{-r:g} {r:g}"
            f"h{-across:g}{corner}{-r:g} {-r:g}v{-down:g}{corner}{r:g} {-r:g}Z")


def star(x, y, outer, inner, points=4):
    corners = [((outer, inner)[i % 2], math.pi * i / points) for i in range(2 * int(points))]
    return "M" + "L".join(f"{x + r * math.sin(a):.2f} {y - r * math.cos(a):.2f}" for r, a in corners) + "Z"


SHORTHANDS = {"O": oval, "R": rectangle, "*": star}


def outlines(element):
    """The shape of an element as plain path data, one string for each outline in it."""
    def values(*names):
        return [float(element.get(name, 0)) for name in names]

    if element.tag == "circle":
        return [oval(*values("cx", "cy", "r"))]
    if element.tag == "ellipse":
        return [oval(*values("cx", "cy", "rx", "ry"))]
    if element.tag == "rect":
        return [rectangle(*values("x", "y", "width", "height", "rx"))]
    if element.tag != "path":
        raise ValueError(f"<{element.tag}> cannot be drawn")
    parts = re.findall(r"[MOR*][^MOR*]*", element.get("d", ""))
    return [SHORTHANDS[part[0]](*numbers(part)) if part[0] in SHORTHANDS else part for part in parts]


def hull(path):
    """Points whose bounding box holds the path."""
    points, x, y = [], 0, 0
    start = control = (0, 0)
    for letter, text in COMMAND.findall(path):
        kind, values = letter.upper(), numbers(text)
        if kind == "Z":
            x, y = start
            continue
        count = ARGUMENTS.get(kind)
        if not count or len(values) % count:
            raise ValueError(f"bad path data at '{letter}{text}'")
        for index in range(0, len(values), count):
            args = values[index:index + count]
            ox, oy = (x, y) if letter.islower() else (0, 0)
            if kind in "HV":
                step = [(args[0] + ox, y) if kind == "H" else (x, args[0] + oy)]
            elif kind == "A":
                step = [(args[5] + ox, args[6] + oy)]
                points += _arc_hull((x, y), step[0], *args[:2], large=args[3])
            else:
                step = [(args[i] + ox, args[i + 1] + oy) for i in range(0, count, 2)]
                if kind in "ST":
                    step.insert(0, (2 * x - control[0], 2 * y - control[1]))
            points += step
            x, y = step[-1]
            control = step[-2] if len(step) > 1 else step[-1]
            if kind == "M" and index == 0:
                start = (x, y)
    return points


def _arc_hull(start, end, rx, ry, large):
    half_chord = math.dist(start, end) / 2
    if large:
        rx = ry = 2 * max(rx, ry, half_chord)
    elif start[1] == end[1] and rx:
        rx, ry = half_chord, ry * half_chord / rx
    else:
        rx = ry = half_chord * max(rx, ry) / (min(rx, ry) or 1)
    x, y = (start[0] + end[0]) / 2, (start[1] + end[1]) / 2
    return corners((x - rx, y - ry, x + rx, y + ry))


def transformed(points, transform):
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        v = numbers(text)
        if name == "translate":
            points = [(x + v[0], y + (v + [0])[1]) for x, y in points]
        elif name == "scale":
            points = [(x * v[0], y * v[-1]) for x, y in points]
        elif name == "rotate":
            cos, sin, (cx, cy) = math.cos(math.radians(v[0])), math.sin(math.radians(v[0])), v[1:] or (0, 0)
            points = [(cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos) for x, y in points]
        else:
            raise ValueError(f"the transform '{name}' is not supported")
    return points


def bounds(points, margin=0):
    """(left, top, right, bottom)"""
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def corners(box):
    left, top, right, bottom = box
    return [(left, top), (right, top), (right, bottom), (left, bottom)]
