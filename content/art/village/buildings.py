"""What stands on the village's lots. Each is drawn about the middle of its doorstep, with y negative upward."""

from art.kit import *

WIDTH, HEIGHT, GROUND = 184, 200, 182
THATCH = "#e0b45c"
BRICK = "#b5533f"
GLOW = "#ffe08a"


def building(name):
    def declare(draw):
        picture(name, WIDTH, HEIGHT, group(shadow(0, 3, 86, 11), draw(), x=WIDTH / 2, y=GROUND))
        return draw

    return declare


def wall(left, top, right, color):
    return rect(left, top, right - left, -top, color, 3, shade=5)


def arch(x, bottom, width, height, color, **style):
    r = width / 2
    return path(f"M{x - r} {bottom}v{r - height}a{r} {r} 0 0 1 {width} 0V{bottom}z", color, **style)


def door(x, color=DARK_WOOD, width=30, height=46):
    yield arch(x, 0, width, height, color, line=2.5)
    yield stroke(f"M{x} -3V{4 - height}", darker(color), 1.5) + circle(x + width / 4, -height * 0.42, 2.4, GOLD, line=1)


def window(x, y, w=22, h=24, glass=SKY, shutters=None):
    if shutters:
        yield rect(x - w / 2 - 8, y - h / 2, w + 16, h, shutters, 3, line=2)
    yield rect(x - w / 2, y - h / 2, w, h, glass, 4, line=2.4)
    yield stroke(f"M{x} {y - h / 2}v{h}M{x - w / 2} {y}h{w}", INK, 1.6)


def tiled(shape, color, top, bottom):
    """A roof of that outline with rows of round tiles."""
    yield path(shape, color, shade=6)
    rows = [
        stroke(f"M{-96 - row % 2 * 8} {y}" + "q8 9 16 0" * 13, darker(color), 1.8, 0.7)
        for row, y in enumerate(range(top + 9, bottom - 8, 13))
    ]
    yield clipped(path(shape, color), rows) + path(shape, None)


def chimney(x, top, color=STONE):
    yield [circle(x + dx, top - dy, r, WHITE, line=0, opacity=0.85) for dx, dy, r in ((2, 9, 5), (9, 18, 7), (19, 24, 5))]
    yield rect(x - 8, top, 16, 44, color, shade=3) + rect(x - 11, top - 2, 22, 8, darker(color), 2, line=2.4)


def flower(x, y, color):
    return [circle(px, py, 3.2, color, line=1.2) for px, py in around(x, y, 3.6, 5)], circle(x, y, 2.2, GOLD, line=0)


def bush(x, r=15, blooms=None):
    yield outlined(
        [circle(x + dx * r, -dy * r, k * r, LEAF, line=0) for dx, dy, k in ((-0.6, 0.4, 0.65), (0.6, 0.4, 0.65), (0, 0.8, 0.85))]
    )
    if blooms:
        yield flower(x - r * 0.5, -r * 0.6, blooms), flower(x + r * 0.4, -r, blooms)


def barrel(x):
    yield path(f"M{x - 11} 2q-5-15 0-30h22q5 15 0 30z", WOOD, shade=3, line=2.5)
    yield stroke(f"M{x - 13} -6h26M{x - 13} -20h26", IRON, 2.5)


def flag(x, y, color):
    return stroke(f"M{x} {y}v-26", INK, 2.5) + path(f"M{x} {y - 26}l19 6l-19 7z", color, line=2)


@building("img_town_00")
def empty_lot():
    yield ellipse(0, -12, 78, 22, "#c99c66", line=2.5, shade=4)
    yield [ellipse(x, y, 5, 2.5, "#a87c4c", line=0) for x, y in ((-38, -6), (-14, 2), (30, -20), (12, -4))]
    yield stroke("M-70-26Q-58-28-44-46Q0-36 44-46Q58-28 70-26", CREAM, 2.5, outline=1.2)
    yield [rect(x - 3.5, y - 26, 7, 26, LIGHT_WOOD, 2, line=2) for x, y in ((-44, -26), (44, -26), (-70, -6), (70, -6))]
    yield rect(-5, -74, 10, 62, DARK_WOOD, 2) + group(plank(84, 60, LIGHT_WOOD, nails=False, x=-42, y=-30), emoji("🔨", 0, -2, 40), y=-92, rotate=-4)
    yield [plank(52, 13, r=4, nails=False, x=x, y=y) for x, y in ((18, -6), (24, -16))]


