"""The lucky wheel."""

from art.kit import *


@picture("box_roulette", 332, 325)
def _(w, h):
    """The prizes stand round its edge, 75 apart."""
    yield panel(w, h, RED, r=24, depth=5)
    yield inset(w - 28, h - 24, darker(RED, 0.45), r=16, line=2, x=14, y=12)
    for along in range(8):
        for x, y in ((35 + along * 37.5, 7), (35 + along * 37.5, h - 7), (8, 31 + along * 37.5), (w - 8, 31 + along * 37.5)):
            yield circle(x, y, 3.2, GOLD if along % 2 else CREAM, line=0)
    x, y = w / 2, h / 2
    yield box(146, 146, GOLD, 18, x=x - 73, y=y - 73)
    yield clipped(rect(x - 66, y - 66, 132, 132, WHITE, 12, line=0), [
        rect(x - 66, y - 66, 132, 132, TEAL, line=0),
        rays(x, y, 230, CREAM, opacity=0.6),
    ])
    yield rect(x - 66, y - 66, 132, 132, None, 12, line=2)
    yield emoji("🍀", x, y, 92, line=3)


@picture("icon_select_roulette", 78, 78)
def _(w, h):
    yield box(w - 8, h - 8, GOLD, 14, line=0, opacity=0.2, x=4, y=4)
    yield selection(w, h, GOLD, r=20)
    yield sparkle(w - 11, 11, 20)


picture("txtbox_roulette_info", 232, 66, inset, COCOA, r=14, line=2.5)
picture("button_roulette_free", 224, 72, button, GREEN)
picture("button_roulette_free_off", 224, 72, button, state="off")
