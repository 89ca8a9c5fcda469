"""Skies, land and plants."""
import math
import random

from art.street.pen import *


def sky(w, h, top, middle, horizon):
    stops = each(((0.25, top), (0.68, middle), (0.92, horizon)),
                 lambda offset, colour: f'<stop offset="{offset}" stop-color="{colour}"/>')
    return (f'<linearGradient id="sky" x2="0" y2="1">{stops}</linearGradient>'
            f'<rect y="{-h}" width="{w}" height="{h}" fill="url(#sky)"/>')


def sun(x, y, r, colour="#FFF3B8"):
    return glow(x, y, r * 2.6, colour, 0.16) + dot(x, y, r, colour)


def moon(x, y, r, colour="#FFF0C0"):
    craters = [(-0.35, -0.25, 0.2), (0.3, 0.3, 0.26), (0.35, -0.42, 0.11), (-0.3, 0.48, 0.1)]
    return sun(x, y, r, colour).replace('"0.16"', '"0.07"') + each(
        craters, lambda dx, dy, k: dot(x + dx * r, y + dy * r, k * r, mix(colour, "#c9a070", 0.25).upper()))


def stars(w, h, count=150):
    dice = random.Random(7)
    return "".join(sparkle(dice.uniform(8, w - 8), -dice.uniform(230, h), dice.choice((2, 2.5, 3, 3, 6)),
                           opacity=dice.uniform(0.45, 1)) for _ in range(count))


def aurora(w):
    def band(y, colour):
        curve = f"M0 {y}q{w / 8} -70 {w / 4} 0t{w / 4} 0t{w / 4} 0t{w / 4} 0"
        return each((90, 64, 40, 18), lambda width: stroke(curve, colour, width, 0.08))
    return band(-380, "#7CFFC8") + band(-500, "#B49CFF") + band(-720, "#7CFFC8")


def firework(x, y, r, colour):
    ray = stroke(f"M0 {-r * 0.35}V{-r * 0.8}", colour, 2.5) + dot(0, -r, 2.8, "#FFFBE0")
    return glow(x, y, r * 1.2, colour, 0.05) + each(range(0, 360, 24), lambda a: at(x, y, ray, turn=a))


def cloud(colour="#ffffff", under="#e2f0fa"):
    return (path("M-62 0a16 16 0 0 1 2-32a24 24 0 0 1 30-16a33 33 0 0 1 62 4a22 22 0 0 1 28 16a14 14 0 0 1 2 28z",
                 colour)
            + path("M-76-10q20 4 34-3q22 9 44 0q30 9 72 2q-2 10-12 11h-124q-10-1-14-10z", under))


def ridge(period, base, waves, fill):
    """Rolling land; `waves` are (crests in one period, height, phase)."""
    points = " ".join(f"{x} {-ridge_height(x, period, base, waves):.1f}" for x in range(-10, period + 20, 10))
    return path(f"M-10 0L{points}V0z", fill)


def ridge_height(x, period, base, waves):
    return base + sum(height * math.sin(2 * math.pi * n * x / period + phase) for n, height, phase in waves)


def mountain(w, h, rock, cap=SNOW):
    a, b = w * 0.16, h * 0.68
    return (path(f"M{-w / 2} 0L{-a} {-b}L-12 {-h + 8}q12-12 24 0L{a} {-b}L{w / 2} 0z", rock)
            + path(f"M4 {-h + 3}L{a} {-b}L{w / 2} 0H{w * 0.08}L{w * 0.1} {-h * 0.35}L0 {-h * 0.6}z", darker(rock, 0.07))
            + (path(f"M{-a} {-b}L-12 {-h + 8}q12-12 24 0L{a} {-b}l{-a * .45} -8l{-a * .4} 22l{-a * .4} -24"
                    f"l{-a * .35} 16z", cap) if cap else ""))


def volcano(rock):
    return (path("M-330 0Q-110-130-42-330q42-12 84 0Q110-130 330 0z", rock)
            + path("M-74-250Q-54-292-42-330q42-12 84 0Q54-292 74-250l-26-16-14 26-22-28-20 30-16-30-22 22-8-20z", SNOW))


def crag(h, rock):
    return path(f"M-110 0l40 {-h * .5}l18 14l30 {-h * .5 - 14}q8-10 16 0l26 {h * .42}l20-22l70 {h * .58 + 22}z", rock)


def tree(leaf="#8fc96b", fruit=None, line=SOFT):
    crown = [(-34, -84, 27), (34, -86, 28), (-20, -120, 30), (18, -124, 31), (0, -86, 32)]
    lit = [(x - 2, y - 7, r - 6) for x, y, r in crown]
    spots = [(-34, -92), (-12, -128), (24, -116), (4, -88), (40, -84), (-16, -72), (8, -142)]
    rim = darker(leaf, 0.36) if line else None
    return (path("M-11 0q6-20 4-66h14q-2 46 4 66z", "#a9805c", line, 2) + puff(crown, darker(leaf, 0.12), rim, 2)
            + puff(lit, leaf) + stroke("M-36-124q4-14 18-17M4-143q10-4 20 0", lighter(leaf, 0.45), 3.5)
            + (each(spots, fruit) if fruit else stroke("M-30-90q6 6 12 0M14-104q6 6 12 0M22-78q6 6 12 0",
                                                       darker(leaf, 0.14), 2)))


