"""Item cards, sales, the collection book and the tavern's counter."""

from art.kit import *
from art.shared.windows import DARK_PAGE


picture("paperbox_material", 610, 340, paper)


@picture("ui_material", 560, 214)
def _(w, h):
    """An icon's well, the plate for its kind or count, and the rules round the description."""
    yield inset(92, 92, r=16, x=64, y=8) + pill(122, 32, BARK, x=364, y=24)
    yield stroke(f"M30 108H{w - 30}M30 {h - 2}H{w - 30}", LIGHT_WOOD, 2, dash="2 7")


@picture("gauge_material_sell_bg", 312, 76)
def _(w, h):
    """The slider's track, and above it the plate for the proceeds: they end 216 points from the left, and
    their coin stands at 236."""
    yield pill(136, 30, BARK, x=116, y=18)
    yield gauge_track(w, 24, y=48)


picture("gauge_material_sell", 300, 14, gauge_fill, GOLD)
picture("shop_arrow", 64, 72, arrow(32, 36, 66, rotate=90))

picture("frame_hero_sell", 610, 6, rect(0, 0, 610, 6, WOOD, 3, line=1.5))
picture("txtbox_herolist_price", 220, 40, inset, NIGHT, r=14)
picture("icon_select_shadow", 88, 88, rect(0, 0, 88, 88, NIGHT, 15, line=0, opacity=0.55))


def book_box(w, h, page, well):
    return box(w, h, page, r=12, line=2.5) + inset(w - 16, 102, well, r=9, x=8, y=8)


picture("box_itembook_open", 132, 152, book_box, WHITE, "#fbe7b8")
picture("box_itembook_close", 132, 152, book_box, SAND, darker(SAND, 0.16))


@picture("box_gacha_info", 604, 400)
def _(w, h):
    """The bar: contracts stand on its shelf, and the chosen one is explained on the slate below."""
    yield plank(w, h, r=14, nails=False)
    yield inset(w - 36, 116, COCOA, x=18, y=38, line=2)
    yield mirrored(nail(30, 20), stroke("M60 20H250", darker(WOOD), 2), x=w / 2) + emoji("🍺", w / 2, 20, 28, line=1.5)
    yield inset(w - 24, 218, DARK_PAGE, x=12, y=170, line=2)
    yield pill(172, 34, NIGHT, x=18, y=181)


picture("txtbox_cookmake_hq", 144, 32, pill, NIGHT)
picture("icon_select_gacha", 98, 98, box(98, 98, mix(GOLD, COCOA), line=0) + selection(98, 98))
picture("ui_eggopen_star", 112, 112, star(56, 56, 104, line=5))
