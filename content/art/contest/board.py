"""The lower half of a match. The slide, the lever and the balls have the shapes of their bodies."""

from art.kit import *

TILE = "#3f7f7c"
COPPER = "#dd8b52"
SOUP = "#ffb347"
JUNK = "#a58cbd"
# For each look of ball: its inside and its rim.
BALLS = {1: ("#e9f9d6", GREEN), 2: ("#fff2b0", GOLD), 3: (JUNK, RED)}


def tiles(w, h):
    yield rect(0, 0, w, h, darker(TILE, 0.15), line=0)
    for row in range(h // 48 + 1):
        for column in range(-1, w // 80 + 1):
            glaze = lighter(TILE, 0.06) if (row * 3 + column * 2) % 5 == 0 else TILE
            yield rect(80 * column + 40 * (row % 2) + 2, 48 * row + 2, 76, 44, glaze, 6, line=0)


@picture("bg_ct_bot", 720, 640, density=1)
def _(w, h):
    yield tiles(w, h)
    yield glow(w / 2, 470, 620, GOLD, 0.3)
    yield rect(0, 0, w, 40, gradient((NIGHT, 0.5), (NIGHT, 0)), line=0) + rect(0, 0, w, 3, INK, line=0)


@picture("ui_ct_slide", 718, 50)
def slide(w, h):
    return plank(w, h, LIGHT_WOOD, r=8)


# A spatula's blade; the pivot is at (132, 30).
@picture("ui_ct_lever", 162, 60)
def lever(_w=162, _h=60):
    yield path("M132 1.5L14 15.5Q1.5 19 1.5 30T14 44.5L132 58.5a28.5 28.5 0 0 0 0-57z", RED, shade=6)
    yield stroke("M30 25L92 21M30 35L92 39", CREAM, 4)
    yield circle(132, 30, 14, GOLD, shade=4) + circle(132, 30, 4, INK, line=0)


@picture("ui_ct_pipe", 104, 100)
def pipe(w=104, h=100):
    metal = gradient(darker(COPPER), lighter(COPPER, 0.4), COPPER, darker(COPPER, 0.3), across=True)
    yield rect(12, -4, 76, h - 20, metal)
    yield rect(8, 14, 84, 12, metal, 4) + rect(2, h - 34, 96, 32, metal, 8)
    yield [circle(x, h - 18, 3.5, GOLD, line=1.5) for x in (18, 50, 82)]


@picture("ui_ct_wall", 24, 468)
def _(w, h):
    yield rect(1.5, -4, w + 4, h + 8, WOOD) + rect(4, 0, 4, h, LIGHT_WOOD, line=0)
    yield [circle(13, y, 3, TAN, line=1.5) for y in range(30, h, 68)]


# Balls sink behind it; the score stands on its belly.
@picture("ui_ct_pot", 380, 134)
def pot(w=380, h=134):
    yield mirrored(stroke("M44 56C0 46 0 100 46 92", IRON, 10, outline=3), x=w / 2)
    yield [circle(x, 24, r, SOUP, line=2.5) for x, r in ((78, 13), (104, 19), (168, 11), (232, 16), (258, 10), (298, 15))]
    yield path(f"M44 36Q22 {h - 20} 76 {h + 8}H{w - 76}Q{w - 22} {h - 20} {w - 44} 36z", IRON, shade=12)
    yield gloss("M60 62q-2 26 10 44", 6, 0.3)
    yield rect(26, 22, w - 52, 24, lighter(IRON, 0.25), 12, shade=5)
    yield path("M84 22h44v12q0 9-8 9t-8-4q0 20-9 20t-9-20q-10 0-10-17z", SOUP, line=2.5)


def ball_back(look):
    return circle(42, 42, 40, BALLS[look][0], line=0)


def ball_front(look):
    yield circle(42, 42, 37, "none", line=7, stroke=BALLS[look][1])
    if look == 3:
        yield stroke("M42 5a37 37 0 1 0 .1 0", NIGHT, 6, dash="5 18.2")
    yield circle(42, 42, 40.5, "none") + gloss("M18 34a26 26 0 0 1 15-16", 5, 0.8)
    if look == 2:
        yield sparkle(68, 16, 28)


for look in BALLS:
    picture(f"ball_0{look}_a", 84, 84, ball_back(look))
    picture(f"ball_0{look}_b", 84, 84, joined(ball_front(look)))
picture("ball_02_bgeff_screen", 170, 170, glow(85, 85, 170, GOLD, 1) + rays(85, 85, 160, CREAM, 10, 0.7))


@picture("ui_ct_tuto_game04", 170, 170)
def pressing_finger(_w=170, _h=170):
    yield [circle(92, 122, r, "none", line=6, stroke=GOLD, opacity=opacity) for r, opacity in ((24, 1), (42, 0.5))]
    yield emoji("👇", 84, 66, 120, line=4)
