"""The truck's kitchen, its street and the village."""
from soundkit.synth import (BAR, BELL, band, decay, effect, fold, mix, noise, ring, scatter, swell, tone,
                         whoosh, wobble)


def spit(rng):
    """A drop of fat bursting."""
    seconds = rng.uniform(0.004, 0.02)
    return noise(seconds, 1500, 8000) * decay(seconds) * rng.uniform(0.3, 1)


def blub(rng):
    """A bubble: its pitch rises as it reaches the surface."""
    seconds, hertz = rng.uniform(0.06, 0.16), rng.uniform(170, 520)
    return tone([hertz, hertz * 1.25, hertz * 2.1], seconds) * decay(seconds, attack=0.008)


def knock(hertz, seconds=0.14):
    return mix((0, 1, ring(hertz, seconds, [(1, 1), (1.6, 0.6), (2.7, 0.4), (4.3, 0.2)])),
               (0, 0.4, noise(0.03, 600, 4500) * decay(0.03)))


@effect(gain=-1)
def eff_bell():
    """The bell on the counter: open for business."""
    ding = ring(1568, 1.2, BELL)
    return mix((0, 0.75, ding), (0.16, 1, ding))


@effect(gain=-14, loop=True)
def eff_sizzling():
    hiss = noise(4, 2200, 7500) * wobble(4, 7, 0.2)
    return 0.2 * hiss + 0.03 * noise(4, 300, 1500) + fold(scatter(4, 260, spit), 4)


@effect(gain=-11, loop=True)
def eff_stew():
    simmer = noise(4, 120, 700) * wobble(4, 5, 0.3)
    return 0.05 * simmer + 0.006 * noise(4, 2000, 5000) + fold(scatter(4, 60, blub), 4)


@effect(gain=-5)
def eff_fri():
    """Something dropped into hot oil."""
    return mix((0, 0.5, noise(1.6, 1800, 8000) * decay(1.6, attack=0.04)), (0, 0.7, scatter(0.9, 60, spit)))


@effect(gain=-1)
def eff_dove():
    """A carrier pigeon coos and flaps away with the order."""
    def coo(contour, seconds):
        return band(tone(contour, seconds, harmonics=3), 200, 900) * swell(seconds)

    flaps = [(0.6 + 0.1 * i, 0.35 * 0.78**i, whoosh(0.08, 700, 1800)) for i in range(7)]
    return mix((0, 0.8, coo([430, 520, 480], 0.15)),
               (0.18, 1, coo([470, 590, 540, 470, 420], 0.42) * wobble(0.42, 40, 0.3)), *flaps)


@effect()
def eff_hammer():
    return mix(*[(0.2 * i, 1, mix((0, 1, knock(hertz)), (0, 0.3, ring(hertz * 7, 0.12, BELL))))
                 for i, hertz in enumerate((310, 330, 370))])


@effect()
def eff_door():
    """The handle, a creaking hinge, the door against the wall."""
    hinge = band(tone([95, 150, 135, 210, 260], 0.5, harmonics=30), 600, 2400)
    return mix((0, 0.6, ring(1250, 0.06, BAR)), (0.07, 0.7, knock(620, 0.07)),
               (0.14, 0.8, hinge * swell(0.5) * wobble(0.5, 30, 0.4)), (0.66, 1, knock(150, 0.3)))


@effect()
def eff_stone():
    """A pick strikes, and the boulder crumbles."""
    rubble = scatter(0.6, 26, lambda rng: knock(rng.uniform(300, 1300), 0.06))
    return mix((0, 0.6, ring(2300, 0.16, BELL)), (0, 1, knock(190, 0.25)),
               (0.05, 0.45, noise(0.9, 80, 700) * decay(0.9, attack=0.03)),
               (0.08, 0.25, rubble))
