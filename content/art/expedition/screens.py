"""The buttons and boxes of the dungeon screen, the stage picker and the party popup."""

from art.kit import *


def medallion(w, h, color, symbol):
    return circle(w / 2, h / 2, w / 2 - 2, color, shade=5), symbol


picture("icon_dungeon_01", 58, 58, medallion, CREAM, sack(29, 27, 40))
picture("icon_dungeon_02", 58, 58, medallion, CREAM, emoji("🗺", 29, 28, 35, line=1.5))
picture(
    "icon_dungeon_03", 58, 58, medallion, CREAM, emoji("⚔", 29, 27, 36, line=1.5) + emoji("🛡", 29, 32, 24, line=1.5)
)
picture("txtbox_title_dungeon", 276, 36, pill, COCOA, line=3)
picture("icon_menu_getall", 64, 56, sack(19, 24, 34, TAN) + sack(46, 24, 34, TAN) + sack(32, 32, 44))


def gate_leaf(w, h):
    """The left half of the gate that closes a slot."""
    yield clipped(rect(0, 0, w, h, INK), planks(w, h, DARK_WOOD, 42))
    for y in (h * 0.16, h * 0.84):
        yield rect(0, y - 11, w, 22, IRON, line=2.5, shade=4), [
            circle(x, y - 1, 4, STEEL, line=1.5) for x in range(30, int(w), 52)
        ]
    yield rect(1.5, 1.5, w - 1.5, h - 3, "none")


@picture("slot_lock", 640, 252)
def _(w, h):
    yield mirrored(joined(gate_leaf(w / 2, h)), x=w / 2)
    yield [
        glow(x, 106, 170, ORANGE, 0.45) + path(f"M{x - 12} 122h24l-8 46h-8z", IRON) + flame(x, 102, 46)
        for x in (110, 530)
    ]
    yield circle(320, 126, 62, COCOA, shade=6), padlock(320, 122, 84)
    yield circle(368, 168, 21, GREEN, shade=4), sign("plus", 368, 167, 22)


# The stage picker


def labelled_well(w, h):
    yield inset(w, h - 22, SAND, y=22)
    yield pill(138, 32, WOOD, line=2.5, x=7, y=7)


picture("box_stage_list", 586, 380, box, CREAM)
picture("inbox_stage_list", 520, 136, labelled_well)
picture("inbox_collect_list", 520, 122, labelled_well)
picture("button_stage_confirm", 220, 60, button, GREEN)
picture("button_stage_confirm_off", 220, 60, button, state="off")
picture("line_stage_list", 20, 10, rect(0, 0, 20, 10, DARK_WOOD, line=0))
# An open stage is a dark, sunken socket, so that only the chosen one is lit: bright gold in a white ring.
picture("icon_stage_list_02", 54, 54, medallion, COCOA, circle(27, 27, 19, "none", line=1.5, stroke=DARK_WOOD))
picture("icon_stage_list_05", 54, 54, medallion, STONE, padlock(43, 43, 18, STEEL))


@picture("icon_stage_list_04", 60, 60)
def _(w, h):
    yield glow(w / 2, h / 2, w, GOLD, 0.9)
    yield circle(w / 2, h / 2, 25, ORANGE, shade=5)
    yield circle(w / 2, h / 2, 19.5, "none", line=3.5, stroke=WHITE)
picture("arrow_stage_list", 20, 10, path("M3 1.5H17L10 8.5z", RED, line=2))


# The party popup


@picture("box_partyset", 548, 266)
def _(w, h):
    yield box(w, h, CREAM)
    yield pill(280, 30, SAND, x=20, y=h - 161)
    yield inset(104, 126, DARK_WOOD, x=420, y=12)
    yield inset(w - 32, 104, SAND, x=16, y=h - 116)


picture("icon_partyset_bag", 64, 60, sack(32, 30, 56))
picture("button_inven_upgrade", 112, 42, button, GREEN)
