"""What stands along the kerb."""
from art.street.buildings import lifebuoy, swept_roof, tiled_roof
from art.street.pen import *

IRON = "#4d4658"
NIGHT_LINE = "#2e2238"


def picket_fence(count, colour=WHITE, snowy=False):
    picket = path("M-6 0v-36l6-8 6 8v36z", colour, SOFT, 2) + (oval(0, -41, 7.5, 5, SNOW) if snowy else "")
    return (each((-30, -15), lambda y: rect(-10, y, count * 20, 6, darker(colour, 0.1), SOFT, 2, 2))
            + each(range(count), lambda i: at(i * 20, 0, picket)))


def iron_fence(count):
    return stroke(f"M-8-44h{count * 18}M-8-12h{count * 18}", NIGHT_LINE, 3) + each(
        range(count), lambda i: at(i * 18, 0, stroke("M0 0v-56", NIGHT_LINE, 3), path("M-5-54l5-12 5 12z", NIGHT_LINE),
                                   turn=(i * 7) % 5 - 2))


def bamboo_fence(count):
    return (each(range(count), lambda i: rect(i * 13, -42 - i % 2 * 6, 10, 42 + i % 2 * 6, "#dcc98a", SOFT, 4, 1.8))
            + each((-32, -14), lambda y: rod(f"M-4 {y}h{count * 13 + 4}", "#b9a060", 3, SOFT, 1.5)))


def rope_fence(count):
    return (stroke("M0-32" + "q25 18 50 0" * (count - 1), "#c9a060", 3.5)
            + each(range(count), lambda i: rect(i * 50 - 5, -42, 10, 42, WOOD, SOFT, 4, 2)))


def lamp_post(light=LAMP, snowy=False):
    return (glow(0, -166, 44, light) + rod("M0-6v-142", IRON, 4, NIGHT_LINE, 1.4) + path("M-10 0l4-22h12l4 22z", IRON, NIGHT_LINE, 2)
            + path("M-9-150l-4-28h26l-4 28z", light, NIGHT_LINE) + path("M-17-178l17-15 17 15z", SNOW if snowy else IRON, NIGHT_LINE, 2))


def pole(h, colour=WOOD):
    return rod(f"M0-2V{-h}", colour, 5) + dot(0, -h - 4, 6, GOLD, SOFT, 2)


def barrel():
    return (path("M-16 0q-7-22 0-44h32q7 22 0 44z", WOOD, SOFT, 2) + stroke("M-6-43q-3 21 0 42M6-43q3 21 0 42", darker(WOOD), 1.5)
            + stroke("M-18-33h36M-18-11h36", "#77707c", 3.5))


def crate(produce):
    return (each(((-14, -28), (0, -28), (14, -28), (-7, -37), (7, -37)), lambda x, y: dot(x, y, 7.5, produce, SOFT, 1.6))
            + rect(-24, -26, 48, 26, "#d9a566", SOFT, 2, 2) + stroke("M-24-13h48", SOFT, 1.5))


def bench(colour=WOOD):
    return (each((-30, 30), lambda x: rod(f"M{x} -2v-46", IRON, 3, SOFT, 1))
            + each((-48, -37, -22), lambda y: rect(-42, y, 84, 8, colour, SOFT, 3, 2)))


def well():
    stones = each(((-26, -30), (2, -30), (-14, -16), (12, -16)), lambda x, y: rect(x, y, 20, 9, "#c4bcb0", r=4))
    return (each((-30, 30), lambda x: rod(f"M{x}-36v-58", WOOD, 5)) + stroke("M0-92v26", SOFT, 2)
            + path("M-9-66h18l-2 16h-14z", WOOD, SOFT, 2) + tiled_roof(64, -90, 30, "#e08a70")
            + rect(-36, -38, 72, 38, "#ddd6ca", SOFT, 4) + stones + rect(-40, -44, 80, 9, "#eee8dc", SOFT, 4, 2))


def pumpkin(carved=False, line=NIGHT_LINE):
    body = (rod("M0-34q0-8 6-10", "#6f9a4a", 3.5, line, 1.6) + each((-11, 11), lambda x: oval(x, -17, 13, 17, "#E87F2E", line, 2))
            + oval(0, -17, 12, 18, "#F59A3E", line, 1.4))
    face = path("M-14-20l5-8 5 8zM4-20l5-8 5 8zM-14-14l6 3 4-3 4 4 4-4 4 3 6-3q-3 11-14 11t-14-11z", "#FFF0A0")
    return glow(0, -18, 42, "#FFB050", 0.08) + body + face if carved else body


def gravestone():
    return (path("M-17 0v-32a17 17 0 0 1 34 0v32z", "#8f88a8", NIGHT_LINE, 2)
            + stroke("M-6-38v8q0 5 6 5t6-5v-8M0-38v28", "#625a7c", 2.5))


def cauldron():
    return (glow(0, -44, 46, "#A0FF80", 0.07) + each(((-8, -58, 5), (8, -70, 4), (0, -84, 3)), lambda x, y, r: dot(x, y, r, "#B0F088"))
            + oval(0, -22, 29, 23, IRON, NIGHT_LINE) + puff([(-14, -44, 8), (0, -46, 9), (14, -44, 8)], "#9CE070")
            + rect(-29, -44, 58, 8, "#635a72", NIGHT_LINE, 4, 2))


