"""The dishes' icons, by id."""

from art.icons.common import *
from art.icons.ingredients import caviar, pumpkin, truffle, wobbling_ghost
from art.shared.rewards import blossom, seashell

CRUST = "#dd9f4e"
CHOCOLATE = "#6e4230"
YOLK = "#ffd95e"


def _served(*food, rim=BLUE, color=WHITE):
    return plate(0, 16, 98, color, rim, line=3), food


def _soup(color, soup, *garnish):
    return bowl(0, 6, 96, color, soup, line=3), garnish


def _fried_egg(x, y):
    return group(
        path("M-22 0C-26-16-4-20 6-15S28-10 23 4S-18 20-22 0z", WHITE, line=2.5),
        circle(0, -3, 9, GOLD, line=2, shade=3),
        x=x,
        y=y,
    )


def _herbs(*places):
    return joined(stroke(f"M{x} {y}l3 {index % 3 * 2 - 2}", LEAF, 3.5) for index, (x, y) in enumerate(places))


def _skewer(*pieces, rotate=45):
    return group(stroke("M0-54V56", LIGHT_WOOD, 4, outline=2), pieces, rotate=rotate)


def _lemon(x, y):
    return group(
        path("M-13 0a13 13 0 0 0 26 0z", "#ffe766", line=2.2),
        stroke("M0 2v7M-2 2l-5 4M2 2l5 4", WHITE, 1.5),
        x=x,
        y=y,
        rotate=-20,
    )


def _glass(outline, *content):
    return path(outline, "#e8f6fb", line=0) + clipped(path(outline, WHITE), content) + path(outline, None)


def _peach_tart():
    flutes = stroke("".join(f"M{x} {18 - abs(x) * 0.2}l{-x * 0.08} 11" for x in range(-32, 33, 8)), darker(CRUST), 2)
    slices = [
        group(path("M0 0Q20-24 36 0Q18 10 0 0z", "#ff9d5c", line=1.6, stroke="#b5502e"), rotate=turn * 36)
        for turn in range(10)
    ]
    return (
        path("M-45 0L-38 22Q0 44 38 22L45 0z", CRUST),
        flutes,
        ellipse(0, 0, 45, 22, lighter(CRUST)),
        group(slices, scale=(1.05, 0.52), y=-1),
        glyph("🍑", 0, -18, 38),
    )


def _omelette():
    body = path("M-38 20C-34-26 34-26 38 16Q0 34-38 20z", YOLK, shade=6)
    return _served(body, stroke("M-20 4l8-10l6 13l8-14l6 13l8-10", RED, 4), glyph("🍄", 26, 22, 28), rim=LEAF)


def _honey_toast():
    honey = path("M-30-10L0-24L30-10V2q-5 8-8-2q-4 2-5 14q-5 6-8-8L0 6q-6 18-11-3l-8-3q-6 12-11-2z", "#ffb92e", line=2)
    return _served(
        cube(0, 2, 31, "#e9b469", 3), honey, cube(0, -14, 8, "#fff0a8", 2), glyph("🍯", 28, -28, 32), rim=GOLD
    )


def _parfait():
    cup = "M-23-18H23L15 22Q0 34-15 22z"
    layers = [rect(-30, -18 + index * 10, 60, 11, (PURPLE, CREAM)[index % 2], line=0) for index in range(5)]
    cream = path("M-24-18q-4-13 9-14q2-10 15-14q0 8 12 12q16 2 12 16z", WHITE, shade=4)
    foot = stroke("M0 28V40", SKY, 5, outline=2.5) + ellipse(0, 42, 17, 4.5, SKY, line=2.5)
    return stroke("M-12-22L-26-44", CRUST, 5, outline=2), foot, cream, _glass(cup, layers), glyph("🍇", 24, -24, 34)


def _chips(x, y):
    return [
        group(rect(-4, -20, 8, 36, YOLK, 2, line=2), x=x + dx, y=y + abs(dx) * 0.3, rotate=dx * 2)
        for dx in (-12, 12, -6, 6, 0)
    ]


