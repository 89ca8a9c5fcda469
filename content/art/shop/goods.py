"""The cards of the shop, and what they sell."""

from art.icons.items import OTHER_ITEMS
from art.kit import *
from art.shared.rewards import contract, surprise_totem

SIDE = 180
GEM_COLORS = ("#5cc4f2", "#5cc4f2", "#8fdcf7", "#5cc4f2", "#f28cb8")


def card(w, h, frame, light, dark, head=54):
    """The title lies on the frame above the window, and the price on the plate below it."""
    yield panel(w, h, frame, 18, depth=4)
    window = rect(8, head, w - 16, h - head - 46, radial(light, dark), 12, line=0)
    yield window + clipped(window, rays(w / 2, h / 2, 300, WHITE, opacity=0.25))
    yield rect(8, head, w - 16, h - head - 46, None, 12, line=2.5)
    yield pill(w - 20, 35, NIGHT, x=10, y=h - 42)


picture("card_inappshop", 200, 280, card, "#7a5cb8", "#f3ebff", "#c3b0ee")
picture("card_inappshop2", 200, 280, card, "#b8553f", "#fff6d8", "#f6cf8c")
picture("card_inappshop3", 200, 280, card, "#b8553f", "#fff6d8", "#f6cf8c", head=60)


@picture("card_inappshop_buy", 200, 280)
def _(w, h):
    yield box(w, h, NIGHT, 18, line=0, opacity=0.5)
    yield badge(84, 84, GREEN, x=w / 2 - 42, y=h / 2 - 42) + sign("check", w / 2, h / 2, 42)
    yield panel(w - 14, 42, LEAF, 16, depth=4, x=7, y=h - 46)


@picture("icon_sale_50", 76, 76)
def _(w, h):
    yield badge(w, h, RED)
    yield group(lettering("-50%", 0, 0, 21, WHITE), x=w / 2, y=h / 2, rotate=-14)


def pile(piece, x, y, rows, size):
    """A pyramid that stands on (x, y); `piece` draws one at (x, y, size, number)."""
    number = 0
    for row in reversed(range(rows)):
        for column in range(rows - row):
            number += 1
            left = x + (column - (rows - row - 1) / 2) * size * 0.78
            yield piece(left, y - size / 2 - row * size * 0.5, size, number)


def gems(x, y, rows, size=40):
    def one(x, y, size, number):
        return gem(x, y, size, GEM_COLORS[number % 5 if rows > 2 else 0], rotate=number * 37 % 40 - 20)

    return joined(pile(one, x, y, rows, size))


def coins(x, y, rows, size=36):
    return joined(pile(lambda x, y, size, number: coin(x, y, size, rotate=number * 29 % 50 - 25), x, y, rows, size))


def tub(x, y, w, h, color):
    """Open above, where its rim is at y."""
    body = path(f"M{x - w / 2} {y}h{w}l-10 {h}h{20 - w}z", color, shade=8)
    return body + rect(x - w / 2 - 6, y - 6, w + 12, 16, GOLD, 7, shade=4)


def barrow(x, y):
    wheels = [circle(x + side, y + 50, 17, BARK) + circle(x + side, y + 50, 6, GOLD, line=2) for side in (-36, 36)]
    return tub(x, y, 136, 48, STEEL), wheels


def papers(x, y, count, size=84, color=lighter(GOLD), seal=PURPLE):
    """A fan of contracts."""
    spread = [index - (count - 1) / 2 for index in range(count)]
    step = min(38, 96 / max(1, count - 1))
    return [
        contract(x + at * step, y + abs(at) * step * 0.25, size, color, seal, rotate=at * step * 0.4)
        for at in sorted(spread, key=abs, reverse=True)
    ]


def legend_contract(x, y, size, rotate=0):
    return contract(x, y, size, "#f9b9c4", None, crown(0, -4, 58), rotate=rotate)


