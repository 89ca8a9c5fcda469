"""The hero panel's three pages."""

from art.kit import *
from art.shared.windows import DARK_PAGE


@picture("box_heroinfo_herobg", 176, 212)
def _(w, h):
    view = rect(1.5, 1.5, w - 3, h - 3, gradient(SKY, "#dff3f7"), 14, line=0)
    yield view + clipped(
        view,
        cloud(40, 62, 52),
        ellipse(24, 160, 100, 56, "#b9dca0", line=0),
        ellipse(160, 166, 90, 50, "#a9d58c", line=0),
        tree(152, 116, 52),
        rect(0, 150, w, 70, "#9fd07c", line=0),
        ellipse(w / 2, 168, 58, 13, TAN, line=0),
        rect(0, 0, w, 31, COCOA, line=0),
    )
    yield rect(1.5, 1.5, w - 3, h - 3, "none", 14)


# The stars sit on the ribbon's upper edge.
picture("txtbox_ribbon", 172, 38, ribbon, RED)
picture("button_heroname_modi", 44, 44, round_button(44, 44, CREAM) + emoji("✏", 22, 21, 24, line=1.5))


@picture("txtbox_hero_status", 168, 190)
def _(w, h):
    yield inset(w, 96, y=36)
    for middle in (18, 136, 172):
        yield pill(w, 32, BARK, y=middle - 16)


@picture("inbox_hero_state", 212, 212)
def _(w, h):
    yield box(w, h, DARK_PAGE)
    yield path(f"M1.5 36V15.5q0-14 14-14H{w - 15.5}q14 0 14 14V36z", TAN)
    yield emoji("⚔", w - 26, 19, 24, line=1.5)


picture("box_hero_skill", 348, 106, inset, SAND)
picture("txtbox_hero_skill_name", 102, 30, pill, BARK)
picture("icon_skill_bg_close", 70, 70, inset(70, 70, darker(SAND, 0.12), r=14) + padlock(35, 35, 34, STONE, opacity=0.7))
picture("button_herofire_on", 212, 96, button, RED, r=16)
picture("button_herofire_off", 212, 96, button, state="off", r=16)


def lock_button(color, lock):
    return round_button(54, 54, color) + lock


picture("ui_button_lock_on", 54, 54, lock_button(TEAL, padlock(27, 25, 30)))
picture(
    "ui_button_lock_off", 54, 54,
    lock_button(TAN, stroke("M29 25v-6a6 6 0 0 1 12 0v3", STEEL, 3, outline=1.8) + rect(14, 24, 21, 16, STONE, 4, line=2)
                + circle(24.5, 32, 2.4, INK, line=0)),
)
picture("icon_hero_lock", 30, 30, padlock(15, 15, 27))

# Upgrades

picture("box_hero_beefup", 584, 144, inset, SAND)


def kind_card(w, h, color):
    return box(w, h, color) + pill(w - 10, 30, BARK, x=5, y=h - 36)


picture("icon_hero_beefup", 102, 124, kind_card, TAN)
picture("icon_hero_beefup_select", 102, 124, kind_card(102, 124, GOLD) + rays(51, 46, 84, WHITE, opacity=0.6))
picture("icon_upgrade_hero01", 70, 70, star(30, 34, 56) + arrow(54, 48, 36, GREEN, rotate=-90))


@picture("icon_upgrade_hero02", 70, 70)
def _(w, h):
    """A straw training dummy."""
    yield rect(31, 44, 8, 24, WOOD, 2, line=2.5) + rect(5, 29, 60, 8, WOOD, 4, line=2.5)
    yield rect(20, 25, 30, 31, GOLD, 11, line=2.5, shade=4)
    yield circle(35, 41, 9, WHITE, line=2, stroke=RED) + circle(35, 41, 3.5, RED, line=0)
    yield circle(35, 15, 12.5, TAN, line=2.5, shade=3) + stroke("M28 12l4 4m0-4l-4 4M38 12l4 4m0-4l-4 4", width=1.8)


@picture("icon_upgrade_hero03", 70, 70)
def _(w, h):
    """A heart and a dumb-bell."""
    yield heart(35, 28, 54) + rect(12, 50, 46, 7, STEEL, 2, line=2.5)
    yield mirrored(rect(3, 45, 8, 17, IRON, 3, line=2.5), rect(9, 40, 11, 27, IRON, 4, line=2.5, shade=3), x=35)


picture("box_hero_beefup_info", 584, 96, inset(584, 96, SAND) + pill(228, 34, BARK, x=6, y=6))


def priced_button(w, h, color, state="on"):
    return button(w, h, color, state) + pill(132, 36, darker(color, 0.4), x=w - 139, y=h / 2 - 18)


picture("button_hero_beefup_one", 284, 68, priced_button, GREEN)
picture("button_hero_beefup_ten", 284, 68, priced_button, ORANGE)
picture("button_hero_beefup_off", 284, 68, button, state="off")

# Totems

picture("box_hero_equip_list", 317, 328, inset, SAND)


@picture("box_hero_acce_info", 248, 326)
def _(w, h):
    yield box(w, h, DARK_PAGE)
    yield path(f"M1.5 42V15.5q0-14 14-14H{w - 15.5}q14 0 14 14V42z", TAN)


picture("frame_hero_acce_info", 240, 3, stroke("M10 1.5H230", WOOD, 2, dash="6 6"))


@picture("icon_hero_acce_add", 88, 88)
def _(w, h):
    yield rect(3, 3, w - 6, h - 6, CREAM, 14, line=0, opacity=0.5)
    yield stroke("M17 3H71q14 0 14 14V71q0 14-14 14H17q-14 0-14-14V17q0-14 14-14", WOOD, 3, dash="9 7")
    yield round_button(50, 50, GREEN, "plus", x=19, y=19)


# Behind the stars of a hero's card, where they would be lost against a crown or blond hair.
for stars in range(1, 6):
    picture(f"star_plate_{stars}", 4 + 14 * stars, 17, rect(0, 0, 4 + 14 * stars, 17, NIGHT, 8, line=0, opacity=0.8))
