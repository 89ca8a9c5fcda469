"""The world map. Everything is drawn in the parchment's coordinates and then cut out where the game lays it."""

from art.expedition import landscapes as scene
from art.kit import *

W, H = 580, 520


def piece(name, left, bottom, w, h, *parts):
    """A picture whose bottom left corner the game puts at (left, bottom), measured from below."""
    picture(name, w, h, group(parts, x=-left, y=-(H - bottom - h)))


def land(d, color):
    return path(d, color, line=2.5, stroke=darker(color, 0.45), shade=7)


def meadow():
    yield land(
        "M44 150C20 110 70 84 120 88C170 62 262 80 258 130C270 170 250 192 200 191C150 192 70 196 44 150z", "#a8d98c"
    )
    yield scene.windmill(172, 146, 0.6), scene.round_tree(80, 138, 0.42), scene.round_tree(226, 136, 0.36)
    yield [scene.flower(x, y, WHITE) for x, y in ((70, 158), (120, 112), (150, 172), (96, 172))]


def woods():
    yield land(
        "M34 290C24 240 80 222 130 236C190 230 216 280 204 330C222 400 180 450 110 446C40 450 18 370 34 290z", "#62a57a"
    )
    yield [scene.round_tree(x, y, 0.45, "#3f8a62") for x, y in ((62, 300), (178, 300), (58, 410), (168, 420))]
    yield scene.toadstool(112, 432, 0.55, RED)


def coast():
    yield land(
        "M226 300C236 250 290 236 340 246C396 256 398 310 378 350C350 400 300 380 290 440C280 496 180 500 176 470C230 430 216 350 226 300z",
        "#7fd2e0",
    )
    yield land("M244 300C250 262 300 250 338 260C384 272 380 320 356 344C320 372 236 362 244 300z", "#f8e3ac")
    yield scene.palm(258, 312, 0.42), scene.wreck(258, 432, 0.42)
    yield [scene.wavelet(x, y) for x, y in ((216, 470), (244, 452), (296, 378))]


def peaks():
    yield land(
        "M272 150C262 96 310 62 370 66C440 50 500 90 490 140C490 196 420 214 360 210C310 214 278 196 272 150z",
        "#e6effa",
    )
    yield [
        scene.peak(x, y, w, h, "#8fa4d4", WHITE)
        for x, y, w, h in ((390, 116, 46, 74), (440, 140, 40, 62), (318, 116, 30, 46))
    ]
    yield scene.pine(296, 150, 0.32), scene.pine(446, 186, 0.36)


def caldera():
    yield land(
        "M406 270C400 224 450 206 496 210C550 206 566 256 558 296C556 340 510 346 476 344C430 346 408 316 406 270z",
        "#c8765a",
    )
    yield scene.volcano(490, 268, 0.4), stroke("M424 290l12 8l10-5M524 300l10-8l12 4", GOLD, 3)


def palace():
    yield land(
        "M316 440C310 392 370 372 430 376C490 358 560 384 556 436C556 488 480 498 430 496C370 498 320 486 316 440z",
        "#4d8cc4",
    )
    yield scene.palace_front(492, 446, 0.42, "#a6dbe4"), scene.coral(346, 444, 0.55, PINK), scene.wavelet(490, 470)


LANDS = (
    (meadow, 20, 326, 250, 130), (woods, 0, 42, 220, 260), (coast, 2, 2, 400, 284),
    (peaks, 240, 301, 260, 186), (caldera, 387, 172, 180, 176), (palace, 290, 10, 276, 150),
)  # fmt: skip
ROADS = (
    ("M128 160Q160 184 216 182", 124, 334, 100, 34), ("M216 186C150 200 60 250 126 306", 78, 208, 144, 132),
    ("M132 311Q220 344 311 294", 128, 191, 190, 42), ("M313 292C370 250 320 200 348 128", 308, 224, 46, 174),
    ("M350 128C440 170 400 280 488 294", 346, 222, 146, 176), ("M488 294C520 370 450 400 409 424", 405, 88, 100, 144),
)  # fmt: skip

for number, ((draw, *land_box), (road, *road_box)) in enumerate(zip(LANDS, ROADS), 1):
    piece(f"map_bg_{number:02}", *land_box, draw())
    piece(f"map_line_{number:02}", *road_box, stroke(road, "#a5402f", 4.5, dash="2 10"))

# What has not been found yet shows as a faded sketch.
picture("map_sketch", W, H, group(tinted([draw() for draw, *_ in LANDS], color=WOOD), opacity=0.22), density=1)


@picture("map_bg_00", 100, 76)
def _(w, h):
    yield circle(46, 44, 20, "none", line=2, stroke=DARK_WOOD)
    yield sparkle(46, 44, 38, WOOD, rotate=45), sparkle(46, 44, 60, COCOA), path("M46 14l5 25H41z", RED, line=0)


@picture("icon_stage_off", 50, 50)
def _(w, h):
    yield circle(25, 25, 22, CREAM, shade=5), emoji("⚔", 25, 24, 27, line=1.2)


picture("txtbox_stagename01", 150, 32, box, CREAM, r=12, line=2.5)
picture("txtbox_stagename02", 150, 32, box, GOLD, r=12, line=2.5)
