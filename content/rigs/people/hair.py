"""Hair and beards. A style is a fringe over the head, with a mane behind the body or a knot on top."""

from .person import *

DOME = "M-31-64C-37-92-20-104 0-104S37-92 31-66"
# Each runs from the right temple back to the left.
LEVEL = "L26-76Q4-80-19-76L-22-62Q-28-58-31-64z"
SWEPT = "Q27-71 25-78Q4-76-9-88Q-12-78-21-75L-23-62Q-29-59-31-64z"
PARTED = "Q16-75 5-90Q-6-76-21-74L-23-62Q-29-59-31-64z"
JAGGED = "L24-80L18-75L11-84L3-76L-4-84L-12-75L-18-80L-23-62z"
COMBED = "Q28-86 17-87L5-81L-8-88Q-22-86-23-64z"
WISPY = "Q25-72 24-80Q18-75 12-76l-1-7Q4-75-4-76l-2-7Q-12-75-20-75L-22-60Q-29-58-31-64z"
GLOSS = shine("M-19-92q7-7 17-7M4-99h3", opacity=0.4)


def fringe(p, colour, edge, inside="", dome=DOME):
    p.hair = colour
    p.add("hair", solid(dome + edge, colour, inside + GLOSS, shade=3))


def cover_ears(p):
    """Long hair hides round ears; pointed ones stick out."""
    if not p.layers["farEar"]:
        p.set("ear")


def plait(colour, x, tie=RED):
    return (
        cloud([(x, -56, 5), (x - 1, -48, 4.8), (x - 1, -40, 4.2)], colour)
        + solid(f"M{x - 1}-35l-5 9q5 3 10 0z", colour, width=2)
        + flat(box(x - 5, -38, 8, 4), tie, 1.5)
    )


@piece
def short(p, colour):
    fringe(p, colour, SWEPT)


@piece
def tousled(p, colour):
    p.add("topknot", solid("M-6-100q-2-10-10-11q10-4 16 6q3-8 11-7q-5 4-4 12z", colour, width=2.2))
    fringe(p, colour, JAGGED)


@piece
def slick(p, colour):
    fringe(p, colour, COMBED)


@piece
def spiky(p, colour):
    fringe(
        p,
        colour,
        JAGGED,
        dome="M-31-64l-9-14l7-3l-8-15l13 1l-2-17l14 7l7-15l10 13l14-12l2 14l16-4l-4 15l10 4l-8 9l-1 13",
    )


@piece
def windswept(p, colour):
    fringe(p, colour, SWEPT, dome="M-31-64l-14-10l10-4l-18-12l18-2l-14-16l22 4l-6-12Q40-114 31-66")


@piece
def bob(p, colour):
    p.add("mane", solid("M-30-86Q-42-60-33-47Q0-40 33-47Q41-60 30-86z", dark(colour, 0.1)))
    fringe(p, colour, "Q33-54 27-50Q27-66 25-76Q4-80-19-76Q-22-62-20-48Q-32-48-31-64z")
    cover_ears(p)


@piece
def long(p, colour, inside=""):
    p.add(
        "mane",
        solid("M-30-88Q-40-64-39-28Q-32-18-25-25Q0-18 22-26Q30-20 36-30Q39-64 30-88z", dark(colour, 0.1), inside),
    )
    fringe(p, colour, PARTED, inside)
    cover_ears(p)


@piece
def wavy(p, colour):
    curls = [
        (side * x, y, r) for side in (-1, 1) for x, y, r in ((27, -74, 10), (30, -58, 10), (28, -43, 10), (31, -31, 7))
    ]
    p.add("mane", cloud([*curls, (0, -48, 24)], dark(colour, 0.08)))
    fringe(p, colour, WISPY)
    cover_ears(p)


@piece
def rainbow(p):
    long(
        p,
        PINK,
        "".join(
            line(f"M-45 {y}q45-22 90 0", c, 13)
            for y, c in zip(range(-80, 0, 12), (ORANGE, YELLOW, MINT, SKY, LILAC, PINK))
        ),
    )


@piece
def starry(p, colour):
    long(
        p,
        colour,
        "".join(
            star(x, y, 3.4, YELLOW, 0)
            for x, y in ((-22, -84), (-8, -93), (19, -86), (-33, -52), (-30, -34), (33, -48), (30, -33))
        ),
    )


@piece
def curls(p, colour):
    p.hair = colour
    p.add("mane", cloud([(-30, -66, 9), (-27, -54, 8), (30, -66, 8), (27, -55, 7)], dark(colour, 0.08)))
    p.add(
        "hair",
        cloud(
            [
                (-27, -77, 8),
                (-22, -90, 10),
                (-9, -97, 11),
                (8, -97, 11),
                (21, -90, 10),
                (28, -79, 7),
                (-12, -84, 8),
                (1, -86, 8),
                (14, -84, 7),
            ],
            colour,
        ),
        GLOSS,
    )
    cover_ears(p)


@piece
def dandelion(p, colour=WHITE):
    seeds = [
        (-36, -62),
        (-41, -77),
        (-37, -94),
        (-26, -107),
        (-10, -114),
        (8, -114),
        (24, -108),
        (36, -95),
        (40, -78),
        (36, -63),
    ]
    p.add(
        "topknot",
        cloud([(0, -84, 30), *((x, y, 9) for x, y in seeds)], colour),
        line("".join(f"M{x * 0.7} {-78 + (y + 78) * 0.7}L{x} {y}" for x, y in seeds), GREY, 1.2),
        dots(seeds, 1.7, GREY),
    )
    p.add("hair", cloud([(-20, -86, 7), (-8, -90, 8), (7, -90, 8), (20, -86, 7)], colour))