def _fish_and_chips():
    cone = "M-34-4L0 6L34-4L8 46H-8z"
    fish = group(
        path("M0 26C-22 12-16-16-3-24L-13-40L0-35L13-40L3-24C16-16 22 12 0 26z", CRUST, shade=4),
        dots(lighter(CRUST), 2.2, (-6, -8), (4, -12), (6, 0), (-3, 2)),
        x=-15,
        y=-6,
        rotate=-18,
    )
    checks = stroke("M-26-10L0 50M-4-10L14 34M18-10l8 20M26-10L0 50M4-10L-14 34M-18-10l-8 20", BLUE, 4, 0.7)
    paper = path(cone, WHITE, line=0), clipped(path(cone, WHITE), checks), path(cone, None)
    return _chips(14, -14), fish, paper, _lemon(26, 28)


def _sunny_eggs():
    return (
        stroke("M26-14L42-36", DARK_WOOD, 8, outline=3),
        drum(-2, 6, 44, 9, IRON, "#7d8590", 0.66),
        ellipse(-2, 7, 38, 24, "#4d525c", line=0),
        _fried_egg(10, 2),
        _fried_egg(-14, 15),
    )


def _pumpkin_pie():
    crimps = [circle(x, 6 + y * 0.56, 7.5, lighter(CRUST, 0.25), line=2.2) for x, y in around(0, 0, 38, 16)]
    return (
        path("M-43 10L-35 32Q0 48 35 32L43 10z", CRUST, shade=4),
        crimps,
        ellipse(0, 6, 36, 19.5, "#ee8a2e", line=2.2),
        stroke("M-33 0L33 12M-14 23L14-11M-24 17L0 6", "#c4661f", 2),
        path("M-12 6q-3-8 6-9q0-7 7-9q0 6 7 9q7 3 4 9q-12 6-24 0z", WHITE, line=2),
        group(pumpkin(), x=27, y=-26, scale=0.42),
    )


def _dumpling(x, y):
    skin = path("M-17 4C-19-8-8-14-3-20h6C8-14 19-8 17 4Q0 14-17 4z", CREAM, line=2.5, shade=3)
    return group(
        skin, stroke("M-2-15l-7 10M0-15v11M2-15l7 10", LIGHT_WOOD, 1.8), circle(0, -20, 3.5, RED, line=1.5), x=x, y=y
    )


def _steamer():
    return (
        drum(0, 6, 44, 17, LIGHT_WOOD, WOOD, 0.45),
        stroke("M-43 17a44 20 0 0 0 86 0", DARK_WOOD, 2),
        [_dumpling(x, y) for x, y in ((0, -10), (-19, 8), (19, 8))],
        glyph("🦀", 27, 30, 36),
    )


def _beef_stew():
    return (
        mirrored(rect(-48, 4, 14, 9, IRON, 4)),
        path("M-40-2V18C-40 50 40 50 40 18V-2z", "#c94f42", shade=6),
        ellipse(0, -2, 40, 19, "#f08a78"),
        ellipse(0, -1, 34, 14, "#9a5230", line=2),
        [cube(x, y, 9, "#8a4a2c", 2) for x, y in ((-18, -6), (4, -11), (14, 1))],
        dots(ORANGE, 5.5, (-5, 5), (23, -7), line=1.8),
        _herbs((-28, 2), (-8, -10), (1, 0)),
        steam(0, -34, 26),
    )


def _sundae():
    return (
        group(rect(-5, -20, 10, 40, CRUST, 2, line=2.5), x=26, y=-24, rotate=28),
        [circle(x, y, 17, "#fff4cf", shade=4) for x, y in ((0, -22), (-16, -3), (16, -3))],
        path("M-14-30q14-16 28 0q-2 12-7 3q-3 14-8 2q-7 9-13-5z", CRUST, line=0),
        dots(CHOCOLATE, 1.2, (-22, -8), (-12, -4), (12, -9), (22, -4), (-4, -17)),
        circle(0, -40, 6, RED, line=2.2),
        stroke("M0 26V40", SKY, 7, outline=2.5),
        ellipse(0, 42, 19, 4.5, SKY, line=2.5),
        path("M-36 3H36C32 38-32 38-36 3z", SKY, shade=5),
        blossom(0, 16, 19, "#fff0a8"),
    )


