"""The mailbox and the board of daily gifts."""

from art.kit import *


def carrier_pigeon(x, y):
    feathers = "#c9d4e6"
    return group(
        shadow(0, 42, 28),
        stroke("M-6 30v11M8 30v11", ORANGE, 4, outline=2),
        path("M-20 6L-40-2l5 12l-6 8l22 6z", darker(feathers)),
        path("M-26 10q2-16 20-18q-4-28 16-28q18 0 17 22q10 44-27 47q-26 0-26-23z", feathers, shade=6),
        path("M-20 6q16-8 26 4q-4 16-20 12q-8-6-6-16z", darker(feathers), line=2.5),
        path("M-7-29q2-14 18-14q14 0 16 11l8 3z", BLUE, line=2.5),
        circle(15, -21, 2.8, INK, line=0),
        group(
            rect(-17, -12, 34, 24, WHITE, 3, line=2.5),
            stroke("M-16-10L0 3L16-10", INK, 2),
            heart(0, 3, 11),
            x=27, y=4, rotate=12,
        ),
        path("M25-21l13 7l-13 6z", ORANGE, line=2.5),
        x=x, y=y,
    )


@picture("box_maillist", 608, 130)
def _(w, h):
    yield panel(w - 10, h - 4, SAND, x=5, y=3)
    yield carrier_pigeon(55, 64)


@picture("txtbox_mail_balloon", 274, 104)
def _(w, h):
    yield path(
        f"M28 2H{w - 16}q14 0 14 14V{h - 16}q0 14-14 14H28q-14 0-14-14V44L2 34l12-8V16q0-14 14-14z", WHITE, line=2.5
    )


picture("txtbox_main_reward", 102, 34, inset, COCOA, r=10)
picture("frame_maillist", 602, 10, plank, WOOD, r=4, nails=False)
picture("button_reward_take_all", 168, 48, button, TEAL)


def day_card(w, h, color, header):
    yield box(w, h, color, 12, line=0)
    yield clipped(rect(1, 1, w - 2, h - 2, WHITE, 12, line=0), rect(0, 0, w, 30, header, line=0))
    yield box(w, h, None, 12)


picture("ui_box_tr_01", 96, 140, day_card, SAND, COCOA)
picture("ui_box_tr_02", 100, 148, day_card, lighter(GOLD, 0.5), RED)


@picture("ui_box_tr_complete", 96, 140)
def _(w, h):
    yield box(w, h, NIGHT, 12, line=0, opacity=0.72)
    yield sign("check", w / 2, 60, 52, GREEN, line=2.5)
