"""Whole outfits."""

from .person import *

SHIRT = "M-13-49h26q6 15 6 34q-19 6-38 0q0-19 6-34z"
SKIRT = "M-12-49h24l2 15q7 9 10 21q-24 8-48 0q3-12 10-21z"
ROBE = "M-13-49h26q7 20 9 42q-22 6-44 0q2-22 9-42z"
GOWN = "M-12-49h24l1 15q15 10 17 29q-30 8-60 0q2-19 17-29z"
RAGGED = "M-13-49h26q6 15 7 36l-7-4l-5 6l-6-5l-6 5l-5-6l-7 5l-4-2q1-20 7-35z"
ROUND = "M-13-49h26Q28-38 24-22Q20-11 0-11T-24-22Q-28-38-13-49z"
SLEEVE = "M-5 0a5 5 0 0 1 10 0l.5 14h-11z"
WIDE_SLEEVE = "M-5 0a5 5 0 0 1 10 0l3 15h-16z"


def outfit(p, colour, shape=SHIRT, inside="", sleeve=None, cuff=None, legs=UMBER, boots=None, wide=False):
    p.set("body", solid(shape, colour, inside))
    p.set(
        "arm",
        solid(
            WIDE_SLEEVE if wide else SLEEVE,
            sleeve or colour,
            line("M-9 12h18", cuff, 5) if cuff else "",
            shade=1.5,
            width=2.4,
        ),
    )
    boot = fill("M-8 10h20v10H-8z", boots or dark(legs, 0.3))
    p.set("leg", solid("M-5-3h10v14q5 1 5 4.5q0 2-3 2H-3q-2 0-2-3z", legs, boot, shade=0, width=2.4))


def belt(colour=UMBER, buckle=GOLD, y=-27):
    return line(f"M-24 {y - 1}q24 5 48 0", colour, 4.5) + (
        flat(box(0, y - 1.5, 7, 6, 1), buckle, 1.2) if buckle else ""
    )


def hem(colour, y, width=5):
    return line(f"M-32 {y - 2}q32 9 64 0", colour, width)


def buttons(colour=GOLD, xs=(3,)):
    return dots([(x, y) for x in xs for y in (-39, -32, -25)], 1.5, colour)


def short_sleeves(p, colour):
    p.set("arm", solid(SLEEVE, p.tone, flat("M-8-8H8V6H-8z", colour, 1.6), shade=0, width=2.4))


@piece
def tunic(p, colour, legs=UMBER):
    outfit(p, colour, inside=belt() + line("M-2-45l5 7l5-7", dark(colour, 0.4), 1.6), legs=legs)


@piece
def sack(p, colour=TAN):
    outfit(
        p,
        colour,
        RAGGED,
        belt(CREAM, None) + flat(box(3, -41, 8, 8, 1), dark(colour), 1.2),
        p.tone,
        legs=p.tone,
        boots=p.tone,
    )


@piece
def ribs(p, shorts=SLATE):
    outfit(
        p,
        BONE,
        inside=line("M2-45v18M-8-41q10 4 20 0M-9-36q11 4 22 0M-8-31q10 4 20 0", width=1.6)
        + flat("M-24-26h48v16h-48z", shorts),
        legs=BONE,
        boots=BONE,
    )


@piece
def wraps(p):
    outfit(
        p,
        CREAM,
        inside=line("M-20-42l40 6M-20-30l40-10M-20-28l40 5M-20-16l40-6", dark(CREAM, 0.35), 1.5),
        cuff=TAN,
        legs=CREAM,
        boots=CREAM,
    )


@piece
def vest(p, colour, shirt=WHITE, legs=UMBER, shape=SHIRT):
    outfit(
        p,
        colour,
        shape,
        flat("M-4-50h14L7-33L3-27L-1-33z", shirt, 1.4) + dots([(3, -24), (3, -19)], 1.4, GOLD),
        shirt,
        legs=legs,
    )


@piece
def stripes(p, colour, stripe, legs=NAVY):
    outfit(p, colour, inside=bands(stripe, -45, -14), cuff=stripe, legs=legs)


@piece
def overalls(p, colour, shirt):
    outfit(
        p,
        shirt,
        inside=flat("M-24-27h16v-22h4v10h13v-10h4v22h12v20h-49z", colour, 1.5)
        + dots([(-5, -36), (10, -36)], 1.5, GOLD)
        + line("M-2-31h9v5h-9z", dark(colour, 0.4), 1.2),
        legs=colour,
        boots=UMBER,
    )


@piece
def dress(p, colour, trim=WHITE):
    outfit(p, colour, SKIRT, hem(trim, -14) + belt(trim, None, -34), legs=p.tone, boots=dark(colour, 0.4))
    short_sleeves(p, colour)


