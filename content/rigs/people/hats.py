"""Hats and hoods."""

from .person import *

SKULLCAP = "M-34-79C-36-100-20-109 0-109S36-100 34-79Q0-86-34-79z"
BAND = "M-35-86Q0-93 35-86v8Q0-85-35-78z"
OPENING = "M-23-62C-24-78-12-85 4-85S28-78 27-62Q24-46 3-46T-23-62z"
GLINT = shine("M-22-96q6-7 15-8")


def wear(p, *svg, brim=-84):
    p.brim = brim
    p.add("hat", *svg)


def brimmed(p, crown, colour, band, reach=46, inside=""):
    wear(
        p,
        solid(oval(0, -85, reach, 8), colour),
        solid(crown, colour, inside + line("M-34-93q34 9 68 0", band, 7), shade=0),
    )


def cowl(p, colour, outline="M-35-62C-40-94-20-107 0-107S40-94 35-62Q32-41 1-41T-35-62z", inside=""):
    """A hood around the face."""
    p.hooded = True
    p.set("hair", clipped(OPENING, p.layers["hair"]))
    cloth = fill(outline, dark(colour)) + placed(fill(outline, colour), 1, -3) + inside
    hole = clipped(outline, clipped("M-90-160H90V0H-90z" + REVERSED_OPENING, cloth))
    p.add("hat", hole, line(outline + OPENING, INK, 2.6))


# Wound the other way round, so that it cuts a hole.
REVERSED_OPENING = "M-23-62Q-18-46 3-46Q24-46 27-62C28-78 20-85 4-85S-24-78-23-62z"
PEAKED = "M-35-62Q-40-84-30-98Q-34-106-42-108Q-20-114 2-108C26-106 39-90 35-62Q32-41 1-41T-35-62z"


def ears_out(p):
    """Pointed ears go through slits in a hood."""
    p.add("hatBack", placed(p.layers["farEar"], 3))
    p.add("hat", placed(p.layers["ear"], -4))


@piece
def hood(p, colour):
    cowl(p, colour, PEAKED, GLINT)
    ears_out(p)


@piece
def onesie_hood(p, colour):
    cowl(p, colour, inside=GLINT)


@piece
def hood_teeth(p):
    p.add(
        "hat",
        flat("M-17-78l5 6l3-10l6 6l3-9l5 7l5-7l3 9l6-6l2 9l4-4Q4-92-17-78z", WHITE, 1.5),
        dots([(-17, -92), (20, -92)], 3.2, INK),
        dots([(-16, -93), (21, -93)], 1.1, WHITE),
    )


@piece
def hood_fin(p, colour):
    p.add("hatBack", solid("M-14-100Q-14-118-26-128Q4-128 14-102z", colour))


@piece
def hood_ears(p, colour):
    p.add(
        "hatBack",
        pair(
            solid("M-19-98Q-33-126-21-142Q-3-130-6-100z", colour, fill("M-15-106q-8-16-5-27q8 10 5 27z", PINK), shade=0)
        ),
    )


@piece
def saucepan(p):
    wear(
        p,
        placed(
            cord("M-30-8h-26", UMBER, 5)
            + solid("M-31 2v-20q0-7 7-7h48q7 0 7 7v20z", STEEL, shine("M-22-17v11"))
            + flat(box(-35, -2, 70, 6, 3), SILVER, 2.4),
            0,
            -85,
            -6,
        ),
        brim=-86,
    )


@piece
def bucket(p, colour=STEEL):
    wear(
        p,
        placed(
            solid(
                "M-32 0l8-31h48l8 31z", colour, line("M-30-9h60M-28-23h56", dark(colour), 1.6) + shine("M-18-26l-4 18")
            )
            + flat(box(-35, -3, 70, 6, 3), light(colour), 2.4)
            + line("M-28-8q-16 16-6 30", width=2),
            0,
            -85,
            5,
        ),
        brim=-86,
    )


@piece
def kerchief(p, colour):
    spots = dots([(-20, -94), (-6, -101), (9, -99), (22, -92), (-8, -90), (6, -89), (-27, -85)], 1.9, WHITE)
    wear(
        p,
        flat("M-32-82q-12-10-17-2q6 7 17 2q-14 3-13 14q11-1 13-14z", colour, 2.2),
        solid("M-33-77C-37-98-20-106 0-106S35-98 33-80Q0-92-33-77z", colour, spots),
        brim=-86,
    )


