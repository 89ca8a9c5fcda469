"""The six maps' scenery. Fighters stand at y 230; the upper corners lie under the row's buttons."""

import math
import random

from art.kit import *

W, H = 800, 252


def flat(d, color, opacity=1):
    return path(d, color, line=0, opacity=opacity)


def sky(*colors):
    return rect(0, 0, W, H, gradient(*colors), line=0)


def hills(y, height, length, color, phase=0):
    points = [
        (x, y - height * math.sin(x / length + phase) - height / 3 * math.sin(x / length * 2.3))
        for x in range(0, W + 1, 10)
    ]
    return polygon([*points, (W, H), (0, H)], color, line=0)


def scatter(seed, count, top, bottom, draw):
    """`draw(x, y, dice)` here and there in a band, evenly across."""
    dice = random.Random(seed)
    return [draw((i + dice.random()) * W / count, dice.uniform(top, bottom), dice) for i in range(count)]


def soft(color):
    """The outline of things in the middle distance."""
    return {"line": 2, "stroke": darker(color, 0.35)}


def thing(d, color, **style):
    return path(d, color, **soft(color), **style)


def ground(color, edge, seed):
    yield hills(199, 3, 45, edge, seed) + hills(207, 3, 60, color, seed + 1)
    yield scatter(seed, 22, 215, 232, lambda x, y, d: ellipse(x, y, d.uniform(5, 13), 2.4, darker(color, 0.14), line=0))


def tuft(x, y, color):
    return stroke(f"M{x} {y}l-5-8M{x} {y}v-11M{x} {y}l5-8", color, 2.5)


def boulder(x, y, scale, color):
    return group(thing("M-30 0L-25-20L-6-31L18-25L31 0z", color, shade=6), x=x, y=y, scale=scale)


def peak(x, y, w, h, color, cap):
    yield flat(f"M{x - w} {y}L{x} {y - h}L{x + w} {y}z", color)
    yield flat(f"M{x} {y - h}L{x + w} {y}H{x + w * 0.25}z", darker(color, 0.1))
    a, b = w * 0.36, h * 0.36
    yield flat(f"M{x} {y - h}l{a} {b}l{-a * 0.6} -6l{-a * 0.4} 14l{-a * 0.45} -13l{-a * 0.55} 5z", cap)


# Clover Meadow


def windmill(x, y, scale=1):
    sail = rect(8, -2, 44, 14, CREAM, 2, **soft(CREAM)) + stroke("M0 0H52M20 0v11M31 0v11M42 0v11", DARK_WOOD, 1.8)
    return group(
        thing("M-24 0L-15-70H15L24 0z", CREAM, shade=5),
        thing("M-20-68Q0-104 20-68z", RED),
        thing("M-7 0V-16a7 7 0 0 1 14 0V0z", WOOD),
        [group(sail, y=-68, rotate=angle) for angle in (25, 115, 205, 295)],
        circle(0, -68, 4, DARK_WOOD, line=0),
        x=x, y=y, scale=scale,
    )  # fmt: skip


def fence(x, y, posts):
    yield [rect(x - 8, y - rail, posts * 30 - 14, 6, TAN, 2, **soft(TAN)) for rail in (14, 28)]
    yield [thing(f"M{x + 30 * i - 4} {y}v-33l4-5l4 5v33z", CREAM) for i in range(posts)]


def round_tree(x, y, scale=1, color="#8cc86c"):
    crown = "M-30-42a22 22 0 0 1-2-36a30 28 0 0 1 56-8a24 24 0 0 1 8 44q-30 12-62 0z"
    return group(thing("M-8 0L-5-46H5L8 0z", "#a9805c"), thing(crown, color, shade=9), x=x, y=y, scale=scale)


def flower(x, y, color):
    return [circle(a, b, 2.6, color, line=0) for a, b in around(x, y, 3.4, 5)], circle(x, y, 2, GOLD, line=0)


def meadow():
    yield sky("#8fd2f2", "#e4f6f4") + glow(560, 70, 170, "#fffbd8") + circle(560, 70, 22, "#fff3a8", line=0)
    yield [cloud(x, y, size) for x, y, size in ((205, 66, 90), (440, 74, 60), (720, 84, 104), (50, 96, 64))]
    yield hills(138, 15, 110, "#bfe2bc", 1) + hills(160, 13, 80, "#a8d98c", 3)
    yield [tree(x, y, 38, line=0) for x, y in ((150, 134), (178, 140), (470, 146), (610, 136))]
    yield windmill(330, 176) + hills(184, 6, 70, "#94d070")
    yield [
        group(thing("M-20 0Q-20-30 0-32Q20-30 20 0z", "#f2d272", shade=5), x=x, y=194, scale=s)
        for x, s in ((428, 1), (458, 0.7))
    ]
    yield fence(130, 200, 5), fence(520, 200, 5), round_tree(46, 202, 1.1), round_tree(742, 202, 1.25)
    yield ground("#e9d09a", "#7cc05a", 1)
    yield scatter(2, 20, 200, 208, lambda x, y, d: tuft(x, y, LEAF))
    yield scatter(3, 18, 190, 204, lambda x, y, d: flower(x, y, d.choice((WHITE, PINK, WHITE))))


