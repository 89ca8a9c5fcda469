"""How creatures are painted, in points as the screen shows them: feet at (0, 0), facing right."""

from rigs.kit import *
from rigs.people.pen import box, oval

EDGE = 2.4  # As heavy as a hero's outline in a dungeon.
SNOW, IVORY, YOLK, BLUSH, MAW = "#fffaf0", "#f7ecd0", "#ffdf5e", "#f4808a", "#8c3340"
BROWN, FOREST, CRIMSON, ICE, SOOT = "#9a6a42", "#3f8a52", "#c93f42", "#d5f1fb", "#4b4252"


def solid(d, colour, *marks):
    """An outlined, shaded shape. Its marks are cut to it."""
    painted = path(d, colour, line=EDGE, shade=4)
    return painted + clipped(path(d, colour), marks) + path(d, None, line=EDGE) if marks else painted


def ball(x, y, rx, ry, colour, *marks):
    return solid(oval(x, y, rx, ry), colour, *marks)


def block(x, y, w, h, colour, *marks, r=4):
    return solid(box(x, y, w, h, r), colour, *marks)


def flat(d, colour):
    """A small thing, with a finer outline and no shade."""
    return path(d, colour, line=2)


def bead(x, y, r, colour, ry=None):
    return flat(oval(x, y, r, ry), colour)


def patch(d, colour, opacity=1):
    return path(d, colour, line=0, opacity=opacity)


def spot(x, y, r, colour, ry=None):
    return patch(oval(x, y, r, ry), colour)


def spots(colour, r, *points):
    return joined(spot(x, y, r, colour) for x, y in points)


def ink(d, colour=INK, width=1.8):
    return stroke(d, colour, width)


def limb(d, colour, width=6):
    return stroke(d, colour, width, outline=2.1)


def fluff(colour, r, *points):
    """Balls that melt into one outline: fleece, clouds, foam."""
    return joined(spots(INK, r + EDGE, *points), spots(darker(colour, 0.14), r, *points),
                  spots(colour, r - 1.2, *((x - 0.4, y - 1.4) for x, y in points)))


def leaf(x, y, length, angle, colour=LEAF, width=0.3):
    """It grows from (x, y), `angle` degrees clockwise from straight up."""
    w = length * width * 1.6
    blade = flat(f"M0 0Q{-w} {-length / 2} 0 {-length}Q{w} {-length / 2} 0 0z", colour)
    return group(blade, ink(f"M0 -3V{-length * 0.65}", darker(colour), 1.3), x=x, y=y, rotate=angle)


def spike(x, y, length, angle, colour=IVORY, width=4):
    return group(flat(f"M{-width} 0L0 {-length}L{width} 0z", colour), x=x, y=y, rotate=angle)


def spikes(x, y, radius, length, angles, colour=IVORY, width=4):
    """Standing out from a circle."""
    return group([spike(*polar(radius, a - 90), length, a, colour, width) for a in angles], x=x, y=y)


def lattice(x, y, reach, step, colour, turn=45):
    """Crossed lines, to be cut to a shape."""
    lines = "".join(f"M{n} {-reach}V{reach}M{-reach} {n}H{reach}" for n in range(-reach, reach + 1, step))
    return group(ink(lines, colour, 1.4), x=x, y=y, rotate=turn)


def smile(x, y, w=4):
    return ink(f"M{x - w} {y}q{w} {w} {2 * w} 0")


def frown(x, y, w=4):
    return ink(f"M{x - w} {y}q{w} {-w} {2 * w} 0")


def grin(x, y, w=7, fangs=False):
    mouth = f"M{x - w} {y}q{w} 2 {2 * w} 0q-1 {w * 1.2} {-w} {w * 1.2}t{-w} {-w * 1.2}z"
    teeth = fangs and [patch(f"M{x + side * w * 0.5 - 2.4} {y}l2.4 6l2.4-6z", SNOW) for side in (-1, 1)]
    return patch(mouth, MAW) + clipped(patch(mouth, MAW), spot(x, y + w * 1.25, w * 0.55, BLUSH), teeth) + ink(mouth)


def pucker(x, y, colour, r=6):
    return bead(x, y, r * 0.85, colour, r) + spot(x + 0.8, y, r * 0.36, INK, r * 0.5)


def pincer(x, y, size, angle, colour):
    """A claw that opens upwards from its wrist at (x, y)."""
    numbers = (0, 2, -18, 0, -19, -22, -4, -31, -6, -22, -3, -16, 1, -13, 5, -17, 7, -22, 7, -27, 18, -18, 15, 0, 0, 2)
    outline = ("M{:g} {:g}C" + "{:g} " * 24 + "z").format(*(n * size / 30 for n in numbers))
    return group(solid(outline, colour), x=x, y=y, rotate=angle)
