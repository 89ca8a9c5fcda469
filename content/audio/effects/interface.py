"""Taps, rewards and the contest's signals."""
from soundkit.synth import (BAR, BELL, chime, decay, effect, mix, noise, pitch, ring, scatter, swell,
                         tone, whoosh)


def coin(hertz, seconds=0.3):
    return ring(hertz, seconds, [(1, 1), (2.01, 0.3), (2.76, 0.22), (4.1, 0.08)])


def bubble(low, high, seconds):
    return tone([low, high], seconds) * decay(seconds)


@effect(gain=-5)
def eff_button_click():
    return mix((0, 1, ring(880, 0.09, BAR)), (0, 0.6, bubble(420, 700, 0.07)),
               (0, 0.15, noise(0.015, 2000, 6000) * decay(0.015)))


@effect(gain=-5)
def eff_popup_close():
    return mix((0, 0.8, bubble(760, 520, 0.1)), (0.06, 1, bubble(520, 300, 0.15)),
               (0, 0.08, whoosh(0.14, 2600, 900)))


@effect(gain=-3)
def eff_coin():
    return mix((0, 0.5, coin(pitch("G6"), 0.15)), (0.045, 0.6, coin(pitch("E6"), 0.2)),
               (0.09, 1, coin(pitch("C7"), 0.5)), (0, 0.12, noise(0.05, 5000, 9000) * decay(0.05)))


@effect()
def eff_get_bag():
    """A sack set down, and what clinks inside it."""
    clinks = scatter(0.35, 9, lambda rng: coin(rng.uniform(1900, 3600), 0.16))
    return mix((0, 0.3, whoosh(0.14, 900, 2200)), (0.07, 1, bubble(240, 90, 0.22)),
               (0.1, 0.3, clinks), (0.2, 0.4, chime("G5 C6 E6", 0.07, 0.45)))


@effect(gain=-2)
def eff_get_drops():
    return mix((0, 1, bubble(300, 1100, 0.11)), (0.07, 0.6, chime("E6 A6", 0.06, 0.35)))


@effect()
def eff_get_balloon():
    return mix((0, 0.7, noise(0.09, 500, 5000) * decay(0.09)), (0, 1, bubble(420, 120, 0.1)),
               (0.08, 0.5, chime("C6 E6 G6 C7", 0.055, 0.5)))


@effect(gain=-3)
def bell_negative_09():
    """One star. Up to five ring a tenth of a second apart, so it is short and pure."""
    return mix((0, 1, ring(pitch("G6"), 0.55, BAR)), (0.01, 0.4, ring(pitch("D7"), 0.4, BAR)))


@effect()
def eff_box_open():
    """The latch, the lid, the glitter."""
    latch = ring(1500, 0.06, BELL)
    creak = tone([170, 260, 330], 0.22, harmonics=14) * swell(0.22)
    return mix((0, 0.8, latch), (0.06, 0.6, latch), (0.1, 0.2, creak), (0.3, 0.8, ring(210, 0.2, BAR)),
               (0.32, 0.5, chime("F5 A5 C6 F6 A6 C7", 0.05, 0.8)),
               (0.3, 0.04, whoosh(0.7, 5000, 9000)))


@effect(gain=-2)
def eff_clock_tick():
    def tick(hertz):
        return mix((0, 1, ring(hertz, 0.07, BAR)), (0, 0.3, noise(0.01, 2500, 8000) * decay(0.01)))

    return mix(*[(0.25 * beat, 1, tick(950 if beat % 2 else 1350)) for beat in range(6)])


@effect()
def eff_timerover():
    """A kitchen timer's bell."""
    strikes = [(hit / 22, 0.5, ring(1760 if hit % 2 else 1850, 0.25, BELL)) for hit in range(17)]
    return mix(*strikes, (0.8, 0.9, ring(1760, 0.9, BELL)))


@effect(gain=-3)
def eff_get_score():
    """Counts up for the 1.3 s that the number on the screen does."""
    steps = [0.065 * step for step in range(20)]
    blips = [(at, 0.5, ring(660 * 2 ** (at / 1.3), 0.08, BAR)) for at in steps]
    return mix(*blips, (1.3, 0.7, chime("E6 B6", 0.02, 0.6)))
