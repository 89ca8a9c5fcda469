"""Things that many pictures need, as (x, y, size) like the symbols."""

from .palette import *
from .shapes import *
from .symbols import coin, emblem, gem


@emblem
def chest(line, color=WOOD, trim=GOLD, opened=False, hoard=coin):
    """An opened chest shows a heap of `hoard`: coins, or gems."""
    if opened:
        yield path("M-42-2L-36-40H36L42-2z", darker(color, 0.5), line=line)
        pieces = ((-24, -6), (24, -6), (-9, -13), (10, -10))
        yield [hoard(x, y, 26, **({"stamp": False} if hoard is coin else {})) for x, y in pieces]
    else:
        yield path("M-45 0V-12q0-25 24-25H21q24 0 24 25V0z", color, line=line, shade=6)
        yield mirrored(path("M-33 0V-14q0-18 8-23h10q-7 6-7 23V0z", trim, line=line * 0.7))
    yield rect(-45, -2, 90, 42, color, 5, line=line, shade=8)
    yield mirrored(rect(-33, -2, 11, 42, trim, line=line * 0.7))
    yield rect(-9, -9, 18, 23, trim, 5, line=line * 0.8) + circle(0, 2, 3.5, INK, line=0)


@emblem
def sack(line, color=LIGHT_WOOD, cord=RED):
    yield path("M-13-24L-24-44q12 6 24-1q12 7 24 1L13-24z", color, line=line)
    yield path("M-14-25C-52 0-54 46-14 46H14C54 46 52 0 14-25z", color, line=line, shade=10)
    yield rect(-18, -29, 36, 9, cord, 4.5, line=line * 0.8)


@emblem
def gift(line, color=RED, band=GOLD):
    yield mirrored(path("M0-22C-12-54-44-42-26-24z", band, line=line))
    yield rect(-36, -8, 72, 53, color, 5, line=line, shade=8) + rect(-43, -23, 86, 21, color, 5, line=line, shade=4)
    yield rect(-8, -23, 16, 68, band, line=line * 0.8)


@emblem
def scroll(line, color=CREAM, seal=RED):
    yield rect(-33, -38, 66, 76, color, line=line)
    yield stroke("M-20-18H20M-20-6H20M-20 6H2", darker(color, 0.35), 4)
    yield [rect(-42, y, 84, 15, darker(color), 7.5, line=line) for y in (-47, 32)]
    if seal:
        yield path("M12 22L8 44l9-5l9 5L22 22z", seal, line=line * 0.6) + circle(
            17, 17, 12, seal, line=line * 0.7, shade=3
        )


@emblem
def ticket(line, color=GOLD):
    yield path("M-47-28H47V-9a9 9 0 0 0 0 18V28H-47V9a9 9 0 0 0 0-18z", color, line=line, shade=6)
    yield stroke("M22-21V21", darker(color, 0.45), 3, dash="4 7")


def _heap(x, y, size, piece):
    rows = ((-0.2, (0,)), (0, (-0.15, 0.15)), (0.2, (-0.3, 0, 0.3)))
    return joined(piece(x + dx * size, y + dy * size, size * 0.4) for dy, row in rows for dx in row)


def coin_heap(x, y, size):
    return _heap(x, y, size, coin)


def gem_heap(x, y, size):
    return _heap(x, y, size, gem)


@emblem
def plate(line, color=WHITE, rim=BLUE):
    yield ellipse(0, 0, 48, 27, color, line=line, shade=4)
    yield ellipse(0, -1, 37, 18.5, None, line=2, stroke=rim)


@emblem
def bowl(line, color=RED, soup=TAN):
    """The soup's surface is centred 0.12 of the size above the middle."""
    yield rect(-18, 30, 36, 11, darker(color), 4, line=line)
    yield path("M-46-12C-46 50 46 50 46-12z", color, line=line, shade=8)
    yield ellipse(0, -12, 46, 20, lighter(color, 0.7), line=line) + ellipse(0, -10.5, 39, 14.5, soup, line=0)


@emblem
def steam(_line, color=WHITE):
    return [stroke(f"M{x} {y}c-16-20 16-32 0-56", color, 9, 0.8) for x, y in ((-30, 38), (0, 22), (30, 38))]


@emblem
def cloud(_line, color=WHITE):
    return path("M-42 22a15 15 0 0 1 6-29a25 25 0 0 1 47-7a19 19 0 0 1 28 12a12 12 0 0 1 0 24z", color, line=0)


@emblem
def tree(line, color="#9fd07c", trunk="#a9805c"):
    yield path("M-7 50l3-48h8l3 48z", trunk, line=line)
    yield path("M-30 14a20 20 0 0 1-2-37a32 29 0 0 1 62-5a22 22 0 0 1 2 42z", color, line=line, shade=9)
