"""Crowns, and the small things worn in the hair."""

from .hats import wear
from .person import *


def spikes(colour, heights, width=46, base=-93):
    """A band with a point of each height."""
    step = width / len(heights)
    points = "".join(
        f"L{-width / 2 + step * (i + 0.5) * 1.2 - width * 0.1} {base - h}L{-width / 2 + step * (i + 1)} {base - 7}"
        for i, h in enumerate(heights)
    )
    return solid(
        f"M{-width / 2} {base + 2}v-9{points}v9Q0 {base - 3} {-width / 2} {base + 2}z", colour, shade=2, width=2.2
    )


@piece
def crown(p, jewel=RED):
    p.add(
        "hat",
        spikes(GOLD, (22, 28, 22)),
        dots([(-18.4, -116), (0, -122), (18.4, -116)], 3, jewel),
        gem(0, -101, 4, jewel),
    )


@piece
def huge_crown(p):
    p.add(
        "hat",
        solid("M-28-96C-40-140 40-140 28-96z", CRIMSON),
        gem(0, -134, 6, SKY),
        spikes(GOLD, (30, 26, 36, 26, 30), 62, -90),
        gem(0, -103, 5, RED),
        pair(gem(-19, -101, 3.5, TEAL)),
        solid(box(-33, -93, 66, 11, 5), WHITE, dots([(x, -88) for x in (-22, -8, 8, 22)], 1.6, INK)),
    )


@piece
def sun_crown(p):
    rays = (
        placed(
            flat(f"M-6-28L0 {-58 if i % 2 == 0 else -48}L6-28z", GOLD if i % 2 == 0 else ORANGE), 0, -78, (i - 4) * 21
        )
        for i in range(9)
    )
    p.add("hatBack", *rays)
    tiara(p, GOLD, RED)


@piece
def ice_crown(p, colour=ICE, jewel=BLUE):
    p.add("hat", spikes(colour, (22, 31, 44, 31, 22), 50), shine("M-1-126v18M-13-115l1 10"), gem(0, -101, 4, jewel))


@piece
def thorn_crown(p):
    p.add(
        "hat",
        spikes(UMBER, (20, 30, 22, 30, 20), 54, -90),
        cord("M-29-89q10-7 20-3t19-1t19 4", FOREST, 2),
        gem(0, -98, 4.5, LILAC),
    )


@piece
def fur_crown(p):
    wear(
        p,
        solid("M-26-92Q-22-116 0-122Q22-116 26-92z", CRIMSON, line("M0-122v30M-12-116l-4 24M12-116l4 24", GOLD, 3)),
        gem(0, -127, 5, SKY),
        cloud([(x, -89 - (2 if abs(x) < 20 else 0), 7.5) for x in range(-27, 28, 9)], UMBER),
        gem(2, -91, 4.5, GOLD),
    )


@piece
def bat_crown(p):
    p.add(
        "hat",
        pair(
            solid(
                "M-6-98Q-16-124-44-122Q-36-116-38-107Q-30-110-27-100Q-20-104-16-94z",
                BLACK,
                line("M-10-100l-26-17", CRIMSON, 1.5),
            )
        ),
        spikes(GOLD, (14, 22, 14), 26, -95),
        gem(0, -103, 4, RED),
    )


@piece
def shell_crown(p):
    p.add(
        "hat",
        pair(cord("M-18-97l-9-13m4 6l-9 0m5-6l1-7", RED, 2.5)),
        solid(
            "M-6-95L-17-110Q-14-120-6-119Q0-125 6-119Q14-120 17-110L6-95z",
            PEACH,
            line("M-3-96l-4-22M3-96l4-22", ROSE, 1.4),
        ),
        flat(oval(0, -96, 4), WHITE, 1.6),
    )


@piece
def pearl_crown(p):
    p.add(
        "hat",
        spikes(GOLD, (16, 22, 28, 22, 16), 42, -95),
        *(flat(oval(x, y, 3.6), WHITE, 1.6) for x, y in ((-20, -112), (-10, -118), (0, -124), (10, -118), (20, -112))),
    )


@piece
def cobra_headdress(p):
    p.add("hatBack", solid("M-24-100Q-44-84-47-52L-26-36H26L47-52Q44-84 24-100z", GOLD, bands(NAVY, -96, -36, 10, 4.5)))
    wear(
        p,
        solid(
            "M-31-76C-34-98-20-106 0-106S34-98 31-76Q0-84-31-76z",
            GOLD,
            line("M-20-104l-4 26M-8-106v26M16-106l2 26", NAVY, 4.5),
        ),
        solid("M1-82Q-8-104 4-114Q16-104 7-82z", TEAL),
        flat(oval(5, -112, 5, 4), GOLD, 1.8),
        dots([(7, -113)], 1, INK),
    )


