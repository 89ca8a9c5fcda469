"""The moving parts of a slot's row and of the world map."""

from art.expedition.screens import gate_leaf
from rigs.kit import *

rig = Rig("eff_ui_dungeon_repeat")
a = rig.animation("animation1", 0.2)
a.sprite(circle(0, 0, 27, GREY, shade=5) + sign("refresh", 0, -1, 26, STONE))
a = rig.animation("animation2", 2)
a.sprite(circle(0, 0, 27, GREEN, shade=5))
a.spin(a.sprite(sign("refresh", 0, 0, 26), at=(0, -1)))


rig = Rig("eff_ui_dungeon_chest")
CHEST = (0, -32)


def chest_appears(name, *colours, mark=""):
    a = rig.animation(name, 0.7)
    a.pop(glow(0, 0, 110, GOLD, 0.6) + rays(0, 0, 110, CREAM, opacity=0.6), CHEST, 0.3)
    box = a.sprite(chest(0, -28, 70, *colours) + mark)
    a.move(box, {0: (0, -150), 0.3: (0, 0), 0.42: (0, -16), 0.54: (0, 0)}, ["in", "out", "in"]).fade(
        box, {0: 0, 0.1: 1}
    )
    a.burst(puff(0, 0, 24, CREAM), 6, 60, start=0.3, arc=(-190, 10))


def chest_opens(name, treasure, *colours):
    """The chest holds and scatters what it pays."""
    a = rig.animation(name, 0.9)
    a.flash(rays(0, 0, 220), CHEST)
    a.scale(a.sprite(chest(0, -28, 70, *colours, opened=True, hoard=treasure)), {0: (1.2, 0.7), 0.25: 1}, "back")
    a.burst([treasure(0, 0, 24), sparkle(0, 0, 20)], 12, 130, CHEST, arc=(-140, -40), fall=70, spin=200)


chest_appears("animation1")
chest_opens("animation2", coin)
chest_opens("animation3", gem)
chest_appears("animation4", PURPLE, mark=circle(28, -56, 15, RED, shade=3) + path("M23-63l14 7l-14 7z", WHITE, line=0))
chest_opens("animation6", gem, PURPLE)


# The curtain between two floors. The game stretches it to the row's height.
rig = Rig("eff_ui_nextdungeon", density=1)
CHEVRON = path("M-24-34H2L30 0L2 34H-24L4 0z", GOLD, shade=5)
CURTAIN = joined(
    path("M-400-105H330L400 0L330 105H-400L-330 0z", COCOA, line=0),
    stroke("M-372-93H322M-372 93H322", WOOD, 4, dash="14 12"),
    [path(f"M{x}-105h14l70 105l-70 105h-14l70-105z", GOLD, line=0) for x in (-400, 330)],
    [group(CHEVRON, x=x, opacity=opacity) for x, opacity in ((-80, 0.4), (0, 0.7), (80, 1))],
)
a = rig.animation("animation1", 0.3)
for i, y in enumerate((-60, 0, 60)):
    a.move(a.sprite(streak(0, 0, 160, CREAM), at=(0, y)), [(-460 - 80 * (i % 2), 0), (420, 0)], "linear")
a = rig.animation("animation2", 0.35)
a.move(a.sprite(CURTAIN), [(-740, 0), (0, 0)], "out")
a = rig.animation("animation3", 0.4)
a.move(a.sprite(CURTAIN), {0.08: (0, 0), 0.4: (740, 0)}, "in")


rig = Rig("eff_ui_dungeon_slotopen")
a = rig.animation("animation2", 1.3)
for side in (1, -1):
    leaf = a.sprite(group(group(gate_leaf(320, 216), x=-320, y=-125), flip=side < 0))
    a.move(leaf, {0.45: (0, 0), 1.3: (-330 * side, 0)}, "in")
lock = a.sprite(padlock(0, 0, 84), at=(0, -18), end=0.45)
a.shake(lock, 6, end=0.45)
a.flash(rays(0, 0, 300), (0, -18), 0.4)
a.burst([star(0, 0, 26), sparkle(0, 0, 24)], 12, 170, (0, -18), 0.4, fall=30, spin=180)


rig = Rig("eff_ui_map_select")
a = rig.animation("animation", 1)
a.flash(ring(0, 0, 84, GOLD), sizes=(0.6, 1))
a.sprite(ring(0, 0, 46, GOLD, 5))
a.wave(a.sprite(arrow(0, 0, 32, RED, rotate=90), at=(0, -42)), move=(0, 5))
