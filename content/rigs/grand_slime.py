"""The contest's boss in its three flavours, and the jelly that it spits. It faces us, between the two rows of heroes."""

from rigs.creatures.anatomy import *

LIME, BERRY, SODA = GREEN, "#f2789c", "#6cc3f0"
DOME = "M-118-26C-130-120-84-226 0-226S130-120 118-26Q132 2 92 2Q46 10 0 4Q-46 10-92 2Q-132 2-118-26z"
PUDDING = "M-120-24L-92-190Q-86-222 0-222T92-190L120-24Q128 4 88 2Q62 12 30 4Q0 12-30 4Q-62 12-88 2Q-128 4-120-24z"
DROP = "M-112-22C-146-120-60-196-28-220Q-8-236 4-262C30-214 148-140 112-22Q130 4 86 3Q0 12-86 3Q-130 4-112-22z"


def jelly(outline, colour, *marks):
    inside = clipped(path(outline, colour), patch(oval(0, -60, 84, 44), lighter(colour), 0.6), marks)
    return path(outline, colour, shade=16) + inside + path(outline, None, line=4) + gloss("M-92-108q6-36 28-60", 9, 0.6)


def swallowed(*dishes):
    places = ((-76, -44, -20), (78, -50, 25), (4, -28, 10))
    return group([emoji(dish, x, y, 40, rotate=turn) for dish, (x, y, turn) in zip(dishes, places)], opacity=0.55)


def fist(colour):
    return path("M-92-104Q-146-110-142-72Q-136-48-96-60z", colour, line=4, shade=8)


def flavour(colour, body, hat, meal):
    return {"body": body, "hat": hat, "meal": swallowed(*meal), "left": fist(colour),
            "right": group(fist(colour), flip=True)}


SYRUP = "M-110-240H110V-170q-14 22-28 0q-14-18-26 4q-14 16-26-4q-16-14-30 0q-14 20-28 0q-12-16-26 4q-14 26-28-4h-30z"
BUBBLES = [ring(x, y, size, WHITE, 3)
           for x, y, size in ((-34, -176, 16), (-10, -200, 10), (96, -100, 14), (-44, -24, 12))]
FLAVOURS = [
    flavour(LIME, jelly(DOME, LIME), crown(-8, -244, 92, line=3.5, rotate=-8), "🍗🥧🥕"),
    flavour(BERRY, jelly(PUDDING, BERRY, ink("M-56-170L-74 0M56-170L74 0", darker(BERRY, 0.12), 5),
                         path(SYRUP, "#a8325c")),
            fluff(SNOW, 19, (-46, -222), (-16, -218), (16, -218), (46, -222), (-22, -242), (22, -242), (0, -250),
                  (0, -232))
            + limb("M2-290q2-18 18-22", LEAF, 3) + ball(0, -278, 18, 17, CRIMSON) + gloss("M-10-280q1-7 8-8"), "🍓🍩🍰"),
    flavour(SODA, limb("M34-170L62-268L98-278", SNOW, 13) + stroke("M34-170L62-268L98-278", RED, 12, dash="1 26")
            + jelly(DROP, SODA, BUBBLES),
            group(ball(0, 0, 34, 34, GOLD), spot(0, 0, 27, "#fff3b0"),
                  ink("M-26 0H26M0-26V26M-18-18L18 18M18-18L-18 18", GOLD, 3),
                  x=-44, y=-226) + crown(4, -268, 48, line=3, rotate=6), "🐟🍤🧊"),
]

boss = Rig("grandslime", folder="res/image/monster")
boss.part("shadow", shadow(0, 2, 138, 20))
boss.bone("jelly")
for hand, x in (("left", -100), ("right", 100)):
    boss.part(hand, parent="jelly", at=(x, -82))
boss.part("body", parent="jelly")
boss.part("meal", parent="jelly", at=(0, -90))
boss.part("hat", parent="jelly", at=(0, -216))
boss.bone("face", "jelly", (0, -110))
gaze = eyes(0, -128, 38, "wide", 3, cross=True)
boss.part("eyes", gaze.svg, "face", gaze.at)
boss.attach("eyes", gaze.looks["shut"], "shut")
boss.part("mouth", group(grin(0, 0, 15, True), y=-96, scale=2.2), "face", (0, -84))
boss.attach("mouth", stroke("M-16-84q8-8 16 0t16 0M-48-100q-14 16 0 32M48-100q14 16 0 32", INK, 4), "full")
boss.attach("mouth", ellipse(0, -80, 20, 25, MAW, line=4) + spot(0, -66, 11, BLUSH, 7), "open")
boss.skin("default", FLAVOURS[0])
for number, drawings in enumerate(FLAVOURS, 1):
    boss.skin(f"slime0{number}", drawings)


