"""Icons are drawn in a box of 100 about the origin, and keep within 47 of it."""

from art.kit import *

SIDE = 70


def glyph(symbol, x=0, y=0, size=84, **options):
    return emoji(symbol, x, y, size, **{"line": 3, **options})


def dots(color, radius, *places, line=0):
    return joined(circle(x, y, radius, color, line=line) for x, y in places)


def leaf(x, y, size, rotate=0, color=LEAF):
    """Grows upward from (x, y)."""
    blade = path(f"M0 0Q{-size * 0.55} {-size * 0.5} 0 {-size}Q{size * 0.55} {-size * 0.5} 0 0z", color, line=2.2)
    return group(blade, stroke(f"M0-2V{-size * 0.65}", darker(color), 1.6), x=x, y=y, rotate=rotate)


def drum(x, y, rx, height, side, top, squash=0.4, line=LINE):
    """An upright cylinder whose top is centred on (x, y)."""
    ry = rx * squash
    wall = path(
        f"M{x - rx} {y}v{height}a{rx} {ry} 0 0 0 {2 * rx} 0v{-height}z", side, line=line, shade=min(4, height / 3)
    )
    return wall + ellipse(x, y, rx, ry, top, line=line)


def cube(x, y, size, color, line=2.5):
    """Seen from a corner; (x, y) is the near top corner."""
    faces = (
        (f"M0 0l{-size} {-size / 2}v{size * 1.1}L0 {size * 1.1}z", color),
        (f"M0 0l{size} {-size / 2}v{size * 1.1}L0 {size * 1.1}z", darker(color)),
        (f"M0 0l{size} {-size / 2}L0 {-size}L{-size} {-size / 2}z", lighter(color, 0.5)),
    )
    return group((path(d, fill, line=line) for d, fill in faces), x=x, y=y)


def regions(icons):
    return [
        Drawing(name, SIDE, SIDE, group(icon, x=SIDE / 2, y=SIDE / 2, scale=SIDE / 100)) for name, icon in icons.items()
    ]
