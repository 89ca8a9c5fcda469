"""The bars, tabs and buttons round the street."""
from art.kit import *

BUTTON = 70


@picture("ui_top_bg", 64, 54)
def _(w, h):
    yield rect(0, 0, w, h - 3, BARK, line=0) + rect(0, h - 10, w, 6, darker(BARK, 0.25), line=0)
    yield rect(0, h - 5, w, 3, INK, line=0) + rect(0, h - 2, w, 2, INK, line=0, opacity=0.25)


picture("txtbox_topui_02", 132, 36, inset, NIGHT, r=11)


def top_button(name, drawing, lockable=False):
    """The caption lies over the lower third."""
    picture(name, BUTTON, BUTTON, drawing)
    if lockable:
        picture(f"{name}_lock", BUTTON, BUTTON, greyed(drawing) + padlock(52, 18, 26))


def raindrop(x, y):
    return path(f"M{x} {y - 8}q5 7 5 10a5 5 0 0 1-10 0q0-3 5-10z", BLUE, line=2)


top_button("button_topui_reward", emoji("🏆", 35, 29, 52), True)
top_button("button_topui_gatherlist", emoji("📖", 35, 29, 52), True)
top_button("button_topui_hugequest", emoji("📦", 35, 29, 50), True)
top_button("button_topui_todaymenu", rect(13, 4, 44, 50, WOOD, 7) + rect(18, 9, 34, 38, "#3f5a50", 4, line=2)
           + emoji("🍳", 35, 23, 24, line=1) + stroke("M25 39h20", CREAM, 2.5), True)
top_button("icon_main_gototown", emoji("🗺", 35, 29, 52))
top_button("icon_main_package", gift(35, 32, 56))
top_button("icon_main_notice", emoji("📣", 35, 32, 52))
top_button("icon_main_fever_01", ticket(35, 32, 64, RED, rotate=-12) + flame(35, 27, 38, GOLD))
top_button("icon_main_grow_01", emoji("☁", 33, 21, 50) + joined(raindrop(x, y) for x, y in ((13, 46), (26, 54), (37, 44)))
           + emoji("🌱", 54, 52, 28))
picture("icon_main_fever_02", 56, 22, box, CREAM, 11, 2)

for number, symbol in enumerate("🍳🎒🛡🛒", 1):
    picture(f"ui_icon_menu0{number}", 68, 68, emoji(symbol, 34, 37, 48))
    picture(f"ui_icon_menu0{number}a", 68, 68, emoji(symbol, 34, 34, 58))

for number, direction in ((1, "down"), (2, "up")):
    picture(f"arrow_mainframe_0{number}", 52, 52, round_button, LIGHT_WOOD, direction)

picture("ui_main_bg_bot", 640, 568, rect(0, 0, 640, 568, TAN, line=0)
        + joined(rect(x, 0, 32, 568, SAND, line=0, opacity=0.35) for x in range(16, 640, 64)), density=1)


@picture("ui_frame_main_woodline", 960, 18)
def _(w, h):
    yield rect(-4, 1.5, w + 8, h - 3, WOOD) + rect(0, h - 8, w, 5, DARK_WOOD, line=0) + gloss(f"M0 5.5h{w}", 2, 0.3)


picture("ui_inbox_inven", 610, 500, inset, SAND, 16)
picture("ui_main_bottap_bg", 64, 84, rect(0, 0, 64, 82, DARK_WOOD, line=0) + rect(0, 79, 64, 3, INK, line=0))
picture("ui_main_bottap_01", 134, 64, panel, CREAM)
picture("ui_main_bottap_02", 134, 64, panel, LIGHT_WOOD)
picture("button_quest_no", 220, 72, button, GREEN)

picture("txtbox_event_day", 420, 52, box, DARK_WOOD, 24)
picture("icon_eventlist_start", 44, 44, emoji("⏰", 22, 22, 38))


def speech_piece(width, left):
    """A slice of one speech box, whose tail is at its right end."""
    return group(bubble(160, 70, at=0.85), x=-left) if left != 60 else rect(-4, 1.5, width + 8, 53, WHITE)


picture("txtbox_hero_01", 24, 70, speech_piece(24, 0))
picture("txtbox_hero_02", 20, 70, speech_piece(20, 60))
picture("txtbox_hero_03", 80, 70, speech_piece(80, 80))
