"""The kitchen's hire icon and a chef's panels."""

from art.kit import *

WELL = mix(SAND, CREAM)


def toque(x, y, scale=1):
    crown_of_hat = "M-19 8C-38 4-34-22-16-19C-12-35 12-35 16-19C34-22 38 4 19 8z"
    return group(
        path(crown_of_hat, WHITE, shade=4),
        stroke("M-8 7v-11M8 7v-11", GREY, 2.5),
        rect(-20, 7, 40, 14, WHITE, 4, shade=3),
        x=x,
        y=y,
        scale=scale,
    )


@picture("icon_hassan_add", 100, 100)
def _(w, h):
    yield circle(50, 50, 46, CREAM, line=0, opacity=0.92)
    yield stroke("M4 50a46 46 0 0 0 92 0a46 46 0 0 0-92 0", WOOD, 3.5, dash="9 9")
    yield toque(48, 52, 1.05)
    yield round_button(38, 38, GREEN, "plus", x=60, y=60)


# The recipe sheet

picture("paperbox_m_01", 604, 370, box, r=8)


@picture("ui_cook_make", 572, 156)
def _(w, h):
    yield inset(132, h, WELL) + inset(428, h, WELL, x=144)
    yield stroke("M16 42H116M162 42H554", LIGHT_WOOD, 2, dash="6 6")
    yield sign("left", 138, 100, 24, GOLD)


picture("inbox_foodup_gauge_small", 572, 44, inset, WELL)
picture("button_make_off", 260, 62, button, state="off")
picture("gauge_foodup_bg", 364, 26, gauge_track)
picture("gauge_foodup", 356, 18, gauge_fill, GOLD)


@picture("inbox_cooking_info", 572, 46)
def _(w, h):
    yield box(w, h, BARK, r=12, line=0)
    yield pill(96, 32, NIGHT, x=120, y=7) + pill(220, 32, NIGHT, x=338, y=7)


# Upgrades and totems

picture("box_hassan_upgrade", 580, 124, panel)


@picture("ui_hassan_upgrade", 338, 96)
def _(w, h):
    yield pill(112, 32, BARK, x=214, y=9)
    yield inset(w, 38, WELL, y=53)


def upgrade_icon(color, *drawing):
    return joined(panel(88, 88, lighter(color, 0.5), depth=5), *drawing, sign("up", 68, 66, 24, GREEN))


picture("icon_upgrade_hassan01", 88, 88, upgrade_icon(ORANGE, flame(44, 38, 60, line=0), toque(42, 50, 0.85)))
picture("icon_upgrade_hassan02", 88, 88, upgrade_icon(TEAL, emoji("🍲", 43, 40, 64)))


# An empty slot stands 10 points right of and 10 below the place of a worn totem, so its box is drawn 10 points up
# and to the left of the picture's middle, where a totem's would be.
@picture("icon_hassan_acce_lcok", 108, 108)
def _(w, h):
    yield inset(88, 88, darker(SAND, 0.1), r=14)
    yield stroke("M20 8h48q12 0 12 12v48q0 12-12 12H20q-12 0-12-12V20q0-12 12-12z", CREAM, 2.5, dash="7 7")
    yield sign("plus", 44, 44, 32, CREAM)


@picture("box_hassan_acce_info", 275, 320)
def _(w, h):
    yield panel(w, h)
    yield pill(w - 20, 34, LIGHT_WOOD, x=10, y=9)


picture("frame_hassan_acce_info", 170, 4, stroke("M2 2H168", LIGHT_WOOD, 2, dash="5 6"))