def _shaved_ice():
    mound = "M-34 12C-38-20-18-42 0-42S38-20 34 12z"
    syrups = [
        ellipse(x, y, 15, 30, color, line=0)
        for x, y, color in ((-22, -24, "#f56f86"), (22, -24, "#63c3f0"), (0, -32, YOLK))
    ]
    return (
        stroke("M20-14L38-40", PINK, 5, outline=2.5),
        path(mound, WHITE, line=0),
        clipped(path(mound, WHITE), syrups, dots(WHITE, 1.8, (-20, -14), (-12, -28), (2, -18), (6, -32), (20, -12))),
        path(mound, None),
        path(
            "M-42 8q7 7 14 0q7 7 14 0q7 7 14 0q7 7 14 0q7 7 14 0q7 7 14 0Q34 34 16 38v6h-32v-6Q-34 34-42 8z",
            BLUE,
            shade=5,
        ),
        stroke("M-22 25q5-6 11 0t11 0t11 0t11 0", WHITE, 2.5),
    )


def _baked_apple():
    glaze = path("M-25-14Q0-36 25-14q0 14-8 6q-3 20-10 4q-6 8-11 0q-7 16-11-3q-9 6-10-7z", "#f0b04e", line=2)
    return _served(
        ellipse(0, 22, 34, 13, "#d98f45", line=0),
        path("M0-22C-40-38-42 30-10 30H10C42 30 40-38 0-22z", "#c9452f", shade=6),
        glaze,
        stroke("M2-22L10-42", DARK_WOOD, 6, outline=2),
        dots(CREAM, 4.5, (-6, -22), (3, -19), line=1.6),
        steam(-30, -30, 24),
        rim=RED,
    )


def _chocolate_cake():
    icing = path("M-36-12v12q5 9 9 2q4 16 11 5q6 7 11 1q6 15 12 0q6 6 11-2q7 10 10-3q5 4 8-3v-12z", "#4f2c22", line=0)
    swirls = dots(CREAM, 5.5, (-24, -15), (24, -15), (-13, -7), (13, -7), line=2)
    return _served(
        drum(0, -12, 36, 32, "#93593a", CHOCOLATE),
        icing,
        ellipse(0, -12, 36, 14.4, CHOCOLATE),
        stroke("M-34 17q34 20 68 0", TAN, 3),
        swirls,
        glyph("🍒", 0, -28, 30),
        rim=GOLD,
    )


def _tiramisu():
    block = "M-36-8L-4 6L34-10V16L-4 34L-36 18z"
    layers = [stroke(f"M-40 {y - 16}L-4 {y}L38 {y - 18}", color, 6) for y, color in ((16, "#a86c3f"), (29, "#a86c3f"))]
    body = (
        path(block, CREAM, line=0)
        + clipped(path(block, WHITE), layers)
        + path(block, None)
        + stroke("M-4 6V34", width=2)
    )
    return _served(
        body,
        path("M-36-8L2-24L34-10L-4 6z", CHOCOLATE),
        leaf(-4, -10, 16, -40, GREEN),
        glyph("☕", 26, -28, 34),
        rim=WOOD,
    )


def _risotto():
    rice = path("M-34 18C-34-24 34-24 34 18Q0 36-34 18z", "#fbe9b8", shade=5)
    grains = stroke("M-24 12l4-2M-14 18l4 1M0 20h4M14 18l4-2M22 8l3 2M-22 2l3-3", darker(SAND), 2)
    shavings = [
        group(ellipse(0, 0, 10, 6, "#8d7866", line=3, stroke=NIGHT), x=x, y=y, rotate=x * 2)
        for x, y in ((-10, -4), (10, -4), (0, 6))
    ]
    return _served(
        rice,
        grains,
        shavings,
        group(truffle(), x=28, y=-26, scale=0.38),
        leaf(-2, -10, 18, -30),
        color="#4f5568",
        rim=GOLD,
    )