@piece
def headband(p, colour):
    p.add(
        "hat",
        flat("M-31-80q-12-8-18 0q7 6 18 0q-13 5-13 15q11-2 13-15z", colour, 2.2),
        solid("M-31-85Q0-94 30-85l1 7Q0-86-32-77z", colour, shade=1.5, width=2.2),
    )


@piece
def rain_hat(p, colour):
    wear(
        p,
        solid("M-28-92Q-42-82-47-66Q-20-84 42-79Q36-88 28-92z", colour),
        solid("M-28-89C-28-116 28-116 28-90Q0-96-28-89z", colour, shine("M-17-100q6-6 13-6"), shade=0),
    )


@piece
def paper_hat(p):
    wear(
        p,
        solid("M-30-88L2-124L32-88z", WHITE, line("M-4-108h10M-10-102h24M-15-96h14m5 0h16", GREY, 2)),
        solid("M-40-93H42L32-81H-31z", WHITE),
        brim=-85,
    )


@piece
def nightcap(p, colour, trim=WHITE):
    wear(
        p,
        solid("M32-84Q30-118-6-117Q-42-114-48-76L-38-80L-33-90z", colour),
        cloud([(-45, -72, 6)], trim),
        solid(box(-35, -91, 70, 12, 6), trim),
    )


@piece
def cap(p, colour, badge=None):
    wear(
        p,
        solid(SKULLCAP, colour, GLINT),
        solid("M4-84Q30-91 49-80Q40-74 4-81z", dark(colour), shade=0),
        flat(oval(12, -96, 5), badge, 1.6) if badge else "",
    )


@piece
def backwards_cap(p, colour):
    wear(
        p,
        solid("M-22-86Q-42-90-53-78Q-40-74-22-79z", dark(colour), shade=0),
        solid(SKULLCAP, colour, GLINT),
        flat("M-3-83a8 9 0 0 1 16 0z", p.hair),
        line("M-3-84h16", WHITE, 2.5),
    )


@piece
def peaked_cap(p, colour, badge=GOLD):
    wear(
        p,
        solid("M-31-84L-38-100Q0-118 40-102L32-84z", colour, GLINT),
        flat("M-32-89Q0-94 33-89v7H-32z", BLACK, 2.2),
        flat("M-8-83Q22-87 43-79Q26-72-8-83z", BLACK, 2.2),
        star(10, -99, 6, badge),
    )


@piece
def sailor_cap(p, band=NAVY):
    p.add(
        "hat",
        placed(
            solid("M-19-8Q0-26 19-8z", WHITE)
            + solid("M-23 3l-4-14Q0-6 27-11L23 3Q0 7-23 3z", WHITE, line("M-26-1q26 5 52 0", band, 3)),
            -2,
            -97,
            -8,
        ),
    )


@piece
def visor(p, colour):
    p.add("hat", flat(BAND, dark(colour), 2.2), flat("M-14-84Q22-92 47-77Q20-72-14-84z", colour, 2.2))


@piece
def beret(p, colour, plume=None):
    wear(
        p,
        feather(-16, -100, 34, -35, plume) if plume else "",
        cord("M0-108l2-7", colour, 2),
        solid(
            "M-31-83Q-50-90-34-102Q-6-116 26-104Q42-94 31-85Q0-92-31-83z",
            colour,
            shine("M-28-98q10-7 20-7", opacity=0.3),
        ),
        brim=-88,
    )


@piece
def feathered_cap(p, colour, plume=RED):
    wear(
        p,
        solid("M-30-86Q-20-108-8-116Q18-108 34-86z", colour),
        feather(-12, -90, 38, -25, plume),
        solid("M-36-80l-2-15Q-4-88 46-85Q10-77-36-80z", dark(colour, 0.12)),
    )


@piece
def straw_hat(p, band=RED):
    brimmed(
        p,
        "M-26-88C-28-118 28-118 26-88Q0-81-26-88z",
        STRAW,
        band,
        50,
        line("M-12-104l3 3M2-107l2 4M13-103l2 3", TAN, 1.5),
    )


@piece
def ragged_hat(p):
    wear(
        p,
        solid("M-52-78l8-10Q0-100 44-90l9 10l-10-2l-3 5l-8-5Q0-86-32-81l-7 6l-3-6z", STRAW),
        solid(
            "M-25-90L-12-122l10 4l10-6L25-90Q0-85-25-90z",
            STRAW,
            line("M-30-94q30 7 60 0", PURPLE, 6) + flat(box(-2, -112, 10, 9, 1), RED, 1.3),
            shade=0,
        ),
    )


