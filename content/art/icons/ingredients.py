"""The ingredients' icons, by id."""

from art.icons.common import *
from art.shared.rewards import seashell


def pumpkin():
    ribs = mirrored(ellipse(-20, 8, 24, 31, ORANGE, shade=6)) + ellipse(0, 8, 19, 33, lighter(ORANGE, 0.12), shade=6)
    return path("M-6-20q0-14 6-21l10 4q-6 7-4 17z", LEAF) + ribs


def wobbling_ghost(color):
    body = path("M-34 28C-30-10-30-36 0-36S30-10 34 28q-8 12-17 3q-8 11-17 2q-9 9-17-2q-9 9-17-3z", color, shade=7)
    face = mirrored(ellipse(-11, -8, 4, 6, INK, line=0), ellipse(-20, 3, 5, 3, PINK, line=0))
    return body + face + ellipse(0, 7, 5, 6.5, RED, line=2) + gloss("M-21-16q3-11 13-13", 4, 0.9)


def marshmallow(x, y, rotate, color, top=WHITE):
    return group(drum(0, -11, 17, 22, color, top), x=x, y=y, rotate=rotate)


def caviar(x, y, rx):
    rows = (
        (-0.42, (-0.3, 0, 0.3)),
        (-0.2, (-0.6, -0.2, 0.2, 0.6)),
        (0.05, (-0.8, -0.4, 0, 0.4, 0.8)),
        (0.22, (-0.2, 0.2)),
    )
    pearls = [(x + dx * rx, y + dy * rx) for dy, row in rows for dx in row]
    return joined(
        circle(px, py, rx * 0.22, "#2f3038", line=1, stroke="#15151a")
        + circle(px - rx * 0.06, py - rx * 0.07, rx * 0.06, STEEL, line=0)
        for px, py in pearls
    )


def truffle():
    lumps = [circle(x, y, 14, "#4b3c3a", line=0) for x, y in around(-8, -8, 22, 9)] + [
        circle(-8, -8, 26, "#4b3c3a", line=0)
    ]
    warts = dots("#6f5c55", 4, (-22, -20), (-6, -28), (8, -18), (-28, -2), (-11, -10), (-18, 12))
    veins = stroke("M8 14q8 6 4 16M20 6q-3 10 6 12t8 8M18 36q2-12 10-10M26 18l8-6", CREAM, 2)
    return (
        outlined(lumps, line=3, color=NIGHT)
        + warts
        + circle(21, 21, 22, "#4b3c3a")
        + circle(21, 21, 17, "#a08a74", line=0)
        + veins
    )


def _flour_sack():
    return (
        path("M-27-20Q0-62 27-20z", WHITE, shade=4),
        path("M-28-18C-44 10-44 44-20 44H20C44 44 44 10 28-18z", TAN, shade=7),
        rect(-34, -25, 68, 14, lighter(TAN), 7),
        glyph("🌾", 0, 16, 40, line=1.5),
    )


def _milk_bottle():
    bottle = "M-13-36v10C-13-18-26-16-26-2V36q0 9 9 9h34q9 0 9-9V-2C26-16 13-18 13-26v-10z"
    label = rect(-30, 0, 60, 34, SKY, line=2) + glyph("🐮", 0, 17, 36, line=1.5)
    return (
        path(bottle, WHITE, shade=5),
        clipped(path(bottle, WHITE), label),
        path(bottle, None),
        rect(-17, -44, 34, 9, BLUE, 4.5),
    )


def _rice_bowl():
    grains = [
        group(ellipse(0, 0, 5.5, 2.8, WHITE, line=1.2, stroke=STONE), x=x, y=y, rotate=x * 7 + y * 5)
        for x, y in ((-22, -6), (-10, -14), (-2, -26), (4, -12), (14, -20), (22, -6), (-6, -3), (11, -2))
    ]
    return (
        path("M-36 4C-26-46 26-46 36 4z", WHITE, shade=3),
        grains,
        path("M-42 2H42C40 26 28 34 17 37v7h-34v-7C-28 34-40 26-42 2z", DARK_WOOD, shade=5),
        stroke("M-34 13H34M-27 23H27", LIGHT_WOOD, 2.5),
    )


def _cloud_tea():
    return (
        outlined(cloud(0, -20, 70), line=3),
        stroke("M28 10c22-4 20 22-4 20", TEAL, 5, outline=2.5),
        path("M-34 2C-34 56 34 56 34 2z", TEAL, shade=6),
        ellipse(0, 2, 34, 10, "#cfe58f"),
        leaf(-8, 36, 24, 40, GREEN),
    )


def _green_onion(rotate):
    blades = stroke("M0 0L-8-42M0 0L7-44", LEAF, 6, outline=2.5)
    stem = rect(-5.5, -8, 11, 46, gradient(GREEN, WHITE, WHITE), 5.5, line=2.5)
    return group(
        stroke("M0 36l-4 8M0 36l4 8", LIGHT_WOOD, 2.5), blades, stem, y=0, x=(rotate - 35) * -0.55, rotate=rotate
    )


def _fiddlehead(x, y, scale, color):
    coil = "M-12 52C-18 20-26-4-18-22C-8-44 26-38 24-14C22 6-4 6-4-12C-3-22 10-22 9-13"
    return group(
        stroke(coil, color, 8.5, outline=2.8), stroke(coil, lighter(color), 2, dash="1 7"), x=x, y=y, scale=scale
    )


