"""The dialogs' buttons, the sort panel, the tooltip, the talk box and the marks on icons."""

from art.kit import *
from art.shared.frames import SIDE

picture("button_town_wanted_reward_off", 200, 62, button, state="off")
picture("button_upgrade_02_on", 160, 62, button, RED)
picture("button_herosell", 110, 52, button, ORANGE)
picture("button_hero_list", 170, 44, button, TAN)
picture("button_hero_list_select", 170, 44, button, GOLD)

# The sort panel comes in three pieces that are stacked.
SORT_PANEL = joined(plank(420, 220, r=22, nails=False), inset(388, 178, "#75523a", 14, LINE, x=16, y=19))
picture("box_herosort_top", 420, 30, SORT_PANEL)
picture("box_herosort_mid", 420, 160, group(SORT_PANEL, y=-30))
picture("box_herosort_bot", 420, 30, group(SORT_PANEL, y=-190))

picture("txtbox_iteminfo", 304, 160, box)
picture("txtbox_iteminfo_title", 304, 34, path("M1.5 32.5V15.5q0-14 14-14H288.5q14 0 14 14V32.5z", WOOD))
picture("txtbox_dungeon_material_list", 210, 52, box, NIGHT, r=26, line=2.5, stroke=LIGHT_WOOD, opacity=0.9)


@picture("box_talkbox", 610, 220)
def _(w, h):
    """A chalkboard; its words are white."""
    yield plank(w, h, r=22, nails=False)
    yield inset(w - 26, h - 30, "#33423c", 13, LINE, x=13, y=12)
    yield stroke(f"M{w - 250} {h - 50}q60-22 130-8", WHITE, 26, 0.03)
    yield rect(46, h - 25, 40, 9, WHITE, 4, line=2) + rect(94, h - 25, 22, 9, PINK, 4, line=2)


for frame, drop in ((1, 0), (2, 4), (3, 8)):
    picture(f"talkbox_nextarrow_0{frame}", 36, 36, group(path("M6 5h24L18 24z", GOLD, shade=3), y=drop))

# Added to the darkened screen, which white gives back its full brightness.
picture("mask_circle", 170, 170, circle(85, 85, 85, radial(*[WHITE] * 8, (WHITE, 0.6), (WHITE, 0)), line=0))

for state, ground, rim in (("on", CREAM, GOLD), ("off", "#b7ad9d", STONE)):
    picture(f"icon_bg_skillselect_{state}", SIDE, SIDE, box(SIDE - 4, SIDE - 4, ground, line=0, x=2, y=2))
    picture(f"icon_line_skillselect_{state}", SIDE, SIDE, selection, rim)


# Hangs below the grade badge, which has the corner itself.
picture("icon_cookquest", 34, 56, circle(17, 40, 13, RED, line=2) + emoji("📦", 17, 40, 18, line=0))
