"""The buildings' icons, by id."""

from art.icons.common import *


def _door(x, top, width, color=DARK_WOOD):
    return path(f"M{x - width / 2} 40V{top + width / 2}a{width / 2} {width / 2} 0 0 1 {width} 0V40z", color, line=2.5)


def _window(x, y):
    return rect(x - 6.5, y - 7, 13, 14, SKY, 4, line=2.2)


def _tavern():
    yield rect(-38, -12, 62, 52, CREAM, shade=4) + stroke("M-37 8H23M-18-10V8M4-10V8", WOOD, 3)
    yield path("M-45-10L-32-40H18L31-10z", "#b5533f", shade=5) + _door(-18, 15, 19) + _window(6, 23)
    yield glyph("🍺", 28, 4, 36)


def _cottage():
    yield rect(14, -38, 13, 26, STONE) + path("M-32 40V-4L0-30L32-4V40z", CREAM, shade=4)
    yield path("M-45 2L0-42L45 2L36 8L0-25L-36 8z", BLUE, shade=3) + circle(0, -5, 7, SKY, line=2.2) + _door(
        -10, 12, 20, RED
    )
    yield coin(29, 28, 34)


def _farm():
    yield path("M16 40V-22a13 13 0 0 1 26 0V40z", STEEL, shade=4) + stroke("M16-20H42M16 0H42", width=2)
    yield path("M-42 40V-8L-32-28L-9-39L14-28L24-8V40z", RED, shade=5) + stroke(
        "M-44-6L-33-29L-9-40L15-29L26-6", CREAM, 4, outline=2
    )
    yield rect(-25, 8, 32, 32, darker(RED), line=2.5) + stroke("M-22 11L4 37M4 11L-22 37", CREAM, 3) + circle(
        -9, -13, 7, GOLD, line=2.2
    )
    yield glyph("🥕", 28, 26, 36)


def _mine():
    yield gem(22, -28, 28, PURPLE, rotate=200) + path("M-46 40L-36-4L-14-36L8-28L32-12L46 40z", STONE, shade=7)
    yield rect(-20, 0, 34, 40, NIGHT) + stroke("M-21 38V0M15 38V0M-26-1H20", WOOD, 6, outline=2.2) + gem(27, 26, 38)


def _shop():
    yield rect(-36, -22, 72, 62, TAN, shade=4) + rect(-28, 0, 34, 24, DARK_WOOD, 3, line=2.5) + _door(21, 6, 17, TEAL)
    yield glyph("🍎", -19, 16, 15, line=1.5) + glyph("🧀", -3, 16, 16, line=1.5) + rect(-32, 23, 42, 6, WOOD, 2, line=2.2)
    yield rect(-22, -42, 44, 16, WOOD, 5) + awning(90, 30, TEAL, stripes=5, x=-45, y=-28)


def _shrine():
    spokes = around(0, 14, 22, 8)
    yield mirrored(rect(-32, -22, 9, 62, RED)) + rect(-37, -19, 74, 8, RED)
    yield path("M-45-40Q0-30 45-40L40-27Q0-21-40-27z", NAVY)
    for index, (start, end) in enumerate(zip(spokes, spokes[1:] + spokes[:1])):
        yield path(
            f"M0 14L{start[0]} {start[1]}A22 22 0 0 1 {end[0]} {end[1]}z",
            (GOLD, TEAL, CREAM, PURPLE)[index % 4],
            line=1.5,
        )
    yield circle(0, 14, 22, None) + circle(0, 14, 4, RED, line=2)


def _bounty_office():
    yield path("M-38 40V-26H-20V-38H20V-26H38V40z", WOOD, shade=5) + stroke(
        "M-36-10H36M-36 8H36M-36 24H36", DARK_WOOD, 2
    )
    yield star(0, -22, 28) + _door(21, 6, 19, NIGHT)
    yield group(
        rect(-16, -19, 32, 38, CREAM, 2, line=2.2),
        glyph("👹", 0, -4, 22, line=0),
        stroke("M-9 13H9", width=2.5),
        x=-15,
        y=15,
        rotate=-6,
    )


def _contest_hall():
    yield path("M-26-16a26 24 0 0 1 52 0z", PURPLE, shade=4) + rect(-38, -10, 76, 46, darker(TAN))
    yield [rect(x - 5, -10, 10, 46, WHITE, line=2.2) for x in (-33, -19, 19, 33)]
    yield rect(-44, -19, 88, 10, CREAM, 3) + rect(-45, 33, 90, 9, CREAM, 3) + glyph("🏆", 0, 13, 36) + star(0, -36, 20)


BUILDINGS = {
    10120001: joined(_tavern()),
    10120002: joined(_cottage()),
    10120003: joined(_farm()),
    10120004: joined(_mine()),
    10120005: joined(_shop()),
    10120006: joined(_shrine()),
    10120007: joined(_bounty_office()),
    10120008: joined(_contest_hall()),
}