@piece
def petal_dress(p, colour, top=GREEN):
    outfit(p, top, legs=p.tone, boots=top, sleeve=p.tone)
    p.add(
        "body",
        *(placed(solid("M0 0Q-13 10 0 24Q13 10 0 0z", colour, width=2), x, -33, -x * 4) for x in (-10, 10, -4, 4)),
    )


@piece
def gown(p, colour, trim=GOLD):
    panel = (
        flat("M3-33L-9-2H15z", light(colour, 0.6), 1.4)
        + hem(trim, -6)
        + belt(trim, None, -35)
        + gem(3, -34, 2.8, light(trim))
    )
    outfit(p, colour, GOWN, panel, cuff=trim, legs=colour)
    p.add("arm", solid(oval(0, 1, 7, 6), light(colour, 0.3), shade=2, width=2.2))


@piece
def robe(p, colour, trim=GOLD):
    outfit(
        p,
        colour,
        ROBE,
        line("M3-48V-4", trim, 5) + hem(trim, -8, 4) + belt(dark(colour, 0.4), None, -29),
        cuff=trim,
        wide=True,
    )


@piece
def shroud(p, colour):
    outfit(
        p,
        colour,
        "M-13-49h26q7 20 10 43l-8-5l-6 7l-7-6l-7 6l-6-7l-11 5q2-23 9-43z",
        wide=True,
        legs=colour,
        boots=colour,
    )


@piece
def kimono(p, colour, sash=RED):
    flowers = dots([(-12, -16), (-4, -11), (9, -18), (15, -11), (-8, -38)], 2, light(colour, 0.6))
    outfit(
        p,
        colour,
        ROBE,
        flowers
        + line("M-6-48L6-33M11-48L2-36", WHITE, 3)
        + line("M-24-29q24 4 48 0", sash, 8)
        + line("M-24-29q24 4 48 0", GOLD, 1.2),
        wide=True,
        legs=WHITE,
        boots=BROWN,
    )


@piece
def hakama(p, top, bottom):
    outfit(
        p,
        top,
        ROBE,
        line("M-6-48L6-32M11-48L2-36", bottom, 2.5)
        + flat("M-26-30h52v30h-52z", bottom, 1.6)
        + line("M-8-26l-2 20M3-26v22M12-26l2 20", dark(bottom, 0.35), 1.4),
        wide=True,
        legs=WHITE,
        boots=BROWN,
    )


@piece
def gi(p, colour, sash):
    outfit(
        p,
        colour,
        inside=line("M-7-48L8-28M11-48L3-36", dark(colour, 0.4), 2)
        + belt(sash, None)
        + flat("M-6-26l-5 13l5 1l3-13l3 11l4-2z", sash, 1.3),
        cuff=sash,
        legs=colour,
    )


@piece
def coat(p, colour, trim=GOLD, shirt=WHITE):
    p.add("cape", solid("M-14-34L-25-8L-6-14H16V-34z", dark(colour, 0.12)))
    outfit(
        p,
        colour,
        inside=flat("M-2-50h11L8-10H-1z", shirt, 1.4)
        + line("M-4-48L-3-12M11-48L10-12", trim, 2)
        + line("M-1-24h9", UMBER, 4),
        cuff=trim,
        legs=BLACK,
    )


@piece
def jacket(p, colour, button=GOLD, legs=SLATE, shape=SHIRT):
    outfit(
        p,
        colour,
        shape,
        buttons(button, (-2, 8)) + line("M12-46V-14", dark(colour), 1.4),
        cuff=dark(colour, 0.12),
        legs=legs,
    )


@piece
def portly(p, colour, shirt=WHITE):
    vest(p, colour, shirt, SLATE, ROUND)


@piece
def fur_suit(p, colour):
    outfit(
        p,
        colour,
        ROUND,
        line("M3-48V-10", WHITE, 6) + hem(WHITE, -15, 7) + belt(BLACK, GOLD, -28),
        cuff=WHITE,
        legs=colour,
        boots=BLACK,
    )


@piece
def parka(p, colour):
    outfit(
        p,
        colour,
        SKIRT,
        hem(WHITE, -15, 8) + dots([(3, -36), (3, -28)], 2.4, WHITE),
        cuff=WHITE,
        legs=WHITE,
        boots=colour,
    )


@piece
def onesie(p, colour, belly=CREAM):
    outfit(p, colour, ROUND, fill(oval(3, -27, 12, 13), belly), legs=colour, boots=colour)
    p.hands = colour


@piece
def bee_suit(p):
    outfit(p, GOLD, ROUND, bands(BLACK, -42, -10, 11, 5.5), BLACK, legs=BLACK)
    p.set("tail", flat("M-20-28l-13 7l14 2z", BLACK))