def ghost():
    return (path("M-16 18v-20a16 17 0 0 1 32 0v20l-8-6-8 7-8-7z", "#EFE8FF") + each((-6, 6), lambda x: oval(x, -3, 2.4, 3.6, NIGHT_LINE))
            + oval(0, 5, 2.6, 3, NIGHT_LINE))


def snowman(scarf=RED):
    line = "#8fa6c4"
    return (stroke("M-18-40l-22-16m8 6l-1-10M18-40l22-14m-8 5l9 2", DARK_WOOD, 3) + dot(0, -25, 26, SNOW, line, 2)
            + dot(0, -62, 19, SNOW, line, 2) + rod("M-14-47q14 7 28 0M8-44l4 16", scarf, 5, SOFT, 1.2)
            + each(((-6, -66), (7, -66), (-2, -30), (-2, -18)), lambda x, y: dot(x, y, 2.3, INK)) + path("M0-62l16 3-16 4z", "#f59a3e")
            + path("M-14-76l3-19h22l3 19z", IRON) + rect(-20, -79, 40, 5, IRON, r=2))


def candy_cane(line=SOFT):
    d = "M0-3v-62a13 13 0 0 1 26 0"
    return rod(d, WHITE, 9, line) + f'<path d="{d}" fill="none" stroke="{RED}" stroke-width="9" stroke-linecap="butt" stroke-dasharray="8"/>'


def gift(paper, ribbon=GOLD, line=SOFT):
    return (path("M0-30q-16-16-15-3t15 3q16-16 15-3t-15 3z", ribbon, line, 1.8) + rect(-16, -28, 32, 28, paper, line, 2, 2)
            + rect(-3.5, -27, 7, 26, ribbon) + stroke("M-16-20h32", line, 1.4))


def stone_lantern():
    stone = "#cfc8c0"
    return (path("M-14 0l7-10v-26h14v26l7 10z", stone, SOFT, 2) + rect(-17, -42, 34, 7, stone, SOFT, 2, 2)
            + rect(-11, -60, 22, 18, stone, SOFT, width=2) + rect(-5, -56, 10, 11, LAMP, r=2)
            + path("M-24-60q18-6 24-20q6 14 24 20z", darker(stone, 0.08), SOFT, 2))


def gate():
    return (each((-52, 52), lambda x: rod(f"M{x}-3v-150", "#e0705c", 10)) + rod("M-66-128h132", "#e0705c", 7)
            + swept_roof(84, -148, 22, "#6f8f9a") + rect(-11, -148, 22, 26, CREAM, SOFT, 2, 2) + blossom(0, -135, 8))


def paper_lantern(colour, line=SOFT):
    return (glow(0, 15, 26, colour, 0.09) + oval(0, 15, 10, 12, colour, line, 1.6) + oval(0, 15, 4.5, 11, "#FFF6DC", opacity=0.55)
            + rect(-5, 1, 10, 4, line, r=1) + rect(-5, 25, 10, 4, line, r=1))


def kite(colour):
    return (stroke("M0 26q-14 20 0 34t-6 34", "#ffffff", 1.6) + path("M0-22l18 18-18 30-18-30z", colour)
            + path("M0-22l18 18h-36l18 30z", "#ffffff", opacity=0.45))


def parasol(colour):
    return at(0, 0, rod("M0-2v-100", WHITE, 3, SOFT, 1.5), path("M-56-92q10-38 56-40q46 2 56 40q-14-8-28 0q-14-8-28 0q-14-8-28 0q-14-8-28 0z", colour, SOFT, 2),
              path("M0-132q-24 12-28 40q14-8 28 0zM0-132q46 2 56 40q-14-8-28 0q-4-28-28-40z", WHITE, SOFT, 1.5), turn=-7)


def surfboard(colour, line=SOFT):
    return at(0, 0, path("M-11 0q-12-60 11-96q23 36 11 96z", colour, line, 2), stroke("M0-88v86", WHITE, 4), blossom(0, -48, 8, WHITE), turn=6)


def sandcastle():
    sand = "#ecc884"
    return (stroke("M0-46v-18", SOFT, 1.6) + path("M0-64l14 4-14 5z", RED)
            + path("M-30 0l2-32h5v5h5v-5h5v10h2v-26h6v5h10v-5h6v26h2v-10h5v5h5v-5h5l2 32z", sand, SOFT, 2) + rect(-5, -15, 10, 15, darker(sand), r=5))


def buoy_post():
    return rect(-5, -70, 10, 70, WOOD, SOFT, 4, 2) + lifebuoy(0, -44, 14)


def torch():
    return (glow(0, -112, 40, "#FFB050") + rod("M0-2v-84", "#dcc07a", 4, SOFT, 1.6) + path("M-8-100q-6-14 8-30q2 10 7 14q5 8 1 16z", "#FF9A3E")
            + path("M-4-100q-2-8 4-14q6 6 4 14z", "#FFF0A0") + path("M-10-100h20l-5 18h-10z", WOOD, SOFT, 2))


def pennant(i):
    return path("M-9 0h18l-9 21z", (RED, GOLD, TEAL, WHITE, BLUE)[i % 5], SOFT, 1.5)


def bulb(i):
    colour = FESTIVE[i % len(FESTIVE)]
    return glow(0, 6, 15, colour) + oval(0, 6, 4.5, 6, colour)
