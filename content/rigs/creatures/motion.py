"""The animations that all monsters and all critters share."""

from collections import namedtuple

from .anatomy import *

WALK, STOMP, HOP, FLY = "walk", "stomp", "hop", "fly"
DUNGEON_SCALE = 3
WIND_UP = 0.26  # The blow lands at its end, which must come before a knock-back of 0.3 s is over.

# The whole figure's shift, lean and stretch, and the striking arm's angle and reach.
Pose = namedtuple("Pose", "shift lean stretch arm reach", defaults=((0, 0), 0, (1, 1), 0, 0))
REST = Pose()
# Each attack is a wind-up and a blow.
RAM = Pose((-12, 0), -10, (0.9, 1.06), -30), Pose((32, -5), 13, (1.12, 0.94), 30)
SWING = Pose((-7, 0), -10, (0.96, 1.05), -28, 5), Pose((22, -2), 10, (1.05, 0.96), 70)
THRUST = Pose((-10, 0), -6, (0.94, 1.02), 30, -8), Pose((24, 0), 6, (1.08, 0.96), 72, 10)
PUNCH = Pose((-9, 0), -9, (0.95, 1.03), 35, -6), Pose((24, -2), 9, (1.06, 0.97), -75, 10)
SLAM = Pose((4, -24), -10, (0.9, 1.1), -70), Pose((24, 0), 4, (1.2, 0.8), 45)
SPIT = Pose((-7, 0), -12, (1.12, 1.1), -20), Pose((7, 0), 9, (1.08, 0.86), -10)
CAST = Pose((-4, -8), -8, (0.94, 1.08), -20, 4), Pose((8, 0), 7, (1.06, 0.94), 40)
WAVE = Pose((0, -14), -6, (0.95, 1.06), -45), Pose((0, 0), 6, (1.06, 0.94), 15)


def _dangle(creature, a, degrees, cycles=1):
    """Loose parts follow the body a little late."""
    creature.swing(a, "tuft", degrees * 0.7, cycles, -0.2)
    creature.swing(a, "tail", degrees * 1.3, cycles, -0.3)
    if creature.has_head:
        a.wave("head", rotate=degrees * 0.35, cycles=cycles, phase=-0.1)


def _idle(creature, a, gait):
    a.wave("body", scale=(-0.025, 0.04), cycles=2)
    _dangle(creature, a, 6, 2)
    creature.swing(a, "arm", 5, 2, -0.15)
    creature.swing(a, "off_arm", -6, 2, -0.15)
    creature.swing(a, "wing", *((22, 6) if gait == FLY else (9, 2)))
    creature.look(a, {0: True, a.duration * 0.7: "shut", a.duration * 0.76: True})
    if gait == FLY:
        a.wave("figure", move=(0, 4), cycles=2).wave("shadow", scale=0.08, cycles=2)


def _run(creature, a, gait):
    _dangle(creature, a, 11)
    creature.swing(a, "arm", 16)
    creature.swing(a, "off_arm", -24)
    creature.swing(a, "wing", 28, 2)
    if gait == FLY:
        a.wave("figure", rotate=3, around=10, move=(0, 4))
    elif gait == HOP:
        a.move("figure", [(0, 0), (0, 0), (0, -15), (0, -19), (0, -13), (0, 0)], ["linear", "out", "out", "in", "in"])
        a.scale("figure", [(1.1, 0.9), (1.18, 0.8), (0.88, 1.14), 1, (0.94, 1.07), (1.1, 0.9)])
        a.rotate("figure", [0, 0, 8, 3, -5, 0]).scale("shadow", [1, 1.1, 0.8, 0.7, 0.85, 1])
        creature.turn(a, "leg", [0, 0, 25, 10, -15, 0])
    else:
        bounce = 3 if gait == STOMP else 6
        a.move("figure", [(0, -bounce), (0, 0)] * 2 + [(0, -bounce)], ["in", "out"] * 2)
        a.wave("body", rotate=3, around=4, scale=(-0.03, 0.04), cycles=2, phase=0.25)
        for bone, side in creature.each("leg"):
            a.wave(bone, rotate=34 * side, phase=0.25)
            a.move(bone, [(-3 * side, 0), (0, -2 - 2 * side), (3 * side, 0), (0, -2 + 2 * side), (-3 * side, 0)])


