"""The five villages, each as five layers from the sky to the kerb, in everyday and in festival dress.

A layer is a function of `festival` that returns one period of its drawing.
"""
import random

from art.street.buildings import *
from art.street.nature import *
from art.street.props import *

SKY_WIDTH, SKY_HEIGHT = 900, 1300
FAR, HILLS, TOWN, KERB = 900, 1080, 1440, 1600
VERGE = -34  # where the back of the road meets the grass


def row(y, *items):
    """Props given as (x, drawing) or (x, drawing, scale), standing on one line."""
    return "".join(at(item[0], y, item[1], scale=item[2] if len(item) > 2 else 1) for item in items)


def clouds(colour="#ffffff", under="#e2f0fa"):
    places = ((130, -400, 0.8), (470, -345, 1.1), (760, -430, 0.6), (300, -560, 1.2), (690, -640, 0.9), (90, -760, 0.7), (520, -830, 1))
    return each(places, lambda x, y, k: at(x, y, cloud(colour, under), scale=k, flip=x % 20 == 10))


def hills(colour, plant, landmarks=(), count=26):
    """Two wooded ridges, with landmarks given as (x, drawing) on the farther one."""
    back, front = (HILLS, 178, ((2, 24, 0.6), (3, 12, 2))), (HILLS, 122, ((2, 16, 3), (5, 7, 1)))
    dice = random.Random(3)

    def wood(land, scale):
        places = (dice.uniform(0, HILLS) for _ in range(count // 2))
        return each(places, lambda x: at(x, 9 - ridge_height(x, *land), plant, scale=scale * dice.uniform(0.8, 1.2)))
    return (each(landmarks, lambda x, drawing: at(x, 8 - ridge_height(x, *back), drawing)) + wood(back, 0.22)
            + ridge(*back, lighter(colour, 0.18)) + wood(front, 0.34) + ridge(*front, colour))


def lawn(colour):
    return rect(-10, -72, TOWN + 20, 72, colour)


def verge(grass, road):
    edge = "q20 7 40 0" * (KERB // 40)
    return (rect(-2, VERGE - 4, KERB + 4, 4 - VERGE, road.upper()) + path(f"M0 {VERGE + 9}{edge}v-9H0z", darker(road, 0.07))
            + ridge(KERB, 50, ((9, 3, 0), (23, 1.5, 1)), grass).replace("M-10 0L", f"M-10 {VERGE}L").replace("V0z", f"V{VERGE}z")
            + path(f"M0 {VERGE + 3}{edge}v-6H0z", grass))


def scatter(seed, count, top, bottom, draw):
    dice = random.Random(seed)
    return "".join(at((i + dice.random()) * KERB / count, dice.uniform(top, bottom), draw(i)) for i in range(count))


def cobbles(road, top, bottom, count):
    return scatter(5, count, top, bottom, lambda i: rect(-14, -3, 20 + i % 3 * 8, 7, darker(road, 0.07) if i % 4 else lighter(road), r=3.5))


def strung(posts, post, hang, spacing, y=-212):
    """Garlands from post to post."""
    spans = each(list(zip(posts, posts[1:])), lambda a, b: garland(a, y, b, y, 30, int((b - a) // spacing), hang))
    return spans + each(posts, lambda x: at(x, VERGE, post))


class Home:
    road, grass = "#ecd5a6", "#93cc6c"

    def sky(self, festival):
        return sky(SKY_WIDTH, SKY_HEIGHT, "#4fa6e6", "#86cdf0", "#eef8e6") + sun(400, -440, 34)

    def far(self, festival):
        return clouds() + row(0, (120, mountain(520, 300, "#b4d2e0")), (700, mountain(460, 280, "#b4d2e0")),
                              (400, mountain(560, 335, "#a6c8dc")))

    def hills(self, festival):
        marks = ((640, windmill()), (110, castle("#f1ead8", "#8fb6d9", "#a9b8c8")))
        return graded(hills("#a9d68a", tree("#86c070", line=None), marks), "#dff2ea", 0.22)

    def town(self, festival):
        trees = row(-58, (20, tree(), 1.1), (300, fir("#6fb080"), 1.2), (600, tree("#a5d06b"), 1.25), (895, tree(), 1.15),
                    (1290, tree("#a5d06b"), 1.3), (1100, fir("#6fb080"), 1.3))
        houses = row(-56, (160, cottage("#e59a80")), (390, gable_house("#8fb6cf", "#fdf3df")), (510, clock_tower(), 0.92),
                     (745, bakery(), 0.95), (985, gable_house("#e08a70", "#fff0c8", 130), 0.95),
                     (1180, cottage("#8fb6cf", "#fdf3df", RED, 140, 128)))
        return graded(lawn("#a5d47e") + trees + houses, "#f2f8ea", 0.16)

    def kerb(self, festival):
        plants = scatter(2, 46, VERGE - 6, VERGE + 2, lambda i: tuft() if i % 3 else flower((WHITE, GOLD, PINK, WHITE)[i % 4]))
        return (verge(self.grass, self.road) + cobbles(self.road, -20, -5, 44)
                + row(VERGE - 8, (20, picket_fence(10)), (690, picket_fence(17)), (1380, picket_fence(10)))
                + row(VERGE - 4, (240, apple_tree(), 1.45), (1450, apple_tree(), 1.7), (310, bush(flowers=PINK)), (400, well()),
                      (520, bench()), (650, bush(flowers=WHITE)), (1330, bush(flowers=GOLD)), (1560, bush()))
                + garland(600, -214, 1060, -268, 20, 17, pennant) + row(VERGE, (600, lamp_post()), (1060, pole(236)))
                + row(VERGE + 2, (1345, barrel()), (1392, crate(RED)), (570, crate("#f5a03e"), 0.8)) + plants)


class Dark:
    road, grass = Home.road, "#55607a"

    def sky(self, festival):
        return sky(SKY_WIDTH, SKY_HEIGHT, "#221a3e", "#47346e", "#b06f8c") + stars(SKY_WIDTH, SKY_HEIGHT) + moon(350, -385, 66)

    def far(self, festival):
        crags = row(0, *((x, crag(h, "#634a80"), 1.2) for x, h in ((60, 240), (250, 200), (430, 225), (620, 275), (790, 215))))
        flock = ((200, -400), (250, -440), (520, -450), (580, -400), (720, -360), (420, -620), (800, -560), (120, -520))
        bats = each(flock if festival else flock[:2], lambda x, y: at(x, y, bat(), scale=0.8, turn=x % 30 - 15))
        return (clouds("#a8628a", "#d9806a") if festival else clouds("#5a4684", "#4d3b76")) + crags + bats

    def hills(self, festival):
        svg = hills("#463a64", dead_tree("#392e54", "#392e54"), ((660, at(0, 0, castle("#3d3159", "#2f2548", LAMP), scale=1.15)),))
        spooks = ((160, -290), (420, -270), (560, -320), (830, -280), (990, -310))
        return svg + (each(spooks, lambda x, y: at(x, y, ghost(), scale=0.8, turn=x % 24 - 12)) if festival else "")

    def town(self, festival):
        houses = ((140, "#8a76a0", "#4f6a80", 140), (380, "#9a8090", "#7a4a70", 116), (590, "#74809c", "#54447c", 160),
                  (790, "#9a8090", "#a05a54", 124), (1000, "#8a76a0", "#4f6a80", 140), (1250, "#74809c", "#7a4a70", 150))
        return graded(lawn("#4c5070") + row(-58, *((x, dead_tree(), 1.2) for x in (10, 265, 895, 1125)))
                      + each(houses, lambda x, wall, roof, h: at(x, -56, crooked_house(wall, roof, h), flip=x % 20 == 10, scale=0.92)),
                      "#4a3a6e", 0.25)

    def kerb(self, festival):
        lanterns = strung((330, 690, 1060, 1400), pole(180, IRON), lambda i: at(0, 24, pumpkin(True), scale=0.55), 62, -216)
        pumpkins = (180, 560, 660, 1345, 1520) + ((40, 300, 420, 610, 1385, 1440) if festival else ())
        return (verge(self.grass, self.road) + cobbles(self.road, -20, -5, 60)
                + row(VERGE - 8, (20, iron_fence(12)), (690, iron_fence(20)), (1360, iron_fence(12)))
                + row(VERGE - 4, (250, dead_tree(), 1.7), (1470, dead_tree(), 1.9), (350, gravestone()), (395, gravestone(), 0.8),
                      (530, cauldron()), (620, lamp_post("#B8F590")))
                + (lanterns if festival else "") + scatter(4, 14, VERGE - 2, VERGE + 4, lambda i: toadstool(("#B48CFF", "#7CE0E0")[i % 2]))
                + row(VERGE + 6, *((x, pumpkin(festival or x == 660), 0.8 + x % 7 / 14) for x in pumpkins)))


class Snow:
    road, grass = "#dfeaf6", SNOW

    def sky(self, festival):
        if festival:
            return sky(SKY_WIDTH, SKY_HEIGHT, "#16204e", "#2c4484", "#7c9cd0") + aurora(SKY_WIDTH) + stars(SKY_WIDTH, SKY_HEIGHT)
        return sky(SKY_WIDTH, SKY_HEIGHT, "#7fb0e4", "#b2d4f2", "#fdeee8") + sun(420, -420, 28, "#FFFBE8")

    def dusk(self, svg, festival, amount):
        return graded(svg, "#34488c", amount) if festival else svg

    def far(self, festival):
        peaks = row(0, (90, mountain(480, 350, "#a9c0e2")), (620, mountain(520, 380, "#a9c0e2")), (360, mountain(480, 310, "#98b2da")),
                    (810, mountain(380, 280, "#98b2da")))
        return self.dusk(peaks if festival else clouds("#f8fbff", "#dce8f8") + peaks, festival, 0.5)

    def hills(self, festival):
        return self.dusk(graded(hills("#e4eefa", fir("#6fa4a4", True, False), count=60), "#dce9fa", 0.25), festival, 0.42)

    def town(self, festival):
        houses = ((150, "#b9805a", RED, 150), (400, "#a9745c", TEAL, 130), (740, "#c8905e", RED, 170), (985, "#a9745c", BLUE, 130),
                  (1230, "#b9805a", TEAL, 150))
        lights = lambda w: garland(-w / 2, -100, w / 2, -100, 12, 8, bulb) if festival else ""
        return self.dusk(lawn("#f0f6fd") + row(-58, *((x, fir(snowy=True), k) for x, k in ((10, 1.2), (280, 1.4), (530, 1.1), (595, 1.5), (875, 1.3), (1110, 1.4), (1370, 1.5))))
                         + each(houses, lambda x, log, trim, w: at(x, -56, chalet(log, trim, w), lights(w))), festival, 0.3)

    def kerb(self, festival):
        gifts = row(VERGE + 6, *((x, gift(c), k) for x, c, k in ((215, BLUE, 1), (575, RED, 1.1), (612, TEAL, 0.8), (1350, PURPLE, 1), (1390, RED, 1.3))))
        svg = (verge(self.grass, self.road) + cobbles(self.road, -20, -5, 30)
               + row(VERGE - 8, (20, picket_fence(9, WOOD, True)), (700, picket_fence(17, WOOD, True)), (1400, picket_fence(9, WOOD, True)))
               + row(VERGE - 2, (200, fir(snowy=True), 1.6), (1480, fir(snowy=True), 2), (550, snowman()), (1345, snowman(TEAL), 0.8),
                     (420, candy_cane()), (665, candy_cane()), (625, lamp_post(snowy=True))))
        return self.dusk(svg + (strung((470, 760, 1060, 1400), pole(200, RED), bulb, 26, -236) + gifts if festival else ""), festival, 0.14)


class Spring:
    road, grass = Home.road, "#aedb80"

    def sky(self, festival):
        if festival:
            return sky(SKY_WIDTH, SKY_HEIGHT, "#6a5cb0", "#d98cc0", "#ffdcb0") + stars(SKY_WIDTH, SKY_HEIGHT, 60) + moon(200, -400, 38)
        return sky(SKY_WIDTH, SKY_HEIGHT, "#78bdf4", "#aadcfc", "#ffeef2") + sun(230, -430, 30, "#FFFBE8")

    def dusk(self, svg, festival, amount):
        return graded(svg, "#9a5c9c", amount) if festival else svg

    def far(self, festival):
        kites = ((240, -430, RED), (640, -440, TEAL), (780, -370, GOLD), (420, -660, PURPLE))
        flying = each(kites if festival else kites[1:2], lambda x, y, c: at(x, y, kite(c), turn=18, scale=0.8))
        return self.dusk(clouds("#fffafc", "#fbe2ec") + row(0, (690, volcano("#b4bfe6"), 1.08))
                         + ridge(FAR, 205, ((2, 22, 1), (3, 14, 0)), "#c4d4e6"), festival, 0.3) + flying

    def hills(self, festival):
        return self.dusk(graded(hills("#b8de98", cherry_tree(None), ((150, at(0, 0, pagoda(), scale=0.45)),), 54), "#f4eef6", 0.25), festival, 0.28)

    def town(self, festival):
        trees = row(-58, *((x, cherry_tree(), k) for x, k in ((10, 1.3), (290, 1.2), (620, 1.3), (880, 1.25), (1130, 1.4))), (1380, bamboo()))
        houses = row(-56, (150, tea_house("#7f9aa8", BLUE)), (450, pagoda(), 0.95), (750, tea_house("#a88a9a", RED)),
                     (1000, tea_house("#7f9aa8", TEAL, False)), (1260, tea_house("#8aa88f", PURPLE)))
        return self.dusk(graded(lawn("#b8e08e") + trees + houses, "#fdf2f4", 0.14), festival, 0.2)

    def kerb(self, festival):
        lanterns = strung((400, 720, 1060, 1400), pole(200, "#e0705c"), lambda i: paper_lantern(("#FF8A80", "#FFD98A", "#FFB8D8")[i % 3]), 46, -236)
        petals = scatter(9, 90 if festival else 44, -330, -2, lambda i: at(0, 0, oval(0, 0, 4.5, 2.6, "#FFD0DE"), turn=i * 47))
        svg = (verge(self.grass, self.road) + cobbles(self.road, -20, -5, 36)
               + row(VERGE - 8, (20, bamboo_fence(15)), (700, bamboo_fence(26)), (1370, bamboo_fence(15)))
               + row(VERGE - 4, (240, cherry_tree(), 1.8), (1440, cherry_tree(), 2), (1570, bamboo(), 0.9), (480, gate()), (610, cherry_tree(), 1.55),
                     (340, stone_lantern()), (675, stone_lantern()), (1340, bush(flowers=PINK)))
               + scatter(2, 36, VERGE - 6, VERGE + 2, lambda i: tuft() if i % 3 else flower((WHITE, PINK)[i % 2])))
        return self.dusk(svg, festival, 0.08) + (lanterns if festival else "") + petals


class Summer:
    road, grass = "#f6dfa4", "#fbeabc"

    def sky(self, festival):
        if festival:
            bursts = ((150, -380, 50), (340, -440, 40), (520, -370, 56), (700, -430, 46), (240, -620, 66), (560, -700, 58), (380, -830, 48))
            return (sky(SKY_WIDTH, SKY_HEIGHT, "#2c2c78", "#a0549c", "#ffb060") + sun(400, -205, 56, "#FFE0A0")
                    + "".join(firework(*burst, FESTIVE[i % 5]) for i, burst in enumerate(bursts)))
        return sky(SKY_WIDTH, SKY_HEIGHT, "#2f8cf0", "#62bcfa", "#d8f6fa") + sun(420, -430, 42)

    def dusk(self, svg, festival, amount):
        return graded(svg, "#7a3c80", amount) if festival else svg

    def far(self, festival):
        isle = path("M-110 0q40-44 84-40q30-26 70 4q40 6 66 36z", "#7cc4a8")
        gulls = each(((230, -330), (270, -350), (640, -370)), lambda x, y: at(x, y, gull()))
        return self.dusk(("" if festival else clouds() + gulls) + row(-198, (200, isle), (700, isle, 0.6))
                         + rect(-10, -200, FAR + 20, 200, "#4fb4e4"), festival, 0.42)

    def hills(self, festival):
        waves = each(range(36), lambda i: stroke(f"M{i * 30} {-104 - i * 37 % 84}q7 5 14 0q7 5 14 0", "#d8f6fa", 2))
        rock = path("M-70 0q14-34 44-34h50q34 4 50 34z", "#b8a898") + at(0, -32, lighthouse())
        return self.dusk(ridge(HILLS, 150, ((9, 3, 0),), "#5cc8e4") + ridge(HILLS, 112, ((12, 3, 1),), "#86e0e0") + waves
                         + row(-160, (640, rock), (300, sailing_boat(RED)), (900, sailing_boat(GOLD), 0.8))
                         + ridge(HILLS, 90, ((14, 3, 2),), "#f4fdfd"), festival, 0.34)

    def town(self, festival):
        return self.dusk(lawn("#f8e4b0") + row(-58, (40, palm()), (450, palm(), 1.1), (850, palm(), 0.95), (1290, palm(), 1.1))
                         + row(-56, (170, beach_hut(RED)), (290, beach_hut(BLUE)), (590, juice_bar()), (760, beach_hut(TEAL)),
                               (1010, beach_hut(GOLD)), (1170, juice_bar())), festival, 0.24)

    def kerb(self, festival):
        party = strung((400, 720, 1060, 1400), pole(200, "#dcc07a"), bulb, 30, -236) + row(VERGE + 2, *((x, torch()) for x in (190, 560, 665, 1350)))
        svg = (verge(self.grass, self.road) + row(VERGE - 8, (20, rope_fence(5)), (700, rope_fence(8)), (1380, rope_fence(5)))
               + row(VERGE - 2, (230, palm(), 1.5), (1430, palm(), 1.7), (350, parasol(RED)), (400, sandcastle()), (590, surfboard(TEAL)),
                     (622, surfboard(RED), 0.9), (675, buoy_post()), (1530, parasol(BLUE)))
               + scatter(6, 16, -24, -6, lambda i: star(0, 0, 6, "#f5a080") if i % 3 == 0 else oval(0, 0, 4, 2.5, WHITE)))
        return self.dusk(svg, festival, 0.12) + (party if festival else "")


def cobbled_road():
    return (rect(-2, -128, KERB + 4, 128, Home.road) + cobbles(Home.road, -120, -70, 90)
            + ridge(KERB, 50, ((16, 3, 0), (40, 2, 1)), Home.grass) + ridge(KERB, 24, ((10, 4, 2),), darker(Home.grass, 0.1))
            + scatter(8, 50, -44, -10, lambda i: tuft("#5f9f4a") if i % 3 else flower((WHITE, GOLD, PINK, WHITE)[i % 4])))


def snowy_road():
    ruts = each((-112, -84), lambda y: stroke(f"M0 {y}" + "q100 5 200 0t200 0" * 4, "#ccdbee", 5))
    return (rect(-2, -128, KERB + 4, 128, Snow.road) + ruts + ridge(KERB, 54, ((8, 6, 0), (19, 3, 1)), SNOW)
            + scatter(8, 40, -40, -8, lambda i: sparkle(0, 0, 4, "#c4dcf4")))


def sandy_road():
    planks = each(range(0, KERB, 40), lambda x: rect(x + 1, -62, 38, 62, "#d9a566" if x % 120 else "#cf9a5c", SOFT, 3, 1.6)
                  + dot(x + 20, -52, 1.8, SOFT))
    return (rect(-2, -128, KERB + 4, 128, Summer.road) + planks
            + scatter(8, 70, -122, -70, lambda i: star(0, 0, 6, "#f5a080") if i % 11 == 0 else oval(0, 0, 5, 1.8, darker(Summer.road, 0.08))))
