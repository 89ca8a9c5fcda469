"""Heads, ears and tails."""

from .person import *

BLUSH = fill(oval(-13, -58, 5, 3) + oval(22, -58, 3.8, 3), "#ff7f72", 0.5)
TUFTED = "M-29-70C-29-88-16-97 0-97S29-88 29-70l6 8l-5 1l3 5Q22-45 1-45T-33-56l3-5l-5-1z"
GRIN = line("M-6-53q11 3 22 0M-2-55v6M3-54v6M8-54v6M13-55v6", width=1.5)
STITCHED = line("M-4-57q9 7 18 0M-2-53l2-4M5-51v-5M12-53l-2-4", width=1.5)


def head(p, tone, inside=BLUSH, shape=HEAD):
    p.tone = p.hands = tone
    p.set("skull", solid(shape, tone, inside, shade=2.5))


def side_ears(p, path, hollow):
    ear = solid(path, p.tone, line(hollow, dark(p.tone, 0.3), 1.8), shade=2, width=2.4)
    p.set("ear", ear)
    p.set("farEar", mirrored(ear, -1))


@piece
def human(p, tone=FAIR):
    head(p, tone)
    p.set("ear", flat("M-24-69a5.5 6 0 1 0 0 10", tone, 2.2) + line("M-28-66q2 0 2 3", dark(tone), 1.5))


@piece
def elf(p, tone=FAIR):
    head(p, tone)
    side_ears(p, "M-24-70L-47-79Q-42-60-24-59z", "M-39-73l11 9")
    p.iris = TEAL


@piece
def goblin(p, tone=MOSS):
    head(p, tone, BLUSH + fill(oval(6, -61, 3.2, 2.2), dark(tone)))
    side_ears(p, "M-24-75Q-38-81-53-76Q-45-55-24-58z", "M-44-73q8 1 15 8")
    p.iris, p.mouth = GOLD, flat("M8-55l2 4.5l2-5.5", WHITE, 1.2) + line("M-2-56.5q7 4 15-.5", width=1.8)


@piece
def fairy(p, tone=FAIR):
    head(p, tone)
    side_ears(p, "M-24-69L-37-73Q-35-59-24-59z", "M-32-68l4 4")
    p.iris = ROSE


@piece
def ghoul(p, tone=PALE):
    head(p, tone, fill(oval(-6, -63, 6, 5.5) + oval(16, -63, 6, 5.5), PURPLE, 0.22))
    p.iris = PURPLE


@piece
def vampire(p, tone=PALE):
    fairy(p, tone)
    p.iris, p.mouth = RED, flat("M0-56l1.5 4.5l2-4M7-55.5l2 4l1.5-4.5", WHITE, 1) + line("M-1-57q6 3 12 0", width=1.8)


@piece
def skeleton(p, spark=WHITE):
    shape = "M-29-71C-29-89-16-97 0-97S29-89 29-71Q29-59 21-55Q21-45 14-45H-6Q-14-45-15-54Q-29-57-29-71z"
    head(p, BONE, fill("M5-62l3 5h-6z", INK) + line("M-22-80l5 3l-1 5", width=1.4), shape)
    p.eye, p.iris, p.mouth = socket, spark, GRIN


@piece
def mummy(p, iris=YELLOW):
    wraps = line("M-30-86l60-6M-30-78l60-8M-28-94l58 16M-30-58l60 3M-24-48l52-8M-30-70l30 16", dark(CREAM, 0.35), 1.5)
    head(p, CREAM, wraps + fill("M-14-72l44-3v16l-44-2z", UMBER))
    p.add("farEar", solid("M-24-88q-14-2-18 12l6 1q3-8 11-6z", CREAM, width=2))
    p.eye, p.iris, p.mouth = glowing_eye, iris, ""


@piece
def doll(p, tone=PEACH, patch=MINT):
    head(
        p,
        tone,
        fill("M5-98L3-62L-30-56v-42z", patch)
        + line("M5-98L3-62L-30-56M0-74h7M-12-62l1 6M-21-60l1 6", width=1.3)
        + BLUSH,
    )
    p.eye_xs, p.mouth = EYE_XS[1:], STITCHED
    p.add("marks", flat(oval(-7, -68, 6.5), NAVY), line("M-9-70l4 4m0-4l-4 4", WHITE, 1.3))