def _onion_pancake():
    round_cake = ellipse(0, 12, 39, 22, CRUST) + ellipse(0, 6, 39, 22, "#f3cd7c")
    cuts = stroke("M-30-6L30 18M24-10L-24 22", darker(CRUST), 2)
    return _served(
        round_cake, cuts, _herbs((-26, 6), (-16, 10), (-8, -8), (6, -6), (18, 2), (26, 8), (-4, 18), (6, 20)), rim=LEAF
    )


def _lantern_stew():
    face = mirrored(path("M-24 10l8-11l7 12z", YOLK, line=2)) + path(
        "M-20 19l8 4l5-4l7 5l7-5l5 4l8-4q-6 16-20 16t-20-16z", YOLK, line=2
    )
    body = clipped(rect(-50, -14, 100, 70, WHITE), pumpkin())
    return (
        body,
        face,
        ellipse(0, -14, 38, 12, lighter(ORANGE)),
        ellipse(0, -13, 31, 8, "#9a5230", line=0),
        dots(GREEN, 3.5, (-14, -14), (12, -11)),
        dots(ORANGE, 4, (-2, -13), (20, -15)),
        steam(0, -34, 30),
    )


def _toasted_mallow(y):
    return rect(-20, y - 16, 40, 32, gradient(WHITE, CREAM, "#d98f45", across=True), 11), dots(
        CHOCOLATE, 2, (12, y - 5), (10, y + 6)
    )


def _yule_log():
    log = path("M-24-16L30-22C46-20 46 16 32 20L-24 32z", CHOCOLATE, shade=5)
    bark = stroke("M0-4l28-4M6 8l26-4M0 20l20-4", "#93593a", 2.5) + path(
        "M-20-16L30-22q8 2 10 10q-12 6-18 0q-10 10-18 3q-8 6-14 1z", WHITE, line=2
    )
    end = ellipse(-24, 8, 18, 24, "#b97a4c") + stroke(
        "M-24 8c6 0 5-11-1-11c-10 0-10 25 1 26c16 0 15-33 0-34", CREAM, 3.5
    )
    return _served(
        log,
        bark,
        end,
        leaf(10, -22, 20, -60),
        leaf(10, -22, 20, 50),
        dots(RED, 4.5, (6, -23), (14, -24), line=2),
        rim=RED,
    )


def _chicken_bucket():
    tub = "M-33-4H33L26 44H-26z"
    stripes = clipped(path(tub, WHITE), stroke("M-21-4L-16 44M0-4V44M21-4L16 44", RED, 10))
    drumstick = (
        stroke("M0-8V-26", CREAM, 6, outline=2.5),
        outlined(dots(CREAM, 4.5, (-3.5, -28), (3.5, -28)), line=2.5),
        path("M-5-14C-22 0-20 24 0 24S22 0 5-14z", "#e3a044", shade=4),
        dots("#b8702a", 1.8, (-6, 0), (4, -4), (7, 6), (-2, 8)),
    )
    pieces = [group(drumstick, x=x, y=y, rotate=x * 1.5) for x, y in ((-19, -16), (19, -16), (0, -14))]
    return pieces, path(tub, WHITE, line=0), stripes, path(tub, None), rect(-37, -7, 74, 9, WHITE, 4.5)


def _maki(x, y, filling):
    return (
        drum(x, y, 19, 20, "#2f4f3c", "#2f4f3c", 0.6),
        ellipse(x, y, 15.5, 9, WHITE, line=0),
        ellipse(x, y, 7, 4.5, filling, line=1.5),
    )


def _ink_pasta():
    strands = (
        "M-32 18C-36-14 30-22 32 16",
        "M-26 22C-30-4 26-12 24 22",
        "M-30 10Q0 36 30 10",
        "M-18 16C-20-22 24-16 12 22",
        "M-20 0Q0 20 22-2",
    )
    noodles = [stroke(d, "#4c4a58", 4, outline=1.5) for d in strands]
    return _served(
        path("M-33 18C-33-22 33-22 33 18Q0 34-33 18z", "#26242e"),
        noodles,
        glyph("🦑", 6, -22, 44),
        dots(RED, 4.5, (-24, 20), (22, 22), line=2),
        rim=PURPLE,
    )


