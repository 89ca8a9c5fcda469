"""The heroes' weapons, each drawn with the hand at (0, 0): blades and spears point up, the others right."""

from .pen import *

SWORD, SPEAR, BOW, CROSSBOW, PISTOL, SHOTGUN = "sword", "spear", "bow", "crossbow", "pistol", "shotgun"


def blade(path, colour=SILVER, inside=""):
    return solid(path, colour, fill("M0-120h40V20H0z", dark(colour), 0.35) + inside, shade=0, width=2.3)


def straight(length, width, colour=SILVER, inside=""):
    return blade(f"M{-width}-7V{9 - length}L0 {-length}L{width} {9 - length}V-7z", colour, inside)


def hilt(guard=GOLD, reach=9, grip=UMBER, jewel=None):
    return (
        cord("M0-6V8", grip, 3.5)
        + flat(oval(0, 10, 3), guard, 1.8)
        + cord(f"M{-reach}-9Q0-5 {reach}-9", guard, 3)
        + (gem(0, -8, 3.6, jewel) if jewel else "")
    )


def shaft(colour=BROWN, ring=None, top=-46):
    return cord(f"M0 22V{top}", colour, 3) + (
        flat(box(-4, top, 8, 5), ring, 1.8) + flat(oval(0, 23, 3), ring, 1.8) if ring else ""
    )


def prongs(colour, reach=8):
    return cord(f"M{-reach}-68v14q0 8 {reach} 8t{reach}-8v-14M0-72v26", colour, 2.4)


def bow(colour, reach=26, limb=None, ornament="", string=CREAM):
    """`ornament` is for the upper limb, and mirrored for the lower."""
    half = limb or f"M0 0Q1 {-reach * 0.7} -12 {-reach}"
    both = lambda svg: svg + f'<g transform="scale(1 -1)">{svg}</g>'
    return (
        line(f"M-12 {-reach}V{reach}", INK, 2.4)
        + line(f"M-12 {-reach}V{reach}", string, 1)
        + both(ornament)
        + both(line(half, INK, 7.5))
        + both(line(half, colour, 3.5))
        + flat(box(-3, -6, 7, 12), UMBER, 1.6)
    )


def recurve(reach):
    return f"M0 0Q7 {-reach * 0.5} -8 {-reach * 0.82}Q-15 {-reach} -7 {-reach - 5}"


def gun(barrel, grip=BROWN):
    return line("M3-3q8 9 9-3", width=1.8) + solid("M-3-11h9L3 8Q-2 11-7 7z", grip, shade=2, width=2.2) + barrel


def tube(length, colour, bore=8, inside=""):
    return solid(
        box(-4, -9 - bore / 2, length, bore),
        colour,
        shine(f"M0 {-10 - bore / 8}h{length - 9}", 1.3) + inside,
        shade=2,
        width=2.2,
    )


def revolver(metal, grip, length):
    return gun(
        flat(f"M{length - 11}-12l3-5l2 5zM-3-12l-4-5l7 2z", metal, 1.6)
        + tube(length, metal, 7)
        + solid(box(3, -15, 12, 12, 3), metal, line("M5-11h8M5-7h8", width=1.1), width=2),
        grip,
    )


SUN = "".join(placed(flat("M-3-7L0-15L3-7z", ORANGE, 1.5), 0, -10, 45 * i) for i in range(8)) + flat(
    oval(0, -10, 7), GOLD
)

