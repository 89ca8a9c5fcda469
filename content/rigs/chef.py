"""The chef. One round of a cook animation is one step of real cooking, so its length paces the whole economy."""

from rigs.kit import *
from rigs.people import body, cast, pen

COOK_SECONDS = 1.0
STOVE_X, STEP_BACK = 34, -24
POT_PLACE = (STOVE_X - 2, -29)

STOVE = [
    rect(-24, -26, 48, 26, IRON, 4, shade=4, line=2.6),
    rect(-15, -19, 30, 14, NIGHT, 5, line=2),
    rect(-27, -30, 54, 7, STEEL, 3, line=2.6),
]
PAN = [
    stroke("M-3 0h16", COCOA, 4, outline=2),
    path("M11-4h40q-2 10-9 10H20q-7 0-9-10z", IRON, line=2.4),
    gloss("M19 0h12", 2),
]
EGG = path("M-13 1q-2-6 7-6q6-3 12 0q9 0 7 6q-13 3-26 0z", WHITE, line=1.8) + path(
    "M-5-3a5 5 0 0 1 10 0z", GOLD, line=1.6
)
SOUP = [
    stroke("M-20-11h-6M20-11h6", IRON, 3, outline=2),
    ellipse(0, -18, 21, 6, ORANGE, line=2.6),
    circle(12, -19, 2, LEAF, line=0),
    circle(5, -21, 1.6, CREAM, line=0),
]
POT_FRONT = path("M-21-18a21 6 0 0 0 42 0v10q0 8-9 8h-24q-9 0-9-8z", RED, shade=3, line=2.6)
LADLE = stroke("M-6-3L26 11", LIGHT_WOOD, 3, outline=2)
SPIT = stroke("M-22 0v-24M24 0v-24", IRON, 2.5, outline=1.5) + stroke("M-30-22h58", STEEL, 1.5, outline=1.5)
ROAST = [
    pen.cord("M-19 0h38", pen.BONE, 4),
    pen.solid(pen.oval(0, 0, 15, 11), pen.GINGER, pen.line("M-7-7l-2 8M0-8l-2 9M7-7l-2 8", pen.UMBER, 1.8)),
]

rig = body.person_rig("hassan", {"chef": cast.CHEF}, density=4)
body.idle(rig, "idle1")

a = rig.animation("idle2", 2.4)  # Talking, with a hand to help.
a.wave("body", scale=(-0.012, 0.028), cycles=2).wave("head", rotate=3, cycles=2, phase=0.2)
a.wave("armLead", rotate=16, around=-48, cycles=2).show("face", {0: "calm", 1.3: "glad", 1.9: "calm"})


def cook(name, mood):
    a = rig.animation(name, COOK_SECONDS)
    a.move("figure", (STEP_BACK, 0)).move("shadow", (STEP_BACK, 0)).show("face", mood)
    a.sprite([shadow(0, 0, 30, 5), STOVE], (STOVE_X, 0))
    for index, x in enumerate((-7, 7, 0)):
        a.wave(a.sprite(pen.flame(0, 0, 5.5), (STOVE_X + x, -6)), scale=(-0.1, 0.25), cycles=3, phase=index / 3)
    return a


def in_hand(a, drawing):
    """A tool under the fingers, level as long as the hand undoes the turn of the arm."""
    a.sprite(drawing, body.LEAD_HAND, parent="handLead", rotation=-body.LEAD_ARM_REST)
    a.sprite(cast.dressed(cast.CHEF)["handLead"], body.LEAD_HAND, parent="handLead")


a = cook("cook_fry", {0: "calm", 0.35: "glad", 0.85: "calm"})
a.rotate("armLead", {0: -45, 0.2: -35, 0.35: -72, 0.65: -55, 0.82: -38, 1: -45}).move("armLead", (4, 0))
a.rotate("handLead", {0: 45, 0.2: 36, 0.35: 52, 0.65: 48, 0.82: 39, 1: 45})
a.rotate("body", {0: 0, 0.2: 2, 0.4: -4, 0.8: 1, 1: 0}).rotate("head", {0: 4, 0.25: 5, 0.55: -9, 0.85: 5, 1: 4})
egg = a.sprite(EGG, (37, -42))
a.move(egg, {0: (0, 0), 0.2: (0, 3), 0.55: (2, -52), 0.82: (0, 2), 1: (0, 0)}, ["smooth", "out", "in", "smooth"])
a.rotate(egg, {0.3: 0, 0.78: -360}, "linear")
in_hand(a, PAN)
a.drift(sparkle(0, 0, 9, GOLD), 4, (36, 0), (0, -22), at=(39, -44), life=0.4)

a = cook("cook_simmer", {0: "calm", 0.5: "blink", 0.9: "calm"})
a.wave("armLead", rotate=7, around=-98, move=(4, 0)).wave("handLead", rotate=-9, around=92)
a.wave("body", rotate=2.5, around=2).wave("head", rotate=3, phase=-0.15)
a.sprite(SOUP, POT_PLACE)
in_hand(a, LADLE)
a.sprite(POT_FRONT, POT_PLACE)
a.drift(puff(0, 0, 18), 4, (26, 0), (4, -46), at=(STOVE_X + 4, -54), sizes=(0.5, 1.2), sway=3)

a = cook("cook_roast", "calm")
a.wave("armLead", rotate=18, around=-72, move=(3, 0)).wave("body", rotate=2.5, around=3, phase=0.25).wave(
    "head", rotate=3, around=3
)
for index, x in enumerate((-11, 12, 0)):
    a.wave(a.sprite(pen.flame(0, 0, 8), (STOVE_X + x, -29)), scale=(-0.1, 0.25), cycles=2, phase=index / 3)
a.sprite(SPIT, (STOVE_X, -30))
a.wave(a.sprite(ROAST, (STOVE_X + 1, -53)), scale=(0, 0.14), move=(0, 1.5), rotate=4)
a.drift(
    [puff(0, 0, 14, GREY), sparkle(0, 0, 9, ORANGE)],
    4,
    (26, 0),
    (3, -40),
    at=(STOVE_X + 2, -66),
    sizes=(0.6, 1.2),
    sway=3,
)
