"""Reads a figure: its own file laid over the rigs it names."""

import copy
import xml.etree.ElementTree as ElementTree

from .motion import Motions

DRAWING_ATTRIBUTES = ("href", "colors", "at", "transform", "mirror", "around")


def _parse(file):
    root = ElementTree.parse(file).getroot()
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


class Figure:
    def __init__(self):
        self.variant = "plain"
        self.settings = {}
        self.colors = {}
        self.shapes = {}  # what <use> may refer to
        self.pieces = {}  # back to front; "piece.frame" is a further picture of "piece"
        self.marks = {}  # boxes and points
        self.motions = Motions()

    def get(self, setting, default=None):
        return self.settings.get(setting, default)

    def frames(self, name):
        """The pictures of a piece by frame name; "on" is its first."""
        piece = self.pieces[name]
        frames = {"on": piece}
        if piece.tag == "use":
            for shape in self.shapes:
                if shape.startswith(piece.get("href").lstrip("#") + "."):
                    frames[shape.partition(".")[2]] = ElementTree.Element("use", piece.attrib, href=shape)
        frames |= {key.partition(".")[2]: frame for key, frame in self.pieces.items() if key.startswith(name + ".")}
        return frames

    def lay_over(self, root, shared=False):
        self.settings |= root.attrib
        self.colors |= dict(pair.split("=") for pair in root.get("colors", "").split())
        for name in root.get("without", "").split():
            self.pieces[name] = ElementTree.Element("g", {key: value for key, value in self.pieces[name].items()
                                                          if key not in DRAWING_ATTRIBUTES})
        for element in root:
            if element.tag == "defs":
                self.shapes |= {shape.attrib["id"]: shape for shape in element}
            elif element.tag == "motion":
                self.motions.read(element.text, shared)
            elif element.tag in ("box", "point"):
                self.marks[element.attrib["id"]] = element
            elif element.tag != "variant":
                self._add_piece(element)

    def _add_piece(self, element):
        name = element.attrib["id"]
        piece = copy.copy(element)
        if (old := self.pieces.get(name)) is not None:
            if element.tag == "g" and len(element) == 0:
                piece = copy.copy(old)
                piece.attrib = old.attrib | element.attrib
            else:
                piece.attrib = {key: old.get(key) for key in ("on", "pivot") if key in old.attrib} | element.attrib
        self.pieces[name] = piece
        if behind := element.get("behind"):
            order = [other for other in self.pieces if other != name]
            order.insert(order.index(behind), name)
            self.pieces = {other: self.pieces[other] for other in order}


def with_rigs(file, rig_folder):
    """The files a figure is made of, from the lowest rig to its own."""
    rigs = [rig_folder / f"{name}.svg" for name in _parse(file).get("rig", "").split()]
    return list(dict.fromkeys([source for rig in rigs for source in with_rigs(rig, rig_folder)] + [file]))


def read_figures(file, rig_folder):
    """The figure in a file, then each of its variants."""
    *rigs, root = map(_parse, with_rigs(file, rig_folder))
    for variant in [None, *root.findall("variant")]:
        figure = Figure()
        for rig in rigs:
            figure.lay_over(rig, shared=True)
        figure.lay_over(root)
        if variant is not None:
            figure.settings.pop("portrait", None)
            figure.lay_over(variant)
            figure.variant = variant.get("id", "variant")
        yield figure
