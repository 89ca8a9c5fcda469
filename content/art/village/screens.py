"""The lot cards, and the furniture of the buildings' popups and the residents' cards."""

from art.kit import *

DEEP = mix(COCOA, NIGHT)
HEART = "#f0587a"


# The lots


@picture("box_town", 194, 280)
def _(w, h):
    yield panel(w, h, CREAM, 16)
    view = rect(7, 7, w - 14, h - 49, gradient("#8fd0f0", "#d9f1fa"), 11, line=0)
    yield view + clipped(
        view,
        cloud(150, 38, 56),
        cloud(34, 84, 44, opacity=0.8),
        ellipse(30, 200, 110, 56, "#b8dfae", line=0),
        ellipse(176, 204, 100, 48, "#a9d79a", line=0),
        rect(0, 190, w, 60, "#93cc6e", line=0),
    )
    yield rect(7, 7, w - 14, h - 49, None, 11, line=2)


@picture("box_town_add", 194, 280)
def _(w, h):
    yield box(w, h, "#6b4f38", 16) + rect(11, 11, w - 22, h - 22, None, 10, line=0)
    yield stroke(f"M22 11H{w - 22}q11 0 11 11V{h - 22}q0 11-11 11H22q-11 0-11-11V22q0-11 11-11z", WOOD, 3, dash="10 9")
    yield ellipse(w / 2, 168, 66, 18, "#93cc6e", line=2.5, shade=4), tree(46, 142, 54), tree(150, 148, 42)
    yield rect(w / 2 - 5, 110, 10, 60, LIGHT_WOOD, 2), round_button(78, 78, GREEN, "plus", x=w / 2 - 39, y=48)
    yield pill(156, 42, NIGHT, x=19, y=h - 73)


picture("icon_town_npc_bg", 48, 48, circle(24, 24, 22, CREAM, line=2.5, shade=3))
picture("icon_menu_pub", 56, 56, emoji("🍺", 28, 28, 48))
picture("icon_menu_npc", 56, 56, emoji("🏡", 27, 27, 46) + heart(44, 44, 21, HEART))


@picture("icon_menu_quest", 56, 56)
def _(w, h):
    poster = rect(-19, -23, 38, 46, CREAM, 3, line=2.4) + emoji("👹", 0, -4, 27, line=0) + stroke("M-10 15H10", RED, 3.5)
    return group(poster, circle(0, -22, 3, RED, line=1.5), x=w / 2, y=h / 2 + 1, rotate=-6)


# Choosing a building

picture("box_hero_upgrade_info", 600, 130, panel(600, 130, BARK) + inset(334, 68, DEEP, x=111, y=51))
picture("txtbox_atk_num", 100, 22, plank, r=6, nails=False)
picture("button_upgrade_01_on", 106, 96, button, "#a5dc6e")
picture("button_weapon_upgrade_off", 106, 96, inset, "#7d7064", line=LINE)

# A building's details

picture("box_info", 368, 130, inset, BARK, line=LINE)
picture("box_goldget", 368, 142, inset, SAND, line=LINE)
picture("gauge_npc_gold_bg", 320, 32, gauge_track)
picture("gauge_npc_gold", 310, 22, gauge_fill, GOLD)
picture("txtbox_tap_inside_name", 60, 26, rect(0, 0, 60, 26, BARK, 7, line=0))
picture("button_npcinfo_on", 150, 66, button, GREEN)
picture("button_npcinfo_off", 150, 66, button, state="off")
picture("button_town_ranking", 98, 66, button, SKY)

# A resident's card

picture("shadow", 64, 20, shadow(32, 10, 30, 8))
picture("txtbox_npc_name", 236, 42, pill, TAN)
picture("inbox_npc_food", 360, 120, inset(360, 120) + pill(174, 28, WOOD, x=3, y=3))
picture("inbox_npc_gift", 102, 120, inset(102, 120) + pill(96, 28, WOOD, x=3, y=3))
picture("inbox_npc_gauge_bg", 204, 56, inset(204, 56, COCOA, 16, 0))
picture("gauge_heart", 31, 26, heart(15.5, 13, 25, HEART))
picture("gauge_heart_bg", 31, 26, heart(15.5, 13, 25, "#8c7460"))
picture("img_npc_giftbox01", 88, 84, greyed(gift(44, 42, 62)) + padlock(64, 60, 30))
picture("img_npc_giftbox02", 88, 84, rays(44, 42, 84, WHITE, opacity=0.9) + gift(44, 42, 64) + sparkles(44, 42, 80))


@picture("img_npc_giftbox03", 88, 84)
def _(w, h):
    yield path("M18 44L6 30L24 26L30 44zM70 44L82 30L64 26L58 44z", darker(RED), line=2.2), scroll(44, 30, 42)
    yield rect(18, 42, 52, 32, RED, 3, line=2.5, shade=3) + rect(39, 42, 10, 32, GOLD, line=2)
    yield sign("check", 68, 64, 24, GREEN)


# The shop


@picture("box_town_shop", 194, 285)
def _(w, h):
    yield panel(w, h, TAN), inset(150, 106, SAND, x=22, y=72)
    yield plank(166, 14, r=5, nails=False, x=14, y=166), awning(w, 28, TEAL, stripes=7)


@picture("box_soldout", 194, 285)
def _(w, h):
    yield rect(0, 0, w, h, NIGHT, 14, line=0, opacity=0.55)
    stamp = circle(0, 0, 50, RED, shade=4) + circle(0, 0, 41, None, stroke=CREAM) + sign("check", 0, 0, 50, CREAM)
    yield group(stamp, x=w / 2, y=124, rotate=-10)


picture("txtbox_town_shop_price", 160, 34, pill, NIGHT)
picture("txtbox_town_shop_time", 190, 40, pill(190, 40, BARK) + emoji("⏳", 26, 21, 26, line=1.2))
picture("button_town_shop", 160, 50, button, GREEN)
picture("button_town_shop_reset", 66, 46, button(66, 46, BLUE) + sign("refresh", 33, 21, 23))
