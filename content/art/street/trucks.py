"""The food truck in its eight looks, facing right, with the middle of its hatch above the origin.

`truck(number)` is the whole vehicle for pictures; the rigs take the body and the wheels apart.
"""
from art.street.buildings import lifebuoy, swept_roof, thatch
from art.street.pen import *
from art.street.props import bulb, candy_cane, gift, paper_lantern, pumpkin, surfboard

WHEELS = (-78, 66)
WHEEL_RADIUS = 23
CAB = "M52-26v-98h16q14 0 21 14l13 30q6 4 6 14v32q0 8-8 8z"


def wheel(hub=CREAM, spoked=False):
    """Centred on its axle."""
    if spoked:
        spokes = each(range(0, 180, 45), lambda a: at(0, 0, rod("M-18 0h36", hub, 2.5, INK, 1.2), turn=a))
        return spokes + dot(0, 0, 19, None, INK, 10) + dot(0, 0, 19, None, WOOD, 4.5) + dot(0, 0, 5.5, hub, INK)
    bolts = each(range(0, 360, 72), lambda a: at(0, 0, dot(0, -7.5, 1.5, INK), turn=a))
    return dot(0, 0, WHEEL_RADIUS - 1.5, "#5d4f48", INK, 3.5) + dot(0, 0, 12.5, hub, INK, 2.5) + bolts + dot(0, 0, 3, darker(hub))


def kitchen(wall="#7a5538"):
    """The open hatch, with its shelf of jars, hanging pans and counter."""
    jars = each(((-88, RED), (-74, GOLD), (-60, GREEN)),
                lambda x, c: rect(x - 5, -108, 10, 13, c, INK, 3, 1.6) + rect(x - 4, -111, 8, 3.5, CREAM, INK, 1, 1.2))
    pot = (rect(-86, -76, 32, 17, "#c9d3dc", INK, 4, 2) + path("M-88-76q18-12 36 0z", "#e4edf2", INK, 2) + dot(-70, -84, 2.5, RED, INK, 1.4))
    pan = stroke("M30-124v20", INK, 3) + dot(30, -96, 9, "#5f6670", INK, 2) + dot(30, -96, 5, "#7d8590")
    plates = each((-63, -67, -71), lambda y: rect(18, y, 24, 4, WHITE, INK, 2, 1.4))
    return (rect(-100, -134, 144, 76, wall, INK, 5, 3) + oval(-28, -104, 58, 26, LAMP, opacity=0.2) + jars
            + rect(-98, -95, 48, 4, WOOD, INK, 1, 1.4) + pan + pot + plates + rect(-108, -60, 160, 10, "#d9a566", INK, 4, 2.5))


def cab(paint, skirt):
    return (path(CAB, paint) + kit.clipped(path(CAB, INK), rect(50, -66, 62, 44, skirt), rect(50, -35, 62, 10, darker(skirt)))
            + path(CAB, None, INK, 3.5) + path("M65-113h4q8 0 12 8l10 25h-26z", GLASS, INK) + stroke("M72-88l6-14", WHITE, 2.5)
            + stroke("M66-72h8", INK, 2.5) + oval(105, -60, 5, 7, GOLD, INK) + rect(94, -36, 19, 9, "#c9d3dc", INK, 4))


def box(paint, skirt, trim=None):
    shell = "M-118-34v-102q0-16 16-16h146q16 0 16 16v110h-170q-8 0-8-8z"
    return (path(shell, paint) + kit.clipped(path(shell, INK), rect(-120, -66, 182, 44, skirt), rect(-120, -35, 182, 10, darker(skirt)),
                                             stroke("M-120-42h182", trim, 3) if trim else "")
            + path(shell, None, INK, 3.5) + rect(-122, -52, 7, 12, RED, INK, 3, 2))


def arches(colour):
    return each(WHEELS, lambda x: rod(f"M{x - 27}-26a27 26 0 0 1 54 0", colour, 4, INK, 2.2))


def canopy(*colours):
    return awning(-108, -153, 160, 22, 7, colours, INK, 2.5, 8)


def stovepipe(colour="#8f98a3"):
    return rect(-108, -186, 13, 38, colour, INK) + path("M-114-186l12.5-12 12.5 12z", darker(colour), INK)


def planked_cart():
    grain = each(range(-138, -30, 15), lambda y: stroke(f"M-116 {y}h174", darker(WOOD, 0.16), 1.8))
    patch = at(-92, -143, rect(-7, -6, 14, 12, GOLD, INK, 1, 1.5), turn=10)
    return (stovepipe() + cab("#d9b583", WOOD) + box("#cf9f68", WOOD) + grain + kitchen() + canopy("#8fbf6a", CREAM) + patch)


def street_van():
    return stovepipe() + cab(CREAM, TEAL) + box(CREAM, TEAL) + kitchen() + arches(CREAM) + canopy(RED, WHITE)


def diner():
    checks = each(range(-116, 56, 12), lambda x: rect(x, -48, 6, 6, WHITE) + rect(x + 6, -42, 6, 6, WHITE))
    horn = rod("M76-124v-10", "#c9d3dc", 3, INK, 1.5) + path("M68-142l24-9v22l-24-7z", GOLD, INK)
    return (stovepipe("#c9d3dc") + horn + cab(WHITE, RED) + box(WHITE, RED) + checks + kitchen() + arches("#c9d3dc") + canopy(GOLD, WHITE)
            + garland(-112, -126, 56, -126, 4, 7, lambda i: at(0, 0, bulb(i), scale=0.8), INK))


