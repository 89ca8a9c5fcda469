"""The shared buttons, and the bar along the bottom of the three main screens."""

from art.kit import *
from art.shared.vehicles import small_truck

picture("button_close", 54, 54, round_button, RED, "cross")
picture("button_plus", 58, 58, round_button, ORANGE, "plus")
picture("button_minus", 58, 58, round_button, ORANGE, "minus")
picture("icon_info_gacha", 42, 42, round_button, BLUE, "info")
picture("button_topui_setting", 48, 48, gear(24, 24, 42))

picture("button_make", 260, 62, button)
picture("button_quest_yes", 260, 68, button)
picture("button_town_wanted_reward", 200, 62, button)
picture("button_sell", 200, 62, button, RED)
picture("button_gacha01", 250, 66, button, GOLD)
picture("button_gacha02", 250, 66, button, state="off")
picture("button_hassan_upgrade_on", 108, 84, button, GOLD)
picture("button_hassan_upgrade_off", 108, 84, button, state="off")
picture("button_herojob_change", 96, 60, button, GOLD)
picture("button_send_on", 116, 72, button)
picture("gauge_material_button", 34, 46, panel(34, 46, GOLD, 11, 5) + stroke("M13.5 16v12m7 0v-12", darker(GOLD), 3))


@picture("ui_mainmenu_bg", 640, 100)
def _(w, h):
    return rect(0, 0, w, h, COCOA, line=0) + rect(0, 0, w, 3, INK, line=0)


def menu_key(w, h, color):
    """Hangs from the bar's top edge; only its upper 100 points are on the screen."""
    return panel(w - 3, 112, color, 13, x=1.5, y=4)


picture("ui_mainmenu_menu02", 100, 146, menu_key, LIGHT_WOOD)
picture("ui_mainmenu_menu02_select", 100, 146, menu_key, CREAM)
picture("ui_mainmenu_side", 120, 96, panel(138, 112, TEAL, 20, x=-20))

# The side keys' captions lie across their icons' lower ends, so the drawings keep to the upper half.
picture("ui_icon_menu_side01", 76, 100, emoji("🏡", 38, 36, 52))
picture("ui_icon_menu_side02", 76, 100, emoji("⚔️", 38, 36, 48))
picture("icon_menu_wagon", 76, 100, small_truck(38, 35, 66))
