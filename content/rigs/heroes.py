"""The heroes. A blow lands when an "a" animation ends, and a push of 0.3 s cancels it: so those are shorter."""

from rigs.kit import *
from rigs.people import body, cast
from rigs.people.weapons import WEAPONS

WIND_UP, FOLLOW_THROUGH = 0.26, 0.34
NOVICE_WEAPON = 1
SPEAKERS = ("hero10", "hero81", "hero94", "hero99", "hero102")  # The talks show these at twice the size.
# Slot: degrees from the way that its weapons are drawn, when standing at ease.
CARRIED = {"shield": 0, "axe": 0, "sword": 36, "spear": 20, "bow": 42, "crossbow": 14, "pistol": 18, "shotgun": 6}


def weapon_slots(rig):
    for slot, angle in CARRIED.items():
        rig.sprite(slot, parent="handLead", at=body.LEAD_HAND, rotation=angle - body.LEAD_ARM_REST, shows="blank")
        rig.attach(slot, "", "blank")
    for number, (slot, drawing) in WEAPONS.items():
        rig.attach(slot, drawing, f"{'sword' if slot == 'spear' else slot}/{number}", centred=True)
    rig.attach("sword", WEAPONS[NOVICE_WEAPON][1], "sword/10005001", centred=True)


rig = body.person_rig("hero_ani", cast.HEROES, weapon_slots, folder="res/heroData")
body.idle(rig, "idle1")
body.walk(rig, "walk1")


def stance(arm=0, weapon=0, lean=0, step=0, hop=0, reach=0, stride=0):
    """`arm` and `lean` turn from rest; `weapon` is how far the weapon ends up turned, whatever they do."""
    return {
        ("rotate", "armLead"): arm,
        ("rotate", "handLead"): weapon - arm - lean,
        ("rotate", "body"): lean,
        ("rotate", "head"): -lean * 0.3,
        ("rotate", "armRear"): abs(lean) * 2.5,
        ("rotate", "cape"): abs(lean),
        ("rotate", "legLead"): -stride,
        ("rotate", "legRear"): stride,
        ("rotate", "mane"): lean * 0.3,
        ("move", "figure"): (step, -hop),
        ("move", "shadow"): (step, 0),
        ("move", "armLead"): (reach, 0),
    }


def play(name, duration, stances, eases):
    a = rig.animation(name, duration)
    for kind, bone in stance():
        getattr(a, kind)(bone, {time: pose[kind, bone] for time, pose in stances.items()}, eases)
    return a


def attack(name, ready, hit, after):
    """Winds up to `ready`, strikes at `hit`, overshoots to `after` and stands easy. Returns the second half."""
    first = play(f"{name}a", WIND_UP, {0: stance(), 0.17: ready, WIND_UP: hit}, ["out", "in"])
    first.show("face", "fierce")
    second = play(f"{name}b", FOLLOW_THROUGH, {0: hit, 0.08: after, FOLLOW_THROUGH: stance()}, ["out", "smooth"])
    return second.show("face", {0: "fierce", 0.24: "calm"})


def swoosh(a, size, at):
    arc = path("M-8-52Q52-36 34 34Q34-22-8-52z", WHITE, line=0, opacity=0.9)
    a.flash(arc, at, end=0.18, sizes=(size, size * 1.1))


def shoot(name, carried, kick, flash=None):
    """`flash` is how far from the hero the muzzle flashes, and how large."""
    aim = stance(arm=-45, weapon=-carried, lean=-3, reach=4, stride=12)
    a = attack(
        name, aim, aim, stance(arm=-45 - kick, weapon=-carried - kick, lean=-3 - kick / 3, step=-kick / 3, stride=12)
    )
    if flash:
        a.flash(
            sparkle(0, 0, flash[1], ORANGE) + sparkle(0, 0, flash[1] * 0.8, "#fff3b0", rotate=45),
            (flash[0], -49),
            end=0.13,
            sizes=(0.7, 1.2),
        )
        a.flash(puff(0, 0, flash[1] * 0.7), (flash[0] + 4, -58), start=0.08)


