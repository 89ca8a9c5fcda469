"""Pictograms from the installed Noto Color Emoji font, whose glyphs are PNGs in its CBDT table."""

import base64
import functools
import io
import os

from assets.files import cached

from .shapes import group, outlined, tinted

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
_VARIATION_SELECTOR = "\ufe0f"


def emoji(symbol, x, y, size, line=2, rotate=0, flip=False, tint=None, opacity=1):
    """Centred on (x, y), its longer side `size` points, in our outline. Soft above about 130 points."""
    image = f'<image x="{-size / 2:g}" y="{-size / 2:g}" width="{size:g}" height="{size:g}" href="{_uri(symbol)}"/>'
    if tint:
        image = tinted(image, color=tint)
    if line:
        image = outlined(image, line=line)
    return group(image, x=x, y=y, rotate=rotate, flip=flip, opacity=opacity)


@functools.cache
def _uri(symbol):
    png = cached(["emoji", symbol, os.path.getsize(FONT)], lambda: _enlarged(_bitmap(symbol)))
    return "data:image/png;base64," + base64.b64encode(png).decode()


@functools.cache
def _font():
    from fontTools.ttLib import TTFont

    return TTFont(FONT, lazy=True)


def _bitmap(symbol):
    glyphs = [_font().getBestCmap().get(ord(code)) for code in symbol.replace(_VARIATION_SELECTOR, "")]
    bitmap = _font()["CBDT"].strikeData[0].get(glyphs[0] if len(glyphs) == 1 else _ligature(glyphs))
    if bitmap is None:
        raise ValueError(f"the emoji font has no {symbol}")
    return bitmap.imageData


def _ligature(glyphs):
    for lookup in _font()["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            for ligature in getattr(table, "ligatures", {}).get(glyphs[0], []):
                if ligature.Component == glyphs[1:]:
                    return ligature.LigGlyph
    return None


def _enlarged(png):
    """Cropped to what it shows and doubled with a sharp filter, which beats the renderer's own smoothing."""
    from PIL import Image, ImageFilter

    image = Image.open(io.BytesIO(png)).convert("RGBA")
    image = image.crop(image.getchannel("A").getbbox()).convert("RGBa")
    image = image.resize((image.width * 2, image.height * 2), Image.LANCZOS)
    data = io.BytesIO()
    image.filter(ImageFilter.UnsharpMask(2, 50, 0)).convert("RGBA").save(data, "PNG")
    return data.getvalue()
