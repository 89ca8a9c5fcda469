"""The contest's entry, result, prize list and ranking."""

from art.contest.arena import bunting
from art.kit import *
from art.shared.fitting import fitted
from art.shared.windows import DARK_PAGE
from rigs.grand_slime import boss
from rigs.kit.preview import pose

SILVER = "#d5dde6"
BRONZE = "#dd9a62"


def weak_point(x, y, size):
    rings = [circle(0, 0, 16, RED, line=2.5), circle(0, 0, 10.5, WHITE, line=0), circle(0, 0, 5.5, RED, line=0)]
    return group(rings, x=x, y=y, scale=size / 36)


picture("icon_wanted_weakpoint", 30, 30, weak_point(15, 15, 30))

for number in (1, 2, 3):
    picture(f"icon_ruins_slime0{number}", 160, 160, fitted, pose(boss, f"slime0{number}"))


@picture("box_ruins_character", 586, 438)
def _(w, h):
    yield box(w, h, r=8)
    nook = rect(24, 16, 186, 178, "#f8cfa8", 14, line=0)
    yield nook + clipped(nook, rays(117, 110, 300, CREAM, 14, 0.7))
    yield pill(124, 32, x=390, y=10) + ticket(402, 26, 48, rotate=-14)
    yield pill(324, 30, RED, x=218, y=105) + weak_point(234, 120, 30)
    yield stroke(f"M18 203H{w - 18}", SAND, 3, dash="8 8")
    for slot in range(8):
        x, y = 135 + 100 * (slot % 4), h - 180 + 100 * (slot // 4)
        yield inset(84, 84, x=x - 42, y=y - 42) + lettering(str(slot + 1), x, y, 34, darker(SAND, 0.12), line=0)


picture("popup_ct_result", 600, 716, popup, title=0, margin=12)
picture("ui_result_title_02", 380, 60, ribbon)
picture("popup_ct_tuto", 606, 666, popup, title=0.64, page=DARK_PAGE, margin=9)
picture("ui_ct_tuto_arrow", 40, 56, sign("right", 20, 28, 46, GOLD, line=3))
picture("txtbox_ct_resultget", 300, 44, pill)
picture("popup_ct_resultget", 420, 516, popup, header=70, title=0, margin=12)


@picture("frame_result_01", 540, 36)
def _(w, h):
    yield mirrored(stroke("M8 18H140", LIGHT_WOOD, 3), sparkle(152, 18, 16, WOOD), x=w / 2)
    yield pill(208, 34, TAN, x=w / 2 - 104, y=1)


picture("ui_txtbox_result_01", 48, 44, box, TAN, r=14, line=0)
picture("ui_txtbox_result_02", 48, 40, box, mix(TAN, CREAM), r=14, line=0)
picture("ui_txtbox_result_03", 48, 60, box, GOLD, r=16)


@picture("box_ranking_01", 560, 214)
def _(w, h):
    hall = rect(1.5, 1.5, w - 3, h - 3, "#7d68b8", 14)
    yield hall + clipped(hall, rays(200, 110, 760, CREAM, 18, 0.14), bunting(-10, 150, 4, 12, 5, 16), bunting(250, 400, 4, 12, 5, 16))
    for rank, x, top, colour in ((2, 95, 155, SILVER), (3, 300, 165, BRONZE), (1, 200, 133, GOLD)):
        yield rect(x - 52, top, 104, h - top - 1.5, colour, 5, shade=6) + lettering(str(rank), x, (top + h) / 2 - 2, 28, line=2.5)
    yield rect(1.5, 1.5, w - 3, h - 3, "none", 14)


@picture("box_ranking_02", 560, 186)
def _(w, h):
    street = rect(1.5, 1.5, w - 3, h - 3, "#c9e7f4", 14)
    hills = [ellipse(x, h - 20, 150, 76, "#b5dc9a", line=0) for x in (70, 290, 500)]
    yield street + clipped(street, cloud(120, 62, 80), cloud(420, 52, 64), hills, rect(0, h - 42, w, 42, SAND, line=0))
    yield rect(1.5, 1.5, w - 3, h - 3, "none", 14)


picture("box_ranking_03", 144, 166, inset)
picture("txtbox_ranking_01", 164, 48, box, NIGHT, r=10, line=0)
picture("txtbox_ranking_02", 140, 24, pill, "#1c130c")
picture("txtbox_ranking_03", 140, 30, box, "#1c130c", r=9, line=0)
picture("txtbox_ranking_04", 236, 40, inset, SAND, r=20)
