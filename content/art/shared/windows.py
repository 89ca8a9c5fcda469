"""The popups, pages and backdrops that several screens share."""

from art.kit import *

# Words that lie directly on a titled popup are light, so its page is dark.
DARK_PAGE = "#75523a"


def titled_popup(w, h):
    return popup(w, h, title=0.64, page=DARK_PAGE, margin=9)


picture("popup_todaymenu", 634, 912, titled_popup)
picture("popup_heroupgrade", 634, 480, titled_popup)
picture("popup_m_02", 628, 462, titled_popup)
picture("popup_partyset", 576, 350, titled_popup)
picture("popup_message", 514, 320, popup, header=0, margin=12)

picture("box_menuchange", 610, 790, box, r=7)
picture("box_hero_weapon_upgrade", 608, 358, box, r=5)
picture("box_town_wanted_character_list", 600, 310, inset, mix(COCOA, NIGHT), line=LINE)


@picture("box_npc", 580, 205)
def _(w, h):
    yield panel(w, h)
    nook = rect(9, 13, 84, h - 30, SKY, 12, line=0)
    yield nook + clipped(nook, cloud(66, 42, 46), ellipse(50, h - 10, 90, 52, "#b5dc9a", line=0))


@picture("box_partyselect", 624, 144)
def _(w, h):
    yield plank(w, h, r=18, nails=False)
    yield inset(532, 120, DARK_PAGE, line=LINE, x=46, y=11)
    yield sign("left", 24, h / 2, 24, TAN) + sign("right", w - 24, h / 2, 24, TAN)


@picture("box_map2", 580, 520)
def _(w, h):
    yield parchment(w, h)
    yield stroke(f"M16 64H{w - 16}V{h - 18}H16z", darker(TAN), 2, dash="9 7")
    yield mirrored(stroke("M44 34h60", WOOD, 3), sparkle(118, 34, 18, WOOD), x=w / 2)


# A tab's lowest six points overlap its page, whose outline the open tab hides.
@picture("tap_inside_on", 108, 52)
def _(w, h):
    yield rect(3, h - 10, w - 6, 10, CREAM, line=0)
    yield path(f"M1.5 {h - 4.5}V16q0-14.5 14-14.5H{w - 15.5}q14 0 14 14.5V{h - 4.5}", CREAM)
    yield stroke(f"M16 7H{w - 16}", GOLD, 4)


@picture("tap_inside_off", 108, 52)
def _(w, h):
    return path(f"M1.5 {h - 4.5}V19q0-14 14-14H{w - 15.5}q14 0 14 14V{h - 4.5}z", "#dcb47e", shade=5)


@picture("frame_terms", 560, 12)
def _(w, h):
    yield rect(0, 4.5, w, 3, gradient((LIGHT_WOOD, 0), *[LIGHT_WOOD] * 5, (LIGHT_WOOD, 0), across=True), line=0)
    yield path(f"M{w / 2 - 9} 6l9-5.5l9 5.5l-9 5.5z", LIGHT_WOOD, line=0)


picture(
    "frame_hero_list", 570, 7, rect(0, 2, 570, 5, NIGHT, 2.5, line=0, opacity=0.5) + rect(0, 0, 570, 4, WOOD, 2, line=0)
)

# Also stretched behind text fields, so its corners stay within a third of its height.
picture("txtbox_topui_01", 200, 36, inset, NIGHT, r=11)
picture("txtbox_hassan_acce_info", 80, 30, pill, BARK)
picture("txtbox_job_change_cost", 250, 52, inset, NIGHT, r=16, line=LINE)
picture("numbox_icon_normal_01", 76, 24, box, "#241810", r=12, line=1.5, stroke=DARK_WOOD)
picture("ui_hp_base", 84, 18, box, NIGHT, r=8, line=2.5)
picture("ui_hp_bar", 76, 8, gauge_fill, WHITE)


@picture("bg_dungeon", 126, 126)
def _(w, h):
    """Dark masonry that tiles both ways."""
    yield rect(0, 0, w, h, "#3f2e23", line=0)
    rows = ((-20, 50, 106), (14, 82, 140), (-34, 36, 92))
    for row, joints in enumerate(rows):
        for index, (left, right) in enumerate(zip(joints, joints[1:])):
            color = ("#574031", "#513b2d", "#5c4434")[(row + index) % 3]
            for shift in (-w, 0, w):
                yield rect(left + shift + 2, row * 42 + 2, right - left - 4, 38, color, 7, line=0)
                yield gloss(f"M{left + shift + 10} {row * 42 + 7}h{right - left - 30}", 2.5, 0.06)
