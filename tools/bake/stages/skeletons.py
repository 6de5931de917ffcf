"""assets/figures/ and assets/effects/ hold skeletons, laid over the rigs in assets/rigs/. See docs/figures.md."""
import base64
import io
import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree.ElementTree import ParseError

import skeleton
from oven import BakeError, cached
from skeleton.build import Skeleton
from skeleton.source import read_figures, with_rigs


def encode(picture):
    png = io.BytesIO()
    picture.image.save(png, "PNG")
    return {"png": base64.b64encode(png.getvalue()).decode(), "width": picture.width, "height": picture.height}


def assemble(file, rigs):
    """Everything one source bakes to, as JSON, so that it is cached whole."""
    return json.dumps([{"path": built.path, "data": built.data,
                        "pictures": {path: encode(picture) for path, picture in built.pictures.items()}}
                       for built in map(Skeleton, read_figures(file, rigs))]).encode()


def bake(oven):
    rigs = oven.assets / "rigs"
    code = [Path(__file__), *sorted(Path(skeleton.__file__).parent.glob("*.py"))]

    def load(file):
        try:
            recipe = "".join(source.read_text() for source in [*code, *with_rigs(file, rigs)])
            return json.loads(cached(recipe, lambda: assemble(file, rigs)))
        except KeyError as error:
            raise BakeError(f"{file}: {error} is missing") from error
        except (ValueError, TypeError, OSError, ParseError) as error:
            raise BakeError(f"{file}: {error}") from error

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for skeletons in pool.map(load, oven.sources("figures/**/*.svg") + oven.sources("effects/**/*.svg")):
            for built in skeletons:
                oven.write_json(f"{built['path']}.skeleton.json", built["data"])
                for path, picture in built["pictures"].items():
                    oven.png(path, base64.b64decode(picture["png"]), picture["width"], picture["height"])