def royal_coach():
    navy = "#5a64b4"
    flag = rod("M-104-150v-62", GOLD, 3, INK, 1.5) + path("M-102-212h22l-6 8 6 8h-22z", RED, INK, 2)
    drape = path("M0 0h22q-2 30-17 40l5 22h-10z", "#d8485c", INK, 2)
    return (flag + kit.crown(77, -136, 32) + cab(WHITE, navy) + box(WHITE, navy, GOLD) + kitchen("#6b4050") + at(-100, -124, drape)
            + at(44, -124, drape, flip=True) + arches(GOLD) + canopy(navy, WHITE) + each(range(-104, 60, 25), lambda x: dot(x, -121, 3, GOLD, INK, 1.4))
            + star(-8, -39, 9, GOLD, INK))


def pumpkin_coach():
    lobes = each(((-88, 34, "#e87f2e"), (30, 34, "#e87f2e"), (-58, 40, "#f08c36"), (0, 40, "#f08c36"), (-29, 34, "#f59a3e")),
                 lambda x, rx, c: oval(x, -92, rx, 68, c, INK, 3))
    vine = rod("M-92-156q-14-20 0-30q12-2 8 8", "#6f9a4a", 4, INK, 1.8) + path("M-98-158q-22-2-22-20q20 0 22 20z", "#8fbf6a", INK, 2)
    grin = path("M-44-46l8 5 7-5 7 5 7-5 7 5 7-5q-4 18-21 18t-22-18z", "#FFF0A0", INK, 2)
    return (cab("#8a6fc4", "#54447c") + at(78, -124, pumpkin(True, INK), scale=0.6) + vine + lobes + kitchen("#5a3a50") + grin
            + canopy("#8a6fc4", "#43365e"))


def gingerbread_van():
    icing = path("M-120-138q0-18 18-18h146q18 0 18 18q-6 12-12 2q-8 14-16 0q-10 18-20 0q-8 10-16 0q-10 16-20 0q-8 10-16 0"
                 "q-10 18-20 0q-8 10-16 0q-10 16-20 0q-6 10-12 0q-8 14-14-2z", SNOW, INK)
    sweets = each(((-40, RED), (-20, GREEN), (0, GOLD), (20, RED)), lambda x, c: dot(x, -40, 5, c, INK, 1.6))
    antler = rod("M74-124l4-22m-2 12l10-6m-8-4l-7-8m7 8l8-8", DARK_WOOD, 3, INK, 1.5)
    return (at(-100, -152, gift(TEAL, RED, INK)) + antler + cab(RED, "#4f9a78") + dot(109, -72, 7, "#FF5A4A", INK) + box("#c07f4a", "#a96a3c", WHITE)
            + kitchen() + sweets + arches(WHITE) + at(-110, -58, candy_cane(INK), scale=0.75) + icing
            + garland(-112, -130, 56, -130, 8, 8, bulb, "#3f7a5a"))


def blossom_van():
    flowers = each(((-40, -39, 8), (-18, -42, 6), (6, -38, 8), (28, -42, 5)), lambda x, y, r: blossom(x, y, r, WHITE, "#f08aa8"))
    branch = (rod("M-96-160q-6-22-14-34m8 16q10-6 12-18", DARK_WOOD, 3, INK, 1.5)
              + each(((-110, -196, 9), (-89, -199, 8), (-112, -176, 7)), lambda x, y, r: blossom(x, y, r, "#fbc4d4", GOLD, INK)))
    curtain = each(range(-100, 40, 24), lambda x: rect(x, -136, 24, 19, "#f59ab5", INK, 2, 1.8) + dot(x + 12, -126, 3, WHITE))
    return (branch + cab(WHITE, "#f59ab5") + box(WHITE, "#f59ab5") + kitchen() + flowers + arches(WHITE) + curtain
            + at(-28, 0, swept_roof(92, -134, 28, "#7f8fb0", INK)) + each((-112, 58), lambda x: at(x, -134, paper_lantern("#FF8A80", INK))))


def beach_bus():
    """Two storeys high, so its sign hangs higher."""
    rails = each(range(-108, 96, 20), lambda x: rod(f"M{x}-152v-22", WHITE, 2.5, INK, 1.4)) + rod("M-112-176H96", WHITE, 4, INK, 1.8)
    posts = each((-106, -10, 92), lambda x: rod(f"M{x}{-122 if x > 60 else -150}V-212", "#dcc07a", 5, INK, 2))
    waves = stroke("M-114-44" + "q7-9 14 0t14 0" * 6, WHITE, 3)
    return (posts + at(-72, -128, surfboard(RED, INK), scale=0.8) + rails + at(-6, 0, thatch(112, -204, 26, INK, 2.5))
            + rect(52, -156, 48, 8, "#d9a566", INK, 3) + cab("#ffe9a0", "#4fb4e4") + box("#ffe9a0", "#4fb4e4") + waves + kitchen()
            + arches(WHITE) + canopy("#4fb4e4", WHITE) + lifebuoy(36, -178, 12, INK))


# Skin number: (body, wheel)
TRUCKS = {
    1: (planked_cart, wheel("#d9b583", spoked=True)),
    2: (street_van, wheel()),
    3: (diner, wheel("#e4edf2")),
    4: (royal_coach, wheel(GOLD, spoked=True)),
    5: (pumpkin_coach, wheel("#8fbf6a", spoked=True)),
    6: (gingerbread_van, wheel(RED)),
    7: (blossom_van, wheel("#fbc4d4")),
    9: (beach_bus, wheel(GOLD)),
}


def ground_shadow():
    return kit.shadow(-4, 0, 122, 8)


def truck(number):
    """About 240 wide and 200 high (230 for number 9)."""
    body, wheel_drawing = TRUCKS[number]
    return ground_shadow() + body() + each(WHEELS, lambda x: at(x, -WHEEL_RADIUS, wheel_drawing))
