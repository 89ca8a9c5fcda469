"""The bounty board's posters, and the popups of a hunt."""

from art.kit import *

CARD = 256, 400


def flourish(y, w):
    return mirrored(stroke(f"M30 {y}H{w / 2 - 62}", DARK_WOOD, 3), star(w / 2 - 42, y, 22), x=w / 2)


@picture("box_town_wanted", *CARD)
def _(w, h):
    yield parchment(w, h, "#f7e3b8"), flourish(34, w), emoji("⚔", w / 2, 34, 40, line=1.5)
    frame = rect(22, 62, w - 44, 206, SAND, 8, line=0)
    yield frame + clipped(frame, rays(w / 2, 190, 380, CREAM, opacity=0.6), rect(0, 232, w, 40, darker(SAND), line=0))
    yield shadow(w / 2, 242, 60, 9), rect(22, 62, w - 44, 206, None, 8, stroke=DARK_WOOD)
    yield nail(18, 18, 5), nail(w - 18, 18, 5)


def overlay(w, h, band, dimming):
    """Dims a poster and lays a band over its terms."""
    yield rect(3, 3, w - 6, 240, NIGHT, 8, line=0, opacity=dimming)
    yield panel(w, 102, band, 8, y=240)


def finished(w, h, band):
    yield overlay(w, h, band, 0.35), box(w, 74, darker(band, 0.3), 8, y=h - 74)


@picture("box_town_wanted_hunting", *CARD)
def _(w, h):
    yield overlay(w, h, NAVY, 0.3), emoji("🔍", 196, 196, 72)
    yield emoji("🐾", 40, 300, 30, line=0, tint=SKY), emoji("🐾", w - 40, 300, 30, line=0, tint=SKY)


@picture("box_town_wanted_complete", *CARD)
def _(w, h):
    yield [rect(x, 64, 8, 180, STEEL, line=2.5) for x in range(40, w - 30, 42)], plank(w - 28, 18, IRON, 5, x=14, y=54)
    yield panel(w, 102, darker(LEAF, 0.3), 8, y=240), box(w, 74, darker(LEAF, 0.5), 8, y=h - 74)
    # No stars here: they would read as the grade of the hunt, whatever it was.
    yield sign("check", w / 2, 306, 32, WHITE, line=3), sparkles(w / 2, 312, 66), padlock(204, 212, 48)


@picture("box_town_wanted_fail", *CARD)
def _(w, h):
    yield finished(w, h, darker(RED, 0.4)), emoji("💨", 60, 208, 66, flip=True), emoji("🐾", w / 2, 302, 32, line=0, tint=PINK)


@picture("box_town_wanted_loading", *CARD)
def _(w, h):
    yield panel(w, h, BARK, 10), nail(18, 18, 5), nail(w - 18, 18, 5)
    yield path("M30 8H84L70 26L52 22L40 44L30 38z", TAN, line=2), emoji("⏳", w / 2, 100, 92)
    yield pill(150, 36, NIGHT, x=53, y=h - 206), emoji("💤", w / 2, 340, 44, line=1.5)


@picture("box_town_wanted_blank", *CARD)
def _(w, h):
    yield box(w, h, "#6b4f38", 10), stroke(f"M14 14H{w - 14}V{h - 14}H14z", WOOD, 3, dash="10 9")
    yield group(parchment(120, 160, TAN, x=-60, y=-80), sign("question", 0, -8, 64, WOOD, line=0), x=w / 2, y=160, rotate=-5)
    yield round_button(72, 72, GREEN, "plus", x=142, y=196), pill(170, 42, NIGHT, x=43, y=h - 61)


picture("icon_bg_town_wanted_charicter", 46, 46, inset, darker(SAND), r=8, line=2)
picture("button_town_wanted_complete", 200, 54, button, GREEN)
picture("button_town_wanted_fail", 200, 54, button, ORANGE)
picture("button_town_wanted_loading", 196, 54, button, GOLD)


@picture("box_town_wanted_character", 600, 428)
def _(w, h):
    yield box(w, h, CREAM, 12)
    yield parchment(190, 220, "#f0d6a0", x=15, y=12), nail(110, 24, 4.5), shadow(110, 174, 50, 8)
    yield pill(150, 32, SAND, x=35, y=192)
    yield inset(176, 96, x=214, y=144), inset(186, 96, x=398, y=144)
    yield [star(x, 206, size) for x, size in ((242, 24), (270, 32), (306, 40))], sign("right", 358, 206, 30, GREEN)
    yield [inset(92, 92, line=2, x=56 + 100 * i, y=246) + sign("plus", 102 + 100 * i, 292, 26, darker(SAND), line=0) for i in range(5)]


picture("box_town_wanted_level", 232, 46, pill, COCOA)
picture("gauge_town_wanted_character_bg", 420, 34, gauge_track)
picture("gauge_town_wanted_character", 410, 24, gauge_fill, GREEN)


@picture("box_town_wanted_reward", 380, 320)
def _(w, h):
    yield rays(w / 2, 120, 240, opacity=0.8), popup(w, 170, header=0, margin=12, y=h - 170)
    yield [inset(104, 96, x=w / 2 + dx - 52, y=h - 122) for dx in (-70, 70)]
    yield chest(w / 2, 116, 140, opened=True), sparkles(w / 2, 100, 210)