@piece
def golem(p, tone=ASHEN):
    p.add("farEar", pair(flat(box(-38, -60, 12, 6, 1), STEEL) + flat(box(-41, -64, 6, 14), STEEL)))
    head(p, tone, line("M-14-79h34M-8-82v6M0-82v6M8-82v6M15-82v6", width=1.4), box(-29, -104, 58, 59, 11))
    p.add("hair", solid("M-30-86v-16q0-5 5-5h50q5 0 5 5v16l-7-6l-6 5l-7-6l-7 6l-7-6l-7 6l-7-6l-6 7z", BLACK))
    p.eye, p.mouth = sleepy_eye, line("M-3-54h16", width=2)


@piece
def scarecrow(p):
    head(p, "#e0bb82", flat("M6-65l4 7h-8z", ORANGE, 1.3) + BLUSH + flat(box(-25, -66, 9, 9, 1), TEAL, 1.2))
    p.mouth, p.hands = STITCHED, STRAW


@piece
def pumpkin_head(p):
    shape = "M0-95C14-103 35-93 35-70S20-43 0-45C-20-43-35-47-35-70S-14-103 0-95z"
    p.add("farEar", solid("M-4-94q-2-12 5-17l7 4q-5 4-3 13z", FOREST), leaf(-2, -98, 20, -70))
    head(p, ORANGE, line("M-8-96q-20 24-8 52M10-96q20 24 10 52M0-95v14", dark(ORANGE), 2), shape)
    p.add(
        "marks",
        pair(flat("M-14-63l8-14l7 14z", UMBER, 1.6), 5),
        flat("M-13-58l7 2l3-2l4 3l4-3l4 3l4-3l3 2l7-2q-5 11-18 10q-13 1-18-10z", YELLOW, 1.6),
    )
    p.eye, p.iris, p.mouth, p.hands = glowing_eye, YELLOW, "", WHITE


@piece
def wraith(p, iris=LIME):
    head(p, "#2e2838", "")
    p.eye, p.iris, p.mouth, p.hands = glowing_eye, iris, "", BONE


# Beastfolk

POINTED_EAR = "M-27-80Q-32-98-27-111Q-13-106-6-94z", "M-23-90q-2-8-1-14q7 3 11 9z"
TALL_EAR = "M-28-78Q-36-100-29-119Q-12-110-4-94z", "M-24-88q-4-11-2-22q9 6 13 15z"
ROUND_EAR = oval(-22, -94, 10.5), oval(-23, -95, 5)
LONG_EAR = "M-17-90Q-31-118-19-134Q-1-122-5-92z", "M-13-98q-8-16-5-27q8 10 5 27z"
SIDE_EAR = "M-24-82Q-38-88-46-80Q-38-68-25-72z", oval(-35, -78, 6, 2.5)


def beast(p, fur, ear, inside="", muzzle=CREAM, shape=HEAD, ear_fur=None, nose=INK):
    snout = fill(oval(5, -55, 12, 9), muzzle) if muzzle else ""
    head(p, fur, inside + snout + BLUSH + fill("M1.5-63h7q1 4-3.5 5q-4.5-1-3.5-5z", nose), shape)
    if ear:
        p.add("farEar", pair(solid(ear[0], ear_fur or fur, fill(ear[1], mix(ear_fur or fur, PINK, 0.7)), shade=0)))
    p.mouth = line("M-1-56q3 4 6-1q3 5 6 1", WHITE if fur == BLACK and not muzzle else INK, 1.6)


def whiskers(p):
    p.add("marks", line("M-20-61l-14-3M-20-57l-14 2M26-61l11-3M26-57l11 2", INK, 1.2))


def thin_tail(p, colour, tip=""):
    p.set("tail", cord("M-14-21q-18 3-19-10q0-7-5-11", colour, 4.5), tip)


def bushy_tail(p, colour, inside):
    p.set("tail", solid("M-12-18Q-44-10-43-36Q-43-47-47-54Q-26-52-24-34Q-22-27-12-27z", colour, inside))


CHEEK_FUR = "M-36-64q20-6 41 6q18-12 32-6v22h-73z"


