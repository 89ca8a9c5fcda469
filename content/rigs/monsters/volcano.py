"""The monsters of the fifth map."""

from rigs.creatures.motion import *

# Puff Imp
monster(10110021, HOP, THRUST, 22,
    tail(-14, -18, limb("M-12-18q-18 4-19-12", RED, 2.5), spike(-31, -29, 12, -8, RED, 6)),
    legs(12, (-7, 7), RED, 6),
    arm(14, -26, limb("M30-12L35-62M35-12L42-61", LIGHT_WOOD, 1.8), limb("M14-26l17 0", RED, 4),
        bead(34, -26, 4.5, RED)),
    off_arm(-14, -26, limb("M-14-26l-9 6", RED, 4)),
    tuft(0, -60, fluff(STONE, 5, (-1, -68), (-6, -75), (1, -77)), fluff(GREY, 4, (-10, -89), (-16, -87))),
    body(spike(-13, -55, 15, -30, RED, 5), spike(14, -55, 15, 30, RED, 5),
         fluff(IVORY, 8, *around(0, -41, 15, 9), (0, -41), (-7, -20), (7, -20)),
         ink("M-17-45l2-4M-8-57l4-1M12-55l3 2M-16-32l3 2", "#d9a566", 2.5), block(-12, -23, 24, 13, "#34503f", r=3),
         grin(5, -36, 6, True)),
    eyes(5, -43, 8, cross=True, size=0.9))

# Chili Newt
NEWT = "#f2703f"
monster(10110022, WALK, RAM, 42,
    legs(14, (-8, 24), darker(NEWT), 7),
    tail(-20, -26, flame(-38, -86, 22, line=2), solid("M-22-16C-62-16-62-56-38-76C-42-54-34-42-18-38z", "#d92f35"),
         gloss("M-46-46q-2-9 2-17"), [leaf(-17, -27, 19, angle) for angle in (-25, -115, -70)]),
    legs(14, (12, -16), NEWT, 8),
    body(ball(2, -24, 25, 14, NEWT, spot(6, -10, 22, YOLK, 7), spots(GOLD, 2.6, (-8, -30), (1, -33), (-1, -25)))),
    head(16, -30, [leaf(13, -46, 19, angle, GOLD, 0.25) for angle in (-85, -50, -15)], ball(22, -55, 8, 8, NEWT),
         ball(39, -55, 8, 8, NEWT),
         ball(30, -41, 23, 16, NEWT, spot(33, -26, 22, YOLK, 9)), ink("M18-39q16 8 33-1"),
         spots(INK, 1, (38, -44), (44, -44))),
    eyes(30.5, -54, 8.5, "wide", 0.9, cheeks=False))

# Garlic Wraith
FUME = "#c3dc8a"
monster(10110023, FLY, PUNCH, 22,
    tail(0, -36, solid("M-18-40Q-14-22-36-16Q-6-4 16-38z", FUME), bead(-44, -24, 3.5, FUME)),
    arm(26, -52, limb("M26-52q12 2 16 10m0 0l7 1m-7-1l1 7", FUME, 4)),
    off_arm(-26, -52, limb("M-26-52q-12 0-16-10m0 0l-7-1m7 1l0-7", FUME, 4)),
    tuft(0, -86, limb("M1-88q-2-10 7-15", GREEN, 3), ink("M-16-86q-6-5-1-9t-1-10M22-82q6-5 1-9t2-10", FUME, 3)),
    body(solid("M-4-92C-6-74-32-76-32-52C-32-34-18-32-12-35Q0-28 12-35C18-32 32-34 32-52C32-76 7-74 6-92l-5 3z",
               "#f6eef4",
               ink("M-2-82C-22-64-24-48-12-35M4-82C26-66 28-48 14-35", "#b894c4"), spot(6, -57, 17, "#54406a", 8)),
         flat("M-1-43l4-3l3 3l4-3l4 3q-2 6-8 6t-7-6z", MAW)),
    eyes(6, -57, 8, "glow", 0.9, colour="#dcf58a"))

# Olive Scarab
OLIVE = "#8aa53c"
monster(10110024, WALK, RAM, 40,
    limbs(-20, (-20, -2, 16), limb("M0 0l7 8l-1 10h4", SOOT, 3)),
    body(limb("M-14-56L-25-82", TAN, 2.2), flat("M-25-82l-4-9l-13 9z", RED),
         ball(-9, -38, 34, 25, OLIVE, ink("M-42-32Q-10-22 24-34", FOREST), spot(-42, -41, 9, RED, 11)),
         gloss("M-24-53q12-7 26-3", 4, 0.7)),
    limbs(-19, (8, -10, -28), limb("M0 0l-6 8l1 9h4", SOOT, 3.5)),
    head(16, -30, solid("M30-42Q44-52 40-68l-6-8l10 3l7-8l1 13Q56-42 42-30z", GOLD), ball(27, -30, 19, 17, "#5f7f48"),
         frown(33, -20, 3)),
    eyes(31, -31, 7.5, "wide", 0.85, cross=True, cheeks=False))

