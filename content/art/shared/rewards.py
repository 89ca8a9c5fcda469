"""The eight currencies, contracts, and the surprises that rewards can hold."""

from art.kit import *


@emblem
def candy(line):
    sweet = circle(0, 0, 26, ORANGE, line=0)
    wrapper = mirrored(path("M20 0L46-22q-5 22 0 44z", PURPLE, line=line))
    stripes = clipped(sweet, stroke("M-18-26q12 26 0 52M4-26q12 26 0 52", CREAM, 8))
    return group(wrapper, sweet, stripes, circle(0, 0, 26, None, line=line), rotate=-35)


@emblem
def snowflake(line):
    arms = [group(stroke("M0 0V-42M-12-34L0-22L12-34", "#d5f1ff", 10), rotate=60 * arm) for arm in range(6)]
    return outlined(arms, circle(0, 0, 11, WHITE, line=0), line=line, color=NAVY)


@emblem
def blossom(line, color=PINK):
    petal = path("M0 0C-28-16-20-42-8-46L0-38L8-46C20-42 28-16 0 0z", color, line=line * 0.8)
    return [group(petal, rotate=72 * index) for index in range(5)], circle(0, 0, 11, GOLD, line=line * 0.6)


@emblem
def seashell(line, color="#ffc9a8"):
    yield path("M-18 24V42H18V24z", darker(color), line=line)
    yield path("M0 38L-43 2q-10-16 6-22q0-18 19-15q18-18 36 0q19-3 19 15q16 6 6 22z", color, line=line, shade=7)
    yield stroke("M-6 26L-30-14M-2 22L-12-28M2 22L12-28M6 26L30-14", darker(color, 0.35), line * 0.6)


@emblem
def contract(line, color, seal, *marks):
    return scroll(0, 0, 96, color, seal, line=line), marks


def surprise_totem(w, h, color, mark):
    """A carved idol; `mark` says whom it serves."""
    wings = mirrored(path("M-14-12L-32-20q-1 18 18 22z", GOLD, line=2.5))
    face = mirrored(circle(-7.5, -12, 5, CREAM, line=2), circle(-7.5, -12, 1.8, INK, line=0))
    yield group(
        wings,
        rect(-17, -27, 34, 57, color, 8, shade=5),
        face,
        path("M-5-4H5L0 5z", GOLD, line=2),
        stroke("M-16 12H16"),
        stroke("M-11 24l5.5-6l5.5 6l5.5-6l5.5 6", CREAM, 2.5),
        x=w / 2 - 2,
        y=h / 2 - 2,
    )
    yield emoji(mark, w - 17, h - 25, 27)


def grocery_basket(w, h, *foods):
    step = 36 / (len(foods) - 1)
    yield [emoji(food, 18 + step * index, 29 - index % 2 * 8, 30) for index, food in enumerate(foods)]
    yield path("M9 39H63L57 66H15z", LIGHT_WOOD, shade=5, line=2.5) + stroke(
        "M24 44l2 19M36 44v19M48 44l-2 19M13 54H59", WOOD, 2
    )
    yield rect(5, 35, 62, 9, WOOD, 4.5, line=2.5)


for number, money in enumerate((coin, medal, gem), 1):
    picture(f"icon_topui_0{number}", 44, 44, money(22, 22, 42))

for season, money in {"halloween": candy, "xmas": snowflake, "spring": blossom, "summer": seashell}.items():
    picture(f"icon_coin_{season}_small", 32, 32, money(16, 16, 29))

picture(
    "icon_ct_ticket", 72, 72, group(ticket(0, 0, 64, TEAL), emoji("🏆", -8, 0, 26, line=1.5), x=36, y=34, rotate=-14)
)

picture("icon_achive_01", 72, 72, coin_heap(36, 35, 68))
picture(
    "icon_achive_02",
    72,
    72,
    medal(21, 33, 44, band=BLUE, rotate=14) + medal(51, 33, 44, band=TEAL, rotate=-14) + medal(36, 39, 54),
)
picture("icon_achive_03", 72, 72, gem_heap(36, 35, 68))

picture("icon_sanctuary_01", 72, 72, surprise_totem, RED, "⚔️")
picture("icon_sanctuary_02", 72, 72, surprise_totem, TEAL, "🍳")
picture("icon_sanctuary_03", 72, 72, grocery_basket, "🥕", "🥚", "🍅")
picture("icon_sanctuary_04", 72, 72, grocery_basket, "🌽", "🥩", "🧀", "🍇")

_PLAY = rect(-4, -14, 48, 36, RED, 9, line=3.5, shade=4) + path("M14-5L29 4L14 13z", WHITE, line=0)
_CONTRACTS = (
    (CREAM, RED),
    (lighter(GOLD), PURPLE, sparkles(0, 0, 96)),
    (CREAM, None, _PLAY),
    (lighter(GOLD), None, gem(18, 8, 50)),
    ("#f9b9c4", None, crown(0, -4, 58), sparkles(0, 0, 96)),
    (GRADE_COLORS[4], None, star(-12, 0, 40), star(14, -6, 48), sparkles(0, 0, 96)),
)
for number, look in enumerate(_CONTRACTS, 1):
    picture(f"icon_contract0{number}", 80, 80, contract(40, 39, 74, *look))
