"""The contest's effects. The start and the end of a match are told without words."""

from rigs.kit import *

SOUP = "#ffb347"


def numeral(text, colour):
    return circle(0, 0, 92, colour, line=6, shade=14) + lettering(text, 0, -4, 130, WHITE, line=6)


def alarm_clock():
    yield mirrored(stroke("M44 70l22 30", IRON, 12, outline=4), group(path("M-36 0a36 32 0 0 1 72 0z", GOLD, line=5, shade=8), x=58, y=-72, rotate=38))
    yield circle(0, 0, 88, RED, line=5, shade=10) + circle(0, 0, 66, CREAM, line=4)
    yield lettering("0.00", 0, 0, 50, INK, line=0)
    yield [circle(x, y, 3, WOOD, line=0) for x, y in around(0, 0, 56, 12) if abs(y) > 20]


signs = Rig("eff_txt_ct")
round_ones = []
a = signs.animation("start", 2.6)
for beat, (text, colour) in enumerate((("3", RED), ("2", ORANGE), ("1", GOLD))):
    start = 0.3 + 0.55 * beat
    round_ones.append(a.flash(ring(0, 0, 320, WHITE, 10), start=start, end=start + 0.45))
    a.pop(numeral(text, colour), start=start, end=start + 0.6, grow=0.2)
round_ones.append(a.flash(rays(0, 0, 520, GOLD, 14, 0.8), start=1.95))
a.pop(circle(0, 0, 104, GREEN, line=6, shade=14) + emoji("🍳", 0, 0, 130, line=4), start=1.95, end=2.6, grow=0.2)
a.burst(confetti(18), count=22, radius=270, start=1.95, fall=60, spin=300)

a = signs.animation("timeover", 1.6)
for start in (0.1, 0.5, 0.9):
    round_ones.append(a.flash(ring(0, 0, 380, WHITE, 10), start=start, end=start + 0.6, sizes=(0.45, 1)))
a.rotate(a.pop(joined(alarm_clock())), [0, *[-10, 10] * 8, -4, 0, 0])
signs.quarter(round_ones)

splash = Rig("eff_ui_tournament_blob")
a = splash.animation("animation", 0.6)
a.flash(path("M-50 0L-62-70L-30-42L-14-96L8-46L40-84L38-36L64-52L50 0z", SOUP), end=0.4)
a.burst([droplet(0, 0, 22, SOUP), circle(0, 0, 7, GOLD, line=2)], count=9, radius=140, arc=(-135, -35), fall=70)

level_up = Rig("eff_ui_ct_gauge_levelup")
a = level_up.animation("animation", 0.7)
a.flash(rect(-140, -24, 280, 48, "none", 24, line=7, stroke=GOLD), sizes=(0.95, 1.25))
a.flash(rect(-130, -17, 260, 34, WHITE, 17, line=0), sizes=(1, 1), end=0.3)
for x in (-110, 110):
    a.burst([star(0, 0, 22), sparkle(0, 0, 22)], count=6, radius=70, at=(x, 0), spin=200)

# Drawn at half the size that the result shows.
GRADES = {"f": STONE, "d": "#dd9a62", "c": GREEN, "b": BLUE, "a": PURPLE, "s": GOLD, "ss": ORANGE, "sss": RED}


def rosette(name, colour):
    yield mirrored(path("M4 14L22 8L31 36L21 33L15 42z", darker(colour), line=1.5))
    corners = [point for pair in zip(around(0, 0, 34, 14), around(0, 0, 29, 14, 180 / 14)) for point in pair]
    yield polygon(corners, colour, line=1.5) + circle(0, 0, 24, lighter(colour, 0.35), line=1)
    yield lettering(name.upper(), 0, 0, (36, 28, 22)[len(name) - 1], WHITE, line=2)
    if name.startswith("s"):
        yield crown(0, -34, 20, line=1.3)


grade = Rig("eff_ui_ct_result_grade", density=4)
round_ones = []
for merit, (name, colour) in enumerate(GRADES.items()):
    prize = joined(rosette(name, colour))
    a = grade.animation(f"start_{name}", 0.7)
    round_ones.append(a.flash(ring(0, 0, 130, colour, 4), start=0.22))
    stamp = a.sprite(prize)
    a.scale(stamp, {0: 2.6, 0.22: 0.9, 0.4: 1}, ["in", "back"]).fade(stamp, {0: 0, 0.15: 1})
    if merit:
        a.burst(confetti(5), count=3 * merit, radius=75, start=0.22, fall=20, spin=300)

    a = grade.animation(f"loop_{name}", 2.4)
    if merit >= 3:
        round_ones.append(a.pulse(rays(0, 0, 96, colour), spin=30))
    a.wave(a.sprite(prize), rotate=4)
    if merit:
        a.twinkle(sparkle(0, 0, 12, GOLD), count=merit, area=(90, 90))
grade.quarter(round_ones)
