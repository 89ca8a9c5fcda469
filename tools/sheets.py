#!/usr/bin/python3
"""Draws labelled contact sheets into build/sheets/, straight from the sources.

A subject is a folder or module of content/art ("shop", "shop/cards"), a pattern of picture or region names
("button_*"), or one of: %s. With no subject, all of the latter are drawn,
and the figures with their animations.
"""

import argparse
import fnmatch
import io
import math
import re
import subprocess
import sys

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw, ImageFont

from assets import ROOT, fixed, pictures, runner
from assets.render import render_all

# Subject: (folder of content/art, name patterns)
STANDARD = {
    "dishes": ("icons", ["1001????"]),
    "ingredients": ("icons", ["1000????"]),
    "weapons": ("icons", ["?", "??", "???", "1002????", "1007????"]),
    "items": ("icons", ["101[2379]????", "1022????"]),
    "portraits": ("icons", ["hero*", "1004????"]),
    "scenery": ("street", ["bg0[1-5]", "*_bg0[1-5]"]),
    "dungeons": ("expedition", ["bg_dungeon_*", "map_bg_*"]),
}
# The arguments of rig_sheets.py for each sheet of figures. Monsters are drawn as large as a dungeon shows them.
FIGURES = [
    "heroes --skins",
    "villagers --skins",
    "owner --skins",
    "monsters --skins --zoom 3",
    "critters --skins",
    "heroes --show sword=sword/3 --frames 6",
    "villagers",
    "owner",
    "chef",
    "grand_slime --frames 5",
    "monsters/meadow --zoom 3 --frames 5",
]
SHEET_WIDTH, SHEET_HEIGHT = 1600, 1500
LANDSCAPE_SIZE = (780, 560)
GAP, LABEL_HEIGHT = 10, 30
BACKDROP, BOUNDS, LABEL = "#9db4b0", "#a9bfbb", "#1d2524"


def drawings_of(subject):
    place, patterns = STANDARD.get(subject, (subject, ["*"]))
    root = pictures.ART / place
    sources = [path for path in pictures.sources() if root in (path.with_suffix(""), *path.parents)]
    if not sources and subject not in STANDARD:
        sources, patterns = pictures.sources(), [subject.removesuffix(".png")]
    drawings = []
    for path in sources:
        loose, atlases = pictures.load(path)
        drawings += [picture.drawing for picture in loose] + [d for atlas in atlases for d in atlas.drawings]
    return [d for d in drawings if any(fnmatch.fnmatchcase(d.name, pattern) for pattern in patterns)]


def tiles_of(drawings, zoom, widest=SHEET_WIDTH - 2 * GAP):
    for drawing, png in zip(drawings, render_all(drawings)):
        scale = min(zoom, widest / drawing.width)
        size = (max(1, round(drawing.width * scale)), max(1, round(drawing.height * scale)))
        image = Image.open(io.BytesIO(png)).convert("RGBA").resize(size, Image.LANCZOS)
        yield f"{drawing.name}\n{drawing.width}x{drawing.height}", image


def landscapes_of(layers):
    """Each village's layers on top of one another. A festival takes those that it lacks from its village."""
    images = {label.split()[0]: image for label, image in layers}
    for prefix in dict.fromkeys(name[: -len("bg01")] for name in images):
        view = Image.new("RGBA", LANDSCAPE_SIZE)
        for name in (f"{prefix}bg0{number}" for number in range(1, 6)):
            layer = images.get(name) or images[name.replace("event", "")]
            for x in range(0, view.width, layer.width):
                view.alpha_composite(layer.crop((-x, layer.height - view.height, view.width - x, layer.height)))
        yield f"{prefix}bg01 to {prefix}bg05", view


def save_sheets(name, tiles):
    """Lays (label, image) pairs out in rows, on as many sheets as they need."""
    font = ImageFont.truetype(str(fixed.FONT), 12)
    pages = [[]]
    x = y = bottom = GAP
    for label, image in tiles:
        width = max(image.width, *(round(font.getlength(line)) for line in label.split("\n")))
        if x + width + GAP > SHEET_WIDTH:
            x, y = GAP, bottom
        if y > GAP and y + image.height > SHEET_HEIGHT:
            pages.append([])
            x = y = bottom = GAP
        pages[-1].append((x, y, label, image))
        x += width + GAP
        bottom = max(bottom, y + image.height + LABEL_HEIGHT + GAP)

    folder = ROOT / "build" / "sheets"
    folder.mkdir(parents=True, exist_ok=True)
    for number, page in enumerate(pages, 1):
        height = max(y + image.height for _, y, _, image in page) + LABEL_HEIGHT + GAP
        sheet = Image.new("RGB", (SHEET_WIDTH, height), BACKDROP)
        pen = ImageDraw.Draw(sheet)
        for x, y, label, image in page:
            pen.rectangle((x, y, x + image.width - 1, y + image.height - 1), BOUNDS)
            sheet.paste(image, (x, y), image)
            pen.multiline_text((x, y + image.height), label, LABEL, font, spacing=-1)
        path = folder / f"{name}{f'-{number}' if number > 1 else ''}.png"
        sheet.save(path, compress_level=3)
        print(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__ % ", ".join(STANDARD))
    parser.add_argument("subjects", nargs="*")
    parser.add_argument("--zoom", type=float, default=1, help="pixels a point on the sheet")
    args = parser.parse_args()
    for subject in args.subjects or STANDARD:
        try:
            drawings = drawings_of(subject)
            if subject == "scenery":
                tiles = list(landscapes_of(tiles_of(drawings, 1, widest=math.inf)))
            else:
                tiles = list(tiles_of(drawings, args.zoom))
        except Exception as error:
            sys.exit(f"error: {runner.describe(error, subject)}")
        if not tiles:
            sys.exit(f"error: no picture matches '{subject}'")
        save_sheets(re.sub(r"\W+", "-", subject).strip("-_") or "all", tiles)
    if not args.subjects:
        for arguments in FIGURES:
            if status := subprocess.call([ROOT / "tools" / "rig_sheets.py", *arguments.split()]):
                sys.exit(status)


if __name__ == "__main__":
    main()