def _blini(x, y):
    return drum(x, y, 21, 6, CRUST, "#f6d693", line=2.5), ellipse(x, y - 4, 14, 7, WHITE, line=2), caviar(x, y - 9, 12)


def _hotpot():
    pot = (
        mirrored(rect(-47, 6, 14, 9, COCOA, 4)),
        path("M-40 2C-42 52 42 52 40 2z", "#a8603f", shade=7),
        ellipse(0, 2, 40, 16, "#d99a6c"),
        ellipse(0, 3, 33, 11, "#f6d693", line=0),
    )
    return (
        pot,
        leaf(-20, 6, 26, -25, GREEN),
        glyph("🐡", 4, -16, 52),
        cube(-18, 4, 7, WHITE, 1.8),
        cube(24, 3, 6, WHITE, 1.8),
        stroke("M-26 26q26 14 52 0", GOLD, 3, dash="1 8"),
    )


def _barley_tea():
    ice = [
        group(rect(-8, -8, 16, 16, "#f7e3bd", 4, line=1.8), x=x, y=y, rotate=x * 2)
        for x, y in ((-14, -12), (6, -6), (-8, 10))
    ]
    tea = _glass(
        "M-30-32H22L16 42H-24z",
        rect(-40, -20, 80, 70, gradient("#e5a23f", "#a85a24"), line=0),
        ice,
        gloss("M-23-22l4 54", 4),
    )
    return stroke("M2-20L10-44h14", TEAL, 4.5, outline=2), tea, glyph("🌾", 28, 20, 42, tint="#e0b04e")


def _steak():
    meat = path("M-36 10C-40-14-8-22 14-14S42 10 28 20S-32 34-36 10z", "#8a4a2c")
    return _served(
        group(meat, y=6),
        meat.replace("#8a4a2c", "#b0653a"),
        stroke("M-24 12L-10-10M-10 17L6-9M5 17L20-5", "#5c2f1e", 3.5),
        glyph("🧄", 27, 22, 30),
        leaf(-24, 30, 20, -60),
        color=IRON,
        rim=STEEL,
    )


_OYSTER = [
    path("M-22 0C-24-20 14-22 24-4S-16 24-22 0z", "#9aa0ab", shade=3),
    ellipse(0, -3, 15, 9.5, YOLK, line=2),
    dots(CRUST, 2.5, (-6, -5), (5, 0)),
    _herbs((2, -8)),
]