# Jitter Bat
COFFEE = "#93603c"
monster(10110025, FLY, RAM, 24,
    wings(-16, -58, solid("M-14-64Q-30-94-46-90Q-60-76-60-52q9-6 15 3q9-7 14 3q8-4 17 2z", "#c08a58",
                          ink("M-44-88L-45-49M-44-88L-31-46", COCOA, 1.5))),
    limbs(-32, (-7, 7), limb("M0 0v10m-3 2l3-2l3 2", COCOA, 2)),
    tuft(0, -76, mirrored(leaf(-10, -74, 29, -20, COFFEE, 0.36), leaf(-11, -78, 17, -20, PINK, 0.25))),
    body(ball(0, -55, 23, 28, COFFEE, ink("M1-84q-6 8 0 14M1-44q6 8-1 18", NIGHT, 2.5)), grin(3, -50, 6, True)),
    eyes(3, -62, 9, "wide", 1.35, cheeks=False),
    arm(12, -40, limb("M29-40q8 2 0 8", SNOW, 1.6), flat("M12-43H30q0 15-9 15t-9-15z", SNOW),
        bead(21, -43, 9, COCOA, 2.5)))

# Ember Drake
DRAKE = "#dc4b3c"
monster(10110034, STOMP, RAM, 46,
    wing(-14, -62, solid("M-10-62Q-14-100-32-108Q-54-98-60-70q10-6 15 3q9-6 13 4q9-3 14 9z", ORANGE,
                         ink("M-32-106L-45-67M-32-106V-63", CRIMSON, 2.5))),
    tail(-24, -24, flame(-58, -46, 24, line=2), solid("M-22-38Q-46-22-57-38Q-58-6-20-12z", DRAKE)),
    legs(18, (-16, 14), darker(DRAKE, 0.12), 17, IVORY),
    arm(24, -48, spikes(39, -42, 4, 7, (70, 120), width=2.4), limb("M24-48l14 6", DRAKE, 9)),
    body(spikes(-2, -40, 30, 11, (-100, -78, -56), GOLD, 6),
         ball(-2, -40, 32, 31, DRAKE, spot(9, -34, 20, "#ffd98a", 26), ink("M-8-46H30M-10-35H30M-8-24H28", "#dd9a45"))),
    off_arm(-14, -48, spikes(-8, -37, 4, 7, (100, 150), width=2.4), limb("M-16-49q-2 9 7 12", DRAKE, 9)),
    head(6, -64, solid("M18-98Q20-112 12-118Q32-114 29-94zM-2-94Q-8-106-18-108Q0-118 9-99z", IVORY),
         leaf(-8, -80, 17, -75, ORANGE, 0.4),
         solid("M-11-80C-12-106 30-108 35-86C58-90 60-60 34-60H10Q-10-60-11-80z", DRAKE),
         spots(INK, 1.8, (40, -80), (48, -80)),
         spike(24, -69, 7, 180, SNOW, 2.6), spike(40, -69, 7, 180, SNOW, 2.6), ink("M12-72q6 4 39 2")),
    eyes(18, -86, 9, "wide", 0.85, cross=True, cheeks=False))

# Truffle Titan
TRUFFLE = "#5b4c56"


def knuckle(x, y):
    return fluff(TRUFFLE, 7, *around(x, y, 7, 5), (x, y))


monster(10110035, STOMP, SPIT, 48,
    legs(16, (-19, 16), darker(TRUFFLE), 19),
    arm(32, -56, limb("M32-56q14 6 14 24", TRUFFLE, 13), knuckle(46, -26)),
    body(fluff(TRUFFLE, 12, *around(0, -46, 25, 11), (-8, -46), (8, -46), (0, -56), (0, -36)),
         ink("M-22-34l4-4l4 4M-12-22l4-4l4 4M14-22l4-4l4 4M-22-58l4-4l4 4", "#8f7c88"),
         flat("M-8-41l5-3l5 3l5-3l5 3l5-3l5 3q-3 11-15 11t-15-11z", MAW), spike(0, -32, 8, 0, IVORY, 3),
         spike(14, -32, 8, 0, IVORY, 3)),
    off_arm(-32, -56, limb("M-40-62l-3-10", IVORY, 3), flat("M-53-70q6-17 18-5z", RED),
            limb("M-32-56q-14 6-13 24", TRUFFLE, 13),
            knuckle(-45, -26)),
    eyes(7, -55, 11, "glow", 1.1, cross=True, colour=GOLD),
    tuft(0, -74, group(block(-12, -26, 24, 30, IRON, ink("M-12-12H12", GOLD, 4)), ball(0, -26, 15, 6, STONE),
                       spot(0, -26, 10, NIGHT, 3),
                       x=2, y=-86, rotate=14),
         solid("M-42-70C-34-102 34-102 42-70Q0-78-42-70z", "#84508c",
               spots(TAN, 4, (-24, -81), (-4, -87), (16, -82), (32, -77)))))
