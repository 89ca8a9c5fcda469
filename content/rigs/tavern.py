"""The tavern in which new heroes arrive. They come in at the door on the left and stop on the rug."""

from rigs.kit import *

LEFT, TOP, WIDTH, HEIGHT = -302, -168, 604, 338
FLOOR = 84
DOOR = (-250, 10)
ROOM = rect(LEFT, TOP, WIDTH, HEIGHT, WHITE, 10, line=0)
ARCH = f"M-292 {FLOOR}V-30a44 44 0 0 1 88 0V{FLOOR}z"


def bottle(x, y, colour, tall=34):
    shape = f"M{x - 8} {y}v{14 - tall}q0-5 5-7v-9h6v9q5 2 5 7V{y}z"
    return path(shape, colour, line=2, shade=3) + rect(x - 5, y - 15, 10, 9, CREAM, 2, line=0)


def barrel(x, y):
    staves = path(f"M{x - 24} {y}q-9-30 0-60h48q9 30 0 60z", WOOD, shade=5)
    return staves + stroke(f"M{x - 27} {y - 15}h54M{x - 27} {y - 45}h54", IRON, 5)


def room():
    yield rect(LEFT, TOP, WIDTH, HEIGHT, gradient("#d9b27c", "#f0d5a4"), line=0)
    yield planks(WIDTH, 70, darker(WOOD, 0.1), board=24, x=LEFT, y=FLOOR - 70)
    yield rect(LEFT, FLOOR - 76, WIDTH, 8, DARK_WOOD, line=2)
    for x in (-182, 118):
        yield rect(x, TOP, 16, FLOOR - TOP, DARK_WOOD, line=2)
    yield rect(LEFT - 4, TOP - 4, WIDTH + 8, 26, DARK_WOOD)
    yield planks(WIDTH, 90, LIGHT_WOOD, board=22, x=LEFT, y=FLOOR) + stroke(f"M{LEFT} {FLOOR}h{WIDTH}")
    yield ellipse(0, 122, 138, 30, "#c8493f") + ellipse(0, 122, 120, 21, "none", stroke=GOLD, line=2.5)
    for i in range(8):
        x = -158 + i * 34
        y = -146 + 16 * (1 - ((i - 3.5) / 3.5) ** 2)
        yield polygon([(x, y), (x + 30, y), (x + 15, y + 26)], (RED, GOLD, TEAL, BLUE)[i % 4], line=2)
    yield box(46, 58, CREAM, r=3, line=2, x=-150, y=-62) + emoji("🐲", -127, -38, 30, line=1) + stroke("M-140-16h26", WOOD, 3)
    yield emoji("⚔", 76, -30, 52) + emoji("🛡", 76, -26, 32)
    for y, colours in ((-88, (LEAF, RED, GOLD, BLUE, PURPLE)), (-34, (ORANGE, TEAL, LEAF, PINK, GOLD))):
        yield [bottle(166 + 26 * i, y, colour, 30 + 6 * (i % 2)) for i, colour in enumerate(colours)]
        yield rect(146, y, 146, 8, WOOD, 2, line=2)
    yield barrel(-150, FLOOR + 8)
    yield path(ARCH, DARK_WOOD, line=14, stroke=INK) + path(ARCH, gradient("#fff3c4", GOLD), line=8, stroke=STONE)


