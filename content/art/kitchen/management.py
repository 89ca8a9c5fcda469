"""The four pages of truck management."""

from art.kit import *
from art.kitchen.cooking import WELL

CHALKBOARD = "#41584b"
CHOSEN = lighter(GOLD, 0.55)

picture("box_cooklist", 592, 486, inset, SAND)


@picture("ui_menuchange", 594, 280)
def _(w, h):
    yield plank(w, h, r=12, nails=False)
    yield rect(12, 12, w - 24, h - 26, CHALKBOARD, 6)
    yield stroke("M60 100H534", CREAM, 2, 0.35, dash="7 8")
    yield ribbon(330, 48, x=132, y=12)
    yield emoji("🍴", 42, 174, 36, line=0, rotate=-10, opacity=0.6) + emoji("🥄", 554, 174, 36, line=0, opacity=0.6)


# The truck

picture("frame_foodup_outside", 594, 280, paper, WHITE)
picture("box_truck_info_bg", 364, 244, inset, WELL)
picture("frame_truck_info", 348, 4, stroke("M2 2H346", LIGHT_WOOD, 2, dash="5 6"))
picture("txtbox_truck_title", 96, 36, pill, LIGHT_WOOD)
picture("txtbox_truck_name", 172, 36, pill, BARK)
picture("txtbox_truck_cooker_slot", 252, 36, pill, BARK)
picture("txtbox_truck_info", 240, 82, box, BARK, line=0)
picture("gauge_truck_level_bg", 254, 32, gauge_track)
picture("gauge_truck_level", 246, 24, gauge_fill, TEAL)
picture("button_truck_name_modified", 78, 44, button, TEAL)
picture("button_truck_upgrade", 106, 82, button, GOLD)
picture("button_truck_upgrade_off", 106, 82, button, state="off")
picture("listbox_truck_upgrade", 564, 114, panel)
picture("listbox_truck_skinselect", 564, 114, panel, CHOSEN)
picture("txtbox_trucklist_info", 320, 82, inset, WELL)
picture("button_truck_skin_equip", 108, 72, button)
picture("button_truck_skin", 108, 72, button, state="off")


@picture("bg_truck", 190, 244)
def _(w, h):
    view = rect(0, 0, w, h, gradient(SKY, "#e2f4f8"), 12, line=0)
    yield view + clipped(
        view,
        cloud(44, 34, 62),
        cloud(150, 62, 46),
        ellipse(40, 176, 120, 66, "#b5dc9a", line=0),
        tree(160, 128, 84),
        rect(0, 186, w, 58, SAND, line=0),
        stroke("M14 232h22M84 236h28M150 230h20", LIGHT_WOOD, 4),
    )


# Dish upgrades

picture("inbox_foodup_gauge", 560, 72, inset(560, 56, WELL, y=7))
picture("button_foodup_on", 230, 62, button, GOLD)
picture("button_foodup_off", 230, 62, button, state="off")


@picture("inbox_foodup_cost", 310, 66)
def _(w, h):
    yield box(w, h - 4, BARK, r=12, line=0, y=1)
    yield pill(170, 42, NIGHT, x=128, y=11)


# The closet


def fitting_room(w, h, wall):
    yield panel(w, h, wall)
    yield rect(12, 44, w - 24, 148, lighter(wall, 0.55), 10, line=0)
    yield ellipse(w / 2 + 1, h - 68, 56, 11, LIGHT_WOOD, line=2)
    yield mirrored(path("M12 44H50Q46 96 20 120Q28 150 24 186H12z", RED, line=2, shade=3), x=w / 2)
    yield stroke(f"M10 44H{w - 10}", WOOD, 4, outline=2)


picture("box_closet_nonselect", 186, 254, fitting_room, TAN)
picture("box_closet_select", 186, 254, fitting_room, lighter(GOLD, 0.3))
picture("button_closet_nonselect", 168, 46, button)
picture("button_closet_select", 168, 46, box, CREAM, r=14, line=2)
picture("txtbox_closet_info", 590, 38, pill, BARK)
