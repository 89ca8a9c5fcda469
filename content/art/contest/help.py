"""The three pages of the contest's help, put together from the match's own pictures."""

from art.contest import arena, board
from art.icons.ingredients import INGREDIENTS
from art.kit import *
from rigs import heroes
from rigs.grand_slime import boss
from rigs.kit.preview import pose

PAGE = (490, 396)
INGREDIENT, DELICACY, JUNK = 1, 2, 3


def ball(look, x, y, size):
    inside = {INGREDIENT: INGREDIENTS[10000102], DELICACY: INGREDIENTS[10000127], JUNK: emoji("🥾", 0, 0, 84)}[look]
    parts = group(board.ball_back(look), group(inside, x=42, y=42, scale=0.66), board.ball_front(look), x=-42, y=-42)
    return (glow(x, y, size * 1.8, GOLD) if look == DELICACY else "") + group(parts, x=x, y=y, scale=size / 84)


def framed(w, h, *parts):
    return clipped(rect(2, 2, w - 4, h - 4, WHITE, 16), *parts) + rect(2, 2, w - 4, h - 4, "none", 16)


def trail(d):
    return stroke(d, WHITE, 5, dash="2 12")


@picture("img_ct_tuto_01", *PAGE)
def _(w, h):
    fighters = [
        group(pose(heroes.rig, skin), x=x, y=h - 26, scale=0.75, flip=x > w / 2)
        for skin, x in (("hero3", 42), ("hero1", 112), ("hero2", w - 112), ("hero4", w - 42))
    ]
    return framed(
        w,
        h,
        group(arena.tent(720, 820), x=-25, y=h - 635, scale=0.75),
        group(pose(boss, "slime01"), x=w / 2, y=h - 28, scale=0.78),
        fighters,
        group(arena.stage_edge(720, 32), y=h - 32),
        trail("M190 150Q140 50 86 84") + ball(INGREDIENT, 60, 106, 60),
        trail("M300 150Q350 50 404 84") + ball(DELICACY, 430, 106, 60),
        star(150, 280, 40, rotate=15) + star(345, 262, 32, rotate=-20),
    )


# The words go to the right of the balls.
@picture("img_ct_tuto_02", *PAGE)
def _(w, h):
    for row, look in enumerate((INGREDIENT, DELICACY, JUNK)):
        yield inset(w - 8, 112, mix(COCOA, NIGHT), x=4, y=12 + 120 * row) + ball(look, 76, 68 + 120 * row, 88)


@picture("img_ct_tuto_03", *PAGE)
def _(w, h):
    def side(angle):
        yield group(group(board.slide(718, 50), x=-359, y=-25), x=-200, y=98, rotate=30)
        yield group(group(board.lever(), x=-132, y=-30), x=140, y=298, rotate=angle, flip=True)
        yield group(board.pipe(), x=100, flip=True)

    table = [
        board.tiles(640, 520),
        ball(DELICACY, 350, 384, 60),
        group(board.pot(), x=130, y=386),
        side(-50),
        group(side(20), x=640, flip=True),
        trail("M206 180Q210 110 262 84") + ball(JUNK, 300, 70, 60),
        ball(INGREDIENT, 490, 234, 60),
        group(board.pressing_finger(), x=6, y=350, scale=0.8),
    ]
    return framed(w, h, group(table, scale=w / 640))