@piece
def puppy(p, fur=TAN):
    beast(p, fur, None, fill(oval(17, -68, 9, 10), BROWN, 0.6), WHITE)
    p.set("ear", pair(solid("M-15-95Q-36-98-40-70Q-38-58-30-62Q-22-74-15-95z", BROWN), 1))
    p.set("tail", cord("M-14-22q-12-1-14-12", fur, 5))


@piece
def rabbit(p, fur=WHITE):
    beast(p, fur, LONG_EAR, muzzle=light(fur, 0.6), nose=ROSE)
    p.add("marks", flat("M2.5-55h5v5h-5z", WHITE, 1.2))
    p.set("tail", cloud([(-21, -22, 5), (-24, -19, 4)], WHITE))


@piece
def bent_ear(p):
    p.set(
        "farEar",
        solid(LONG_EAR[0], p.tone, fill(LONG_EAR[1], PINK), shade=0),
        solid("M5-92Q2-116 14-121Q32-122 39-104Q28-101 20-109Q20-98 17-90z", p.tone),
    )


@piece
def cat(p, fur=WHITE, patch=None, other_patch=None):
    patches = fill(oval(-20, -84, 20, 19), patch) + fill(oval(26, -86, 15, 15), other_patch) if patch else ""
    beast(p, fur, POINTED_EAR, patches, None, TUFTED, patch, ROSE)
    whiskers(p)
    thin_tail(p, patch or fur)


@piece
def fox(p, fur=ORANGE, tip=WHITE):
    beast(p, fur, TALL_EAR, fill(CHEEK_FUR, WHITE), None, TUFTED)
    bushy_tail(p, fur, fill("M-50-58h30v14l-8 3l-3-4l-4 6l-4-4l-11 4z", tip))


@piece
def wolf(p, fur=GREY):
    beast(p, fur, POINTED_EAR, fill(CHEEK_FUR, SILVER) + fill("M-4-98h18L5-76z", dark(fur)), None, TUFTED, dark(fur))
    bushy_tail(p, fur, "")
    p.iris = GOLD


@piece
def raccoon(p, fur=GREY):
    beast(p, fur, POINTED_EAR, fill("M-36-62Q-16-84 5-71Q22-84 37-62Q20-54 5-62Q-14-52-36-62z", BLACK), WHITE, TUFTED)
    bushy_tail(p, fur, line("M-46-44l22-2M-46-30l24-4M-34-14l12-14", BLACK, 5))
    p.eye, p.iris = wide_eye, WHITE


@piece
def bear(p, fur=BROWN):
    beast(p, fur, ROUND_EAR)


@piece
def panda(p):
    beast(p, WHITE, ROUND_EAR, pair(placed(fill(oval(0, 0, 7.5, 9.5), BLACK), -7, -65, 25), 5), None, ear_fur=BLACK)
    p.eye, p.iris, p.hands = wide_eye, WHITE, BLACK


@piece
def owl(p, fur=BROWN):
    head(p, fur, fill(oval(-7, -66, 15) + oval(16, -66, 14), CREAM) + flat("M1-62q4-4 8 0l-4 9z", GOLD, 1.6), TUFTED)
    p.add("farEar", pair(solid("M-26-80l-12-20l10 2l1-6l13 12z", dark(fur))))
    p.set("tail", solid("M-12-28l-20 6l5 4l-3 5l18-3z", dark(fur)))
    p.eye, p.iris, p.mouth = wide_eye, GOLD, ""


@piece
def lion(p, fur=BLOND, mane=GINGER):
    p.set(
        "mane",
        solid(
            "M0-114l11 7l13-3l5 11l13 4l-2 13l7 11l-8 10l2 13l-13 3l-8 11h-40l-8-11l-13-3l2-13l-8-10l7-11l-2-13l13-4l5-11l13 3z",
            mane,
        ),
    )
    beast(p, fur, ROUND_EAR, fill("M-16-99h36q-4 12-10 10l-6 7l-6-7q-10 2-14-10z", mane), WHITE)
    thin_tail(p, fur, flat(oval(-39, -44, 5, 6), mane))