# Whisper Woods


def toadstool(x, y, scale, color):
    return group(
        thing("M-12 0Q-6-30-10-56H10Q6-30 14 0z", "#e9e2c4", shade=4),
        thing("M-48-52C-46-102 46-102 48-52Q0-40-48-52z", color, shade=8),
        [ellipse(a, b, r, r * 0.7, CREAM, line=0, opacity=0.85) for a, b, r in ((-24, -66, 7), (2, -78, 8), (25, -63, 6))],
        x=x, y=y, scale=scale,
    )  # fmt: skip


def trunk(x, w, color):
    return flat(f"M{x - w} 210Q{x - w / 2} 190 {x - w / 2} 150V0h{w}V150Q{x + w / 2} 190 {x + w} 210z", color)


def woods():
    yield sky("#2f6b5c", "#79b588", "#c2dfa0")
    yield scatter(4, 15, 0, 1, lambda x, y, d: trunk(x, d.uniform(10, 20), "#5c9a7c"))
    yield [flat(f"M{x} 0h34l-50 205h-70z", "#f4ffc8", 0.14) for x in (260, 470, 700)]
    yield hills(176, 8, 30, "#4f9068")
    for x, w in ((30, 54), (255, 40), (500, 48), (770, 58)):
        yield trunk(x, w, "#5f5340") + stroke(f"M{x - 9} 50v50M{x + 10} 110v56M{x - 4} 150v36", "#4b4132", 3)
    yield mirrored(stroke("M486 106q5 5 10 0", "#3a3226", 3), x=500) + ellipse(500, 124, 5, 7, "#3a3226", line=0)
    yield scatter(5, 17, 0, 22, lambda x, y, d: circle(x, y, d.uniform(34, 46), "#27584a", line=0))
    yield scatter(6, 17, -14, 4, lambda x, y, d: circle(x, y, d.uniform(28, 38), "#35735a", line=0))
    for x, scale, color in (
        (140, 1.15, "#5fa9bd"),
        (190, 0.5, "#e8b060"),
        (385, 0.8, "#9c84cc"),
        (640, 1.3, "#6f9bd0"),  # None is red, or the Caplings would vanish before it.
        (580, 0.45, "#9c84cc"),
    ):
        yield toadstool(x, 202, scale, color)
    yield ground("#a58d62", "#5aa05a", 4)
    yield scatter(7, 24, 200, 208, lambda x, y, d: tuft(x, y, "#3f8450"))
    yield scatter(8, 20, 70, 185, lambda x, y, d: glow(x, y, 16, "#f6ff9c") + circle(x, y, 1.6, WHITE, line=0))


# Saltwind Coast


def palm(x, y, scale=1, flip=False):
    frond = thing("M0 0Q30-26 62 6Q32-6 0 0z", "#63b860")
    return group(
        thing("M-9 0Q-8-70 20-118l9 3Q8-66 10 0z", "#c49a66"),
        stroke("M-7-20h15M-4-44h14M2-68h13M10-92h12", "#a07a4c", 2),
        [group(frond, x=24, y=-118, rotate=turn * side, flip=side < 0) for turn in (-50, -12, 26) for side in (1, -1)],
        [circle(a, -110, 6, COCOA, line=0) for a in (18, 30)],
        x=x, y=y, scale=scale, flip=flip,
    )  # fmt: skip


def wreck(x, y, scale=1):
    return group(
        stroke("M0-30V-108M-28-94H30", "#8f6c4c", 5),
        thing("M-26-92H28q6 20-2 42l-10-12l-8 14l-10-16l-10 10l-14-6q6-16 0-32z", CREAM),
        thing("M-76-48L-56 6H50L58-10L44-16L62-26L50-36H-40L-46-48z", "#ab7f56", shade=6),
        stroke("M-64-24H46M-58-10H44", "#8a6244", 2),
        [circle(a, -22, 5, COCOA, line=0) for a in (-28, 0, 26)],
        x=x, y=y, rotate=9, scale=scale,
    )  # fmt: skip


def wavelet(x, y, color=WHITE, opacity=0.7):
    return stroke(f"M{x} {y}q6-5 12 0q6-5 12 0", color, 2, opacity)