# Picture number: (slot, drawing)
WEAPONS = {
    1: (
        SWORD,
        cord("M0 9V-24", TAN, 3.5)
        + solid(oval(0, -33, 8.5, 12), TAN, fill(oval(0.5, -33, 5, 8), BRONZE), shade=0, width=2.3),
    ),
    2: (
        SWORD,
        blade("M-4-6V-44Q5-42 6-34l-2 3l2 3l-2 3l2 3l-2 3l2 3l-2 3l2 3v4z")
        + solid(box(-3.5, -7, 8, 18, 3), BROWN, dots([(0.5, 7)], 1, CREAM), width=2.2),
    ),
    3: (SWORD, straight(48, 4.5, STEEL) + hilt(GREY)),
    4: (
        SWORD,
        blade("M-5-8V-46H14Q17-28 14-8z", STEEL, line("M13-46q3 18 0 38", WHITE, 4))
        + flat(oval(0, -40, 2), UMBER, 1.2)
        + solid(box(-4, -9, 8, 20, 3), BLACK, width=2.2),
    ),
    6: (SWORD, straight(56, 5, inside=line("M0-12v-30", SLATE, 1.4)) + hilt(GOLD, 11, NAVY, BLUE)),
    7: (
        SWORD,
        flat("M0 2l-8 11l8-3l8 3zM-6-26l-9 2l7 10z", NAVY)
        + solid(
            "M0 4Q-14-22-2-38L0-64L2-38Q13-22 0 4z", BLUE, fill("M2-40q12 20 0 44h12v-44z", ICE), shade=0, width=2.2
        )
        + flat(oval(0, -29, 2.6), WHITE, 1)
        + dots([(0, -29)], 1.2, INK),
    ),
    8: (
        SWORD,
        blade("M-4-7L-9-22l4-2l-4-14l4-1L0-60L5-41l4-1l-3 16l4 1L4-7z", ICE, shine("M-2-16v-26"))
        + hilt(SKY, 10, NAVY, WHITE),
    ),
    9: (
        SWORD,
        blade("M-4-7Q-2-18-9-27l5 1Q-4-36-11-43l6 1Q-4-52-8-62Q16-42 5-7z", RED, line("M1-9Q7-32 0-48", YELLOW, 3.5))
        + hilt(GOLD, 9, CRIMSON, ORANGE),
    ),
    10: (
        SWORD,
        blade("M-6-8V-64Q13-48 10-8z", SILVER, line("M-3-12v-42", GOLD, 3) + star(3, -22, 3.5, GOLD, 0))
        + hilt(GOLD, 10, PURPLE)
        + flat("M-9-6l-2-11l6 4l6-7l6 7l6-4l-2 11z", GOLD, 1.8)
        + gem(1, -10, 2.4, RED),
    ),
    16: (
        SWORD,
        straight(68, 7, YELLOW, line("M0-18v-38", WHITE, 2.5)) + hilt(GOLD, 15, WHITE) + SUN + gem(0, -10, 3.4, RED),
    ),
    17: (
        SWORD,
        cord("M0 13V-54", UMBER, 4)
        + pair(
            solid(
                "M2-46Q12-46 16-60Q32-40 16-20Q12-34 2-34z",
                SLATE,
                line("M17-60Q31-40 17-20", SILVER, 7),
                shade=0,
                width=2.3,
            )
        )
        + flat("M-3-52L0-64L3-52z", GOLD, 1.8)
        + flat(box(-5, -49, 10, 18), GOLD)
        + gem(0, -40, 3, RED),
    ),
    5: (SPEAR, shaft(TAN) + prongs(GREY)),
    11: (
        SPEAR,
        cord("M0 18V-66", STEEL, 1.6)
        + flat("M-2.5-64L0-76L2.5-64z", SILVER, 1.6)
        + cord(oval(0, 22, 4), STEEL, 1)
        + flat(box(-6, -60, 12, 9, 3), GINGER)
        + flat(oval(0, -46, 6, 4), GREEN)
        + flat(oval(0, -36, 5.5), RED),
    ),
    12: (SPEAR, blade("M-2-42Q-11-46-11-54V-74h3.5v17h3v-19h3v19h3v-19h3v19h3v-17H11v20Q11-46 2-42L4 20Q0 28-4 20z")),
    13: (
        SPEAR,
        shaft(TEAL, GOLD, -44)
        + prongs(ROSE, 11)
        + flat("M-15-65l4-10l4 10zM7-65l4-10l4 10zM-4-70l4-11l4 11z", PINK, 1.8)
        + flat(oval(0, -47, 4), WHITE, 1.6),
    ),
    14: (SPEAR, shaft(NAVY, SKY) + pair(flat("M2-46L13-60L9-44z", SKY, 1.8)) + blade("M0-44L-7-54L0-86L7-54z", ICE)),
    15: (
        SPEAR,
        shaft(CRIMSON, GOLD, -40)
        + blade("M0-60Q10-60 14-68Q24-52 14-38Q10-48 0-48L-13-52L0-58z")
        + blade("M-3-44V-68L0-84L3-68V-44z", GOLD)
        + gem(0, -54, 3.4, BLUE),
    ),
    18: (
        SPEAR,
        shaft(NAVY, GOLD, -12)
        + blade("M-9-14L0-84L9-14z", LILAC, line("M-10-22l20-9M-10-38l20-9M-10-54l20-9", WHITE, 3.5))
        + cord("M-12-11Q0-17 12-11", GOLD, 3.5)
        + star(0, -82, 8, YELLOW, 2),
    ),
    19: (
        SPEAR,
        shaft(BLACK, GOLD, -38)
        + blade("M-4-46L-5-58l-6-5l6-2Q-4-78-10-90Q18-74 7-46z", SILVER, line("M0-48Q5-66-2-80", RED, 2.5))
        + solid("M-7-36L-14-48l7 2L-2-54l4 6l7-5l1 11L4-35z", RED, dots([(2, -43)], 1.6, YELLOW), width=2),
    ),
    21: (BOW, bow(BROWN, 21, "M0 0L-1-9L-6-15L-12-21") + leaf(-1, -12, 12, 45)),
    22: (BOW, bow(GINGER, 25) + line("M-7-19l3 2M-7 19l3-2", CREAM, 2.5)),
    23: (
        BOW,
        bow(FOREST, 35, ornament=flat("M-9-31L-19-41L-15-29z", STEEL, 1.6))
        + line("M-4-13l6 1M-5-18l5 2M-4 13l6-1M-5 18l5-2", GOLD, 2.2),
    ),
    24: (
        BOW,
        bow(BRONZE, 26, "M0 0C16-14 6-32-6-26C-14-18 2-10 6-18M-6-26h-6")
        + dots([(6, -8), (7, -22), (-3, -27), (6, 8), (7, 22), (-3, 27)], 1, WHITE),
    ),
    25: (BOW, bow(CREAM, 29, recurve(29), leaf(1, -14, 15, 40) + leaf(-6, -23, 13, 35, LIME))),
    26: (BOW, bow(SKY, 30, ornament=flat("M-1-8L13-15L-2-16L7-29L-7-23L-8-39L-13-27z", ICE, 1.8), string=ICE)),
    27: (BOW, bow(CRIMSON, 29, recurve(29), placed(flame(0, 0, 10), 0, -12, 35), YELLOW)),
    28: (
        BOW,
        line("M-14-33V33", LILAC, 1.6)
        + solid("M-15-34C18-26 18 26-15 34C2 20 2-20-15-34z", YELLOW, dots([(5, -11), (4, 14)], 1.8, GOLD), width=2.3)
        + star(13, -24, 5, WHITE)
        + star(15, 20, 4, LILAC),
    ),
    35: (
        BOW,
        bow(
            GOLD,
            33,
            recurve(33),
            "".join(
                leaf(x, y, n, t, c)
                for x, y, n, t, c in ((-6, -25, 20, 15, RED), (0, -18, 20, 35, ORANGE), (2, -9, 18, 55, RED))
            ),
            YELLOW,
        )
        + flat("M4-5l13 5l-13 5z", GOLD, 1.6),
    ),
    36: (
        CROSSBOW,
        line("M20-30L4-8L20 14", INK, 1.5)
        + gun(tube(40, NAVY, 7), NAVY)
        + cord("M20-30l8 8l-3 4l8 10l-8 10l3 4l-8 8", YELLOW, 3)
        + flat("M34-13l11 4.5l-11 4.5z", ICE, 1.8)
        + gem(10, -9, 3.4, SKY),
    ),
    29: (PISTOL, line("M28-6Q22 10 8-2", width=1) + gun(flat("M20-12l10-2v10l-10-2z", TAN) + tube(26, RED), TAN)),
    30: (
        PISTOL,
        gun(
            flat("M0-12l-4-7l7 3z", SLATE, 1.6)
            + solid("M4-12H24l8-4V-2l-8-4H4z", GREY, width=2.2)
            + tube(20, BROWN, 7, line("M11-14v10", GOLD, 2.5))
        ),
    ),
    31: (
        PISTOL,
        gun(
            flat(oval(-6, -10, 3), SILVER, 1.6)
            + solid(
                "M-3-14Q4-19 9-13Q20-12 29-17V-2Q20-7 9-6Q4 0-3-5z",
                UMBER,
                line("M9-16v14M26-18v18", SILVER, 2.5),
                width=2.2,
            ),
            BLACK,
        )
        + dots([(35, -13), (38, -8), (34, -5)], 1.3, INK),
    ),
    32: (PISTOL, revolver(SILVER, NAVY, 36)),
    33: (
        PISTOL,
        gun(
            cord("M16-12v-9h4", SLATE, 2)
            + tube(36, BRONZE, 10, line("M22-15v12M27-15v12", GINGER, 2.5))
            + flat(oval(5, -15, 6), GOLD)
            + flat(oval(5, -15, 3.4), WHITE, 1)
            + cloud([(27, -25, 2.5)], WHITE)
        ),
    ),
    34: (
        PISTOL,
        gun(
            flat("M2-13l2-7l5 7l3-7l4 7M20-15l-4-10l10 8z", GOLD, 1.6)
            + tube(28, CRIMSON, 9)
            + solid("M18-15Q30-20 39-13L29-9L37-4Q26 1 18-4z", RED, dots([(26, -13)], 1.6, YELLOW), width=2.2),
            BLACK,
        ),
    ),
    37: (PISTOL, revolver(GOLD, WHITE, 44) + gem(-1, 5, 2, RED) + star(33, -21, 4, WHITE, 1)),
    38: (
        SHOTGUN,
        cloud([(42, -20, 4), (46, -12, 4.5), (42, -4, 4), (51, -20, 2.5)], CREAM)
        + gun(
            solid("M-12-17L38-25V1L-12-5Q-18-11-12-17z", WHITE, line("M-14-15L40-21M-14-7L40-3M-14-11L40-12", RED, 3.2))
            + flat(box(35, -27, 6, 30, 3), GOLD)
            + flat(box(2, -21, 5, 19), GOLD, 1.8),
            UMBER,
        ),
    ),
}
