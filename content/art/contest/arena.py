"""The upper half of a match: a festival tent full of spectators, the heroes' balconies and the boss's gauge."""

import random

from art.kit import *

CANVAS = ("#fbe6bd", "#f3b99a")
CURTAIN = "#c9504a"
PENNANTS = (RED, GOLD, TEAL, BLUE, GREEN)


def bunting(left, right, y, sag, count, size=24, line=2):
    yield stroke(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", BARK, 2.5)
    for i in range(count):
        t = (i + 0.5) / count
        tilt = 4 * sag * (1 - 2 * t) / (right - left) * 57
        flag = polygon([(-size / 2, 0), (size / 2, 0), (0, size * 1.2)], PENNANTS[i % len(PENNANTS)], line=line)
        yield group(flag, x=left + (right - left) * t, y=y + 4 * sag * t * (1 - t), rotate=tilt)


def spectator(x, y, dice):
    def far(colour):
        return mix(colour, CANVAS[0], 0.35)

    skin = far(dice.choice((SKIN, "#e0a878", "#b97f56", "#b9d98a")))
    if dice.random() < 0.35:
        yield stroke(f"M{x - 13} {y - 8}l-9-22M{x + 13} {y - 8}l9-22", skin, 7)
    yield rect(x - 15, y - 18, 30, 26, far(dice.choice((*PENNANTS, PURPLE))), 11, line=0)
    yield circle(x, y - 30, 15, skin, line=0)
    yield path(f"M{x - 16} {y - 29}a16 18 0 0 1 32 0q-9-10-16-9t-16 9z", far(dice.choice((INK, WOOD, ORANGE, STONE))), line=0)
    yield [circle(x + side * 5.5, y - 29, 1.8, far(INK), line=0) for side in (-1, 1)]
    yield ellipse(x, y - 22, 3, dice.choice((1.2, 3)), far(CURTAIN), line=0)


def stands(w, floor):
    dice = random.Random(7)
    for row in range(4):
        y = floor - 290 + 66 * row
        for x in range(8 + 24 * (row % 2), w + 20, 48):
            yield spectator(x + dice.uniform(-4, 4), y + dice.uniform(-3, 3), dice)
        yield rect(0, y, w, 70, mix(LIGHT_WOOD, CANVAS[0], 0.3), line=0) + rect(0, y, w, 9, mix(WOOD, CANVAS[0], 0.2), line=0)
        yield rect(0, y + 22, w, 48, mix(WOOD, CANVAS[1], 0.35), line=0)


def tent(w, h):
    yield rect(0, 0, w, h, CANVAS[0], line=0)
    for x in range(-380, w + 380, 160):
        yield polygon([(w / 2, -420), (x, h), (x + 80, h)], CANVAS[1], line=0)
    yield rect(0, 0, w, h, gradient((CURTAIN, 0.5), (CURTAIN, 0.12), (CURTAIN, 0)), line=0)
    yield stands(w, h)
    yield rect(0, h - 84, w, 84, "#e3bd86", line=0)
    yield [stroke(f"M{x} {h - 84}l{(x - w / 2) * 0.18} 84", LIGHT_WOOD, 2) for x in range(0, w, 60)]
    yield mirrored(polygon([(70, h - 660), (110, h - 660), (w / 2 + 150, h), (w / 2 - 170, h)], WHITE, line=0, opacity=0.17), x=w / 2)
    yield ellipse(w / 2, h - 16, 200, 46, CREAM, line=0, opacity=0.7)
    yield mirrored(*bunting(0, w / 2, h - 585, 42, 9), *bunting(0, w / 2, h - 740, 36, 9), x=w / 2)
    drape = f"M0 0H120V{h - 640}Q112 {h - 470} 52 {h - 400}Q70 {h - 330} 62 {h - 280}H0z"
    folds = stroke(f"M88 0V{h - 640}Q84 {h - 490} 40 {h - 410}M56 0V{h - 640}Q54 {h - 500} 28 {h - 420}", darker(CURTAIN), 5)
    yield mirrored(path(drape, CURTAIN), folds, rect(-6, h - 408, 66, 15, GOLD, 7), x=w / 2)


picture("bg_ct_01", 720, 820, tent, density=1)


@picture("floor_ct", 720, 32)
def stage_edge(w, h):
    yield rect(-4, 4, w + 8, h, WOOD) + rect(0, 6, w, 5, LIGHT_WOOD, line=0)
    yield [circle(x, 19, 4.5, GOLD, line=1.5) for x in range(20, w, 40)]


# The heroes stand 151 above its foot.
@picture("floor_ct_hero", 190, 156)
def _(w, h):
    yield stroke(f"M26 40L140 {h - 6}M140 40L26 {h - 6}", DARK_WOOD, 8, outline=2.5)
    yield [rect(x, 16, 17, h, WOOD, shade=3) for x in (14, 136)]
    yield group(awning(w + 20, 32, TEAL, stripes=7), x=4, y=14)
    yield plank(w + 20, 20, LIGHT_WOOD, r=6, nails=False, y=2)


picture("ui_ct_bossleve_gauge_bg", 264, 38, gauge_track, NIGHT)
picture("ui_ct_bossleve_gauge", 252, 26, gauge_fill, RED)