def coast():
    yield sky("#6cc4f0", "#c9eefa", "#fff0cc")
    yield [cloud(x, y, size) for x, y, size in ((250, 96, 120), (600, 100, 90), (730, 60, 70))]
    yield flat("M530 130q30-28 60-12q26-8 50 12z", "#93c9b4")
    yield rect(0, 128, W, 90, gradient("#3fa6d4", "#72dcd6"), line=0)
    yield scatter(9, 20, 138, 180, lambda x, y, d: wavelet(x, y))
    yield [stroke(f"M{x} {y}q6-8 11 0q5-8 11 0", WHITE, 2.5) for x, y in ((170, 66), (200, 54), (510, 68))]
    yield wreck(410, 196, 1.15) + hills(187, 3, 16, WHITE) + hills(193, 3, 34, "#e6c88c")
    yield palm(70, 204), palm(690, 204, 1.1, True), palm(745, 204, 0.8), boulder(250, 203, 0.8, "#b7ada0"), boulder(
        284, 204, 0.45, "#b7ada0"
    )
    yield ground("#f8e3ac", "#f1d79c", 9)
    yield [star(x, 209, 16, "#f5937c", rotate=x, line=1.2) for x in (165, 560)], emoji("🐚", 350, 206, 18, line=1)


# Frostpeak Pass


def pine(x, y, scale=1):
    tier = thing("M0-44L32 0Q0 8-32 0z", "#56917f") + flat("M0-44L19-18l-11-3l-8 7l-8-7l-11 3z", WHITE)
    tiers = [group(tier, y=-16 - 26 * i, scale=1 - 0.2 * i) for i in range(3)]
    return group(rect(-5, -16, 10, 16, "#8d7460", line=0), tiers, x=x, y=y, scale=scale)


def crystals(x, y, scale, color):
    shard = thing("M-9 0L-11-40L0-56L11-40L9 0z", color) + flat("M0-53L9-39L7-1H0z", WHITE, 0.4)
    return group(
        [group(shard, x=a, rotate=a * 1.6, scale=s) for a, s in ((-14, 0.65), (15, 0.75), (0, 1))],
        x=x,
        y=y,
        scale=scale,
    )


def frostpeak():
    yield sky("#6f86cc", "#b9cff2", "#f4e4f0")
    yield blurred(stroke("M0 70Q130 10 280 56T560 46T800 60", "#a6ffd8", 22, 0.5), radius=9)
    yield [peak(x, 190, w, h, "#a9b9e2", "#f2f6ff") for x, w, h in ((90, 130, 120), (400, 150, 140), (700, 140, 128))]
    yield [peak(x, 195, w, h, "#8fa4d4", WHITE) for x, w, h in ((240, 120, 104), (560, 120, 96))]
    yield hills(180, 8, 70, "#dde9f8", 2)
    yield [
        pine(x, y, s)
        for x, y, s in (
            (320, 186, 0.45),
            (350, 190, 0.55),
            (630, 188, 0.5),
            (110, 200, 0.8),
            (45, 204, 1.25),
            (700, 202, 0.9),
            (765, 204, 1.3),
        )
    ]
    yield crystals(215, 204, 0.8, "#9fe0f4"), crystals(500, 204, 1.05, "#9fe0f4")
    yield ground("#e2edfa", WHITE, 12)
    yield scatter(13, 60, 5, 200, lambda x, y, d: circle(x, y, d.uniform(1.2, 2.8), WHITE, line=0, opacity=0.85))


# Ember Caldera


def volcano(x, y, scale=1):
    return group(
        glow(0, -126, 190, "#ffb04a", 0.7),
        flat("M-170 0Q-70-40-34-122H34Q70-40 170 0z", "#6d3c40"),
        flat("M12-122H34Q70-40 170 0H60Q24-50 12-122z", "#5c3239"),
        flat("M-34-122H34l8 20q-10 10-16-4q-2 50-10 52t-12-44q-8 14-14 0q-10 34-20 30t-2-30l-10-4z", gradient(GOLD, "#f2682e")),
        x=x, y=y, scale=scale,
    )  # fmt: skip


def basalt(x, y, heights):
    for i, h in enumerate(heights):
        yield thing(f"M{x + 22 * i} {y}v{-h}l11-6l11 6v{h}z", "#5b4650") + flat(
            f"M{x + 22 * i + 1} {y - h}l10-5l10 5l-10 5z", "#85646a"
        )


