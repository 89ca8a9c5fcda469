"""The effects of a fight. All are drawn at their size on screen, about the feet of whom they hit."""

import random

from rigs.kit import *

WATER = "#6fcdf2"
POISON = "#a4dc48"
SPARK = "#fff27a"


def effect(name, shown_at=1):
    """A rig, and the keyword that hangs a sprite on a bone which undoes the game's enlargement."""
    rig = Rig(name)
    rig.bone("stage", scale=1 / shown_at)
    return rig, {"parent": "stage"}


def blast(a, size, start=0, **on):
    a.flash(glow(0, 0, size * 1.5, GOLD), at=(0, -size * 0.2), start=start, **on)
    a.burst(
        [puff(0, 0, size * 0.42, colour, 2) for colour in (ORANGE, STONE, RED)],
        7,
        size * 0.5,
        (0, -10),
        start,
        arc=(-190, 10),
        **on,
    )
    a.flash(
        badge(size, size, GOLD, 9, x=-size / 2, y=-size / 2), at=(0, -size * 0.2), start=start, sizes=(0.4, 1), **on
    )
    a.burst(streak(0, 0, 26, CREAM), 9, size * 0.8, (0, -20), start, arc=(-180, 0), aim=True, **on)


def bolt(start, end, seed, width=8):
    dice, steps = random.Random(seed), 8
    along = (
        lambda axis, i: start[axis]
        + (end[axis] - start[axis]) * i / steps
        + (dice.uniform(-15, 15) if 0 < i < steps else 0)
    )
    d = "M" + "L".join(f"{along(0, i):.1f} {along(1, i):.1f}" for i in range(steps + 1))
    return stroke(d, SKY, width * 2.4, 0.45) + stroke(d, SPARK, width) + stroke(d, WHITE, width / 2.5)


rig, on = effect("skill_heal_effect")
a = rig.animation("animation", 0.9)
a.flash(glow(0, 0, 150, "#b8ff9c"), at=(0, -15), sizes=(0.6, 1))
a.flash(group(ring(0, 0, 110, GREEN, 9), scale=(1, 0.3)), at=(0, 28))
a.drift([sign("plus", 0, 0, 20, GREEN), sparkle(0, 0, 18)], 8, (80, 30), (0, -80), (0, 10), loop=False)

rig, on = effect("eff_state_stun")
a = rig.animation("animation", 0.9)
a.sprite(group(ring(0, 0, 64, CREAM, 5), scale=(1, 0.28), opacity=0.7), at=(0, 22))
for third in range(3):
    orbit = [polar(32, 120 * third + 30 * step) for step in range(13)]
    dizzy = a.sprite(star(0, 0, 19), at=(0, 22))
    a.move(dizzy, [(x, y * 0.28) for x, y in orbit], "linear").scale(dizzy, [1 + y / 130 for _, y in orbit], "linear")

rig, on = effect("effect_meteor")
a = rig.animation("animation", 0.75)
a.flash(ellipse(0, 0, 60, 12, RED, line=0, opacity=0.6), end=0.6)
craters = [circle(x, y, r, COCOA, line=0) for x, y, r in ((-8, -4, 6), (9, 6, 5), (6, -11, 3))]
rock = a.sprite(
    group(flame(0, -30, 120), flame(0, -14, 76, GOLD), rotate=-45)
    + circle(0, 0, 25, DARK_WOOD, shade=6)
    + joined(craters),
    end=0.48,
)
a.move(rock, {0: (-190, -205), 0.48: (0, -25)}, "in").scale(rock, {0: 0.3, 0.3: 1})
blast(a, 150, 0.46)

for name, shown_at, size in (("eff_skill_explosion", 1, 140), ("eff_explosion_fire", 2, 100)):
    rig, on = effect(name, shown_at)
    a = rig.animation("animation", 0.5)
    blast(a, size, **on)