rig = Rig("ui_pub_gacha")
rig.part("room", clipped(ROOM, room()))
rig.part("door", [
    path(ARCH, WOOD, shade=5),
    stroke(f"M-270-66V{FLOOR}M-248-73V{FLOOR}M-226-66V{FLOOR}", darker(WOOD), 2),
    stroke("M-290-16h40M-290 52h40", IRON, 7),
    circle(-248, -38, 13, SKY, line=2.5),
    circle(-217, 20, 6, GOLD, line=2),
], at=(-292, 10))
rig.part("bell", stroke("M-248-112v10", width=2.5) + emoji("🔔", -248, -92, 26), at=(-248, -112))
rig.part("cat", emoji("🐈", 240, 8, 58), at=(240, 36))
rig.part("bar", [
    clipped(ROOM, rect(168, 46, 140, 84, DARK_WOOD, shade=6), rect(184, 64, 104, 48, WOOD, 6, line=2),
            rect(156, 34, 152, 16, LIGHT_WOOD, 6, shade=4)),
    emoji("🍺", 186, 20, 34),
])
rig.part("lamp", [
    stroke("M-196-146v28", width=2.5),
    glow(-196, -100, 110, GOLD, 0.6),
    path("M-207-112h22l-3 28h-16z", "#ffe9a0", line=2.5),
    path("M-211-112l15-11l15 11z", IRON, line=2.5),
    flame(-196, -97, 15, line=0),
], at=(-196, -146))
rig.part("dusk", rect(LEFT, TOP, WIDTH, HEIGHT, "#1d1238", 10, line=0), alpha=0)
rig.part("beam", path(f"M-288 {FLOOR}h82L-20 166H-230z", gradient((CREAM, 0.85), (CREAM, 0.1)), line=0), alpha=0)
rig.part("spotlight", [
    path(f"M-34 {TOP}h68L128 122H-128z", gradient((CREAM, 0.75), (GOLD, 0.2)), line=0),
    ellipse(0, 122, 128, 26, CREAM, line=0, opacity=0.35),
], alpha=0)
rig.part("frame", rect(LEFT, TOP, WIDTH, HEIGHT, "none", 10))

AJAR = (0.16, 1)


def scene(name, duration):
    return rig.animation(name, duration).wave("lamp", rotate=4).wave("cat", scale=(0, 0.04))


def open_door(a):
    a.scale("door", {0: 1, 0.3: AJAR}, "out").fade("beam", {0: 0, 0.3: 1}).wave("bell", rotate=24, cycles=2)


a = scene("animation0", 3)
a.drift(steam(0, 0, 22), 2, (6, 0), (0, -30), at=(184, -6))
a.twinkle(sparkle(0, 0, 14), count=4, area=(130, 80), at=(220, -80))

a = scene("animation1a", 0.7)
a.shake("door", 3, times=4)
for start in (0, 0.3):
    a.flash(ring(0, 0, 80, WHITE, 5), at=DOOR, start=start, end=start + 0.35)

a = scene("animation1b", 0.5)
open_door(a)
a.burst(puff(0, 0, 26, CREAM), count=5, radius=60, at=(-230, FLOOR), arc=(-60, 10))

a = scene("animation2a", 1.1)
a.fade("dusk", {0: 0, 0.4: 0.55}).shake("door", 4, start=0.2, times=12).wave("bell", rotate=16, cycles=5)
a.flash(stroke(ARCH, GOLD, 7), sizes=(1, 1), start=0.2, additive=True)
a.twinkle([sparkle(0, 0, 24, GOLD), sparkle(0, 0, 18)], count=9, area=(90, 160), at=DOOR, loop=False)
a.pop(sign("alert", 0, 0, 30, RED), at=(226, -34), start=0.4)

a = scene("animation2b", 0.6)
open_door(a)
a.fade("dusk", 0.55).move("cat", [(0, 0), (0, -26), (0, 0)])
a.flash(glow(0, 0, 300, CREAM, 1), at=(-200, 0), additive=True)
a.burst([star(0, 0, 26), sparkle(0, 0, 24)], count=14, radius=230, at=DOOR, arc=(-40, 30), spin=300)

a = scene("animation2c", 0.8)
a.scale("door", {0: AJAR}).fade("beam", 1).fade("dusk", {0: 0.55, 0.8: 0.4}).fade("spotlight", {0: 0, 0.25: 1})
a.burst(confetti(12), count=30, radius=140, at=(0, -40), fall=70, spin=400)
