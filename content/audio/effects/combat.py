"""Weapons and blows. They repeat all through a fight, so they are short and a little quiet."""
from soundkit.synth import BAR, BELL, decay, effect, mix, noise, ring, tone, whoosh

BLADE = [(1, 1), (1.47, 0.7), (2.09, 0.55), (2.56, 0.4), (3.3, 0.2)]


def thump(high, low, seconds):
    return tone([high, low * 1.3, low], seconds, harmonics=3) * decay(seconds)


def burst(seconds, low, high):
    return noise(seconds, low, high) * decay(seconds)


@effect(gain=-4)
def eff_sword_1():
    """A quick slash."""
    return mix((0, 0.5, whoosh(0.13, 1200, 5000)), (0.08, 0.4, ring(2400, 0.25, BLADE)),
               (0.08, 0.4, burst(0.06, 1500, 7000)))


@effect(gain=-4)
def eff_sword_2():
    """A heavier blade that rings."""
    return mix((0, 0.45, whoosh(0.16, 600, 2800)), (0.11, 0.6, ring(1250, 0.42, BLADE)),
               (0.11, 0.5, thump(280, 140, 0.12)), (0.11, 0.3, burst(0.05, 1000, 6000)))


@effect(gain=-4)
def eff_arrow():
    """The string, the flight, the hit."""
    twang = tone([270, 215, 205], 0.2, harmonics=9) * decay(0.2)
    return mix((0, 0.8, twang), (0.02, 0.25, whoosh(0.18, 4500, 1800)), (0.2, 0.7, ring(480, 0.08, BAR)))


@effect(gain=-4)
def eff_gun_1():
    return mix((0, 0.8, burst(0.08, 900, 7000)), (0, 0.9, thump(600, 130, 0.13)),
               (0.01, 0.25, burst(0.36, 250, 2200)))


@effect(gain=-3)
def eff_axe_2():
    return mix((0, 0.4, whoosh(0.17, 300, 1300)), (0.13, 1, thump(260, 100, 0.2)),
               (0.13, 0.55, burst(0.1, 500, 3200)), (0.13, 0.25, ring(820, 0.2, BELL)))


@effect(gain=-2)
def eff_cannon_1():
    return mix((0, 1, thump(190, 50, 0.55)), (0, 0.6, burst(0.8, 70, 800)), (0, 0.45, burst(0.14, 600, 4000)))


@effect(gain=-5)
def eff_hit3():
    """A punch."""
    return mix((0, 1, thump(330, 95, 0.18)), (0, 0.5, burst(0.08, 400, 2600)))


@effect(gain=-5)
def eff_hit4():
    """A blow on armour."""
    return mix((0, 0.9, thump(420, 150, 0.13)), (0, 0.5, burst(0.06, 1200, 5000)),
               (0.005, 0.4, ring(640, 0.2, BLADE)))


@effect(gain=-3)
def eff_waterdrop():
    """The slime spits."""
    return mix((0, 1, tone([380, 520, 1500], 0.15) * decay(0.15, attack=0.006)),
               (0.09, 0.35, tone([700, 1900], 0.1) * decay(0.1)), (0, 0.06, burst(0.07, 1500, 5000)))
