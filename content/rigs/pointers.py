"""What draws the player's eye: the tutorial's arrow, and the light behind something newly won."""

from rigs.kit import *

rig = Rig("tutorial_arrow")
rig.part("arrow", path("M0-18L-36-60h19v-30q0-6 6-6h22q6 0 6 6v30h19z", GOLD, shade=6, line=3.5), at=(0, -18))
a = rig.animation("animation", 0.8)
a.flash(ring(0, 0, 110, WHITE, 5), start=0.35, end=0.8)
a.move("arrow", [(0, -18), (0, 4), (0, -18)]).scale("arrow", [1, (1.08, 0.92), 1])

rig = Rig("eff_ui_recipe_get")
a = rig.animation("animation1", 1)
round_ones = [a.flash(glow(0, 0, 420, WHITE, 1), end=0.45, additive=True), a.flash(ring(0, 0, 440, GOLD, 10), end=0.6)]
a.burst(confetti(14), count=22, radius=250, fall=70, spin=400)
a.burst([star(0, 0, 30), sparkle(0, 0, 30)], count=10, radius=180, start=0.05, end=0.8, spin=160)

a = rig.animation("animation2", 3)
beams = clipped(circle(0, 0, 190, WHITE, line=0), [
    group(path("M0 0L-24-200h48z", gradient((GOLD, 0), (GOLD, 0.55), (CREAM, 0.9)), line=0), rotate=30 * index)
    for index in range(12)
])
round_ones += [a.pulse(beams, spin=60, swell=0.05), a.pulse(glow(0, 0, 250, CREAM, 0.9), swell=0.08, cycles=2)]
a.twinkle([sparkle(0, 0, 26), sparkle(0, 0, 18, GOLD)], count=12, area=(300, 280), life=0.8)
rig.quarter(round_ones)