@piece
def pumpkin_suit(p):
    face = fill("M-7-32l4-7l4 7zM7-32l4-7l4 7zM-8-27q12 5 24 0q-3 9-12 9t-12-9z", UMBER)
    outfit(
        p,
        ORANGE,
        oval(0, -30, 28, 20),
        line("M-10-50q-16 20 0 40M12-50q18 20 0 40", dark(ORANGE), 1.8) + face,
        FOREST,
        legs=FOREST,
    )


@piece
def snowball(p):
    outfit(p, WHITE, oval(0, -29, 26, 21), dots([(4, -32), (5, -24), (4, -16)], 2.3, BLACK), BROWN, legs=WHITE)
    p.hands = RED


@piece
def flower_shirt(p, colour, shorts=CREAM):
    outfit(
        p,
        colour,
        inside="".join(blossom(x, y, 4.5, WHITE) for x, y in ((-6, -37), (10, -34), (-10, -22), (5, -22))),
        legs=shorts,
        boots=p.tone,
    )
    short_sleeves(p, colour)


@piece
def singlet(p, colour, shorts=RED):
    outfit(
        p,
        colour,
        inside=flat("M-24-24h48v16h-48z", shorts, 1.5) + line("M3-38v9M-1.5-33.5h9", shorts, 3),
        sleeve=p.tone,
        legs=p.tone,
        boots=p.tone,
    )


@piece
def sailor_suit(p):
    outfit(
        p,
        WHITE,
        inside=flat("M-16-48h34L3-33z", NAVY, 1.5) + flat("M3-35l-5 9l5-2l5 2z", RED, 1.2) + hem(NAVY, -17, 2.5),
        cuff=NAVY,
        legs=NAVY,
    )


@piece
def motley(p, left, right):
    outfit(p, left, RAGGED, fill("M2-50h24v22H2zM-24-28H2v20h-26z", right), right, legs=left, boots=GOLD)


@piece
def dancer(p, colour):
    outfit(
        p,
        colour,
        SKIRT,
        flat("M-20-36h40v7h-40z", p.tone, 1.3)
        + dots([(x, -26) for x in range(-15, 18, 6)], 2, GOLD)
        + hem(GOLD, -14, 3),
        p.tone,
        GOLD,
        colour,
        GOLD,
    )


@piece
def tabard(p, colour):
    outfit(p, STEEL, inside=flat("M-8-50h21v42H-8z", colour, 1.5) + star(3, -36, 5, WHITE, 0) + belt(y=-25), legs=SLATE)


def pauldrons(p, colour, trim):
    p.add(
        "arm",
        solid(
            "M-8 5C-10-9 10-9 8 5Q0 8-8 5z",
            colour,
            line("M-9 5q9 3 18 0", trim, 4) + shine("M-3-2h3", 1.6),
            shade=0,
            width=2.2,
        ),
    )


@piece
def leathers(p, colour, shirt=CREAM):
    outfit(
        p,
        colour,
        SHIRT,
        line("M-12-47L16-26", dark(colour, 0.45), 4)
        + belt(dark(colour, 0.45), SILVER, -25)
        + line("M-9-21v8M3-20v8M13-21v8", dark(colour, 0.4), 1.4),
        shirt,
        dark(colour),
        dark(colour),
    )


@piece
def plate(p, metal, trim=GOLD, inside=""):
    chest = (
        inside
        + line("M-20-21q22 5 42 0M3-22v10", dark(metal, 0.45), 1.4)
        + belt(trim, None)
        + shine("M-6-41q-2 4-1 8")
        + gem(4, -37, 3.4, trim)
    )
    outfit(p, metal, inside=chest, sleeve=dark(metal), cuff=trim, legs=dark(metal), boots=metal)
    pauldrons(p, metal, trim)


@piece
def scale_mail(p, metal, trim=GOLD):
    plate(
        p,
        metal,
        trim,
        line("".join(f"M{-22 + 3 * (y % 2)} {y}" + "q3 5 6 0" * 8 for y in range(-45, -14, 5)), dark(metal, 0.4), 1.1),
    )


@piece
def steam_suit(p):
    p.add(
        "cape",
        cord("M-24-36h-12v-26", SLATE, 5),
        flat(box(-43, -68, 14, 7), BRONZE),
        cloud([(-41, -78, 4), (-46, -84, 5)], WHITE),
        solid(box(-32, -48, 20, 28, 7), GINGER),
    )
    outfit(
        p,
        BRONZE,
        ROUND,
        flat(oval(4, -32, 8), GOLD)
        + flat(oval(4, -32, 5), ICE, 1.2)
        + line("M4-32l3-3", RED, 1.5)
        + dots([(x, -18) for x in range(-14, 20, 7)], 1.2, INK),
        SLATE,
        GOLD,
        SLATE,
        BRONZE,
    )
    pauldrons(p, BRONZE, GOLD)
    p.hands = STEEL