@piece
def tiger(p, fur=ORANGE):
    stripes = fill("M-32-74l14 3l-14 3zM-34-65l13 2l-12 4zM32-74l-9 3l10 3zM1-98l4 20l4-20z", INK)
    beast(p, fur, ROUND_EAR, fill(CHEEK_FUR, WHITE) + stripes, None, TUFTED)
    thin_tail(p, fur, line("M-24-23l-1 4M-31-27l-3 2M-32-37l-4 1", width=2.2))


@piece
def leopard(p, fur=SILVER):
    beast(
        p,
        fur,
        ROUND_EAR,
        dots([(-22, -74), (-17, -81), (-25, -66), (25, -74), (5, -77), (-2, -81), (12, -81)], 2.3, SLATE),
        WHITE,
        TUFTED,
        nose=ROSE,
    )
    whiskers(p)
    bushy_tail(p, fur, dots([(-36, -42), (-31, -32), (-37, -26), (-26, -21)], 2.6, SLATE))
    p.iris = SKY


@piece
def bull(p, fur=UMBER):
    beast(p, fur, SIDE_EAR, muzzle=None, nose=fur)
    p.add(
        "marks",
        flat(oval(6, -54, 15, 8.5), PEACH),
        dots([(1, -56), (11, -56)], 1.8, INK),
        cord("M2-53a5 5.5 0 1 0 8 0", GOLD, 1.4),
    )
    horns(p)
    thin_tail(p, fur, flat(oval(-39, -44, 4, 6), BLACK))
    p.mouth, p.eye, p.iris = "", wide_eye, WHITE


@piece
def reindeer(p, fur=BROWN):
    beast(p, fur, SIDE_EAR, dots([(-3, -86), (6, -89), (13, -84)], 2, CREAM))
    antlers(p)
    red_nose(p)


@piece
def dragon(p, scales=BLUE):
    p.add(
        "farEar",
        pair(solid("M-25-80l-20-8l5 10l-7 5l8 4l-4 8l19-1z", MINT)),
        pair(solid("M-18-90Q-22-104-33-110l8-1l-3-14Q-10-114-7-94z", GOLD), 1),
        solid("M-6-95l7-14l8 14z", MINT),
    )
    head(
        p,
        scales,
        fill(oval(6, -53, 17, 10), light(scales))
        + dots([(2, -60), (10, -60)], 1.3, INK)
        + line("M-2-84q3 4 6 0q3 4 6 0M1-89q3 4 6 0", dark(scales), 1.5),
    )
    dragon_tail(p, scales)
    p.eye, p.iris = stern_eye, GOLD


@piece
def dragon_tail(p, scales):
    p.set("tail", flat("M-22-28l-2-9l-6 7l-6-10l-3 8z", GOLD), solid("M-12-32Q-32-22-46-42Q-46-12-12-16z", scales))


@piece
def shark(p, hide=BLUE):
    p.add("hatBack", solid("M-20-88Q-24-110-38-120Q-6-122 8-94z", dark(hide)))
    head(
        p,
        hide,
        fill("M-30-56q34-12 62-2v16h-62z", WHITE) + line("M-24-72q-2 5 0 9M-19-72q-2 5 0 9", dark(hide, 0.4), 1.6),
    )
    p.mouth = flat("M-6-57h24q-3 9-12 9t-12-9z", CRIMSON, 1.6) + fill(
        "M-5-56l3 4l3-4l2.5 4l2.5-4l3 4l2.5-4l2.5 4l3-4z", WHITE
    )
    fin_tail(p, hide)


@piece
def fin_tail(p, hide):
    p.set("tail", solid("M-12-32L-30-28Q-34-42-44-44Q-38-26-44-10Q-34-12-30-21L-12-16z", hide))


@piece
def horns(p, colour=BONE):
    p.add("hatBack", pair(solid("M-24-82Q-48-86-42-115Q-36-98-18-96z", colour)))


@piece
def antlers(p, colour=TAN):
    p.add("hatBack", pair(cord("M-14-94Q-28-106-27-126M-22-104q-10 0-15-9M-25-112q7-3 9-11", colour, 4)))


@piece
def red_nose(p):
    p.add("mask", flat(oval(5.5, -60, 4.6, 4), RED, 1.6), dots([(7, -61.5)], 1.2, WHITE))
