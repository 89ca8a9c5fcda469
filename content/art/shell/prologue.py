"""The opening story: Butterwick gone hungry, and the three panels of the cartoon."""

from art.kit import *
from art.street import buildings, nature, props, trucks
from rigs import chef, owner
from rigs.kit.preview import pose

PANEL = (572, 412)
OLD_TRUCK = trucks.truck(1)


def framed(w, h, *parts, r=8):
    return clipped(rect(2, 2, w - 4, h - 4, INK, r, line=0), *parts) + box(w, h, None, r, line=4)


def put(drawing, x, y, scale=1, flip=False, rotate=0):
    return group(drawing, x=x, y=y, scale=scale, flip=flip, rotate=rotate)


def land(d, fill):
    return path(d, fill, line=0)


def cobweb(x, y, size, flip=False):
    threads = "M0 0L100 4M0 0L86 50M0 0L50 86M0 0L4 100"
    rounds = "".join(f"M{k} 2Q{k * .7} {k * .2} {k * .86} {k * .5}Q{k * .55} {k * .55} {k * .5} {k * .86}Q{k * .2} {k * .7} 2 {k}"
                     for k in (32, 58, 86))
    return put(stroke(threads + rounds, WHITE, 1.6, 0.6), x, y, size / 100, flip)


def grand_slime():
    """Sits on (0, 0), with what is left of the feast inside."""
    body = path("M-150 0C-164-100-90-186 0-186S164-100 150 0z", GREEN, line=4, stroke="#3f6a3a", shade=16)
    table = rect(-34, -6, 68, 10, WOOD, 3, line=2) + rect(-26, 4, 8, 26, WOOD, line=2) + rect(18, 4, 8, 26, WOOD, line=2)
    yield body + clipped(body, group(put(table, 92, -62, rotate=32), emoji("🍗", -104, -56, 48), emoji("🥧", 60, -148, 40), opacity=0.5))
    yield gloss("M-104-110q18-44 62-56", 10)
    yield mirrored(stroke("M-60-112q16-18 32 0", INK, 6) + ellipse(-72, -92, 14, 8, PINK, line=0, opacity=0.8))
    yield path("M-40-88H40q-4 42-40 42t-40-42z", "#7a2f3c", line=4) + land("M-20-53q20-24 40 0q-20 11-40 0z", PINK)
    yield crown(-14, -200, 66, rotate=-10)


@picture("opening", 604, 440)
def _(w, h):
    houses = [(buildings.cottage(RED), 212, 330, 0.5), (buildings.clock_tower(), 296, 322, 0.46),
              (buildings.gable_house(BLUE, CREAM), 364, 334, 0.48), (buildings.windmill(), 92, 306, 0.5),
              (buildings.cottage(TEAL), 458, 346, 0.56), (nature.tree(), 548, 350, 0.55), (nature.tree(), 150, 338, 0.42)]
    yield framed(
        w, h,
        rect(0, 0, w, h, gradient("#3d3566", "#8a5f8e", "#f2a06e", "#ffd98a", "#ffd98a"), line=0),
        (sparkle(18 + n * 83 % 570, 16 + n * 47 % 110, 6 + n % 4 * 3, CREAM) for n in range(18)),
        put(nature.moon(0, 0, 26), 84, 70),
        land(f"M0 250l70-66l64 50l70-74l96 84L{w} 200V{h}H0z", "#8a6a9a"),
        put(joined(grand_slime()), 420, 272),
        land(f"M0 286q130-44 280-16t324-14V{h}H0z", "#6f9468"),
        (put(*house) for house in houses),
        land(f"M0 340q150-22 300-6t304 10V{h}H0z", "#86ae66"),
        land(f"M286 332C250 366 330 380 150 {h}H350C420 380 300 364 312 332z", TAN),
        put(props.picket_fence(6), 20, 410, 0.7), put(nature.bush(), 560, 440, 1.1),
        emoji("🐀", 440, 400, 52, flip=True) + emoji("🧀", 446, 372, 32) + stroke("M398 398h-22M402 410h-30", CREAM, 3),
        emoji("🦇", 214, 108, 54) + emoji("🍎", 214, 140, 28),
        r=18,
    )


@picture("box_cartoon", 604, 444)
def _(w, h):
    yield panel(w, h, CREAM, 14, depth=4)


def shed(w, h):
    yield group(planks(w + 20, h, "#8a6140"), x=-10, y=-6)
    yield rect(-4, 330, w + 8, 90, "#5f432e") + stroke(f"M0 362H{w}M150 330l-24 82M420 330l26 82", INK, 2, 0.4)