DISHES = {
    10010001: glyph("🍞", size=80),
    10010002: glyph("🥞", size=88),
    10010003: _sunny_eggs(),
    10010004: glyph("🍮", size=88),
    10010005: _soup(
        TEAL,
        ORANGE,
        stroke("M-20-4q8-9 18-3t-6 6", CREAM, 3),
        group(pumpkin(), x=24, y=-24, scale=0.45),
        steam(-16, -32, 28),
    ),
    10010006: glyph("🧇"),
    10010007: _pumpkin_pie(),
    10010008: _served(glyph("🥓", 14, -2, 58), _fried_egg(-16, 14)),
    10010009: glyph("🫕", size=88),
    10010010: glyph("🥐"),
    10010011: _peach_tart(),
    10010012: _soup(CREAM, "#de4a35", leaf(-12, -2, 16, -50, GREEN), glyph("🍅", 24, -22, 36), steam(-16, -32, 28)),
    10010013: glyph("🍿", size=88),
    10010014: glyph("🍝", size=90),
    10010015: _skewer(glyph("🍄", 0, 26, 34), glyph("🍅", 0, -2, 32), glyph("🍄", 0, -30, 34, tint=WOOD)),
    10010016: _omelette(),
    10010017: _honey_toast(),
    10010018: glyph("🍕"),
    10010019: glyph("🧁", -2, 0, 86, tint="#9a86d8") + glyph("🫐", 26, 26, 36),
    10010020: _parfait(),
    10010021: glyph("🥮", -2, 4, 82) + glyph("🌰", 28, -26, 34),
    10010022: _served(
        glyph("🐟", 0, 2, 78, tint="#d1914a"),
        stroke("M-12-6l-5 20M-1-8l-5 22M10-6l-4 18", CHOCOLATE, 3),
        _lemon(26, 26),
        rim=TEAL,
    ),
    10010023: glyph("🥥", 20, -20, 48) + glyph("🍪", -10, 10, 66),
    10010024: glyph("🌮", size=88),
    10010025: glyph("🍤"),
    10010026: glyph("🍛", size=90),
    10010027: _steamer(),
    10010028: _skewer(cube(0, 22, 14, YOLK), glyph("🦐", 0, -2, 36), cube(0, -32, 14, YOLK)) + glyph("🍍", 28, 24, 42),
    10010029: _served(
        group(_OYSTER, y=-10), group(_OYSTER, x=-20, y=14, rotate=-10), group(_OYSTER, x=20, y=16, flip=True), rim=NAVY
    ),
    10010030: _served(
        leaf(-22, 26, 24, -80, GREEN),
        glyph("🦞", 0, -2, 76, rotate=-55),
        cube(28, 24, 9, "#fff0a8", 2),
        color=lighter(GOLD),
        rim=ORANGE,
    ),
    10010031: glyph("🍟"),
    10010032: glyph("🍔"),
    10010033: _fish_and_chips(),
    10010034: glyph("🍩"),
    10010035: _beef_stew(),
    10010036: _chocolate_cake(),
    10010037: glyph("🧋", size=90),
    10010038: _sundae(),
    10010039: glyph("🍙", size=80),
    10010040: glyph("🍜", size=86) + glyph("🌶️", -28, 26, 36),
    10010041: glyph("🌯"),
    10010042: _steak(),
    10010043: glyph("🥘", size=90),
    10010044: _tiramisu(),
    10010045: _served(
        flame(-22, -12, 48, RED),
        flame(24, -10, 44, RED),
        flame(0, -20, 54),
        glyph("🍖", 0, 10, 62, rotate=25),
        color=lighter(GOLD),
        rim=RED,
    ),
    10010046: _risotto(),
    10010047: _onion_pancake(),
    10010048: _baked_apple(),
    10010049: _lantern_stew(),
    10010050: _served(
        ellipse(0, 20, 34, 13, PURPLE, line=0),
        group(wobbling_ghost(WHITE), y=-2, scale=0.85),
        glyph("🍒", 6, -36, 20),
        color=NAVY,
        rim=ORANGE,
    ),
    10010051: glyph("🥗", size=88),
    10010052: _skewer(group([_toasted_mallow(y) for y in (34, -2, -38)], scale=0.9), rotate=40),
    10010053: glyph("🍦", size=90)
    + clipped(rect(-40, -50, 80, 52, WHITE), glyph("🍦", size=90, tint="#6fd8b4", line=0))
    + leaf(10, -22, 22, 50),
    10010054: _yule_log(),
    10010055: glyph("🍰"),
    10010056: _chicken_bucket(),
    10010057: glyph("🍡", size=88) + blossom(26, -24, 36) + blossom(-26, 26, 26),
    10010058: [_maki(0, -26, GREEN), _maki(-23, 8, ORANGE), _maki(23, 10, RED)],
    10010059: _soup(
        NAVY,
        "#fff6e0",
        dots(ORANGE, 3.5, (-22, -4), (2, 2)),
        _herbs((-12, -8), (-12, 2), (12, 2)),
        seashell(20, -20, 42, rotate=18),
        steam(-18, -32, 28),
    ),
    10010060: _ink_pasta(),
    10010061: glyph("🍣", size=88),
    10010062: glyph("🍱", size=86),
    10010063: _served(_blini(0, -8), _blini(-22, 16), _blini(22, 16), rim=GOLD),
    10010064: _hotpot(),
    10010065: _barley_tea(),
    10010066: glyph("🍹", -6, 0, 88) + glyph("🍉", 25, 24, 40),
    10010067: _shaved_ice(),
}
