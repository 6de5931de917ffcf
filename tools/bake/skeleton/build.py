"""Assembles a figure into a skeleton, its pictures and its portrait.

Sources are drawn like any SVG (y down, clockwise); skeletons have y up and turn anticlockwise.
"""

import random
from dataclasses import dataclass, replace

from PIL import Image, ImageChops, ImageDraw

from . import geometry
from .motion import STEP, Copy, keys_of
from .paint import Painter

PORTRAIT_SIZE = 128
PIVOTS = {"center": (0.5, 0.5), "top": (0.5, 0.15), "bottom": (0.5, 0.9), "left": (0.1, 0.5), "right": (0.9, 0.5)}
BONE_PROPERTIES = {"x": "x", "y": "y", "r": "rotation", "sx": "scaleX", "sy": "scaleY"}


@dataclass
class Picture:
    image: Image.Image
    width: float
    height: float


@dataclass
class Instance:
    """One copy of a piece in the skeleton."""
    name: str
    copy: Copy
    bone: int
    slot: int = None
    frames: dict = None  # attachment index by frame name


class Skeleton:
    def __init__(self, figure):
        self.figure = figure
        self.path = figure.settings["path"]
        self.scale = float(figure.get("scale", 1))
        self.painter = Painter(figure)
        self.random = random.Random(self.path)
        self.pictures = {}
        self.data = {"bones": [], "slots": [], "attachments": [], "animations": []}
        self.instances = {"root": [Instance("root", Copy(self.random), self._add_bone("root", -1, 0, 0))]}
        self.pivots = {"root": (0, 0)}
        self.visible = []  # the drawings of the setup pose
        self.cuts = {}  # picture path and bounds by markup

        names = [name for name in figure.pieces if "." not in name]
        self.art = {name: self._draw(name) for name in names}
        for name in names:
            if self.art[name]:
                self._add_slots(name)
        for name, mark in figure.marks.items():
            self._add_mark(name, mark)
        for name, motion in figure.motions.animations().items():
            try:
                self.data["animations"].append(self._animation(name, motion))
            except ValueError as error:
                raise ValueError(f"animation '{name}': {error}") from error
        for path in figure.get("portrait", "").split():
            self.pictures[path] = Picture(self._portrait(), PORTRAIT_SIZE, PORTRAIT_SIZE)

    def _draw(self, name):
        """Renders the frames of a piece. Pieces that look the same share a picture."""
        piece, art = self.figure.pieces[name], {}
        density = float(piece.get("density", self.figure.get("density", 2)))
        for frame, element in self.figure.frames(name).items():
            drawing = self.painter.draw(element)
            if not drawing.points:
                continue
            if drawing.markup not in self.cuts:
                image, box = self.painter.cut_out([drawing], density * self.scale)
                path = f"{self.path}/{name}" + ("" if frame == "on" else f"_{frame}")
                self.pictures[path] = Picture(image, round(image.width / density, 2), round(image.height / density, 2))
                self.cuts[drawing.markup] = (path, box)
            art[frame] = self.cuts[drawing.markup]
            if frame == "on" and not {"hidden", "copies", "add"} & set(piece.attrib) and piece.get("alpha") != "0":
                self.visible.append(drawing)
        return art

    def _parent(self, name):
        return self.figure.pieces[name].get("on", "root")

    def _lineage(self, name):
        return [name] if name == "root" else [name, *self._lineage(self._parent(name))]

    def _add_bone(self, name, parent, x, y, rotation=0, size=1):
        self.data["bones"].append({"name": name, "parent": parent, "x": round(x * self.scale, 2),
                                   "y": round(-y * self.scale, 2), "rotation": round(-rotation, 2),
                                   "scaleX": round(size, 3), "scaleY": round(size, 3)})
        return len(self.data["bones"]) - 1

    def _bones_of(self, name):
        """Bones are made on demand, so the parts of a rig that a figure leaves empty cost nothing."""
        if name in self.instances:
            return self.instances[name]
        if name not in self.figure.pieces:
            raise ValueError(f"no piece '{name}'")
        piece, parent_name = self.figure.pieces[name], self._parent(name)
        parents = self._bones_of(parent_name)
        pivot = self.pivots[name] = self._pivot(name)
        x, y = (own - other for own, other in zip(pivot, self.pivots[parent_name]))
        count = int(piece.get("copies", len(parents)))
        self.instances[name] = []
        for index in range(count):
            copy, label = Copy(self.random, index, count), name + (str(index + 1) if count > 1 else "")
            parent = parents[index % len(parents)].bone
            if {"place", "turn", "size"} & set(piece.attrib):
                dx, dy = map(copy.number, piece.get("place", "0 0").split())
                holder = self._add_bone(label + "_holder", parent, x + dx, y + dy, copy.number(piece.get("turn", "0")),
                                        copy.number(piece.get("size", "1")))
                bone = self._add_bone(label, holder, 0, 0)
            else:
                bone = self._add_bone(label, parent, x, y)
            self.instances[name].append(Instance(label, copy, bone))
        return self.instances[name]

    def _pivot(self, name):
        pivot = self.figure.pieces[name].get("pivot")
        if pivot in PIVOTS and self.art[name]:
            left, top, right, bottom = self.art[name]["on"][1]
            across, down = PIVOTS[pivot]
            return left + (right - left) * across, top + (bottom - top) * down
        return tuple(geometry.numbers(pivot or "")) or self.pivots[self._parent(name)]

    def _add_slot(self, name, bone, attachment, colour=(1, 1, 1, 1), additive=False):
        self.data["slots"].append({"name": name, "bone": bone, "attachment": attachment, "color": list(colour),
                                   "additive": additive})
        return len(self.data["slots"]) - 1

    def _attach(self, slot, name, picture, box, pivot):
        left, top, right, bottom = box
        place = {"x": (left + right) / 2 - pivot[0], "y": pivot[1] - (top + bottom) / 2,
                 "width": right - left, "height": bottom - top}
        self.data["attachments"].append({"slot": slot, "name": name, "picture": picture}
                                        | {key: round(value * self.scale, 2) for key, value in place.items()})
        return len(self.data["attachments"]) - 1

    def _add_slots(self, name):
        piece = self.figure.pieces[name]
        tints = piece.get("tints", "#fff").split()
        for instance in self._bones_of(name):
            tint = self.painter.rgba(tints[instance.copy.index % len(tints)])[:3]
            colour = [round(c / 255, 3) for c in tint] + [round(instance.copy.number(piece.get("alpha", "1")), 3)]
            shown = "" if "hidden" in piece.attrib else instance.name
            instance.slot = self._add_slot(instance.name, instance.bone, shown, colour, "add" in piece.attrib)
            instance.frames = {frame: self._attach(instance.slot, instance.name if frame == "on" else frame, *cut,
                                                   self.pivots[name]) for frame, cut in self.art[name].items()}

    def _add_mark(self, name, mark):
        if mark.tag == "point":
            self._add_bone(name, 0, *geometry.numbers(mark.attrib["at"]))
            return
        if "area" in mark.attrib:
            x, y, width, height = geometry.numbers(mark.get("area"))
            box = (x, y, x + width, y + height)
        else:
            left, top, right, _ = geometry.bounds(
                [point for drawing in self.visible for point in geometry.corners(self.cuts[drawing.markup][1])])
            box = (left, top, right, 0)
        self._attach(self._add_slot(name, 0, name), name, "", box, (0, 0))

    def _animation(self, name, motion):
        if not motion.duration:
            raise ValueError("it has no duration")
        for (piece, _), track in motion.tracks.items():
            if piece not in self.instances and not track.shared:
                raise ValueError(f"no piece '{piece}'")
        tracks = []
        for piece, instances in self.instances.items():
            for instance in instances:
                for target, prop, keys in self._tracks(motion, piece, instance):
                    keys = [[round(time * motion.duration, 4), round(value, 3), ease] for time, value, ease in keys]
                    tracks.append({"target": target, "property": prop, "keys": keys})
        events = [{"time": round(float(time) / 100 * motion.duration, 4), "name": event}
                  for time, event in (word.split(":") for word in motion.lists.get("event", []))]
        return {"name": name, "duration": motion.duration, "tracks": tracks, "events": events}

    def _tracks(self, motion, piece, instance):
        def drawn_for(*subject):
            """Chance is seeded by what is written, so sx stays equal to sy and the tracks of a line stay in step."""
            return replace(instance.copy, random=random.Random(f"{self.path} {instance.name} {subject}"))

        def keys(track, value_of, stepped=False):
            return keys_of(track, drawn_for(track.timing), value_of, stepped)

        for short, prop in BONE_PROPERTIES.items():
            if track := motion.tracks.get((piece, short)):
                factor = {"x": self.scale, "y": -self.scale, "r": -1}.get(short, 1)
                values = drawn_for(short[0], track.keys)
                yield instance.bone, prop, keys(track, lambda text: values.number(text) * factor)
        if instance.slot is None:
            return

        lineage = self._lineage(piece)

        def inherited(short):
            return next((motion.tracks[name, short] for name in lineage if (name, short) in motion.tracks), None)

        if track := inherited("a"):
            yield instance.slot, "alpha", keys(track, instance.copy.number)
        if track := inherited("tint"):
            for channel, prop in enumerate(("red", "green", "blue")):
                channel_keys = keys(track, lambda text: self.painter.rgba(text)[channel] / 255)
                if any(value != self.data["slots"][instance.slot]["color"][channel] for _, value, _ in channel_keys):
                    yield instance.slot, prop, channel_keys

        only = motion.lists.get("only", ["root"])
        if not set(only) & set(lineage) or set(motion.lists.get("hide", [])) & set(lineage):
            yield instance.slot, "attachment", [[0, -1, STEP]]
        elif track := motion.tracks.get((piece, "show")):
            frames = instance.frames | {"off": -1}
            if not track.shared and (unknown := {key.rpartition(":")[2] for key in track.keys} - set(frames)):
                raise ValueError(f"'{piece}' has no frame '{unknown.pop()}'")
            yield instance.slot, "attachment", keys(track, lambda frame: frames.get(frame, frames["on"]), stepped=True)
        elif piece in only and not self.data["slots"][instance.slot]["attachment"]:
            yield instance.slot, "attachment", [[0, instance.frames["on"], STEP]]

    def _portrait(self):
        """The square named by `focus` with rounded corners, or else the whole figure."""
        pixels = PORTRAIT_SIZE * 2
        if focus := geometry.numbers(self.figure.get("focus", "")):
            x, y, side = focus
        else:
            _, (left, top, right, bottom) = self.painter.cut_out(self.visible, 1)
            x, y, side = (left + right) / 2, (top + bottom) / 2, max(right - left, bottom - top) * 1.04
        image = self.painter.render(self.visible, geometry.bounds([(x, y)], side / 2), pixels / side)
        if focus:
            frame = Image.new("L", (pixels * 2, pixels * 2))
            ImageDraw.Draw(frame).rounded_rectangle((0, 0, pixels * 2, pixels * 2), pixels // 3, fill=255)
            image.putalpha(ImageChops.multiply(image.getchannel("A"), frame.reduce(2)))
        return image
