"""The street's pen: the kit's shapes with no outline unless one is given, in the soft colours of things seen
from across the road. Every prop stands on the origin, and up is negative y.

Colours written in upper case are lights: `graded` leaves them burning when it dims a scene.
"""
import re

from art import kit
from art.kit import BLUE, CREAM, DARK_WOOD, GOLD, GREEN, INK, PINK, PURPLE, RED, TEAL, WOOD, lighter, mix

SOFT = "#7d6048"
WHITE = "#fffaf0"
GLASS = "#bfe6f2"
SNOW = "#f8fcff"
LAMP = "#FFE08A"
FESTIVE = ["#FF7A66", "#FFD95A", "#7FE0A0", "#7CC4FF", "#E6A0FF"]


def darker(colour, amount=0.18):
    """Shadows outdoors lean to violet."""
    return mix(colour, "#3a2440", amount)


def graded(svg, tint, amount):
    """The drawing seen through haze or dusk."""
    return re.sub(r'(?<=")#[0-9a-f]{6}\b', lambda m: mix(m.group(), tint, amount), svg)


def path(d, fill, line=None, width=2.5, opacity=1):
    return kit.path(d, fill, stroke=line, line=width, opacity=opacity)


def stroke(d, colour, width=2.5, opacity=1):
    return kit.stroke(d, colour, width, opacity)


def rod(d, colour, width, line=SOFT, rim=2.2):
    """A thick outlined stroke."""
    return stroke(d, line, width + 2 * rim) + stroke(d, colour, width)


def rect(x, y, w, h, fill, line=None, r=0, width=2.5, opacity=1):
    return kit.rect(x, y, w, h, fill, r, stroke=line, line=width, opacity=opacity)


def oval(x, y, rx, ry, fill, line=None, width=2.5, opacity=1):
    return kit.ellipse(x, y, rx, ry, fill, stroke=line, line=width, opacity=opacity)


def dot(x, y, r, fill, line=None, width=2.5, opacity=1):
    return oval(x, y, r, r, fill, line, width, opacity)


def at(x, y, *parts, scale=1, flip=False, turn=0):
    return kit.group(parts, x=x, y=y, scale=scale, flip=flip, rotate=turn)


def each(items, draw):
    return "".join(draw(*item) if isinstance(item, tuple) else draw(item) for item in items)


def puff(circles, fill, line=None, width=2.5):
    """Circles merged into one shape under one outline."""
    rim = each(circles, lambda x, y, r: dot(x, y, r + width, line)) if line else ""
    return rim + each(circles, lambda x, y, r: dot(x, y, r, fill))


def glow(x, y, r, colour=LAMP, strength=0.1):
    return each((1, 0.78, 0.56), lambda k: dot(x, y, r * k, colour, opacity=strength))


def sparkle(x, y, r, colour="#FFFBE0", opacity=1):
    return path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}z",
                colour, opacity=opacity)


def star(x, y, r, fill=GOLD, line=None, width=2):
    return at(x, y, path("M0-10l3 6.2 6.7 .9-4.9 4.7 1.2 6.7-6-3.2-6 3.2 1.2-6.7-4.9-4.7 6.7-.9z", fill, line,
                         width * 10 / r), scale=r / 10)


def blossom(x, y, r, petal=PINK, heart=GOLD, line=None):
    petals = [(0, -6, 4.4), (5.7, -1.9, 4.4), (3.5, 4.9, 4.4), (-3.5, 4.9, 4.4), (-5.7, -1.9, 4.4)]
    return at(x, y, puff(petals, petal, line, 14 / r), dot(0, 0, 3, heart), scale=r / 10)


def awning(x, y, w, h, stripes, colours, line=SOFT, width=2.5, flare=6):
    """A striped, scalloped awning whose top edge starts at (x, y)."""
    top, bottom = w / stripes, (w + 2 * flare) / stripes
    return "".join(
        path(f"M{x + i * top} {y}h{top}L{x - flare + (i + 1) * bottom} {y + h}"
             f"a{bottom / 2} {bottom * 0.38} 0 0 1 {-bottom} 0z", colours[i % len(colours)], line, width)
        for i in range(stripes))


def garland(x0, y0, x1, y1, sag, count, hang, cord=SOFT):
    """A slack cord with `hang(i)` drawn at even steps along it."""
    svg = stroke(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", cord, 1.8)
    for i in range(count):
        t = (i + 0.5) / count
        svg += at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t), hang(i))
    return svg
