"""Small signs and treasures. Each takes (x, y, size): its centre and its longer side."""

from .palette import *
from .shapes import *

# Strokes in a box of 20 about the origin.
_SIGNS = {
    "cross": "M-8-8L8 8M8-8L-8 8",
    "plus": "M-10 0H10M0-10V10",
    "minus": "M-10 0H10",
    "check": "M-10 1L-3 8L10-7",
    "left": "M4-9L-5 0L4 9",
    "right": "M-4-9L5 0L-4 9",
    "up": "M-9 4L0-5L9 4",
    "down": "M-9-4L0 5L9-4",
    "info": "M0-10v.1M0-1V10",
    "alert": "M0-10V1M0 10v.1",
    "question": "M-6-6c1-8 13-7 12 0c-1 4-6 4-6 8M0 11v.1",
    "menu": "M-9-9H9M-9 0H9M-9 9H9",
    "refresh": "M8 5A9.5 9.5 0 1 1 7-6M9-11V-4H2",
}


def emblem(draw):
    """Turns a drawing in a box of 100 about the origin into f(x, y, size, ..., rotate=0).

    The drawing's first argument is the outline's width, chosen to suit the size.
    """

    def placed(x, y, size, *args, rotate=0, line=None, opacity=1, **options):
        width = min(LINE, 1 + size / 32) if line is None else line
        parts = draw(width * 100 / size, *args, **options)
        return group(parts, x=x, y=y, scale=size / 100, rotate=rotate, opacity=opacity)

    placed.__doc__ = draw.__doc__
    return placed


def sign(name, x, y, size, color=WHITE, line=2):
    """cross, plus, minus, check, left, right, up, down, info, alert, question, menu or refresh."""
    return group(stroke(_SIGNS[name], color, 5.5, outline=line * 22 / size), x=x, y=y, scale=size / 22)


@emblem
def star(line, color=GOLD):
    corners = [point for pair in zip(around(0, 4, 50, 5), around(0, 4, 26, 5, 36)) for point in pair]
    return polygon(corners, color, line=line, shade=9) + gloss("M-5-18l4-10", 6, 0.7)


@emblem
def sparkle(_line, color=WHITE):
    return path("M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50z", color, line=0)


def sparkles(x, y, size, color=WHITE):
    """A few, scattered round a thing of that size."""
    spots = ((-0.42, -0.3, 0.2), (0.4, -0.38, 0.14), (0.44, 0.2, 0.18), (-0.36, 0.34, 0.11))
    return joined(sparkle(x + dx * size, y + dy * size, scale * size, color) for dx, dy, scale in spots)


def rays(x, y, size, color=GOLD, count=12, opacity=0.45):
    half = size / count * 0.75
    beam = path(f"M0 0l{-half} {-size / 2}h{2 * half}z", gradient((color, 0), color, color), line=0)
    return group((group(beam, rotate=360 * index / count) for index in range(count)), x=x, y=y, opacity=opacity)


def glow(x, y, size, color=WHITE, opacity=0.8):
    return circle(x, y, size / 2, radial((color, opacity), (color, opacity * 0.5), (color, 0)), line=0)


@emblem
def heart(line, color=RED):
    d = "M0 44C-70-2-48-62 0-26C48-62 70-2 0 44z"
    return path(d, color, line=line, shade=9) + gloss("M-33-12q1-13 13-14", 7)


@emblem
def arrow(line, color=GOLD):
    """Points right; `rotate=-90` points up."""
    return path("M-44-17H0V-42L46 0L0 42V17H-44z", color, line=line, shade=9)


@emblem
def padlock(line, color=GOLD):
    yield stroke("M-21-4V-20a21 21 0 0 1 42 0V-4", STEEL, 11, outline=line)
    yield rect(-37, -9, 74, 55, color, 12, line=line, shade=9)
    yield circle(0, 12, 8, INK, line=0) + stroke("M0 14V29", INK, 7)


@emblem
def gear(line, color=STEEL):
    flanks = [around(0, 0, radius, 8, turn) for radius, turn in ((34, -15), (47, -9), (47, 9), (34, 15))]
    yield polygon([point for tooth in zip(*flanks) for point in tooth], color, line=line, shade=7)
    yield circle(0, 0, 14, darker(color, 0.55), line=line)


@emblem
def coin(line, color=GOLD, stamp=True):
    yield circle(0, 0, 46, color, line=line, shade=8)
    yield circle(0, -1, 32, lighter(color, 0.25), line=4, stroke=darker(color))
    if stamp:
        hat = "M-12 17V3C-27 0-22-18-9-14C-6-25 6-25 9-14C22-18 27 0 12 3V17z"
        yield path(hat, darker(color), line=0) + stroke("M-12 9H12", lighter(color, 0.25), 3)


@emblem
def gem(line, color="#5cc4f2"):
    outline = "M-27-37H27L48-10L0 44L-48-10z"
    yield path(outline, color, line=0)
    yield path("M-27-37L-18-10H-48zM0-37L18-10H-18z", lighter(color, 0.65), line=0)
    yield path("M27-37L48-10H18zM-18-10H18L0 44z", lighter(color, 0.3), line=0)
    yield path("M18-10H48L0 44z", darker(color), line=0)
    yield path(outline, None, line=line)


@emblem
def medal(line, color=GOLD, band=RED):
    yield path("M34-47H8L-14-4H12z", darker(band), line=line) + path("M-34-47H-8L14-4H-12z", band, line=line)
    yield circle(0, 16, 31, color, line=line, shade=6)
    yield star(0, 15, 38, darker(color), line=0)


@emblem
def crown(line, color=GOLD):
    yield path("M-36 34L-44-20L-20 2L0-32L20 2L44-20L36 34z", color, line=line, shade=10)
    yield [circle(x, y, 6.5, color, line=line) for x, y in ((-43, -22), (0, -33), (43, -22))]
    yield circle(0, 14, 7, RED, line=line * 0.6)


@emblem
def flame(line, color=ORANGE):
    yield path("M2-48C8-22 36-14 35 14C34 54-36 56-35 14C-35 0-27-10-22-19L-14-6C-16-24-8-38 2-48z", color, line=line)
    yield path("M1-4C6 10 18 13 17 25C15 44-17 44-17 25C-16 13-4 10 1-4z", lighter(GOLD), line=0)