@building("img_town_01")
def tavern():
    yield chimney(34, -152)
    yield wall(-68, -52, 50, STONE) + stroke("M-66-18h16M14-12h20M-14-44h14M30-46h16", darker(STONE), 2)
    yield rect(-74, -104, 130, 54, CREAM, 3, shade=4)
    yield stroke("M-72-54H54M-31-102v48M13-102v48M-31-102L13-54M13-102L-31-54", DARK_WOOD, 4)
    yield window(-52, -78, glass=GLOW), window(34, -78, glass=GLOW)
    yield tiled("M-84-98L-60-146H42L66-98z", BRICK, -146, -98)
    yield door(-32, width=36, height=44), window(16, -28, 34, 20, GLOW), barrel(66), barrel(-74)
    yield stroke("M56-92H86M72-92v8", INK, 3) + circle(72, -66, 17.5, TAN, line=2.5) + emoji("🍺", 72, -66, 25, line=1.2)


@building("img_town_02")
def thatched_cottage():
    yield chimney(40, -142, BRICK), wall(-62, -72, 62, CREAM)
    roof = "M-80-60Q-74-128-30-132H30Q74-128 80-60q-14 8-26 0q-14 8-27 0q-13 8-27 0q-14 8-27 0q-13 8-27 0q-12 8-26 0z"
    yield path(roof, THATCH, shade=7)
    yield stroke("M-56-104l-7 28M-36-114l-4 22M36-114l4 22M56-104l7 28M-30-78v10M30-78v10", darker(THATCH), 2)
    yield arch(0, -80, 28, 32, GLOW, line=2.5) + stroke("M0-80v-32M-14-94h28", INK, 1.6)
    yield stroke("M-21-92a21 24 0 0 1 42 0", darker(THATCH), 5, outline=2)
    yield door(0, RED), window(-39, -34, 18, 22, shutters=PURPLE), window(39, -34, 18, 22, shutters=PURPLE)
    yield bush(-68, 15, PURPLE), bush(66, 13)


@building("img_town_03")
def flower_cottage():
    yield path("M-52 0V-84L0-140L52-84V0z", "#ffe0e0", shade=5)
    yield path("M-74-70L0-160L74-70L58-60L0-130L-58-60z", TEAL, shade=4)
    yield heart(0, -92, 30, PINK), door(-22, GOLD), window(23, -42, 26, 24)
    yield rect(6, -29, 34, 10, WOOD, 2, line=2.2), [flower(x, -32, c) for x, c in ((12, RED), (23, WHITE), (34, PURPLE))]
    yield stroke("M-50-4q-10-14 0-26t0-26", LEAF, 3.5, outline=1.2), flower(-53, -20, RED), flower(-46, -44, WHITE)
    yield stroke("M72 0V-40M72-14q-10-2-11-10", LEAF, 3.5, outline=1.5) + emoji("🌼", 72, -44, 30, line=1.5)
    yield bush(-68, 14, PINK), bush(54, 12, WHITE)


@building("img_town_04")
def manor():
    stone = "#ece2f4"
    yield wall(-78, -88, 34, stone), tiled("M-85-84L-70-124H36V-84z", PURPLE, -124, -84)
    yield arch(-26, -92, 20, 24, GLOW, line=2.2), wall(28, -112, 78, stone)
    yield flag(53, -153, RED), tiled("M20-108L53-158L86-108z", PURPLE, -150, -108)
    yield [arch(x, y, 16, 24, GLOW, line=2.2) for x, y in ((-60, -52), (-26, -56), (8, -52), (-60, -16), (8, -16), (53, -72), (53, -26))]
    yield door(-26, NAVY, 26, 38), [rect(x, -42, 6, 42, WHITE, line=2) for x in (-46, -12)]
    yield path("M-51-41L-26-55L-1-41z", GOLD, line=2.4), bush(-76, 10), bush(74, 11, RED)


