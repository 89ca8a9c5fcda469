"""The bones that every person has, and the motions that they share."""

from rigs.kit import Rig, shadow

from .cast import dressed

LEAD_ARM_REST, REAR_ARM_REST = -36, 28  # Degrees from hanging straight down.
LEAD_HAND = (15, -26)


def person_rig(name, looks, hold=lambda rig: None, **options):
    """A skin for each look; the first is worn until another is set. `hold` adds what the lead hand holds."""
    rig = Rig(name, **options)
    rig.part("shadow", shadow(0, 0, 26, 6))
    rig.bone("figure")
    rig.bone("body", "figure", (0, -18))
    rig.bone("head", "body", (0, -47))
    rig.part("wings", parent="body", at=(-2, -42))
    rig.part("cape", parent="body", at=(0, -48))
    rig.part("tail", parent="body", at=(-14, -22))
    rig.part("mane", parent="head", at=(0, -84))
    rig.part("legLead", parent="figure", at=(6, -18))
    rig.part("legRear", parent="figure", at=(-8, -18))
    rig.part("armLead", parent="body", at=(15, -42), rotation=LEAD_ARM_REST)
    rig.slot("body", "body")
    rig.part("armRear", parent="body", at=(-13, -42), rotation=REAR_ARM_REST)
    rig.part("handRear", parent="armRear", at=(-13, -26))
    rig.slot("collar", "body")
    rig.slot("head", "head")
    rig.slot("face", "head", shows="calm")
    rig.bone("handLead", "armLead", LEAD_HAND)
    hold(rig)
    rig.slot("handLead", "handLead")

    for skin, look in looks.items():
        drawings = dressed(look)
        limbs = {slot: drawings.pop(slot) for slot in list(drawings) if slot[:3] in ("arm", "han", "leg")}
        rig.skin(skin, drawings)
        rig.skin(skin, limbs, centred=True)
    for slot, attachments in rig.skins[next(iter(looks))].items():
        rig.skins["default"][slot] = attachments
    return rig


def trail(a, cycles, strength=1):
    """Hair, cape, tail and wings follow the body a little late."""
    a.wave("mane", rotate=1.5 * strength, cycles=cycles, phase=-0.2)
    a.wave("cape", rotate=2 * strength, around=3 * (strength - 1), cycles=cycles, phase=-0.25)
    a.wave("tail", rotate=7, cycles=cycles, phase=0.1)
    a.wave("wings", scale=(0.12, 0), cycles=2 * cycles)


def idle(rig, name):
    a = rig.animation(name, 3.2)
    a.wave("body", scale=(-0.012, 0.028), cycles=2).wave("head", rotate=1.6, phase=0.1)
    a.wave("armLead", rotate=-4, cycles=2, phase=-0.1).wave("armRear", rotate=4, cycles=2, phase=-0.1)
    trail(a, 2)
    return a.show("face", {0: "calm", 2.3: "blink", 2.43: "calm"})


def walk(rig, name):
    a = rig.animation(name, 0.56)
    a.wave("legLead", rotate=34).wave("legRear", rotate=-34)
    a.wave("armLead", rotate=-18).wave("armRear", rotate=30, around=-8)
    a.move("figure", [(0, -4), (0, 0), (0, -4), (0, 0), (0, -4)], ["in", "out"] * 2)
    a.wave("body", rotate=1.5, around=3, cycles=2).wave("head", rotate=2, around=-1, cycles=2, phase=-0.15)
    a.wave("shadow", scale=0.05, cycles=2, phase=-0.25)
    trail(a, 1, 3)
    return a


def greet(rig, name):
    """Waves a hand, with a hop."""
    a = rig.animation(name, 1.2)
    a.rotate("armLead", [0, -100, -62, -105, -62, -105, -70, 0]).move(
        "armLead", {0: (0, 0), 0.17: (6, -2), 1: (6, -2), 1.2: (0, 0)}
    )
    a.rotate("head", {0: 0, 0.25: -7, 0.95: -7, 1.2: 0}).rotate("body", {0: 0, 0.25: -4, 0.95: -4, 1.2: 0})
    a.move("figure", {0: (0, 0), 0.15: (0, -7), 0.3: (0, 0)}, ["out", "in"])
    trail(a, 1)
    return a.show("face", {0: "calm", 0.1: "glad", 1.1: "calm"})