@piece
def wig(p, colour=WHITE):
    p.add(
        "topknot",
        cloud([(-16, -106, 15), (16, -106, 15), (-11, -123, 12), (11, -123, 12), (0, -135, 11)], colour),
        line("M-20-110q20 10 40 0M-15-126q15 8 30 0", PINK, 2.5),
        blossom(17, -119, 8, ROSE),
    )
    curls(p, colour)


@piece
def plaits(p, colour, tie=RED):
    fringe(p, colour, PARTED)
    p.add("hair", pair(plait(colour, -28, tie), 1))
    cover_ears(p)


@piece
def braid(p, colour):
    fringe(p, colour, SWEPT)
    p.add("hair", plait(colour, -27, GOLD))


@piece
def ponytail(p, colour):
    p.add("mane", solid("M-22-94Q-50-104-50-72Q-49-54-56-44Q-32-46-30-76z", colour))
    fringe(p, colour, SWEPT)


@piece
def low_ponytail(p, colour):
    p.add("mane", solid("M-26-76Q-48-80-47-56Q-46-42-53-33Q-29-34-26-60z", colour))
    fringe(p, colour, SWEPT)


@piece
def pigtails(p, colour):
    p.add("mane", pair(solid("M-26-64Q-44-68-47-44Q-30-42-24-56z", colour)))
    fringe(p, colour, WISPY)


@piece
def twin_tails(p, colour, tie=RED):
    p.add("mane", pair(solid("M-24-94Q-48-102-48-70Q-47-48-52-32Q-30-38-30-76z", colour)))
    fringe(p, colour, LEVEL)
    p.add("hat", pair(placed(flat("M0 0l-8-6v12zM0 0l8-6v12z", tie, 1.8), -27, -94, -40)))


@piece
def bun(p, colour):
    p.add("topknot", solid(oval(-4, -108, 13, 11), colour, line("M-11-110q7-6 14 0", dark(colour), 1.5)))
    fringe(p, colour, PARTED)


@piece
def low_bun(p, colour):
    p.add("mane", solid(oval(-34, -70, 12), colour, line("M-40-72q6-6 10 0", dark(colour), 1.5)))
    fringe(p, colour, PARTED)


@piece
def buns(p, colour):
    p.add("topknot", pair(solid(oval(-25, -101, 12), colour, shine("M-31-104q3-5 8-4"))))
    fringe(p, colour, LEVEL)


@piece
def topknot(p, colour):
    p.add(
        "topknot",
        solid("M-6-100Q-22-112-14-124l6 5l5-7l4 8l7-3Q10-110 3-100z", colour),
        flat(box(-8, -109, 13, 6), WHITE),
    )
    fringe(p, colour, COMBED)


@piece
def mohawk(p, colour):
    p.add("hair", solid("M-12-92l-14-16l13 2l-5-19l13 10l5-17l7 16l12-11l-2 18l10-1l-11 17l-10 9z", colour))


@piece
def blaze(p, colour=ORANGE):
    dome = "M-31-64Q-44-84-35-106Q-31-97-26-98Q-28-118-10-130Q-11-116-2-113Q4-122 14-124Q12-110 22-104Q28-106 31-113Q42-88 31-66"
    fringe(p, colour, JAGGED, fill("M-22-76Q-24-96-12-108Q-8-98 4-106Q8-94 20-94L24-74z", YELLOW), dome)


@piece
def yarn(p, colour):
    p.add(
        "hair",
        *(
            cord(f"M2-98Q{x * 0.9}-102 {x} {y}", colour, 4)
            for x, y in ((-37, -54), (37, -56), (-31, -58), (31, -62), (-22, -78), (22, -79), (-10, -82), (9, -82))
        ),
    )


@piece
def tonsure(p, colour):
    p.hair = colour
    p.add("hair", cloud([(-28, -77, 6), (-30, -69, 5)], colour), cloud([(29, -77, 4)], colour))
    bald(p)


@piece
def bald(p):
    p.add("marks", shine("M-14-88q7-5 15-5"))


@piece
def beard(p, colour):
    p.add("beard", solid("M-27-65Q-18-56-6-58Q5-63 16-58Q25-57 29-65Q32-38 4-34Q-28-36-27-65z", colour))
    p.mouth = flat("M1-55h8q0 4-4 4t-4-4z", "#d9574f", 1.4)


@piece
def long_beard(p, colour):
    p.add(
        "beard",
        solid(
            "M-26-63Q-16-56 5-59Q22-56 28-63Q31-42 17-32Q12-22 2-15Q0-22-9-28Q-28-40-26-63z",
            colour,
            line("M-6-44q2 9 6 14M12-44q0 7-3 12", dark(colour), 1.4),
        ),
    )
    moustache(p, colour)


@piece
def moustache(p, colour):
    p.add("beard", pair(solid("M5-60Q-4-64-8-57Q-11-54-15-56Q-8-46 5-55z", colour, shade=1.5, width=2), 5))
    p.mouth = ""


@piece
def pencil_moustache(p):
    p.add("marks", pair(line("M4-59q-6 3-10 0q-2-2 0-3", width=1.8), 5))
    p.mouth = line("M3-53h5", width=1.8)


@piece
def long_brows(p, colour=WHITE):
    p.add("mask", pair(solid("M0-73Q-10-82-18-72Q-22-64-22-54Q-14-70 0-73z", colour, shade=1, width=1.8), 5))


@piece
def goatee(p, colour):
    p.add("beard", solid("M-1-50h12Q12-36 3-28Q-2-38-1-50z", colour, width=2))