a.drift(flame(0, 0, 34), 5, (70, 10), (0, -50), loop=False, **on)

rig, on = effect("eff_skill_lightning", 4)  # about the caster's chest, facing right
a = rig.animation("animation1", 0.4)
a.flash(ring(0, 0, 150, SPARK), at=(30, -10), sizes=(1, 0.1), **on)
a.pop(glow(0, 0, 90, SPARK, 1) + sparkle(0, 0, 44), at=(30, -10), **on)
for i, x in enumerate((110, 220, 330)):
    a.pop(cloud(0, 0, 130, "#5c5f86"), at=(x, -150), start=0.05 * i, **on)
a = rig.animation("animation2", 0.5)
a.flash(glow(0, 0, 260, SPARK, 0.6), at=(200, -30), sizes=(0.9, 1.4), **on)
for i, x in enumerate((110, 220, 330)):
    for flicker in range(3):
        a.sprite(
            bolt((0, -170), (0, 0), 3 * i + flicker), at=(x, 38), start=0.11 * flicker, end=0.11 * flicker + 0.1, **on
        )
    a.burst(streak(0, 0, 22, SPARK), 5, 70, (x, 34), arc=(-180, 0), aim=True, **on)
    a.fade(a.sprite(cloud(0, 0, 130, "#5c5f86"), at=(x, -150), **on), {0.3: 1, 0.5: 0})

rig, on = effect("eff_skill_water_wave", 3)
a = rig.animation("animation", 0.6)
crest = path("M-70 0C-40-10-40-96 14-96C44-96 56-70 42-58C34-74 10-68 12-44C14-18 36-6 56 0z", WATER, shade=8)
wave = a.sprite(crest + stroke("M-14-78Q14-102 42-72", WHITE, 9), **on)
a.move(wave, [(-60, 0), (40, 0)], "out").scale(wave, [(0.7, 0.2), 1, (1.2, 0.3)]).fade(wave, {0.35: 0.9, 0.6: 0})
a.burst(droplet(0, 0, 15, WATER), 8, 90, (10, -50), 0.15, arc=(-150, 0), fall=50, **on)

rig, on = effect("eff_skill_shockwave", 3)
a = rig.animation("animation", 0.55)
for i, colour in enumerate((WHITE, GOLD, SKY)):
    a.flash(group(ring(0, 0, 210, colour, 14), scale=(1, 0.3)), at=(0, -4 - 22 * i), start=0.08 * i, **on)
a.burst(rect(-6, -5, 12, 10, STONE, 3, line=2), 8, 100, arc=(-150, -30), fall=70, spin=200, **on)

rig, on = effect("eff_skill_dark_ring", 4)
a = rig.animation("animation", 0.5)
a.pulse(glow(0, 0, 76, PURPLE), **on)
a.pulse(
    ring(0, 0, 34, "#3c2668", 10)
    + ring(0, 0, 34, "#c9a4ff", 3)
    + joined(sparkle(x, y, 15, PINK) for x, y in around(0, 0, 19, 3)),
    spin=120,
    **on,
)

rig, on = effect("eff_hit_poison", 4)
a = rig.animation("animation", 0.6)
a.flash(puff(0, 0, 90, POISON), **on)
a.burst(droplet(0, 0, 13, POISON), 7, 60, fall=40, **on)
a.drift(circle(0, 0, 6, "#c79bf0", line=2), 5, (50, 20), (0, -50), loop=False, **on)

rig, on = effect("eff_ms_trance", 4)
a = rig.animation("animation", 0.9)
a.flash(rays(0, 0, 220, "#e2c4ff", opacity=0.8), at=(0, -50), **on)
a.burst([puff(0, 0, 74, colour, 2) for colour in ("#d9c2fa", WHITE)], 8, 56, (0, -50), **on)
a.burst([star(0, 0, 20), sparkle(0, 0, 22)], 9, 110, (0, -50), spin=180, **on)
