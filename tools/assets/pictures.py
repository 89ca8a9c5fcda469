"""The pictures and atlases that the modules and SVG files under content/art/ declare."""

import importlib

from . import CONTENT, Job, module_name

ART = CONTENT / "art"


def jobs():
    return [Job(build_pictures, path) for path in sources()]


def sources():
    paths = [*ART.rglob("*.py"), *ART.rglob("*.svg")]
    return sorted(path for path in paths if path.parent != ART / "kit" and path.name != "__init__.py")


def load(path):
    """The `Picture`s and `Atlas`es of one source."""
    from art.kit import declare

    if path.suffix == ".svg":
        return [declare.svg_picture(path)], []
    importlib.import_module(module_name(path))
    return declare.PICTURES[module_name(path)], declare.ATLASES[module_name(path)]


def build_pictures(out, path):
    from .atlas import write_atlas
    from .render import render_all

    pictures, atlases = load(path)
    for picture, png in zip(pictures, render_all([picture.drawing for picture in pictures])):
        out.write(f"{picture.folder}/{picture.drawing.name}.png", png)
    for atlas in atlases:
        write_atlas(out, f"{atlas.folder}/{atlas.name}.atlas", atlas.drawings)