def apple_tree():
    return tree(fruit=lambda x, y: dot(x, y, 4.6, RED) + dot(x - 1.5, y - 1.5, 1.3, WHITE))


def cherry_tree(line=SOFT):
    return tree("#fbc4d4", lambda x, y: blossom(x, y, 6, "#fff2f5", "#f08aa8"), line)


def fir(leaf="#4f9a78", snowy=False, line=True):
    rim = darker(leaf, 0.4) if line else None
    svg = rect(-7, -24, 14, 24, DARK_WOOD, rim, width=2)
    for w, y in ((50, -20), (40, -56), (28, -90)):
        svg += path(f"M{-w} {y}Q{-w * .4} {y - 26} 0 {y - 60}Q{w * .4} {y - 26} {w} {y}q{-w} 14 {-2 * w} 0z", leaf, rim, 2)
        edge = f"M{-w} {y}l{w * .2} -10q{w * .2} 9 {w * .4} 2q{w * .4} 10 {w * .8} 0q{w * .2} 7 {w * .4} -2L{w} {y}"
        svg += path(f"{edge}q{-w} 14 {-2 * w} 0z", SNOW if snowy else darker(leaf, 0.12))
    return svg + (path("M-11-132L0-150l11 18q-6 6-11 1q-5 5-11-1z", SNOW) if snowy else "")


def dead_tree(bark="#54405e", line="#2e2238"):
    limbs = ("M0-60q-26-14-34-44q-4-16-20-14M-30-94q14-16 8-32M2-80q30-6 38-36q4-14 18-10q6 6 0 10"
             "M0-90q-4-30 10-52q6-10-4-14M34-104q16 6 26-2")
    return (rod(limbs, bark, 6, line, 1.6) + path("M-20 0q16-14 10-50q-2-24 6-48h10q0 30 6 50q-2 34 12 48z", bark, line, 2)
            + oval(1, -44, 4.5, 8, line))


def palm(line=SOFT):
    leaf = "#58b868"
    frond = (path("M0 0Q34-36 80 4l-14-4-2 8-12-10-4 8-10-11-6 7-8-9z", leaf, line and darker(leaf, 0.4), 2)
             + stroke("M6-4Q36-24 68-3", lighter(leaf), 2))
    crown = each(((-48, False), (-46, True), (-8, False), (-6, True), (28, False), (30, True)),
                 lambda turn, flip: at(0, 0, at(0, 0, frond, turn=turn), flip=flip))
    return (path("M-10 0Q-8-100 20-176l11 4Q8-100 11 0z", "#c79a66", line, 2)
            + stroke("M-8-24h17M-6-52h15M-3-80h14M3-108h12M10-136h11", "#a9805c", 2)
            + at(25, -176, crown, each(((-8, 8), (8, 9), (0, 16)), lambda x, y: dot(x, y, 7, DARK_WOOD, line, 1.6))))


def bush(leaf="#7fbf5f", flowers=None):
    mound = [(-30, -13, 16), (-10, -24, 21), (14, -21, 19), (32, -12, 14), (0, -10, 13)]
    spots = [(-28, -18), (-12, -33), (6, -18), (18, -29), (32, -13)]
    return (puff(mound, darker(leaf, 0.1), darker(leaf, 0.38), 2) + puff([(x - 1, y - 4, r - 4) for x, y, r in mound], leaf)
            + (each(spots, lambda x, y: blossom(x, y, 5, flowers)) if flowers else ""))


def tuft(colour="#6fb055"):
    return stroke("M-3 0q-1-6-5-9M0 0v-12M3 0q1-6 5-9", colour, 2.2)


def flower(colour):
    return stroke("M0 0v-14M0-3l5-5", "#5f9f4a", 2) + blossom(0, -17, 6.5, colour)


def bamboo():
    def cane(x, h):
        leaves = each(range(70, h + 1, 45), lambda y: at(x, -y, path("M0 0q14-14 34-8q-14 12-34 8z", "#8fc96b", "#5f8f4a", 1.4),
                                                         flip=y % 2 == 1))
        joints = each(range(25, h, 30), lambda y: stroke(f"M{x - 4} {-y}h8", "#5f8f4a", 2))
        return rod(f"M{x} 0V{-h}", "#a8d478", 6, "#5f8f4a", 1.5) + joints + leaves
    return each(((-20, 165), (0, 210), (18, 140)), cane)


def toadstool(cap="#B48CFF"):
    return (rect(-4, -14, 8, 14, "#e8dcf0", "#2e2238", 3, 1.8) + glow(0, -16, 24, cap, 0.08)
            + path("M-14-12a14 14 0 0 1 28 0z", cap, "#2e2238", 1.8) + dot(-5, -18, 2.2, "#FFFFFF") + dot(5, -20, 1.8, "#FFFFFF"))


def bat(colour="#2e2238"):
    wing = path("M3-2q10-14 27-6q-6 3-6 10q-6-4-10 3q-4-5-11 1z", colour)
    return wing + at(0, 0, wing, flip=True) + path("M-6 2v-13l4 4h4l4-4v13q-6 9-12 0z", colour)


def gull(colour="#ffffff"):
    return stroke("M-14-2q8-8 14 2q6-10 14-2", colour, 3)
