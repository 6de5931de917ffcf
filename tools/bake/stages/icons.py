"""assets/icons/AREA.txt holds one icon a line: PATH game:NAME|emoji:NAME [fill=COLOUR] [tile=COLOUR] [size=N].

A game icon is filled, cream unless told otherwise, and outlined in ink. An emoji keeps its colours; `outline=1` gives it
the ink as well. A colour is #rrggbb or one of PALETTE's names.
"""
import functools
import json

from oven import BakeError, recipe_lines

INK = "#1d1430"
SETS = {"game": "game-icons", "emoji": "fluent-emoji-flat"}
PALETTE = {
    "cream": ("#fffdf5", "#f3dfb6"), "gold": ("#ffd95a", "#f59a1e"), "yellow": ("#ffe97a", "#f5c01e"),
    "orange": ("#ffb05a", "#ef6a1e"), "green": ("#8fe05a", "#3fa63a"), "teal": ("#5ae8d0", "#1f9fa0"),
    "blue": ("#62c6ff", "#2f7de0"), "red": ("#ff7a6b", "#d6344a"), "pink": ("#ff9bd0", "#dd4a9a"),
    "purple": ("#c58bff", "#7a46d6"), "violet": ("#c58bff", "#7a46d6"), "grey": ("#a9a6b8", "#6d6a80"),
}


@functools.cache
def icon_set(packages, name):
    return json.loads((packages / "@iconify-json" / SETS[name] / "icons.json").read_text())


def shape(icons, name):
    """An icon's drawing in a square of 100."""
    alias = icons.get("aliases", {}).get(name, {})
    icon = icons["icons"][alias.get("parent", name)]
    side = icon.get("width", icons["width"])
    flip = "translate(100 0) scale(-1 1) " if alias.get("hFlip") else ""
    return f'<g transform="{flip}scale({100 / side})">{icon["body"]}</g>'


def gradient(name, colour):
    if colour.startswith("#"):
        channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
        top = "#" + "".join(f"{round(c + (255 - c) * 0.25):02x}" for c in channels)
        bottom = "#" + "".join(f"{round(c * 0.88):02x}" for c in channels)
    else:
        top, bottom = PALETTE[colour]
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def draw(kind, drawing, fill="cream", tile=None, size=96, outline=None):
    layers = []
    if tile:
        layers.append(f'{gradient("tile", tile)}<rect x="2" y="2" width="96" height="96" rx="17" fill="url(#tile)" '
                      f'stroke="{INK}" stroke-width="3.5"/><rect x="8" y="7" width="84" height="30" rx="12" fill="#fff4"/>')
    if kind == "game":
        ink = drawing.replace('fill="currentColor"', f'fill="{INK}" stroke="{INK}" stroke-width="40" stroke-linejoin="round"')
        drawing = gradient("fill", fill) + ink + drawing.replace("currentColor", "url(#fill)")
    elif outline:
        drawing = (f'<filter id="ink" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur in="SourceAlpha" '
                   f'stdDeviation="2.2"/><feColorMatrix values="0 0 0 0 .114 0 0 0 0 .078 0 0 0 0 .188 0 0 0 16 -.7" '
                   f'color-interpolation-filters="sRGB"/></filter><g filter="url(#ink)">{drawing}</g>{drawing}')
    margin = 15 if tile else 4 if kind == "game" or outline else 0
    layers.append(f'<g transform="translate({margin} {margin}) scale({1 - margin / 50})">{drawing}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100" '
            f'data-density="1.5" data-framed="{str(bool(tile)).lower()}">{"".join(layers)}</svg>')


def bake(oven):
    for file in oven.sources("icons/*.txt"):
        for place, line in recipe_lines(file):
            try:
                path, source, *options = line.split()
                kind, name = source.split(":")
                drawing = shape(icon_set(oven.packages, kind), name)
                oven.svg(path, draw(kind, drawing, **dict(option.split("=") for option in options)))
            except KeyError as error:
                raise BakeError(f"{place}: there is no {error}") from error
            except (ValueError, TypeError, BakeError) as error:
                raise BakeError(f"{place}: {error}") from error
