"""The board of large orders."""

from art.kit import *
from art.kitchen.cooking import WELL


@picture("box_hugequest", 600, 215)
def _(w, h):
    yield panel(w, h)
    yield path("M146 19H436q14 0 14 14V91q0 14-14 14H146q-14 0-14-14V74l-15-11l15-10V33q0-14 14-14z", WHITE, line=2.5)
    yield inset(208, 82, WELL, x=22, y=119) + inset(210, 82, WELL, x=240, y=119)
    yield stroke(f"M460 18V{h - 20}", LIGHT_WOOD, 2, dash="6 7")


@picture("box_hugequest_add", 600, 215)
def _(w, h):
    yield inset(w, h, COCOA, r=14)
    yield stroke(f"M24 10H{w - 24}q14 0 14 14V{h - 24}q0 14-14 14H24q-14 0-14-14V24q0-14 14-14z", WOOD, 3, dash="11 10")
    yield emoji("📦", 296, 76, 96) + round_button(46, 46, GREEN, "plus", x=322, y=80)
    yield pill(244, 46, NIGHT, x=176, y=144)


picture("button_cancle2", 116, 72, button, TAN)
picture("button_send_off", 116, 72, button, state="off")
picture("slash", 16, 30, stroke("M13 3L3 27", BARK, 3))