@piece
def cone_hat(p):
    wear(p, solid("M-50-82L0-116L50-82Q0-74-50-82z", STRAW, line("M0-116L-26-78M0-116V-76M0-116L26-78", TAN, 1.5)))


@piece
def cowboy_hat(p, colour, band=RED):
    wear(
        p,
        solid("M-25-86L-21-113Q-10-120 0-112Q10-120 21-113L25-86z", colour, line("M-30-94h60", band, 6)),
        solid("M-52-98Q-38-86 0-90Q38-86 52-98Q52-76 0-79Q-52-76-52-98z", colour),
    )


@piece
def top_hat(p, colour, band=RED):
    brimmed(p, "M-23-88L-27-126Q0-133 27-126L23-88Q0-82-23-88z", colour, band, 39, shine("M-18-121l2 20", opacity=0.3))


@piece
def witch_hat(p, colour, band=GOLD, inside=""):
    brimmed(p, "M-26-88Q-14-108-12-124Q-20-130-30-124Q-20-146 2-136Q14-116 27-88Q0-81-26-88z", colour, band, 49, inside)


@piece
def starry_hat(p, colour):
    witch_hat(
        p, colour, GOLD, star(4, -106, 6, YELLOW, 0) + star(-3, -122, 4, YELLOW, 0) + star(-11, -101, 3, YELLOW, 0)
    )
    p.add("hat", star(-31, -120, 7))


@piece
def grand_hat(p, colour, plume=PINK):
    p.add("hat", feather(-8, -96, 52, -40, plume), feather(-4, -96, 48, -5, WHITE))
    brimmed(p, "M-25-88C-26-114 26-114 25-88Q0-81-25-88z", colour, GOLD, 56)
    p.add("hat", blossom(-14, -94, 10, plume))


@piece
def basket_hat(p):
    p.add(
        "hat",
        leaf(-22, -104, 18, -55),
        leaf(22, -104, 18, 55),
        blossom(-15, -110, 10, RED),
        blossom(16, -110, 10, SKY),
        blossom(0, -116, 11, YELLOW, ORANGE),
    )
    brimmed(p, "M-25-88l-3-17h56l-3 17Q0-82-25-88z", TAN, TAN, 42)
    p.add("hat", line("M-25-99h50M-24-93h48M-15-104v17M-5-104v18M5-104v18M15-104v17", BROWN, 1.3))


@piece
def veil_hat(p):
    net = "M-40-84Q-42-44 1-42Q42-44 40-84z"
    p.add(
        "hat",
        fill(net, WHITE, 0.25),
        clipped(net, line("".join(f"M{x}-86l40 46m0-46l-40 46" for x in range(-80, 50, 10)), WHITE, 0.7, 0.7)),
        line(net, width=1.4),
    )
    brimmed(p, "M-26-88C-28-114 28-114 26-88Q0-81-26-88z", WHITE, GOLD)
    p.add(
        "hat",
        flat(oval(27, -116, 4, 5), ICE, 1.4),
        solid(oval(29, -108, 8, 5.5), GOLD, line("M26-114v12M31-114v12", INK, 2), shade=0, width=1.8),
    )


@piece
def tricorn(p, colour=BLACK, plume=WHITE):
    wear(
        p,
        feather(-18, -100, 42, -35, plume),
        solid(
            "M-48-84Q-34-92-28-106Q2-126 30-106Q36-92 50-84Q26-76 2-84Q-24-76-48-84z",
            colour,
            line("M-48-84Q-34-92-28-106Q2-126 30-106Q36-92 50-84", GOLD, 8),
        ),
        skull(3, -99, 1.3),
    )


@piece
def mortarboard(p):
    p.add(
        "hat",
        solid("M-21-100v11Q0-83 21-89v-11z", BLACK),
        solid("M0-114L42-103L0-94L-42-103z", BLACK, shade=0),
        line("M0-104L30-100v12", GOLD, 2),
        flat("M30-90l-3 9h6z", GOLD, 1.4),
    )