@building("img_town_10")
def harbour_cottage():
    yield chimney(-36, -140), wall(-62, -76, 62, "#f4f8fa")
    yield stroke("M-60-58H60M-60-44H60M-60-30H60M-60-16H60", SKY, 2.5)
    yield tiled("M-78-70L-56-122H56L78-70z", BLUE, -122, -70)
    yield stroke("M26-122v-22", INK, 2.5) + emoji("🐟", 26, -152, 30, line=1.5)
    yield door(-28, NAVY, height=50), circle(10, -42, 13, GOLD, line=2.4), circle(10, -42, 8, SKY, line=2)
    yield stroke("M32-40a11 11 0 1 0 22 0a11 11 0 1 0-22 0", WHITE, 6, outline=2)
    yield stroke("M36-49l-2 4M51-48l2 4M35-32l3 3M52-33l-3 3", RED, 5)
    yield barrel(68), emoji("⚓", -68, -14, 34, line=1.5, rotate=-12)


@building("img_town_05")
def farm():
    yield rect(36, -116, 42, 112, STEEL, shade=5) + stroke("M37-88h40M37-60h40M37-32h40", darker(STEEL), 2)
    yield arch(57, -114, 48, 26, TEAL, shade=3)
    yield path("M-72-4V-76L-56-116L-14-138L28-116L44-76V-4z", RED, shade=6)
    yield stroke("M-52-8V-118M-33-8V-126M5-8V-126M24-8V-116", darker(RED), 1.6, 0.6)
    yield stroke("M-77-72L-58-118L-14-141L30-118L49-72", CREAM, 7, outline=2.5)
    yield rect(-28, -112, 28, 26, DARK_WOOD, 3, line=2.4) + path("M-27-87l3-12l5 6l5-9l4 9l6-6l3 12z", GOLD, line=1.5)
    yield rect(-42, -66, 56, 62, darker(RED), line=2.5) + stroke("M-38-62L10-8M10-62L-38-8M-38-62H10", CREAM, 4)
    yield rect(-84, -8, 168, 18, "#8d6238", 8, line=2.5)
    yield [emoji(crop, x, -10, 28, line=1.5) for crop, x in (("🥕", -68), ("🥬", -42), ("🌽", 20), ("🍅", 44), ("🎃", 69))]


@building("img_town_06")
def gem_mine():
    yield gem(34, -128, 36, PURPLE, rotate=200), gem(-52, -108, 28, PINK, rotate=150)
    yield path("M-86 0L-72-62L-44-104L-16-148L14-120L50-108L74-58L86 0z", STONE, shade=10)
    yield stroke("M-16-146L-8-112L-26-96M50-106L42-84L60-66M-70-60L-56-48", darker(STONE), 2.5)
    yield arch(-12, 0, 62, 74, NIGHT, line=0) + sparkle(-22, -44, 14, SKY) + sparkle(0, -28, 9, PINK)
    yield [rect(x, -72, 12, 72, WOOD, 2, shade=2) for x in (-50, 14)], plank(92, 16, r=4, x=-58, y=-82)
    yield stroke("M-26-12L-42 8M0-12L8 8", IRON, 3) + stroke("M-33-6H6M-42 3H10", DARK_WOOD, 3.5)
    yield gem(42, -42, 26, rotate=-15), gem(64, -42, 24, PINK, rotate=20), gem(53, -50, 22, GREEN)
    yield path("M26-36H82L75-6H33z", IRON, shade=4), [circle(x, -3, 8, DARK_WOOD, line=2.5) for x in (41, 67)]
    yield emoji("⛏", -66, -18, 38, line=1.5)