def caldera():
    yield sky("#4a2540", "#b8483e", "#f8a04c")
    yield [
        cloud(x, y, size, "#5d3444", opacity=0.7)
        for x, y, size in ((400, 40, 110), (480, 26, 130), (170, 70, 90), (690, 66, 100))
    ]
    yield hills(156, 14, 36, "#93443f", 1), volcano(370, 186), volcano(650, 186, 0.55)
    yield rect(0, 178, W, 30, gradient("#ffdf6a", "#f2682e"), line=0)
    yield scatter(15, 16, 182, 193, lambda x, y, d: ellipse(x, y, d.uniform(8, 20), 2, "#c8482c", line=0))
    yield basalt(-4, 204, (96, 120, 74, 40)), basalt(712, 204, (36, 80, 116, 92)), basalt(200, 204, (26, 46)), boulder(
        545, 204, 0.9, "#5b4650"
    )
    yield ground("#8a6a66", "#54404a", 15)
    yield scatter(16, 9, 212, 226, lambda x, y, d: stroke(f"M{x} {y}l10 4l9-5l13 4", "#ffab48", 2))
    yield scatter(17, 34, 30, 175, lambda x, y, d: circle(x, y, d.uniform(1, 2.4), GOLD, line=0, opacity=0.8))


# Sunken Palace


def column(x, y, h, broken=False):
    marble = "#9cc6d2"
    top = "l8 8l7-14l7 9l8-5v2" if broken else "h30"
    yield thing(f"M{x - 15} {y}v{-h}{top}v{h}z", marble) + stroke(
        f"M{x - 7} {y}v{12 - h}M{x + 1} {y}v{12 - h}M{x + 8} {y}v{12 - h}", "#7aa8bc", 2
    )
    yield [
        rect(x - 21, level, 42, 11, marble, 3, **soft(marble))
        for level in ([y - 10] if broken else [y - 10, y - h - 8])
    ]


def coral(x, y, scale, color):
    return group(
        stroke("M0 0V-44M0-12Q-20-16-20-36M0-22Q18-24 18-48M-18-26l-11-4M16-32l12-5", color, 8), x=x, y=y, scale=scale
    )


def palace_front(x, y, scale=1, color="#3d7cb0"):
    dome = "M-1 0C-1.3-1 -.2-1 0-1.6C.2-1 1.3-1 1 0z"
    towers = [
        rect(a - r * 0.85, -h, r * 1.7, h, color, line=0) + group(flat(dome, lighter(color, 0.14)), x=a, y=-h, scale=r)
        for a, r, h in ((-104, 19, 84), (104, 19, 84), (0, 42, 76))
    ]
    windows = [
        flat(f"M{a - r} 0v{-h}a{r} {r} 0 0 1 {2 * r} 0v{h}z", "#ffe9a0", 0.45)
        for a, r, h in ((0, 15, 38), (-58, 8, 24), (58, 8, 24))
    ]
    return group(rect(-104, -54, 208, 54, darker(color, 0.08), line=0), towers, windows, x=x, y=y, scale=scale)


def sunken_palace():
    yield sky("#3b9cc8", "#24639e", "#23487f")
    yield [flat(f"M{x} 0h40l30 200h-90z", "#d8fbff", 0.1) for x in (130, 330, 540, 720)]
    yield hills(176, 10, 60, "#2c5c96"), palace_front(400, 190)
    fish = flat("M-8 0q8-7 16 0q-8 7-16 0l-6-5v10z", "#8fd6e6", 0.7)
    yield [group(fish, x=x, y=y) for x, y in ((190, 80), (215, 92), (176, 102), (590, 74), (616, 86))]
    yield [stroke(f"M{x} 204q-12-18 0-36t0-36t0-30", "#3fa58c", 7) for x in (14, 122, 650, 788)]
    yield column(70, 204, 150), column(225, 204, 62, True), column(575, 204, 84, True), column(730, 204, 150)
    yield coral(160, 204, 1, "#f08ca0"), coral(500, 204, 0.7, "#f5b05c"), coral(680, 204, 0.9, "#b592e6"), coral(
        290, 204, 0.55, "#b592e6"
    )
    yield ground("#86b7c4", "#5e97b0", 18)
    yield scatter(
        19, 24, 20, 185, lambda x, y, d: circle(x, y, d.uniform(2, 5), "none", line=1.3, stroke="#d8fbff", opacity=0.6)
    )


for number, scenery in enumerate((meadow, woods, coast, frostpeak, caldera, sunken_palace), 1):
    picture(f"bg_dungeon_{number:02}", W, H, joined(scenery(), rect(0, 0, W, 3, INK, line=0)), density=2)


def kerb(w, h, color, stud=None):
    """The row of stones in front of the fighters' feet."""
    yield rect(0, 4, w, h - 4, INK, line=0)
    for i, x in enumerate(range(0, w, 50)):
        yield rect(x + 1, 2, 48, h - 5, mix(color, INK, i * 7 % 3 * 0.06), 5, line=2.5, shade=4)
        yield gem(x + 25, h / 2 - 1, 9, stud, line=1) if stud and i % 2 else None


picture("bg_dungeon_01_floor", W, 22, kerb, "#b8a58a")
picture("bg_dungeon_02_floor", W, 22, kerb, "#6fb3b8", GOLD)
