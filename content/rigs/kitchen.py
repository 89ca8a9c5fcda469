"""The effects of cooking fast, and of upgrading a chef, a hero's gear, a dish, the truck or a village lot."""

from rigs.kit import *

# Behind a chef who has been hurried; the origin is the middle of the figure.
a = Rig("eff_ui_hassan_fever").animation("animation", 0.6)
a.pulse(glow(0, 0, 210, ORANGE, 0.75), swell=0.08)
for index, (x, y, size, lean) in enumerate(((-44, 28, 92, -14), (44, 28, 92, 14), (0, -6, 164, 0))):
    blaze = a.sprite(flame(0, -size / 2, size, line=0), (x, y + size / 2), rotation=lean)
    a.wave(blaze, scale=(-0.06, 0.1), rotate=3, cycles=2, phase=index / 3)
a.drift([sparkle(0, 0, 16, GOLD), droplet(0, 0, 14, ORANGE, line=0)], 8, (130, 60), (0, -90), sizes=(1.1, 0.4))

# Over an icon of 88 points.
a = Rig("eff_ui_hero_icon_upgrade").animation("animation", 0.7)
a.flash(rect(-44, -44, 88, 88, WHITE, 14, line=0, opacity=0.85), end=0.35, sizes=(0.9, 1.1))
a.flash(rect(-58, -58, 116, 116, "none", 20, line=6, stroke=GOLD), end=0.5, sizes=(0.7, 1.1))
a.burst([sparkle(0, 0, 20), star(0, 0, 16)], count=8, radius=68, spin=120)
a.drift(sign("up", 0, 0, 24, GREEN), 3, (60, 0), (0, -64), at=(0, 26), life=0.45, sway=0, loop=False)

a = Rig("eff_ui_foodup").animation("animation", 1.1)
a.flash(rays(0, 0, 260, GOLD, opacity=0.7), end=0.9, sizes=(0.4, 1))
a.flash(glow(0, 0, 170, WHITE, 1), end=0.45, sizes=(0.7, 1.1))
a.flash(ring(0, 0, 190, GOLD, 8), end=0.6)
a.burst([star(0, 0, 26), sparkle(0, 0, 22), heart(0, 0, 18)], count=12, radius=105, fall=40, spin=200)
a.pop(star(0, 0, 48), (0, -44), start=0.15, end=1.1)

# Over a card of about 200 by 280: dust clears from a new one, and hammers raise what stands on it.
rig = Rig("eff_ui_build_card")
DUST = [puff(0, 0, 64, CREAM, line=2), puff(0, 0, 48, TAN, line=2)]

a = rig.animation("animation1", 0.9)
a.flash(rect(-100, -138, 200, 276, WHITE, 18, line=0, opacity=0.9), end=0.5, sizes=(0.95, 1.05))
a.flash(rect(-112, -150, 224, 300, "none", 26, line=7, stroke=GOLD), end=0.7, sizes=(0.88, 1.05))
a.burst([star(0, 0, 24), sparkle(0, 0, 24), *confetti(13)], count=20, radius=150, fall=50, spin=240)

a = rig.animation("animation2", 1.2)
a.flash(puff(0, 0, 230, CREAM, line=3), end=0.9, sizes=(0.8, 1.05))
a.burst(DUST, count=9, radius=105, end=0.8)
a.burst([plank(34, 13, r=3, nails=False, x=-17, y=-6), gear(0, 0, 22)], count=6, radius=120, end=0.9, fall=60, spin=300)
hammer = a.sprite(emoji("🔨", -24, -28, 76), (52, 14), end=0.66)
a.rotate(hammer, {0: 40, 0.11: -25, 0.22: 40, 0.33: -25, 0.44: 40, 0.55: -25}, "in")
a.burst([star(0, 0, 24), sparkle(0, 0, 26)], count=10, radius=125, start=0.55, spin=160)
