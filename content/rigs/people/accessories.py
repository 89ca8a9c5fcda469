"""What is worn over an outfit, and on the back."""

from .clothes import hem
from .person import *

# Over the outfit


@piece
def apron(p, colour=WHITE):
    p.add(
        "body",
        solid(
            "M-5-43H11l1 11q5 7 5 17q-14 4-28 0q0-10 5-17z",
            colour,
            line("M-2-26h10v5q-5 3-10 0z", dark(colour, 0.35), 1.2),
            shade=2,
            width=1.8,
        ),
    )


@piece
def sash(p, colour):
    p.add("body", cord("M-10-44L15-21", colour, 4), flat(oval(8, -28, 4), GOLD, 1.5))


@piece
def heart_sash(p):
    p.add("body", cord("M-10-44L15-21", WHITE, 4), flat("M5-24C-8-33 0-41 5-35C10-41 18-33 5-24z", RED, 1.5))


@piece
def bandolier(p):
    p.add(
        "body",
        cord("M-11-44L15-20", UMBER, 3),
        *(
            flat(oval(x, y, 4), BLACK, 1.4) + dots([(x + 1, y - 4)], 1.3, ORANGE)
            for x, y in ((-4, -36), (3, -29), (10, -22))
        ),
    )


@piece
def satchel(p):
    p.add(
        "body",
        cord("M11-45L-8-24", BROWN, 1.5),
        flat("M-12-29l11-3l2 8h-12z", WHITE, 1.3),
        solid(box(-17, -26, 19, 13, 3), BROWN, line("M-17-21h19", width=1.3), width=2),
    )


@piece
def badge(p):
    p.add("collar", star(8, -35, 6))


@piece
def poncho(p, colour):
    p.add(
        "collar",
        solid(
            "M-12-49h25L24-33L2-19L-24-33z",
            colour,
            line("M-24-38L2-25L24-38", CREAM, 2.5) + line("M-22-42L2-30L22-42", TEAL, 2),
        ),
    )


@piece
def shawl(p, colour):
    p.add(
        "collar",
        solid(
            "M-13-49h26L21-35L3-28L-21-34z",
            colour,
            dots([(x, -35 + (14 - abs(x - 2)) / 5) for x in range(-14, 18, 5)], 1, WHITE),
        ),
        gem(3, -37, 2.6, GOLD),
    )


@piece
def scarf(p, colour):
    p.add(
        "collar",
        solid("M-8-44Q-22-44-32-34l7 6Q-18-38-6-38z", colour, width=2.2),
        solid(box(-16, -50, 34, 11, 5), colour, width=2.2),
    )


@piece
def neckerchief(p, colour):
    p.add("collar", solid("M-12-48h28Q12-38 3-33Q-8-38-12-48z", colour, shade=2, width=2))


@piece
def bow_tie(p, colour):
    p.add("collar", flat("M3-41l-8-4v9zM3-41l8-4v9z", colour, 1.6), flat(oval(3, -41, 2), colour, 1.3))


@piece
def pendant(p, ribbon, metal=GOLD):
    p.add(
        "collar", cord("M-10-46Q3-38 14-46", ribbon, 2), flat(oval(3, -37, 4.2), metal, 1.6), line("M3-37v3", width=1.2)
    )


@piece
def beads(p, colour):
    p.add(
        "collar",
        *(flat(oval(x, y, 2.7), colour, 1.2) for x, y in ((-8, -43), (14, -43), (-3, -40), (9, -40), (3, -38))),
    )


@piece
def bell_harness(p):
    p.add(
        "body",
        cord("M-11-44L15-20M13-44L-13-20", RED, 2),
        *(flat(oval(x, y, 3.4), GOLD, 1.4) for x, y in ((1, -32), (-8, -24), (10, -24))),
    )


@piece
def chains(p):
    p.add(
        "collar",
        *(
            cord(oval(x, y, 2.8, 2), SILVER, 0.6)
            for x, y in ((-11, -40), (-6, -35), (-1, -31), (5, -27), (11, -24), (16, -22), (12, -40), (7, -36))
        ),
        skull(2, -33),
    )


@piece
def ruff(p, colour=WHITE):
    p.add("collar", cloud([(-13, -45, 4.5), (-6, -42, 4.5), (2, -41, 4.5), (10, -42, 4.5), (16, -45, 4)], colour))


@piece
def feather_mantle(p, colour):
    p.add("collar", *(leaf(x * 0.6, -48, 20, 180 - x * 4, colour) for x in (-20, 20, -12, 12, -4, 4)))


# On the back

CAPE = "M-12-50Q-30-34-35-7Q-6 0 25-8Q24-34 12-50z"


