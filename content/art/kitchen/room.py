"""The kitchen behind the chefs.

The game shows it twice, one below the other. The first row of chefs stands on the rug, the second just in front of the
lower copy's cupboards; the quest bar hides the top 27 points. So the eye-catchers lie between the chefs' columns, and
everything has a soft outline that leaves the ink to the chefs.
"""

from art.kit import *

EDGE = "#96704e"
GROUT = "#dcbf8e"
BRICK = "#dd9672"
COPPER = "#e39a5c"
PAINT = "#93c9b6"
BEAM, WORKTOP, FLOOR = 14, 82, 122  # The heights of the wall's top, the worktop and the foot of the cupboards.
OVEN_X, WINDOW_X, DRESSER_X = 178, 356, 534
SOFT = {"line": 2, "stroke": EDGE}


def wall(w):
    yield rect(0, 0, w, FLOOR, "#fbe7c6", line=0)
    yield rect(0, WORKTOP - 24, w, 24, "#fffaf0", line=0)
    joints = "".join(f"M{x} {WORKTOP - 24}v12m12 0v12" for x in range(8, w, 24))
    yield stroke(f"M0 {WORKTOP - 24}H{w}M0 {WORKTOP - 12}H{w}{joints}", "#e9d5b4", 1.5)
    yield rect(0, BEAM, w, 7, INK, line=0, opacity=0.1)
    yield rect(-4, 1, w + 8, BEAM - 1, WOOD, line=2.5, stroke=COCOA) + gloss(f"M0 5H{w}", 2, 0.25)


def floor(w, h):
    rows, columns = 6, 14
    across, down = w / columns, (h - FLOOR) / rows
    yield rect(0, FLOOR, w, h - FLOOR, GROUT, line=0)
    for row in range(rows):
        for column in range(columns):
            color = "#f7e3bb" if (row + column) % 2 else "#eed3a2"
            yield rect(column * across + 1, FLOOR + row * down + 1, across - 2, down - 2, color, 4, line=0)
    yield rect(0, FLOOR, w, 9, INK, line=0, opacity=0.13)
    daylight = gradient((WHITE, 0.5), (WHITE, 0))
    yield mirrored(path(f"M{WINDOW_X + 3} {FLOOR + 9}h40l26 66h-64z", daylight, line=0), x=WINDOW_X)


def rug(x, y, w, h):
    yield stroke("".join(f"M{x - 9} {row}h{w + 18}" for row in range(y + 7, y + h - 3, 7)), CREAM, 3.5)
    yield rect(x, y, w, h, "#e58f76", 7, **SOFT)
    yield rect(x + 8, y + 7, w - 16, h - 14, "#eca88b", 4, line=2.5, stroke=CREAM)
    for index in range(15):
        color = PAINT if index % 2 else "#f9dca0"
        yield path(f"M{x + w / 2 + (index - 7) * 41} {y + h / 2 - 11}l13 11l-13 11l-13-11z", color, line=0)


def cupboards(w):
    yield rect(-4, WORKTOP, w + 8, FLOOR - WORKTOP, darker(PAINT, 0.12), **SOFT)
    for index in range(16):
        x = index * w / 16
        yield rect(x + 3, WORKTOP + 11, w / 16 - 6, 24, PAINT, 3, line=1.5, stroke=darker(PAINT, 0.3))
        yield circle(x + (10 if index % 2 else w / 16 - 10), WORKTOP + 20, 2.2, CREAM, line=0)
    yield rect(-4, WORKTOP - 1, w + 8, 8, LIGHT_WOOD, **SOFT) + gloss(f"M0 {WORKTOP + 2}H{w}", 1.5)