@piece
def turban(p, colour, jewel=RED):
    folds = line("M-36-94Q-10-96 6-82M36-96Q16-98 4-84M-28-108Q-4-108 14-94", dark(colour), 1.8)
    wear(
        p,
        solid("M-32-76C-48-100-24-118 0-118S48-100 32-76Q16-80 4-85Q-14-78-32-76z", colour, folds),
        feather(6, -98, 32, 15, WHITE),
        flat(oval(5, -94, 7.5), GOLD),
        gem(5, -94, 4, jewel),
    )


@piece
def toque(p, colour=WHITE, band=None, lift=0):
    puff = cloud([(-21, -113 - lift, 12), (0, -120 - lift, 15), (21, -113 - lift, 12)], colour)
    pleats = line(f"M-11-94v{-14 - lift}M11-94v{-14 - lift}M0-95v{-10 - lift}", dark(colour, 0.18), 1.6)
    wear(
        p,
        puff,
        fill(f"M-24-88v{-22 - lift}h48v{22 + lift}z", colour),
        line(f"M-25-90v{-12 - lift}M25-90v{-12 - lift}", width=2.6),
        pleats,
        solid("M-27-96Q0-101 27-96v10Q0-91-27-86z", band or colour, shade=2),
        brim=None,
    )


@piece
def tall_toque(p, colour, band):
    toque(p, colour, band, 14)


@piece
def laurel(p):
    p.add(
        "hat",
        pair(
            "".join(
                leaf(-x, y, 12, turn) for x, y, turn in ((4, -92, -70), (13, -93, -55), (21, -94, -35), (26, -98, -10))
            )
        ),
    )


@piece
def mushroom_cap(p, colour=RED):
    spots = fill(oval(-24, -98, 8, 6) + oval(4, -110, 9, 6) + oval(29, -94, 7, 6) + oval(2, -91, 5, 3.5), CREAM)
    wear(p, solid("M-47-84C-44-128 44-128 47-84Q46-76 32-79Q0-85-32-79Q-46-76-47-84z", colour, spots))


@piece
def clover_hat(p):
    lobe = solid("M0 0C-26-12-14-30 0-20C14-30 26-12 0 0z", GREEN, line("M0-3v-12", MINT, 1.5), shade=0, width=2.2)
    p.add("hat", placed("".join(placed(lobe, turn=45 + 90 * i) for i in range(4)), -4, -108, -10, 0.9))


@piece
def raindrop_cap(p):
    wear(
        p,
        solid(
            "M-34-79C-42-104-10-108-2-132C10-108 42-104 34-79Q0-88-34-79z", SKY, shine("M-24-92q3-8 12-13", 3.5, 0.8)
        ),
    )


@piece
def petal_hat(p, colour):
    petals = (
        solid(
            f"M0-110Q{x - 26}-100 {x - 13}-80Q{x} {-70 - (9 if abs(x) < 20 else 0)} {x + 13}-80Q{x + 24}-100 0-110z",
            colour,
        )
        for x in (-26, 26, 0)
    )
    wear(p, cord("M0-108q-1-12 8-15", GREEN), *petals, flat(oval(0, -108, 9, 4), BLACK))


@piece
def stalk_hat(p):
    wear(
        p,
        solid("M-4-104q-2-12 5-17l7 4q-5 4-3 13z", FOREST),
        solid(SKULLCAP, ORANGE, line("M-6-108q-14 10-12 28M8-108q14 10 12 28", dark(ORANGE), 2)),
        leaf(-2, -106, 20, -80),
    )


@piece
def eggshell(p):
    paint = line("M-24-101l6-4l6 4l6-4l6 4l6-4l6 4l6-4l6 4", ROSE, 3) + dots([(-8, -111), (6, -112)], 2.2, SKY)
    p.add("hat", solid("M-23-88C-24-126 24-126 23-88l-8-6l-7 7l-8-7l-8 7l-7-7z", ICE, paint))


@piece
def jester_cap(p, left=PURPLE, right=GREEN):
    point = "M2-86Q0-122-28-120Q-48-116-50-94Q-38-106-32-84z"
    wear(
        p,
        solid(point, left),
        mirrored(solid(point, right)),
        pair(flat(oval(-50, -90, 5), GOLD)),
        solid(BAND, GOLD, shade=2),
    )


@piece
def candle(p):
    p.add(
        "hat",
        flat(oval(0, -103, 13, 4), BRONZE),
        solid(box(-5, -119, 10, 16), CREAM, shine("M-2-116v5"), width=2),
        flame(0, -120, 7),
    )
