"""A quest's fanfare, the reward boxes, and the light behind today's gift."""

from rigs.kit import *

rig = Rig("eff_ui_quest_get")
a = rig.animation("animation", 0.9)
shine = a.sprite(path("M-30 32L-6-32H50L26 32z", gradient((WHITE, 0), (CREAM, 0.85), (WHITE, 0), across=True), line=0))
a.move(shine, {0: (-340, 0), 0.55: (340, 0)}).fade(shine, {0: 1, 0.5: 1, 0.55: 0})
for index, x in enumerate((-240, -120, 0, 120, 240)):
    start = index * 0.08
    a.burst(confetti(11) + [star(0, 0, 22)], count=8, radius=80, fall=36, spin=300, at=(x, 0), start=start, end=start + 0.55)

# Plain wood, silver and gold.
BOXES = {"box01": (WOOD, GOLD), "box02": (BLUE, lighter(STEEL, 0.4)), "box03": (PURPLE, GOLD)}


def treasure_box(name, opened):
    color, trim = BOXES[name]
    drawing = chest(0, 4, 220, color, trim, opened=opened)
    if name == "box01" or opened:
        return drawing
    return drawing + (crown(0, -100, 76) if name == "box03" else gem(0, -46, 40))


rig = Rig("eff_ui_boxopen")
rig.sprite("light", rays(0, 0, 560, GOLD, opacity=0.8) + glow(0, 0, 340, CREAM, 0.9))
rig.bone("box", at=(0, 90))
for state, opened in (("shut", False), ("open", True)):
    rig.slot(state, "box", treasure_box("box01", opened))
for name in BOXES:
    rig.skin(name, {"shut": treasure_box(name, False), "open": treasure_box(name, True)})

OPENS = 1.1
a = rig.animation("animation", 1.7)
a.move("box", {0: (0, -260), 0.2: (0, 0)}, ease="in")
a.scale("box", {0: (0.9, 1.1), 0.2: 1, 0.27: (1.18, 0.8), 0.4: 1, 0.9: 1, OPENS - 0.04: (1.2, 0.78), OPENS + 0.06: (0.94, 1.16), 1.3: 1})
a.rotate("box", {0.42: 0, 0.5: -7, 0.58: 7, 0.66: -9, 0.74: 9, 0.82: -11, 0.9: 0})
a.fade("shut", {0: 1, OPENS: 0}, ease="step")
a.fade("open", {0: 0, OPENS - 0.01: 0, OPENS: 1, 1.5: 1, 1.7: 0})
a.fade("light", {0: 0, OPENS - 0.05: 0, OPENS + 0.1: 1, 1.7: 0.6}).rotate("light", {0: 0, OPENS: 0, 1.7: 30})
a.burst(puff(0, 0, 46, CREAM), count=6, radius=150, arc=(-180, 0), at=(0, 90), start=0.2, end=0.55)
flashes = [a.flash(glow(0, 0, 520, WHITE, 1), start=OPENS, end=1.5, additive=True)]
flashes.append(a.flash(ring(0, 0, 480, GOLD, 10), start=OPENS, end=1.6))
a.burst([star(0, 0, 34), sparkle(0, 0, 32)] + confetti(14), count=24, radius=270, fall=60, spin=300, start=OPENS, end=1.7)
rig.quarter(["light", *flashes])

rig = Rig("eff_ui_today_reward")
a = rig.animation("animation", 3)
a.pulse(rays(0, 0, 430, ORANGE, opacity=0.9), spin=60, swell=0.05)
a.pulse(glow(0, 0, 380, GOLD, 0.9), swell=0.08, cycles=2)
a.twinkle(sparkle(0, 0, 36, GOLD), count=8, area=(280, 400), life=0.8)
