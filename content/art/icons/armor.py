"""The armour chain's icons, by id."""

from art.icons.common import *

_TORSO = "M-14-36Q0-24 14-36L30-30Q24-8 30 0L27 38Q0 46-27 38L-30 0Q-24-8-30-30z"
_SHIRT = "M-14-36Q0-24 14-36L32-30L45-4L31 3L28-4V40H-28V-4L-31 3L-45-4L-32-30z"


def _body(color, *pattern, outline=_TORSO):
    return path(outline, color, shade=6) + clipped(path(outline, WHITE), pattern) + path(outline, None)


def _scales(color, size):
    rows = enumerate(range(-34, 44, size))
    arcs = (
        f"M{x + row % 2 * size * 0.7} {y}q{size * 0.7} {size * 1.2} {size * 1.4} 0"
        for row, y in rows
        for x in range(-56, 50, round(size * 1.4))
    )
    return stroke("".join(arcs), color, 1.8)


def _pauldrons(color, *ornament):
    return mirrored(ornament, path("M-19-34C-40-42-48-22-45-8Q-26-8-19-34z", color, shade=4))


def _belt(color, buckle=GOLD):
    return rect(-29, 18, 58, 9, color, 2, line=2.2) + rect(-6, 16, 12, 13, buckle, 3, line=2.2)


def _apron():
    straps = stroke("M-14-22C-18-50 18-50 14-22M-26 2q-14-4-18 12M26 2q14-4 18 12", RED, 4, outline=2)
    return (
        straps
        + path("M-17-24H17Q17-2 29 0L32 42H-32L-29 0Q-17-2-17-24z", WHITE, shade=5)
        + path("M-13 12H13V22q0 9-13 9t-13-9z", RED, line=2.2)
    )


_QUILTING = stroke("".join(f"M{x}-40l80 80M{x + 80}-40l-80 80" for x in range(-104, 40, 18)), darker("#8fae6a"), 1.8)
_RIDGE = stroke("M0-28V18M-26 4Q0 14 26 4", darker(STEEL, 0.4), 2.2)

ARMOR = {
    10070001: _apron(),
    10070002: _body(
        "#8fae6a", _QUILTING, stroke("M0-30V44", width=2.5), dots(CREAM, 3.5, (0, -12), (0, 6), (0, 24), line=1.8)
    ),
    10070003: _body("#a8683c", path("M-12-34L0 4L12-34z", TAN, line=2), stroke("M-7-22L5-14M7-22L-5-14", width=2))
    + _belt(COCOA),
    10070004: _body("#aab3bd", _scales(IRON, 5), outline=_SHIRT) + _belt(DARK_WOOD, STEEL),
    10070005: _body(
        "#8f98a3",
        _RIDGE,
        dots(STEEL, 2.5, (-20, -24), (20, -24), (-20, 32), (0, 35), (20, 32), line=1.4),
        gloss("M-16-16q-3 8-1 14", 4),
    ),
    10070006: _body("#e3eaf0", path("M-12-34H12V44H-12z", BLUE, line=2), sign("plus", 0, -6, 16, GOLD, line=0))
    + _belt(NAVY)
    + _pauldrons(STEEL),
    10070007: _body("#f58f86", _scales("#c95a64", 9))
    + _belt(TEAL, WHITE)
    + _pauldrons(TEAL, stroke("M-32-34l-4-9m2 4l6-4M-42-26l-3-9", PINK, 4, outline=1.8))
    + circle(0, -10, 7, WHITE, line=2, shade=2),
    10070008: _body("#a9dcf2", glyph("❄️", 0, -6, 32, line=1.5))
    + _belt(BLUE, WHITE)
    + _pauldrons("#e2f6ff", path("M-44-20L-45-43L-35-32L-30-46L-22-30z", WHITE, line=2.2)),
    10070009: _body("#c9402f", _scales("#7a2424", 11))
    + _belt(NIGHT)
    + _pauldrons("#54303a", path("M-40-28Q-48-36-43-46Q-38-36-28-34z", CREAM, line=2.2))
    + gem(0, -10, 22, GREEN),
    10070010: [
        rays(0, 0, 98, opacity=0.9),
        _body(GOLD, glyph("☀️", 0, -6, 34, line=1.8, tint="#ff7a2e")),
        _belt(WHITE, RED),
        _pauldrons(WHITE, path("M-40-24L-46-42L-26-34z", GOLD, line=2.2)),
        sparkles(0, 4, 88),
    ],
}
