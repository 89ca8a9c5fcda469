"""Houses and landmarks of the five villages."""
from art.street.pen import *


def window(x, y, glass=GLASS, shutters=None, flowers=False, line=SOFT):
    svg = each((-20, 11), lambda dx: rect(dx, -11, 9, 25, shutters, line, 2, 1.8)) if shutters else ""
    svg += path("M-11 14v-18a11 11 0 0 1 22 0v18z", glass, line, 2) + stroke("M0-15v29M-11 0h22", line, 1.6)
    if flowers:
        svg += puff([(-10, 12, 5), (0, 11, 5), (10, 12, 5)], "#7fbf5f") + rect(-15, 14, 30, 7, WOOD, line, 2, 1.8)
        svg += each(((-10, RED), (0, WHITE), (10, RED)), lambda dx, c: dot(dx, 9, 2.8, c))
    return at(x, y, svg)


def door(x, colour=WOOD, line=SOFT):
    return at(x, 0, path("M-17 0v-38a17 17 0 0 1 34 0v38z", colour, line, 2),
              stroke("M-6-52v52M6-52v52", darker(colour, 0.14), 1.6), dot(10, -24, 2.4, GOLD))


def tiled_roof(w, y, h, colour, line=SOFT):
    half, inset = w / 2 + 14, 30
    svg = path(f"M{-half} {y}l{inset} {-h}H{half - inset}l{inset} {h}z", colour, line)
    for row in range(1, 4):
        reach = half - inset * (1 - row / 4) - 8
        tiles = int(2 * reach // 16)
        svg += stroke(f"M{-tiles * 8} {y - h + row * h / 4 - 3}" + "q8 9 16 0" * tiles, darker(colour, 0.16), 1.8)
    return svg + rect(-half + inset - 4, y - h - 4, 2 * (half - inset) + 8, 8, lighter(colour, 0.2), line, 4, 2)


def chimney(x, y, smoke=True):
    puffs = each(((4, -52, 7), (13, -68, 9), (28, -86, 12)), lambda dx, dy, r: dot(dx, dy, r, "#ffffff", opacity=0.6))
    return at(x, y, puffs if smoke else "", rect(-9, -36, 18, 50, "#d9b9a0", SOFT, width=2),
              rect(-12, -41, 24, 8, "#c49a80", SOFT, 2, 2))


def timber_walls(w, h, wall):
    half, beam = w / 2, "#c9a583"
    return (rect(-half, -h, w, h, wall) + rect(-half, -22, w, 22, "#d8cbb8")
            + stroke(f"M{-half + 3} {-h}V-22M{half - 3} {-h}V-22M{-half} -76H{half}M0 {-h}V-76", beam, 5)
            + rect(-half, -h, w, 10, INK, opacity=0.12) + rect(-half, -h, w, h, "none", SOFT))


def cottage(roof, wall="#fbeed5", shutters=TEAL, w=150, h=140):
    return (chimney(w / 2 - 34, -h - 44) + timber_walls(w, h, wall) + tiled_roof(w, -h, 58, roof)
            + each((-w / 4, w / 4), lambda x: window(x, -h + 32, shutters=shutters))
            + door(-w / 4) + window(w / 5, -50, flowers=True))


def gable_house(roof, wall, h=150):
    return (timber_walls(112, h, wall) + path(f"M-56 {-h}L0 {-h - 62}L56 {-h}z", wall, SOFT)
            + rod(f"M-68 {-h + 8}L0 {-h - 68}L68 {-h + 8}", roof, 13) + dot(0, -h - 20, 10, GLASS, SOFT, 2)
            + each((-27, 27), lambda x: window(x, -h + 36, flowers=True)) + door(20, darker(roof, 0.08)) + window(-27, -46))


def bakery():
    loaves = each((-48, -24, 0), lambda x: oval(x, -31, 10, 6, "#e2a860", SOFT, 1.5))
    pretzel = rod("M-9 9C22-8 10-20 0-6C-10-20-22-8 9 9M-13-2q-2 14 13 14t13-14", "#e2a860", 3.5, SOFT, 1.4)
    return (chimney(-50, -180) + timber_walls(180, 136, "#fde6d0") + tiled_roof(180, -136, 56, "#d98f66")
            + rect(-68, -66, 88, 42, GLASS, SOFT, 4, 2) + loaves + door(54, RED)
            + awning(-72, -84, 96, 20, 6, (GOLD, WHITE), width=1.8)
            + each((-52, 52), lambda x: window(x, -110)) + dot(0, -110, 20, WHITE, SOFT, 2) + at(0, -111, pretzel))


def clock_tower():
    bricks = each(((-22, -70), (12, -96), (-10, -122), (18, -140), (-26, -150), (22, -64)),
                  lambda x, y: rect(x - 8, y, 18, 8, "#d8cbb8", r=3))
    return (rect(-38, -214, 76, 214, "#eee2cc", SOFT) + bricks + door(0, BLUE) + dot(0, -180, 21, WHITE, SOFT)
            + stroke("M0-194v14l10 6", SOFT, 2.5) + stroke("M0-296v-24", SOFT, 2) + path("M0-320l24 7-24 7z", RED, SOFT, 1.5)
            + path("M-50-212Q-16-240 0-298Q16-240 50-212z", "#7fa8cf", SOFT) + rect(-46, -216, 92, 8, "#c9a583", SOFT, 3, 2))


def windmill():
    sail = rect(-2, -62, 4, 62, DARK_WOOD) + rect(2, -62, 15, 46, WHITE, "#c9a583", 1, 1.5)
    return (path("M-24 0l9-76h30l9 76z", "#f5e6c8") + path("M-20-74q20-36 40 0z", "#d98f66")
            + rect(-5, -20, 10, 20, WOOD, r=4) + each((25, 115, 205, 295), lambda a: at(0, -72, sail, turn=a)))


def castle(wall, roof, glass):
    def tower(x, w, h):
        return (rect(x - w / 2, -h, w, h, wall) + path(f"M{x - w / 2 - 5} {-h}L{x} {-h - w * 1.6}L{x + w / 2 + 5} {-h}z", roof)
                + rect(x - 3, -h + 10, 6, 12, glass, r=3))
    return (rect(-52, -48, 104, 48, darker(wall, 0.05)) + each(range(-46, 46, 14), lambda x: rect(x, -55, 8, 8, darker(wall, 0.05)))
            + each(((-54, 22, 70), (54, 22, 62), (18, 20, 88), (-8, 30, 108)), tower) + rect(-17, -24, 18, 30, glass, r=9))


def crooked_house(wall, roof, h=140):
    line = "#2e2238"
    return (path(f"M26 {-h - 30}l10-52 20 4-12 60z", darker(wall), line)
            + path(f"M-50 0L-64 {-h}L62 {-h - 8}L48 0z", wall, line)
            + stroke(f"M-54-72L54-78M-44-30h22M24-100h22M-50 {-h + 20}h16", darker(wall, 0.3), 3)
            + path(f"M-84 {-h + 8}Q-30 {-h - 30} -14 {-h - 92}q10-30 44-22q-20 6-16 26Q30 {-h - 36} 82 {-h}"
                   f"Q0 {-h - 8} -84 {-h + 8}z", roof, line)
            + stroke(f"M-44 {-h - 12}q8 8 16 0M22 {-h - 18}q8 8 16 0M-10 {-h - 64}q8 8 16 0", lighter(roof, 0.2), 2)
            + dot(-2, -h - 34, 10, LAMP, line, 2) + door(16, "#6b4a5a", line)
            + each(((-30, -h + 38, -6), (26, -h + 32, 5), (-26, -44, 3)),
                   lambda x, y, turn: glow(x, y, 30, strength=0.06) + at(x, y, window(0, 0, LAMP, line=line), turn=turn)))


def chalet(log="#b9805a", trim=RED, w=150, h=104):
    half, line = w / 2, "#6a4c44"
    logs = each(range(14, h, 15), lambda y: stroke(f"M{-half} {-y}H{half}", darker(log, 0.16), 2))
    eaves = f"M{-half - 14} {-h + 8}L0 {-h - 70}L{half + 14} {-h + 8}"
    icicles = each((-0.9, -0.66, -0.4, 0.35, 0.6, 0.88),
                   lambda k: at(k * half, -h - 62 + abs(k) * 66, path("M-3.5 0L0 17L3.5 0z", "#e0f2ff")))
    return (chimney(half - 30, -h - 34) + path(f"M{-half} 0V{-h}L0 {-h - 66}L{half} {-h}V0z", log, line) + logs + icicles
            + rod(eaves, trim, 9, line) + at(0, -11, rod(eaves, SNOW, 15, "#a8bfd8", 1.8))
            + window(0, -h - 12, LAMP, line=line) + door(0, trim, line) + dot(0, -36, 7, "none", "#4f9a78", 4.5)
            + each((-half + 30, half - 30), lambda x: window(x, -52, LAMP, line=line) + rect(x - 15, -40, 30, 6, SNOW, r=3))
            + oval(-half + 8, 0, 34, 14, SNOW) + oval(half - 6, 0, 30, 11, SNOW))


def swept_roof(half, y, h, colour, line=SOFT):
    ribs = each(range(-4, 5), lambda i: stroke(f"M{i * half * .13} {y - h + 3}L{i * half * .19} {y - 2}", darker(colour, 0.16), 1.8))
    return (path(f"M{-half - 8} {y - 14}Q{-half * .7} {y - 10} {-half * .58} {y - h}H{half * .58}Q{half * .7} {y - 10} {half + 8} {y - 14}"
                 f"Q{half} {y} {half * .8} {y}H{-half * .8}Q{-half} {y} {-half - 8} {y - 14}z", colour, line, 2)
            + ribs + rect(-half * .62, y - h - 5, half * 1.24, 7, lighter(colour, 0.2), line, 3, 2))


def paper_screen(x, y, w, h):
    bars = "".join(f"M{x + w * i / 3} {y}v{h}M{x} {y + h * i / 3}h{w}" for i in (1, 2))
    return rect(x, y, w, h, "#FFF6DC", SOFT, 1, 2) + stroke(bars, "#c9a583", 1.5)


def tea_house(roof, curtain, upstairs=True):
    upper = (rect(-50, -160, 100, 60, "#fbeed5", SOFT) + paper_screen(-36, -148, 32, 26) + paper_screen(4, -148, 32, 26)
             + swept_roof(72, -156, 36, roof)) if upstairs else ""
    return (upper + rect(-76, -90, 152, 90, "#fbeed5", SOFT) + rect(-76, -22, 152, 22, "#c9a583", SOFT, width=2)
            + paper_screen(-66, -68, 36, 38) + paper_screen(30, -68, 36, 38) + rect(-21, -70, 42, 70, DARK_WOOD, SOFT, width=2)
            + each((-21, -7, 7), lambda x: rect(x, -70, 14, 30, curtain, SOFT, 1, 1.5)) + swept_roof(100, -84, 32, roof))


def pagoda():
    return stroke("M0-250v-34", GOLD, 5) + each(
        ((3, 24), (2, 31), (1, 38), (0, 45)),
        lambda i, half: rect(-half, -44 - i * 60, 2 * half, 44, "#e07a66", SOFT, width=2)
        + paper_screen(-11, -34 - i * 60, 22, 24) + swept_roof(half + 26, -40 - i * 60, 24, "#6f8f9a"))


def beach_hut(colour):
    stripes = each((-30, -6, 18), lambda x: rect(x, -104, 12, 84, WHITE))
    return (each((-34, 34), lambda x: rod(f"M{x} 0v-22", WOOD, 6)) + path("M-42-20v-84L0-138l42 34v84z", colour) + stripes
            + path("M-42-20v-84L0-138l42 34v84z", "none", SOFT) + at(0, -20, door(0, darker(colour, 0.1)))
            + rod("M-52-98L0-142l52 44", WHITE, 8) + lifebuoy(0, -104, 10) + rect(-48, -22, 96, 7, WOOD, SOFT, 2, 2))


def lifebuoy(x, y, r, line=SOFT):
    quarter = r * 3.1416 / 4
    return (dot(x, y, r, "none", line, r * 0.7 + 3) + dot(x, y, r, "none", WHITE, r * 0.7)
            + f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{RED}" stroke-width="{r * .7}" stroke-linecap="butt" stroke-dasharray="{quarter}"/>')


def thatch(half, y, h, line=SOFT, width=2):
    teeth = int(half // 8)
    fringe = f"l{-half / teeth} 8l{-half / teeth} -8" * teeth
    straws = each(range(-4, 5), lambda i: stroke(f"M{i * half * .11} {y - h * .62}L{i * half * .19} {y - 6}", "#cfa050", 2))
    return path(f"M{-half} {y}Q{-half * .6} {y - h} 0 {y - h}T{half} {y}{fringe}z", "#eec670", line, width) + straws


def juice_bar():
    canes = each(range(-60, 61, 12), lambda x: rect(x - 6, -46, 12, 46, "#dcc07a", SOFT, 4, 1.5))
    glasses = each(((-36, RED), (-8, GOLD), (30, GREEN)),
                   lambda x, c: stroke(f"M{x + 2}-66l5-14", WHITE, 2) + path(f"M{x - 7}-70h14l-2 18h-10z", c, SOFT, 1.5))
    return (each((-58, 58), lambda x: rod(f"M{x} 0v-116", WOOD, 7)) + canes + glasses
            + rect(-74, -53, 148, 9, WOOD, SOFT, 4, 2) + thatch(92, -108, 62))


def lighthouse():
    return (path("M-20 0l7-110h26l7 110z", WHITE) + path("M-18.5-22l1.5-24h34l1.5 24zM-15.5-68l1.5-22h28l1.5 22z", RED)
            + glow(0, -122, 34) + rect(-10, -132, 20, 20, LAMP) + rect(-18, -114, 36, 6, "#6a7a96", r=2) + path("M-15-131L0-148l15 17z", RED))


def sailing_boat(sail):
    return path("M-26-8h52l-10 10h-34z", DARK_WOOD) + path("M2-11v-50q20 22 22 50z", WHITE) + path("M-2-11v-40l-20 40z", sail)