def oven():
    """About the middle of its foot."""
    dome = path(f"M-50 0v-48q0-30 28-38V{BEAM - FLOOR}h44V-86q28 8 28 38V0z", BRICK, **SOFT)
    bricks = [
        rect(x + row % 2 * 11, -12 - row * 12, 19, 9, lighter(BRICK, 0.22), 2.5, line=0)
        for row in range(9)
        for x in range(-66, 60, 22)
        if (row * 5 + x // 22) % 3
    ]
    yield dome + clipped(dome, bricks)
    yield path("M-33-32v-10a33 32 0 0 1 66 0v10z", SAND, **SOFT)
    yield path("M-25-32v-10a25 24 0 0 1 50 0v10z", gradient(COCOA, "#c9622e"), **SOFT)
    yield flame(-13, -41, 19, line=0), flame(13, -41, 19, line=0), flame(0, -46, 29, line=0)
    yield rect(-54, -34, 108, 8, SAND, 3, **SOFT) + rect(-31, -21, 62, 21, DARK_WOOD, 4, **SOFT)
    for x in (-21, -7, 7, 21):
        yield circle(x, -8, 6.5, LIGHT_WOOD, line=1.5, stroke=COCOA) + circle(x, -8, 2.5, None, line=1, stroke=WOOD)


def window():
    """About the middle of the worktop below it, as are the things that follow."""
    pane = rect(-46, -58, 92, 50, gradient(SKY, "#e3f5fb"), 5, line=0)
    view = cloud(16, -42, 30), ellipse(-22, -6, 44, 17, "#b5dc94", line=0), ellipse(30, -4, 36, 13, "#9fd07c", line=0)
    yield rect(-51, -63, 102, 58, LIGHT_WOOD, 7, **SOFT) + pane + clipped(pane, view)
    yield stroke("M0-58v50M-46-33h92", LIGHT_WOOD, 3.5)
    curtain = path("M-57-64h34q-2 26-24 36l4 20h-14z", "#f3a493", **SOFT)
    yield mirrored(curtain, stroke("M-47-60q0 16-5 28M-36-60q-2 14-12 26", CREAM, 2.5), stroke("M-57-27h10", GOLD, 4))
    yield herb_pot(24, LEAF), herb_pot(-22, GREEN)


def herb_pot(x, color):
    leaves = [
        ellipse(x + dx, y, 5.5, 6, color, line=1.5, stroke=darker(LEAF)) for dx, y in ((0, -22), (-6, -16), (6, -16))
    ]
    return leaves, path(f"M{x - 9}-12h18l-3 12h-12z", BRICK, **SOFT)


def jar(x, y, height, color):
    yield rect(x - 8, y - height, 16, height, color, 4, **SOFT) + rect(x - 5, y - height * 0.6, 10, 6, CREAM, 1, line=0)
    yield rect(x - 7, y - height - 3, 14, 5, CREAM, 2, **SOFT)


def dresser():
    yield [jar(x, -32, height, c) for x, height, c in ((-36, 15, RED), (-16, 19, GOLD), (4, 14, PURPLE))]
    yield circle(31, -44, 12, WHITE, **SOFT) + circle(31, -44, 7, None, line=2, stroke=BLUE)
    yield mirrored(path("M-40-28h9l-9 10z", WOOD, **SOFT)) + rect(-52, -32, 104, 6, LIGHT_WOOD, 2, **SOFT)
    yield emoji("🥖", -24, -9, 28, line=1, rotate=35), emoji("🧀", 4, -9, 22, line=1), emoji("🫖", 32, -11, 28, line=1)


def pans():
    yield stroke("M-46-50h92", EDGE, 3)
    for x, radius in ((-32, 12), (-4, 9), (20, 11)):
        y = -36 + radius
        yield stroke(f"M{x}-50v16", EDGE, 4) + circle(x, y, radius, COPPER, **SOFT)
        yield circle(x, y, radius - 4, lighter(COPPER, 0.3), line=0)
    yield stroke("M40-50v26", EDGE, 2.5) + path("M33-24h14a7 7 0 0 1-14 0z", STEEL, **SOFT)


def larder_string(*foods):
    yield stroke(f"M0-68v{14 + 13 * len(foods)}", EDGE, 1.5)
    yield [emoji(food, index % 2 * 6 - 3, -44 + 13 * index, 18, line=1) for index, food in enumerate(foods)]


def crate(*foods):
    """About the middle of its foot."""
    yield shadow(0, 0, 32, 5, 0.14)
    yield [emoji(food, -16 + 16 * index, -27 - index % 2 * 3, 22, line=1) for index, food in enumerate(foods)]
    yield rect(-27, -24, 54, 24, LIGHT_WOOD, 3, **SOFT) + stroke("M-20-12h40M-20-23v22M20-23v22", EDGE, 1.5)


def flour_sack():
    yield shadow(0, 0, 24, 5, 0.14) + path("M-15-32q15-20 30 0z", WHITE, **SOFT)
    yield path("M-15-30C-24-14-24 0-11 0h22C24 0 24-14 15-30z", CREAM, **SOFT) + rect(-18, -35, 36, 8, TAN, 4, **SOFT)
    yield emoji("🌾", 0, -13, 17, line=0)


@picture("bg_cooking", 712, 344)
def _(w, h):
    yield wall(w), floor(w, h), rug(30, 196, w - 60, 62), cupboards(w)
    yield group(oven(), x=OVEN_X, y=FLOOR + 3)
    for x, thing in (
        (WINDOW_X, window()),
        (DRESSER_X, dresser()),
        (84, group(pans(), scale=0.85)),
        (264, larder_string("🧄", "🧄", "🧄")),
        (448, larder_string("🌶️", "🌶️", "🌶️")),
        (650, group(pans(), scale=0.85, flip=True)),
    ):
        yield group(thing, x=x, y=WORKTOP, opacity=0.8)  # The first row's gauges hang in front of these.
    yield group(flour_sack(), x=18, y=FLOOR + 22), group(crate("🍅", "🥬", "🥕"), x=DRESSER_X, y=FLOOR + 20)
    yield group(crate("🍎", "🍐", "🍎"), x=w - 8, y=h - 30), group(flour_sack(), x=8, y=h - 30)
