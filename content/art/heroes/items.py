"""Item cards, sales, the collection book and the tavern's counter."""

from art.kit import *
from art.shared.windows import DARK_PAGE


@picture("paperbox_material", 610, 410)
def _(w, h):
    """A sheet 340 high with a tab above the icon's well, tall enough for a hero who stands in the well."""
    body, tab, r, f = h - 340, (70, 202), 10, 8
    left, right, top, bottom = 1, w - 1, body + 1, h - 1
    a, b = tab
    outline = (
        f"M{left} {top + r}Q{left} {top} {left + r} {top}H{a - f}Q{a} {top} {a} {top - f}V13Q{a} 1 {a + 12} 1"
        f"H{b - 12}Q{b} 1 {b} 13V{top - f}Q{b} {top} {b + f} {top}H{right - r}Q{right} {top} {right} {top + r}"
        f"V{bottom - r}Q{right} {bottom} {right - r} {bottom}H{left + r}Q{left} {bottom} {left} {bottom - r}z"
    )
    yield path(outline, CREAM, line=2, stroke=darker(CREAM, 0.35))
    yield stroke(f"M8 {body + 8}H{a + 7}V8H{b - 7}V{body + 8}H{w - 8}V{h - 8}H8z", darker(CREAM, 0.2), 1.5, dash="6 6")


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