def raise_hands(a, angles):
    a.rotate("left", angles).rotate("right", {time: -angle for time, angle in angles.items()})


a = boss.animation("appear", 1.3)
a.move("jelly", {0: (0, -720), 0.4: (0, 0)}, "in").scale("shadow", {0: 0.1, 0.4: 1, 0.52: 1.3, 0.72: 1})
a.scale("jelly", {0.38: (0.8, 1.25), 0.52: (1.35, 0.55), 0.72: (0.88, 1.16), 0.92: (1.08, 0.92), 1.1: (0.97, 1.03),
                  1.3: 1})
a.move("hat", {0: (0, -30), 0.5: (0, 0), 0.76: (0, -34), 0.95: (0, 0)}).show("eyes", {0: "shut", 0.7: True})
a.show("mouth", {0: "open", 0.7: True})
raise_hands(a, {0.4: 45, 0.55: -15, 0.8: 30, 1.3: 0})
a.burst(puff(0, 0, 70, CREAM), count=8, radius=210, at=(0, -10), start=0.4, end=1, arc=(-190, 10))

a = boss.animation("idle", 2.4)
a.wave("jelly", scale=(0.035, -0.045), cycles=2).wave("hat", rotate=4, cycles=2, phase=-0.2).wave("face", move=(12, 0))
a.wave("meal", move=(0, 6), rotate=3).wave("left", rotate=10, cycles=2).wave("right", rotate=-10, cycles=2)
a.show("eyes", {0: True, 1.7: "shut", 1.84: True})

SPOUT = (0.8, 1.14)
a = boss.animation("attack1a", 0.6)
a.scale("jelly", {0: 1, 0.34: (1.18, 0.74), 0.48: (1.22, 0.7), 0.6: SPOUT}).shake("face", 5, 0.2, 0.5)
a.show("eyes", {0: True, 0.12: "shut"}).show("mouth", {0: "full", 0.52: "open"})
raise_hands(a, {0: 0, 0.45: -25, 0.6: 45})

a = boss.animation("attack1b", 0.7)
a.scale("jelly", {0: SPOUT, 0.22: (1.12, 0.88), 0.42: (0.95, 1.06), 0.7: 1}).move("hat",
                                                                                  {0: (0, 0), 0.18: (0, -30),
                                                                                   0.38: (0, 0)})
a.show("eyes", {0: "shut", 0.25: True}).show("mouth", {0: "open", 0.35: True})
raise_hands(a, {0: 45, 0.3: -10, 0.7: 0})

# The game places the shot 500 above the boss, mirrors it for the right side, and deals its damage when it ends.
LANDINGS = {"back": (-245, 320), "front": (-210, 470)}
IMPACT = 0.62


def splash(colour):
    outline = "M-70 10Q-96-16-66-16Q-50-10-56-44Q-44-62-28-26Q-14-20-8-62Q8-80 14-30Q26-18 42-52Q62-58 52-18Q96-24 72 10Q0 34-70 10z"
    return path(outline, colour, shade=8) + joined(bead(x, y, 7, colour)
                                                   for x, y in ((-78, -52), (-30, -78), (36, -82), (82, -50)))


def shot_drawings(colour):
    glob = group(droplet(0, 0, 84, colour, 3), gloss("M-17 14q0-12 8-22", 5, 0.7))
    return {f"{row} {thing}": svg for row in LANDINGS for thing, svg in (("glob", glob), ("splash", splash(colour)))}


shot = Rig("eff_shot_slime2")
a = shot.animation("animation", 0.85)
for row, (x, y) in LANDINGS.items():
    glob, puddle = shot.sprite(f"{row} glob"), shot.sprite(f"{row} splash", at=(x, y), shows=False)
    arc = [(x * t, 230 + (y - 230) * t - 1200 * t * (1 - t)) for t in (step / 12 for step in range(13))]
    a.move(glob, {IMPACT * step / 12: point for step, point in enumerate(arc)}, "linear")
    a.rotate(glob, {0.12: 170, 0.42: 12}).scale(glob, {0: 0.3, 0.15: 1}, "out").show(glob, {0: True, IMPACT: None})
    a.show(puddle, {0: None, IMPACT: True}).scale(puddle, {IMPACT: (0.6, 0.3), 0.85: 1.25}, "out").fade(puddle,
                                                                                                        {0.76: 1,
                                                                                                         0.85: 0})
shot.skin("default", shot_drawings(LIME), centred=True)
for number, colour in enumerate((LIME, BERRY, SODA), 1):
    shot.skin(f"slimeeff0{number}", shot_drawings(colour), centred=True)