def item(item_id, x, y, size, rotate=0):
    return group(OTHER_ITEMS[item_id], x=x, y=y, scale=size / 100, rotate=rotate)


def starter_goods():
    return gift(90, 82, 104, TEAL), coins(42, 158, 2), gems(138, 158, 2)


def beginner_goods():
    return papers(90, 56, 3, 74), sack(88, 116, 88), gems(38, 162, 2, 34), medal(146, 132, 54), coin(118, 150, 30)


def five_hero_goods():
    # Three over two, in the corner, so the lines written beside the picture stay clear of them.
    stars = [star(34 + 26 * at, 18, 26) for at in range(3)] + [star(47 + 26 * at, 40, 26) for at in range(2)]
    return legend_contract(86, 116, 96), stars, gems(38, 164, 2, 34), medal(146, 140, 50)


def premium_goods():
    contracts = legend_contract(50, 62, 84, -14), legend_contract(130, 62, 84, 14)
    return contracts, item(10220004, 90, 108, 112), gems(34, 164, 2, 32), gems(146, 164, 2, 32)


def _totem(x, y, color, mark, rotate):
    return group(group(surprise_totem(72, 72, color, mark), x=-36, y=-36), x=x, y=y, rotate=rotate)


GOODS = {
    "accessories": (_totem(54, 50, RED, "⚔️", -14), _totem(126, 50, TEAL, "🍳", 14), chest(90, 118, 116, PURPLE)),
    "hero1": contract(90, 90, 126, CREAM, RED, rotate=-6),
    "hero2": contract(90, 90, 126, lighter(GOLD), PURPLE, star(0, -8, 34), rotate=6),
    "gold1": coins(84, 128, 3, 46),
    "gold2": (sack(84, 78, 116), coin(84, 92, 44), coins(40, 150, 2)),
    "gold3": (coins(90, 116, 4, 42), tub(90, 108, 132, 54, WOOD), coins(30, 166, 2, 28)),
    "gem1": gem(90, 82, 92),
    "gem2": gems(84, 122, 2, 66),
    "gem3": (sack(84, 74, 116, PURPLE, GOLD), gem(84, 84, 44), gems(36, 146, 2, 34)),
    "gem4": (gems(90, 98, 3, 44), tub(90, 92, 108, 62, WOOD)),
    "gem5": (gems(90, 104, 4, 38), barrow(90, 98)),
    "gem6": (gems(90, 136, 5, 42), crown(90, 34, 54), tub(90, 130, 160, 38, RED)),
    "pack1": (papers(90, 72, 3), coins(90, 162, 2)),
    "pack2": (papers(90, 52, 5, 66), papers(90, 92, 4, 70), coins(90, 168, 3, 32)),
    "pack3": starter_goods(),
    "pack4": five_hero_goods(),
    "pack5": premium_goods(),
    "pack6": (flame(90, 64, 104), [item(10220006, 90 + 17 * at, 124 - 2 * at, 88, 9 * at) for at in range(-2, 3)]),
    "pack7": beginner_goods(),
}
for name, goods in GOODS.items():
    picture(f"img_inappshop_{name}", SIDE, SIDE, joined([goods, sparkles(SIDE / 2, SIDE / 2 - 10, 160)]))


# The quantity popup. The frame holds the goods and the gauge; the track's count stands above its bar, whose
# middle is 10 below the track's.
picture("frame_medal_shop", 470, 180, inset, SAND, 14)
picture("gauge_amount_control", 300, 18, gauge_fill, GOLD)


@picture("gauge_amount_control_bg", 330, 56)
def _(w, h):
    yield pill(110, 28, COCOA, x=w / 2 - 55, y=h - 40 - 14)
    yield gauge_track(312, 28, x=9, y=h / 2 + 10 - 14)


picture("button_eventshop_info_buy", 170, 60, button, GOLD)
picture("button_eventshop_info_buy_off", 170, 60, button, state="off")
