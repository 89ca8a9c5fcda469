"""Helmets."""

from .hats import BAND, GLINT, SKULLCAP, brimmed, wear
from .person import *
from .species import antlers, horns


def helm(p, colour, trim=None, cheeks=True, inside=""):
    guard = solid("M-35-82h14v22q-3 9-13 6z", colour) + solid("M35-82h-7v20q2 6 6 4z", colour) if cheeks else ""
    wear(
        p,
        guard,
        solid(SKULLCAP, colour, inside + GLINT),
        solid(BAND, trim or dark(colour, 0.1), shade=1.5, width=2.2),
        dots([(-26, -83.5), (-11, -85.3), (4, -85.6), (19, -84.6)], 1.3, INK),
    )


@piece
def dented_helm(p):
    helm(
        p,
        GREY,
        cheeks=False,
        inside=line("M10-108l4 8l8-2M-8-96l5 3", width=1.6) + dots([(22, -93), (-24, -92)], 3, GINGER),
    )


@piece
def kettle_helm(p):
    brimmed(
        p,
        "M-28-88C-30-120 30-120 28-88Q0-81-28-88z",
        STEEL,
        SLATE,
        45,
        shine("M-17-101q5-7 12-8") + line("M2-112v16", SLATE, 2),
    )


@piece
def plumed_helm(p, colour, plume):
    p.add(
        "hat",
        solid("M4-106Q6-132-20-130Q-44-124-46-98Q-30-114-6-104z", plume, line("M-2-112q-8-14-28-4", dark(plume), 1.5)),
    )
    helm(p, colour)


@piece
def horned_helm(p, colour, trim=BRONZE):
    horns(p)
    helm(p, colour, trim, False, line("M2-110v24", trim, 6))


@piece
def winged_helm(p, colour, trim=GOLD):
    helm(p, colour, trim)
    p.add(
        "hat",
        pair(
            solid("M-29-82Q-48-84-50-98l6 1Q-54-106-52-120Q-30-112-25-90z", WHITE, line("M-32-90l-12-18", STEEL, 1.5))
        ),
        gem(4, -92, 5.5, SKY),
    )


@piece
def crested_helm(p, colour, crest=RED):
    p.add(
        "hat",
        solid(
            "M-16-102L-26-120Q0-140 26-120L16-102z", crest, line("M-8-106l-6-20M0-106v-22M8-106l6-20", dark(crest), 1.5)
        ),
    )
    helm(p, colour, GOLD, False)


@piece
def spiked_helm(p, colour):
    p.add("hat", *(placed(flat("M-6-24L0-46L6-24z", SILVER, 2.2), 0, -82, turn) for turn in (-62, -30, 0, 30, 62)))
    helm(p, colour, CRIMSON, False)


@piece
def lamp_helm(p, colour):
    helm(p, colour, cheeks=False)
    p.add(
        "hat",
        fill(oval(14, -96, 14), YELLOW, 0.4),
        flat(oval(14, -96, 8.5), SLATE),
        flat(oval(15, -96, 5.5), "#fff8c4", 1.2),
    )


@piece
def tin_helm(p):
    p.add("hat", line("M-6-108l-4-9l6-3l-4-8", width=2.4), flat(oval(-8, -131, 4.5), RED))
    helm(
        p,
        STEEL,
        GINGER,
        False,
        line("M8-110v24M8-98h26", width=1.4) + dots([(12, -102), (12, -93), (3, -100), (24, -94)], 1.2, INK),
    )


@piece
def great_helm(p, colour, fire=SKY):
    p.add("hatBack", flame(-3, -98, 19, fire, WHITE))
    p.set(
        "skull",
        solid(
            "M-31-50V-78C-31-112 31-112 31-78V-50Q4-38-31-50z",
            colour,
            GLINT + fill("M-19-73H31v13H9v14H1v-14H-19z", "#221d2b") + line("M5-104v28M-31-77H31", STEEL, 2),
        ),
    )
    p.hands = colour


@piece
def dragon_helm(p, colour):
    p.add(
        "hat",
        pair(solid("M-28-84l-22-10l6-5l-8-14l14 4l-1-14l19 22z", dark(colour))),
        pair(solid("M-14-102Q-24-116-18-132Q-12-116-3-106z", GOLD)),
    )
    helm(p, colour, GOLD)
    p.add(
        "hat",
        flat("M-8-81l3 7l3-7M11-81l3 7l3-7", WHITE, 1.3),
        solid("M-12-94Q4-104 21-94L17-81H-8z", colour, dots([(0, -86), (9, -86)], 1.3, INK)),
        pair(flat("M-21-100l10 2l-4 4z", YELLOW, 1.3), 3),
    )


@piece
def antler_circlet(p):
    antlers(p)
    p.add("hat", cord("M-31-82Q2-92 31-82", BROWN, 2), leaf(4, -84, 12, 0))