@piece
def cape(p, colour, trim=None):
    p.add("cape", solid(CAPE, colour, hem(trim, -7, 6) if trim else ""))
    p.add("collar", pair(flat("M2-43Q-6-39-16-43l3-6z", colour, 1.8), 2), flat(oval(2, -42, 2.6), GOLD, 1.3))


@piece
def patched_cape(p, colour):
    p.add(
        "cape",
        solid("M-12-50Q-30-34-37-7l8-3l5 5l6-4L25-8Q24-34 12-50z", colour, flat(box(-32, -22, 9, 8, 1), TAN, 1.3)),
    )


@piece
def ermine(p, colour):
    p.add("cape", solid(CAPE, colour, hem(WHITE, -8, 9) + dots([(-29, -8), (-23, -7), (22, -8)], 1.2, INK)))
    ruff(p)
    p.add("collar", dots([(-12, -43), (-4, -40), (5, -40), (13, -42)], 1.1, INK))


@piece
def high_collar(p, lining, outside=BLACK):
    p.add(
        "cape",
        solid(
            "M-12-50Q-32-34-39-6l11-5l7 6L29-7Q26-34 12-50z",
            lining,
            line("M-12-50Q-32-34-39-6M29-7Q26-34 12-50", outside, 8),
        ),
        pair(solid("M0-40L-26-42Q-40-54-48-78L0-64z", lining, line("M-26-42Q-40-54-48-78", outside, 6))),
    )


def wings(p, *svg):
    p.set("wings", pair("".join(svg), -2))


UPPER_WING, LOWER_WING = "M-6-42C-22-84-62-88-55-62Q-48-42-6-40z", "M-6-40C-40-46-54-26-42-17Q-26-12-6-38z"


@piece
def glass_wings(p, colour):
    wings(
        p,
        *(
            solid(path, light(colour), line(vein, colour, 1.6), shade=0, width=2.2)
            for path, vein in (
                ("M-6-40C-30-42-48-30-42-23Q-28-18-6-38z", "M-10-39l-26 11"),
                ("M-6-42C-26-72-60-76-55-61Q-46-44-6-40z", "M-10-42l-38-21"),
            )
        ),
    )


@piece
def butterfly_wings(p, colour, spot):
    wings(
        p,
        solid(LOWER_WING, spot, dots([(-37, -26)], 4, colour)),
        solid(UPPER_WING, colour, dots([(-44, -65)], 7, spot) + dots([(-44, -65), (-37, -51)], 2.8, WHITE)),
    )


@piece
def great_wings(p, colour, spot):
    butterfly_wings(p, colour, spot)
    p.set("wings", placed(p.layers["wings"], 0, 9, size=1.25))


@piece
def ladybird_wings(p):
    wings(
        p, solid("M-6-50C-34-66-54-40-44-18Q-18-22-6-50z", RED, dots([(-36, -44), (-39, -29), (-27, -34)], 3.6, BLACK))
    )


@piece
def flame_wings(p):
    wings(p, placed(flame(0, 0, 22, RED, GOLD), -14, -36, -62))


@piece
def snowflake_wings(p):
    arm = "M0 0v-19M-5-16l5 5l5-5"
    wings(
        p,
        placed(
            "".join(
                placed(line(arm, colour, width), turn=60 * i)
                for colour, width in ((INK, 6.5), (ICE, 3))
                for i in range(6)
            ),
            -37,
            -42,
            15,
        ),
    )


@piece
def lightning_wings(p):
    wings(p, solid("M-8-40L-34-62l-2 8L-60-72L-44-40l3-7l11 10l-18 18l36-13z", YELLOW))


@piece
def fin_wings(p, colour):
    wings(
        p,
        solid(
            "M-8-40L-50-72Q-46-60-57-52Q-46-46-53-34Q-42-32-42-19z",
            colour,
            line("M-8-40L-55-52M-8-40L-52-34", WHITE, 1.6),
        ),
    )


@piece
def petal_wings(p, colour):
    petal = solid("M0 0Q-19-26-7-48l7 7l7-7Q19-26 0 0z", colour, line("M0-6v-24", ROSE, 1.5), width=2.2)
    wings(p, *(placed(petal, -10, -40, turn, size) for turn, size in ((-118, 0.8), (-48, 1.15), (-82, 1))))


@piece
def pelt(p, colour=GREY):
    p.add("cape", solid("M-14-50Q-36-40-34-14l7-5l4 7l6-7L14-20V-50z", colour))
    p.add("arm", cloud([(-3, 0, 5), (3, 0, 5), (0, 4, 5)], colour))
