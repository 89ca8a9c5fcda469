"""What fighters throw. The game enlarges most of it, so it is drawn at its size on screen and shrunk."""

from art.kit import *
from rigs.kit import droplet, ring


def shot(name, size, *parts, scale=3):
    """`parts` lie about the origin."""
    side = size / scale
    picture(name, side, side, group(parts, x=side / 2, y=side / 2, scale=1 / scale), density=2 * scale)


@picture("object_arrow", 56, 16)
def _(w, h):
    yield stroke("M6 8H44", LIGHT_WOOD, 3, outline=1.5)
    yield path("M54 8L41 2.5V13.5z", STEEL, line=1.8), path("M2 2H11L17 8L11 14H2L7 8z", RED, line=1.5)


shot("seed", 30, droplet(0, 0, 18, GOLD, 2.5), gloss("M-3 1v3", 2))
shot("coinattack", 36, coin(0, 0, 30))
shot("bullet_heart", 42, glow(0, 0, 42, PINK), heart(0, 0, 30, "#f76f9a"))
shot("bullet_water08", 42, droplet(0, 0, 32, "#6fcdf2", 2.5), gloss("M-6 3q0 5 4 7"))
shot(
    "shot_10110040",
    36,
    circle(0, 0, 12, "#a4dc48", shade=4),
    circle(11, -10, 4, "#a4dc48", line=2),
    gloss("M-6-3q2-4 6-4"),
)
shot(
    "shot_10110038",
    42,
    circle(0, 3, 14, "#463d66", shade=4),
    stroke("M3-11q2-5 8-4", TAN, 3),
    sparkle(12, -14, 13, GOLD),
    gloss("M-8 0q2-5 6-6"),
)
shot(
    "shot",
    54,
    flame(0, -8, 36),
    rect(-6, 4, 12, 18, CREAM, 4),
    path("M-19 9C-18-14 18-14 19 9z", RED, shade=4),
    circle(-6, 0, 3, CREAM, line=0),
    circle(7, 2, 2.5, CREAM, line=0),
)
shot(
    "cannon_atkball_w",
    40,
    circle(0, 0, 16, DARK_WOOD, shade=5),
    [circle(x, y, 2.4, INK, line=0) for x, y in around(-3, -3, 5, 3)],
    scale=4,
)


def frying_pan(y, squash=1):
    pan = stroke("M-44-8L-112-44", DARK_WOOD, 12, outline=3) + path("M-56-18H56L46 8H-46z", IRON, shade=6)
    return group(
        pan,
        ellipse(0, -18, 56, 9, "#454b54"),
        ellipse(2, -19, 24, 5, WHITE, line=0),
        ellipse(2, -21, 8, 5, GOLD, line=0),
        y=y,
        scale=(1, squash),
    )


def speed_lines(y):
    return stroke(f"M-34 {y - 40}v-30M0 {y - 44}v-44M34 {y - 40}v-30", WHITE, 5, 0.8)


def clang(reach, opacity):
    stars = [star(x, y, 24, GOLD, rotate=x) for x, y in around(0, 0, reach * 0.85, 6, 30)]
    return group(
        group(ring(0, 0, reach * 2, CREAM, 7), scale=(1, 0.4)), group(stars, scale=(1, 0.8)), y=-66, opacity=opacity
    )


# The smash: a frying pan from the sky. The origin is the victim's feet.
SMASH = (
    frying_pan(-170) + speed_lines(-170),
    frying_pan(-104) + speed_lines(-104),
    glow(0, -56, 130, GOLD) + frying_pan(-62, 0.8) + clang(40, 1),
    frying_pan(-76) + clang(52, 1),
    frying_pan(-90) + clang(58, 0.8),
    group(frying_pan(-98), opacity=0.6) + clang(61, 0.5),
    group(frying_pan(-102), opacity=0.25) + clang(63, 0.2),
)
for number, frame in enumerate(SMASH, 1):
    picture(f"smasheff_{number:02}", 72, 126, group(frame, x=49, y=116, scale=1 / 3), density=4)
