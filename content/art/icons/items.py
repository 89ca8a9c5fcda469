"""The icons of passive skills, totems, statues and tickets, by id."""

from art.icons.common import *


def _tile(color):
    return rect(-46, -46, 92, 92, color, 22, shade=6) + rays(0, -2, 88, WHITE, 8, 0.3)


def _skill(color, symbol):
    return _tile(color) + glyph(symbol, 0, -2, 62)


def _falling_rock(rock, tail):
    trail = path("M-28-4L12-38L10-26L38-40L26-12L38-14L4 28z", tail) + path(
        "M-16 0L22-24L0 16z", lighter(tail, 0.6), line=0
    )
    return trail + circle(-13, 13, 22, rock, shade=6) + dots(darker(rock, 0.35), 4, (-20, 8), (-6, 18))


PASSIVES = {
    10130001: _skill(RED, "⚔️"),
    10130002: _skill("#7d8ea6", "🛡️"),
    10130003: _skill(GOLD, "🎯"),
    10130004: _skill("#d9f2c4", "💚") + sign("plus", 0, -4, 24, line=0),
    10130005: _skill(TEAL, "💨"),
    10130006: _tile("#54306b") + group(_falling_rock(DARK_WOOD, ORANGE), scale=0.85),
    10130007: _skill("#a83440", "😤"),
    10130008: _skill(LEAF, "🎒"),
    10130009: _skill(PINK, "🍖"),
    10130010: _skill(NAVY, "⚡"),
    10130011: _skill("#4f5a4a", "👹"),
    10130012: _skill(ORANGE, "🔨"),
    10130013: _skill(PURPLE, "🪄"),
    10130014: _skill(BLUE, "💥"),
}

# A row for each ability, from grade 1 to 5; the table below redraws some of them.
_TOTEMS = """
    🪨 🦷 🥁 📯 🐉
    🌿 🧣 🧪 💝 🪶
    ☂️ 🐢 🪖 ⚓ 🛡️
    🍀 🎲 🔭 🎯 🔮
    🥾 🦴 💣 💀 ⚡
    🕯️ 🪵 🧱 🧤 ☀️
    🥄 🪣 🫖 🏺 🌙
    🥢 🧂 🔪 ⏲️ ☄️
    🔔 🪞 🪆 🎩 🪄
    🧨 🪔 🏮 ⏳ 🔥
    🧺 📦 ⚖️ 🎒 🗝️
""".split()

_FANG = path("M-18-24C-22 6-10 30 16 44C6 20 16 0 18-24z", CREAM, shade=6) + rect(-21, -32, 42, 13, WOOD, 5)
_HELMET = [
    path("M-36 36V0C-36-48 36-48 36 0V36L14 42V12H-14V42z", "#aab3bd", shade=7),
    rect(-38, -6, 76, 11, IRON, 4),
    rect(-5, -38, 10, 64, STEEL, 4),
    dots(STEEL, 2, (-28, -0.5), (-16, -0.5), (16, -0.5), (28, -0.5)),
]
_CANDLE = [
    circle(32, 26, 9, None, line=4),
    ellipse(0, 34, 32, 10, GOLD, shade=3),
    rect(-12, -12, 24, 46, CREAM, 5, shade=4),
    flame(0, -29, 32),
]
_BRICK = [
    path("M-42 2L8-14L42-2V22L-8 40L-42 26z", "#c9603f", shade=6),
    path("M-42 2L8-14L42-2L-8 15z", "#e58a62"),
    stroke("M-8 15V40"),
]
_MITT = [
    path("M-16 24V12C-36 2-32-14-19-7C-24-48 24-46 20-6L16 24z", RED, shade=5),
    dots(CREAM, 3, (-6, -20), (8, -14), (-4, -4), (8, 6), (-6, 12)),
    rect(-19, 22, 38, 15, CREAM, 5),
]
_LAMP = [
    stroke("M-26 2C-50-12-48 24-22 20", GOLD, 4, outline=2.5),
    path("M-16 38L-6 24H4L14 38z", darker(GOLD)),
    path("M-28 0H14Q26 4 32-8H42C30 36-30 44-28 0z", GOLD, shade=6),
    path("M-20 0q13-22 26 0z", GOLD) + circle(-7, -14, 4, RED, line=2),
]
_CRATE = [
    rect(-38, -38, 76, 76, WOOD, 5, shade=5),
    rect(-27, -27, 54, 54, DARK_WOOD, line=2.5),
    stroke("M-9-26V26M9-26V26", width=2),
    stroke("M-24 24L24-24", LIGHT_WOOD, 9, outline=2.2),
    [nail(x, y, 2.5) for x in (-32, 32) for y in (-32, 32)],
]

TOTEMS = {10170001 + index: glyph(symbol, size=80) for index, symbol in enumerate(_TOTEMS)} | {
    10170002: stroke("M-42-42Q0-14 42-42", RED, 4, outline=2) + _FANG,
    10170010: glyph("🪶", tint="#ff6a2e") + sparkles(0, 0, 84, GOLD),
    10170014: glyph("⚓", size=80, tint="#b5683f"),
    10170009: stroke("M0-16C-52-50 52-50 0-16", GOLD, 3.5, outline=2)
    + heart(0, 10, 74, GOLD, line=3)
    + heart(0, 10, 42),
    10170013: _HELMET,
    10170026: _CANDLE,
    10170028: [flame(6, -24, 42), _BRICK],
    10170029: group(_MITT, x=18, y=-4, rotate=18, flip=True) + group(_MITT, x=-12, y=2, rotate=-12),
    10170040: _falling_rock(SKY, BLUE) + sparkle(30, 24, 22),
    10170047: [flame(36, -20, 24), _LAMP],
    10170052: _CRATE,
}


def _statue(animal, color):
    plinth = path("M-24 20H24L30 36H-30z", color, shade=3) + rect(-36, 34, 72, 11, darker(color), 3)
    return plinth + glyph(animal, 0, -11, 68, tint=color)


def _shard(animal, color):
    piece = path("M-36-18L-8-43L6-30L30-36L42 4L26 14L28 36L-8 43L-18 26L-40 20z", color, shade=8)
    return piece + glyph(animal, 0, 0, 52, tint=color, line=2) + stroke("M6-30l-4 9M26 14l-8 2M-18 26l5-6", width=2.5)


def _ticket(color, mark):
    return group(ticket(0, 0, 88, color, line=3), glyph(mark, -11, -1, 38, line=2), rotate=-16)


_TORN_CONTRACT = (
    path("M-32-34H30V0L18 8L20 22L4 20L-4 38L-16 30L-32 42z", GRADE_COLORS[4], shade=5)
    + rect(-41, -43, 80, 15, darker(GRADE_COLORS[4]), 7.5)
    + stroke("M-20-16H18M-20-4H10", darker(PURPLE), 3.5)
    + star(-10, 14, 28)
)

OTHER_ITEMS = {
    10220000: _statue("🐁", STONE),
    10220001: _statue("🐇", "#cf8a52"),
    10220002: _statue("🐺", "#9db8d4"),
    10220003: _statue("🦅", "#b49be8"),
    10220004: _statue("🐉", GOLD),
    10220006: _ticket(RED, "🔥"),
    10220007: _TORN_CONTRACT,
    10220008: _shard("🦅", "#b49be8"),
    10220009: _shard("🐉", GOLD),
    10220010: _ticket(BLUE, "🌧️"),
}
