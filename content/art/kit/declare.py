"""How a module tells the asset build about its pictures."""

import inspect
import math
import re
from collections import defaultdict, namedtuple

from .shapes import definitions_for, joined

IMAGES = "res/image"

Picture = namedtuple("Picture", "folder drawing")
Atlas = namedtuple("Atlas", "folder name drawings")

# By the name of the declaring module.
PICTURES = defaultdict(list)
ATLASES = defaultdict(list)


class Drawing:
    """SVG content with a name, a size in whole points, and the pixels a point (1 or 2) to draw it at."""

    def __init__(self, name, width, height, content, density=2):
        self.name = str(name)
        self.width = math.ceil(width)
        self.height = math.ceil(height)
        self.content = joined(content)
        self.density = density
        if not self.content or density not in range(1, 9):
            raise ValueError(f"{name} needs some content, at a whole density from 1 to 8")

    def document(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {self.width} {self.height}" stroke-linejoin="round" stroke-linecap="round">'
            f"<defs>{definitions_for(self.content)}</defs>{self.content}</svg>"
        )


def declaring_module():
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def picture(name, width, height, draw=None, *args, density=2, folder=IMAGES, **options):
    """Declares "<name>.png". `draw` is SVG, or is called as draw(width, height, *args, **options).

    Without `draw` this is a decorator for such a function, which may return or yield its parts.
    """

    def declare(draw):
        content = draw(width, height, *args, **options) if callable(draw) else draw
        drawing = Drawing(name.removesuffix(".png"), width, height, content, density)
        PICTURES[declaring_module()].append(Picture(folder, drawing))
        return draw

    return declare if draw is None else declare(draw)


def atlas(name, drawings, folder=IMAGES):
    """Declares "<name>.atlas" with a region for each `Drawing`."""
    ATLASES[declaring_module()].append(Atlas(folder, name.removesuffix(".atlas"), list(drawings)))


def svg_picture(file):
    """A hand-written file: its root's width and height are points; data-density="1" marks big scenery."""
    svg = file.read_text(encoding="utf-8")
    root = re.search(r"<svg\b[^>]*>", svg)
    attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', root[0])) if root else {}
    if not {"width", "height"} <= attributes.keys():
        raise ValueError("the <svg> element needs a width and a height")
    size = (float(attributes["width"]), float(attributes["height"]))
    return Picture(IMAGES, Drawing(file.stem, *size, svg[root.start() :], int(attributes.get("data-density", 2))))