def open_cookbook():
    yield path("M-52-26Q-24-38 0-24Q24-38 52-26V34Q24 24 0 36Q-24 24-52 34z", RED)
    yield mirrored(path("M-46-32Q-22-42 0-28V30Q-22 18-46 26z", CREAM, line=2.5))
    yield emoji("🍞", -23, -14, 24, line=1.2) + stroke("M-38 6q14-4 30 2M-38 14q14-4 30 2", WOOD, 2)


@picture("cartoon_p01", *PANEL)
def _(w, h):
    yield framed(
        w, h, shed(w, h),
        rect(0, 0, w, h, NIGHT, line=0, opacity=0.3),
        rect(-6, 40, 76, 292, gradient("#fffbe0", "#ffe08a")),
        put(OLD_TRUCK, 410, 366, 1.3),
        cobweb(w, 0, 130, flip=True), cobweb(268, 196, 60),
        path(f"M70 40L{w} 250V{h}H40L70 332z", gradient(("#fff3b8", 0.55), ("#fff3b8", 0.05), across=True), line=0),
        (circle(110 + n * 71 % 400, 130 + n * 53 % 210, 1.5 + n % 3, CREAM, line=0, opacity=0.6) for n in range(26)),
        put(pose(owner.rig, "cook_mc"), 176, 384, 1.75),
        glow(246, 318, 150, GOLD) + put(joined(open_cookbook()), 246, 322, 0.85, rotate=-8) + sparkle(288, 282, 24) + sparkle(304, 316, 14),
    )


@picture("cartoon_p02", *PANEL)
def _(w, h):
    pantry = [panel(250, 300, WOOD, x=161, y=42), inset(222, 266, "#4f3727", 6, LINE, x=175, y=56),
              (rect(172, y, 228, 12, LIGHT_WOOD, 3) for y in (130, 208))]
    yield framed(
        w, h, shed(w, h), pantry,
        cobweb(177, 58, 70), cobweb(395, 143, 56, flip=True),
        stroke("M330 58V92", WHITE, 1.6) + emoji("🕷", 330, 104, 40),
        rect(204, 166, 34, 42, SKY, 9, opacity=0.6) + rect(208, 158, 26, 10, WOOD, 3),
        rays(286, 282, 300, GOLD, opacity=0.4) + sack(286, 280, 118, CREAM) + emoji("🌾", 286, 298, 44, line=1.5),
        sparkles(286, 276, 170),
        put(pose(owner.rig, "cook_mc"), 100, 386, 1.7),
        put(pose(chef.rig, "chef"), 474, 386, 1.8, flip=True),
        sign("question", 156, 128, 34, GOLD) + sign("alert", 420, 112, 38, RED),
    )


@picture("cartoon_p03", *PANEL)
def _(w, h):
    village = [(buildings.cottage(RED), 46, 244, 0.3), (buildings.clock_tower(), 98, 240, 0.28),
               (buildings.gable_house(BLUE, CREAM), 142, 246, 0.28), (buildings.windmill(), 200, 254, 0.26)]
    hatch = rect(-100, -120, 140, 58, INK, line=0)
    crew = clipped(hatch, put(pose(owner.rig, "cook_mc"), -60, -36, 0.62), put(pose(chef.rig, "chef"), -4, -36, 0.62))
    yield framed(
        w, h,
        rect(0, 0, w, h, gradient("#8fcdf0", "#ffe9b0", "#ffb877", "#ffb877"), line=0),
        rays(130, 214, 1000, WHITE, 16, 0.4) + glow(130, 214, 300, "#fff3b8") + circle(130, 214, 76, "#ffe27a", line=0),
        cloud(300, 56, 96) + cloud(500, 84, 120) + put(nature.gull(), 90, 70) + put(nature.gull(), 140, 48, 0.7),
        land(f"M0 240q120-14 240 14t332-30V{h}H0z", "#b5d98a"),
        (put(*house) for house in village),
        land(f"M0 290q160-26 300-6t272-20V{h}H0z", "#94c86c"),
        land(f"M100 244C30 280 150 310 {w} 312V{h}H330C60 380-20 280 86 244z", TAN),
        put(nature.tree(), 548, 300, 0.8),
        cloud(540, 352, 70, CREAM) + cloud(562, 324, 44, CREAM),
        put(OLD_TRUCK + crew, 370, 376, 1.25, flip=True),
        put(nature.bush(flowers=PINK), 50, 420, 1.1), put(nature.flower(GOLD), 136, 404), put(nature.flower(RED), 170, 410),
    )