@building("img_town_07")
def shop():
    yield wall(-70, -108, 70, TAN), tiled("M-80-102L-64-132H64L80-102z", ORANGE, -132, -102)
    yield plank(76, 42, CREAM, nails=False, x=-38, y=-156) + emoji("🧺", 0, -137, 32, line=1.2)
    yield rect(-60, -70, 78, 46, DARK_WOOD, 3, line=2.5), door(44, TEAL, 32, 58)
    yield [emoji(food, x, -42, 24, line=1.4) for food, x in (("🧀", -45), ("🥖", -21), ("🍯", 3))]
    yield rect(-66, -30, 90, 8, LIGHT_WOOD, 3, line=2.4), awning(164, 36, TEAL, stripes=7, x=-82, y=-100)
    for x, fruit in ((-58, "🍎"), (-18, "🍋")):
        yield [emoji(fruit, x + dx, -14, 17, line=1.2) for dx in (-10, 10, 0)], plank(38, 20, r=4, nails=False, x=x - 19, y=-12)
    yield sack(74, -11, 32)


@building("img_town_08")
def lucky_shrine():
    yield rect(-80, -12, 160, 14, STONE, 4, shade=3), mirrored(rect(-58, -112, 13, 100, RED, shade=3))
    yield rect(-68, -108, 136, 11, RED, 2)
    yield path("M-86-134Q-50-124-38-150H38Q50-124 86-134Q80-112 62-112H-62Q-80-112-86-134z", NAVY, shade=5)
    yield rect(-44, -156, 88, 9, GOLD, 4, line=2.5), star(0, -131, 22)
    yield path("M-20-12L0-56L20-12z", DARK_WOOD) + circle(0, -56, 39, GOLD, shade=3)
    rim = around(0, -56, 32, 8)
    for i, ((x1, y1), (x2, y2)) in enumerate(zip(rim, rim[1:] + rim[:1])):
        yield path(f"M0-56L{x1} {y1}A32 32 0 0 1 {x2} {y2}z", (RED, CREAM, TEAL, PURPLE)[i % 4], line=1.8)
    yield circle(0, -56, 7, GOLD, line=2) + path("M-7-101H7L0-85z", WHITE, line=2)
    yield mirrored(stroke("M-73-112v20", INK, 2), ellipse(-73, -82, 10, 13, GLOW, line=2.2, shade=2), stroke("M-73-68v8", RED, 3))


@building("img_town_09")
def bounty_office():
    front = "M-70 0V-120H-40V-136H-26Q0-164 26-136H40V-120H70V0z"
    yield path(front, WOOD, shade=6) + stroke("".join(f"M-68 {y}H68" for y in range(-104, 0, 15)), DARK_WOOD, 1.6, 0.6)
    yield star(0, -120, 46), door(38, NIGHT, 34, 56), [rect(x, -40, 14, 24, LIGHT_WOOD, 3, line=2) for x in (23, 39)]
    for x, face, tilt in ((-46, "👹", -6), (-10, "🐗", 5)):
        poster = rect(-15, -20, 30, 40, CREAM, 2, line=2) + emoji(face, 0, -5, 21, line=0) + stroke("M-8 12H8", RED, 3)
        yield group(poster, x=x, y=-38, rotate=tilt)
    yield mirrored(rect(-78, -72, 8, 72, LIGHT_WOOD, line=2.5)), path("M-86-68L-74-90H74L86-68z", BRICK, shade=4)
    yield rect(-84, -5, 168, 10, LIGHT_WOOD, 3, line=2.5)


@building("img_town_11")
def contest_hall():
    yield flag(0, -154, RED), arch(0, -108, 92, 48, PURPLE, shade=5) + gloss("M-30-128q8-18 26-20", 4)
    yield mirrored(flag(68, -96, GOLD)), rect(-70, -88, 140, 76, darker(TAN))
    yield arch(0, -16, 44, 62, darker(RED, 0.35), line=2.5) + emoji("🏆", 0, -42, 38, line=1.5)
    yield [rect(x - 7, -86, 14, 72, WHITE, line=2.4, shade=2) for x in (-64, -37, 37, 64)]
    yield rect(-80, -98, 160, 14, CREAM, 3), path("M-58-98L0-128L58-98z", CREAM, shade=3), star(0, -109, 18)
    yield rect(-78, -18, 156, 11, CREAM, 3, line=2.5) + rect(-86, -8, 172, 12, CREAM, 3, line=2.5)
    yield path("M-17-17H17L24 6H-24z", RED, line=2.2)
