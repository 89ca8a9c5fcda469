#!/usr/bin/python3
"""Draws labelled contact sheets into build/sheets/, straight from the sources.

A subject is a folder or module of content/art ("shop", "shop/cards"), a pattern of picture or region names
("button_*"), or one of: %s. With no subject, all of the latter are drawn.
"""

import argparse
import fnmatch
import io
import re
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
    "scenery": ("", ["bg0?", "*_bg0?", "bg_dungeon_*", "map_bg_*"]),
}
SHEET_WIDTH, SHEET_HEIGHT = 1600, 1500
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


def tiles_of(drawings, zoom):
    for drawing, png in zip(drawings, render_all(drawings)):
        scale = min(zoom, (SHEET_WIDTH - 2 * GAP) / drawing.width)
        size = (max(1, round(drawing.width * scale)), max(1, round(drawing.height * scale)))
        image = Image.open(io.BytesIO(png)).convert("RGBA").resize(size, Image.LANCZOS)
        yield f"{drawing.name}\n{drawing.width}x{drawing.height}", image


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
    parser.add_argument("subjects", nargs="*", default=list(STANDARD))
    parser.add_argument("--zoom", type=float, default=1, help="pixels a point on the sheet")
    args = parser.parse_args()
    for subject in args.subjects:
        try:
            tiles = list(tiles_of(drawings_of(subject), args.zoom))
        except Exception as error:
            sys.exit(f"error: {runner.describe(error, subject)}")
        if not tiles:
            sys.exit(f"error: no picture matches '{subject}'")
        save_sheets(re.sub(r"\W+", "-", subject).strip("-_") or "all", tiles)


if __name__ == "__main__":
    main()