def _coffee_bean(x, y, rotate):
    return group(
        ellipse(0, 0, 17, 23, "#8a5433", shade=5), stroke("M1-20c-9 14 8 24-2 40", NIGHT, 3.5), x=x, y=y, rotate=rotate
    )


def _kelp(x, rotate, color):
    blade = path("M0 0C-18-14-2-24-12-38S-2-62-6-82C16-70 4-58 12-44S4-20 0 0z", color, shade=4)
    return group(blade, stroke("M0-6C-4-24 4-40 0-66", lighter(color), 2), x=x, y=42, rotate=rotate)


def _lotus_slice(x, y):
    holes = [group(ellipse(0, -16, 4.5, 7, "#b08f78", line=1.6), rotate=turn * 360 / 7) for turn in range(7)]
    return group(
        circle(2, 4, 29, "#d9b58f"),
        circle(0, 0, 29, "#fbeedd"),
        holes,
        circle(0, 0, 3.5, "#b08f78", line=1.6),
        x=x,
        y=y,
    )


def _tuna():
    body = path("M-45 0Q-14-38 30-5L45-22Q39 0 45 22L30 5Q-14 36-45 0z", "#34528a", line=0)
    fins = path("M-12-18L2-34L8-14zM-4 16L8 30L12 12z", GOLD, line=2.5)
    belly = clipped(body, path("M-50 2Q-10-4 34 2V30H-50z", STEEL, line=0))
    details = (
        circle(-31, -4, 4, WHITE, line=1.5)
        + circle(-31, -4, 1.8, INK, line=0)
        + path("M-17 0L4 3L-15 9z", NAVY, line=2)
    )
    return group(fins, outlined(body, belly, line=3), details, gloss("M-22-13q16-6 32 2"), rotate=20, scale=0.94)


INGREDIENTS = {
    10000101: _flour_sack(),
    10000102: glyph("🥚", size=78),
    10000103: _milk_bottle(),
    10000104: pumpkin(),
    10000105: glyph("🥓"),
    10000106: glyph("🧀"),
    10000107: glyph("🍅", size=80),
    10000108: glyph("🌽"),
    10000109: glyph("🍄", size=80),
    10000110: glyph("🍯"),
    10000111: glyph("🫐"),
    10000112: glyph("🐟"),
    10000113: glyph("🥥"),
    10000114: glyph("🦐"),
    10000115: glyph("🦀", size=88),
    10000116: glyph("🍍", size=88),
    10000117: glyph("🥔", size=80),
    10000118: glyph("🥩"),
    10000119: [cube(-20, 14, 21, WHITE), cube(21, 16, 21, "#ecc996"), cube(0, -18, 21, WHITE)],
    10000120: glyph("🥕"),
    10000121: glyph("🍫"),
    10000122: _rice_bowl(),
    10000123: glyph("🌶️"),
    10000124: glyph("🧄", size=80),
    10000125: glyph("🫒"),
    10000126: [_coffee_bean(2, -20, 65), _coffee_bean(-21, 16, -25), _coffee_bean(22, 18, 25)],
    10000127: glyph("🧈", size=88) + sparkles(0, 0, 88, GOLD),
    10000128: glyph("🍑", size=80) + heart(30, -28, 26, PINK),
    10000129: glyph("🌙", 26, -24, 36) + glyph("🍇", -6, 4, 78),
    10000130: glyph("🌰", 0, 10, 70) + crown(8, -28, 40, rotate=14),
    10000131: glyph("🦪") + circle(4, 0, 15, "#fdeef5", shade=4) + gloss("M-4-3q2-5 7-5", 3, 1) + sparkle(26, -28, 22),
    10000132: glyph("🦞", size=88),
    10000133: _cloud_tea(),
    10000134: stroke("M-38 36Q-4 14 36-40M-28 42Q8 26 42-22", "#54382a", 6, outline=2)
    + glyph("🌼", -10, -8, 58, tint="#fff0a8"),
    10000135: glyph("🍖", tint="#e0452e") + flame(-24, -26, 34),
    10000136: truffle(),
    10000137: glyph("🍎", size=80),
    10000138: [_green_onion(turn) for turn in (20, 35, 50)],
    10000139: wobbling_ghost("#cdc4f5"),
    10000140: _fiddlehead(22, 8, 0.68, LEAF) + _fiddlehead(-14, -4, 0.92, GREEN),
    10000141: [
        marshmallow(2, -20, 20, "#fdf4ee"),
        marshmallow(-22, 18, -18, "#f9bfd0"),
        marshmallow(22, 20, 14, "#fdf4ee", "#fde0e8"),
    ],
    10000142: glyph("🌿", tint="#6fd8cc") + glyph("❄️", 26, 26, 32),
    10000143: glyph("🍓", size=80),
    10000144: glyph("🍗"),
    10000145: [_kelp(-8, -20, "#3f7d52"), _kelp(8, 22, "#3f7d52"), _kelp(0, 0, "#559a5c")],
    10000146: seashell(0, 0, 92, line=3),
    10000147: glyph("🦑", size=88),
    10000148: _tuna(),
    10000149: _lotus_slice(13, -14) + _lotus_slice(-14, 10),
    10000150: [drum(0, 2, 40, 20, NAVY, GOLD), stroke("M-38 17q38 22 76 0", GOLD, 3), caviar(0, -2, 34)],
    10000151: glyph("🐡"),
    10000152: glyph("🌾", tint="#e0b04e"),
    10000153: glyph("🍉"),
}