swoosh(
    attack(
        "attack1",
        stance(-95, -52, -10, -5, reach=6),
        stance(-40, 55, 12, 12, reach=4, stride=24),
        stance(0, 85, 16, 14, stride=24),
    ),
    1,
    (52, -44),
)
swoosh(
    attack(
        "axeattack1",
        stance(-110, -68, -15, -4, 16, 8, -10),
        stance(-35, 55, 18, 14, reach=4, stride=28),
        stance(-10, 72, 22, 15, stride=28),
    ),
    1.25,
    (54, -46),
)
thrust = attack(
    "spearattack1",
    stance(40, 66, -9, -9, reach=-4),
    stance(-60, 70, 13, 16, reach=6, stride=28),
    stance(-62, 71, 15, 20, reach=7, stride=30),
)
thrust.flash([streak(0, y, size) for y, size in ((-10, 40), (0, 56), (10, 40))], (112, -37), end=0.16, sizes=(0.8, 1.1))
drawn = stance(-50, -46, -9, -3, reach=10, stride=16)
attack("bowattack1", stance(-46, -44, -4, reach=10, stride=14), drawn, stance(-50, -34, 5, 3, reach=10, stride=16))
a = rig.animations["bowattack1a"]
arrow = a.sprite(
    stroke("M-22 0h38", WOOD, 2, outline=1.5) + path("M14-4l9 4l-9 4zM-18 0l-7-4v8z", STEEL, line=1.5),
    body.LEAD_HAND,
    start=0.08,
    parent="handLead",
    rotation=CARRIED["bow"] - body.LEAD_ARM_REST,
)
a.move(arrow, {0.08: (7, 5), WIND_UP: (-1, -1)})
# The bow bends, which carries its string back with the arrow, and quivers when it is let go.
BENT = (1.75, 0.86)
a.scale("bow", {0.08: 1, WIND_UP: BENT})
rig.animations["bowattack1b"].scale("bow", {0: BENT, 0.04: (0.7, 1.08), 0.1: (1.2, 0.96), 0.16: (0.9, 1.02), 0.22: 1})
shoot("clossbowack1", CARRIED["crossbow"], 10)
shoot("pistolack1", CARRIED["pistol"], 26, (74, 34))
shoot("shotgunack1", CARRIED["shotgun"], 34, (86, 56))

a = rig.animation("stun", 0.9)
a.wave("body", rotate=7, around=3).wave("head", rotate=9, around=5, phase=-0.15).wave("figure", move=(2, 0))
a.wave("armLead", rotate=8, around=18, phase=-0.2).wave("armRear", rotate=8, around=-12, phase=-0.2)
a.rotate("handLead", 35).show("face", "hurt")

a = rig.animation("die", 0.9)
a.rotate("figure", {0: 0, 0.35: -88, 0.45: -80, 0.55: -86}, ["in", "out", "in"])
a.move(
    "figure", {0: (0, 0), 0.18: (4, -24), 0.35: (14, -18), 0.45: (13, -23), 0.55: (12, -18)}, ["out", "in", "out", "in"]
)
a.move("shadow", {0: (0, 0), 0.35: (-34, 0)}).scale("shadow", {0: 1, 0.35: (1.8, 1)})
a.rotate("armLead", {0: 0, 0.2: -70, 0.55: -10}).rotate("armRear", {0: 0, 0.2: 60, 0.55: 10})
a.rotate("legLead", {0: 0, 0.3: -45, 0.6: 10}).rotate("legRear", {0: 0, 0.35: -25, 0.6: 20}).show("face", "hurt")
for slot in rig.slots:
    a.fade(slot, {0.72: 1, 0.9: 0})
a.burst(puff(0, 0, 34), 7, 46, at=(-36, -22), start=0.62)

rig.sharpen(SPEAKERS, ("body", "collar", "head", "face"))