def _strike(creature, a, poses, ease):
    shifts, leans, stretches, angles, reaches = map(list, zip(*poses))
    a.move("figure", shifts, ease).rotate("body", leans, ease).scale("figure", stretches, ease)
    a.move("shadow", [(x, 0) for x, _ in shifts], ease)
    for role, share in (("tuft", -0.8), ("tail", 1.6), ("wing", -2.5), ("off_arm", 2), ("leg", 1.5)):
        creature.turn(a, role, [lean * share for lean in leans], ease)
    creature.turn(a, "arm", angles, ease)
    for bone, _ in creature.each("arm"):
        a.move(bone, [(reach, 0) for reach in reaches], ease)
    if creature.has_head:
        a.rotate("head", leans, ease)


def _stun(creature, a):
    a.wave("body", rotate=8, around=-3).scale("figure", (1.04, 0.94))
    _dangle(creature, a, 14)
    for role, droop in (("arm", 35), ("off_arm", -15), ("wing", -20)):
        creature.turn(a, role, [droop, droop + 8, droop])
    creature.look(a, "dizzy")


def _die(creature, a):
    a.move("figure", {0: (0, 0), 0.16: (-12, -22), 0.34: (-20, 0)}, ["out", "in"]).move("shadow",
                                                                                        {0: (0, 0), 0.34: (-20, 0)})
    a.rotate("figure", {0: 0, 0.16: -24, 0.34: -6})
    a.scale("figure", {0: 1, 0.16: (0.92, 1.1), 0.32: 1, 0.42: (1.25, 0.62), 0.52: (1.1, 0.75), 0.7: (0.5, 0.3)})
    for role, flung in (("arm", -50), ("off_arm", 50), ("wing", 35), ("tuft", -14), ("tail", 25), ("leg", -35)):
        creature.turn(a, role, [0, flung, -flung / 2, -flung / 2])
    creature.look(a, "out")
    creature.vanish(a, 0.56, 0.68)
    a.burst(puff(0, 0, 34, SNOW), count=7, radius=46, at=(-20, -22), start=0.48, arc=(-200, 20), parent="stage")


def monster(name, gait, attack, ground, *parts):
    """`ground` is half the width of its shadow. It must stay under its health bar, 120 above its feet."""
    creature = Creature(name, parts, ground, DUNGEON_SCALE, density=3)
    rig, (wind_up, blow) = creature.rig, attack
    _idle(creature, rig.animation("idle", 2.6 if gait == STOMP else 2 + name % 4 / 10), gait)
    _run(creature, rig.animation("run", 0.62 if gait == STOMP else 0.46), gait)
    a = rig.animation("attack1a", WIND_UP)
    _strike(creature, a, [REST, wind_up, wind_up, blow], ["out", "linear", "in"])
    creature.look(a, True if attack is WAVE else "fierce")
    a = rig.animation("attack1b", 0.36)
    _strike(creature, a, [blow, REST], "smooth")
    creature.look(a, {0: True if attack is WAVE else "fierce", 0.24: True})
    _stun(creature, rig.animation("stun", 0.9))
    _die(creature, rig.animation("die", 0.8))


def critter(name, gait, ground, *parts):
    """It waits in "animation1" and is caught in "animation2". A flier is drawn around (0, 0) and has no `ground`."""
    creature = Creature(name, parts, ground)
    if gait == WALK:
        _run(creature, creature.rig.animation("animation1", 0.8), gait)
    else:
        a = creature.rig.animation("animation1", 2)
        _idle(creature, a, gait)
        if gait == HOP:
            a.move("figure", {0.3: (0, 0), 0.5: (0, -16), 0.7: (0, 0)}, ["out", "in"])
            a.scale("figure", {0.1: 1, 0.28: (1.14, 0.84), 0.42: (0.92, 1.1), 0.66: 1, 0.76: (1.12, 0.88), 0.95: 1})
    a, middle = creature.rig.animation("animation2", 0.7), -35 if ground else 0
    a.move("figure", {0.1: (0, 0), 0.36: (0, -55), 0.48: (0, middle - 55)}, "out").rotate("figure",
                                                                                          {0.1: 0, 0.25: -14, 0.4: 14})
    a.scale("figure", {0: 1, 0.1: (1.25, 0.7), 0.22: (0.85, 1.2), 0.36: 1.1, 0.48: 0.1})
    creature.look(a, "out")
    creature.vanish(a, 0.42, 0.48)
    a.flash(ring(0, 0, 110, WHITE, 5), at=(0, middle - 55), start=0.38)
    a.burst([star(0, 0, 20, line=2), sparkle(0, 0, 20)], count=8, radius=64, at=(0, middle - 55), start=0.38, spin=120)