@piece
def tiara(p, metal=GOLD, jewel=GREEN):
    p.add(
        "hat",
        solid("M-22-91Q-14-98-13-105L-6-100L2-114L10-100L17-105Q18-97 25-91Q2-98-22-91z", metal, shade=1.5, width=2),
        gem(2, -101, 3.8, jewel),
    )


@piece
def moon_tiara(p):
    p.add("hat", cord("M-29-85Q2-98 29-85", SILVER, 1.5), placed(crescent(0, 0, 12, YELLOW), 3, -103, -45))


@piece
def great_antlers(p):
    p.add(
        "hatBack",
        pair(
            cord(
                "M-14-96Q-40-106-42-136M-26-103q-14 2-24-9M-35-113q-12-2-17-14M-30-107q10-10 8-24M-39-122q6-5 7-15",
                GOLD,
                4,
            )
        ),
    )
    tiara(p)


@piece
def halo(p):
    p.add(
        "hat",
        line(oval(0, -115, 22, 6), YELLOW, 10, 0.35),
        cord(oval(0, -115, 22, 6), YELLOW, 2.5),
        star(23, -117, 6, WHITE),
    )


@piece
def wreath(p, *colours):
    places = ((-27, -85), (27, -85), (-15, -93), (16, -93), (1, -96))
    p.add(
        "hat",
        pair(leaf(-28, -86, 15, -80) + leaf(-20, -93, 14, -30)),
        *(blossom(x, y, 7.5, colours[i % len(colours)]) for i, (x, y) in enumerate(places)),
    )


@piece
def flower_crown(p):
    p.add("hat", spikes(GOLD, (24, 34, 24), 38), gem(0, -112, 3.5, ROSE))
    wreath(p, ROSE, ROSE, WHITE, WHITE, LILAC)


@piece
def flower_pin(p, colour):
    p.add(
        "hat",
        line("M-29-84v20M-34-86v15", GOLD, 1.5),
        dots([(-29, -63), (-34, -70)], 2.4, colour),
        blossom(-14, -98, 7, WHITE),
        blossom(-25, -89, 10, colour),
    )


@piece
def blossoms(p):
    p.add(
        "hat",
        cord("M-10-100q-4-14-18-18m11 6l3-12M12-100q4-12 16-15", UMBER, 1.6),
        *(
            blossom(x, y, r, WHITE, ROSE)
            for x, y, r in ((-29, -118, 8), (-13, -125, 6), (29, -116, 8), (-24, -89, 9), (24, -90, 7), (0, -101, 7))
        ),
    )


@piece
def leaf_clip(p):
    p.add("hat", leaf(-18, -84, 20, -35), leaf(-18, -84, 15, 25, LIME))


@piece
def starfish_clip(p):
    p.add("hat", star(-23, -84, 10, ORANGE, 2), dots([(-23, -84), (-23, -89), (-19, -81), (-27, -81)], 0.9, WHITE))


@piece
def feathers(p, *colours):
    p.add("hatBack", *(feather(x, -90, 42, x * 2.2 + 10, colour) for x, colour in zip((-16, 16, 0), colours)))


@piece
def antennae(p, colour=BLACK):
    p.add("hat", pair(line("M-9-100q-2-14-11-18", width=2.4) + flat(oval(-21, -119, 4), colour), 2))


@piece
def earmuffs(p, colour):
    p.add(
        "hat",
        cord("M-31-72C-36-114 36-114 31-72", colour, 2),
        cloud([(-30, -68, 8.5)], colour),
        cloud([(32, -68, 5.5)], colour),
    )


@piece
def goggles(p, lens=SKY):
    p.add(
        "hat",
        cord("M-31-83Q0-92 31-83", UMBER, 3),
        *(
            flat(oval(x, -88, 9), BRONZE) + flat(oval(x, -88, 5.5), lens, 1.4) + shine(f"M{x - 2}-89l2-2", 1.6, 0.9)
            for x in (-6, 15)
        ),
    )


@piece
def head_veil(p, colour):
    p.add("mane", solid("M-26-96Q-46-70-46-26Q-20-16 0-30Q24-18 42-30Q42-70 26-96z", colour))
    p.add(
        "hat",
        solid("M-33-74C-36-98-20-106 0-106S36-98 33-74Q24-92 4-93Q-20-92-33-74z", colour),
        dots([(-22, -83), (-13, -88), (-4, -90), (13, -89), (22, -84)], 2, GOLD),
        gem(4, -88, 3.5, RED),
    )
