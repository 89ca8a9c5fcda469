"""The small things that turn up in the street and are caught with a tap."""

from rigs.creatures.motion import *

critter("fruitbat", FLY, 0,
    wings(-16, -2, solid("M-14-6Q-34-34-58-12q9 4 8 15q10-3 14 8q10-5 20 1z", PURPLE,
                         ink("M-32-19L-50 3M-32-19l-4 30", NAVY, 1.3))),
    tuft(0, -16, spike(-13, -15, 17, -25, PURPLE, 7), spike(15, -15, 17, 25, PURPLE, 7), limb("M1-16l1-13", BROWN, 2.5),
         leaf(2, -26, 17, 55, GREEN)),
    body(solid("M0-17C-30-32-32 24-7 23q7-3 14 0C32 24 30-32 0-17z", RED), gloss("M-18-3q0-9 7-11"),
         grin(4, 7, 6, True)),
    eyes(4, -2))

critter("greenonion", HOP, 22,
    limbs(-9, (-8, 0, 8), limb("M0 0q3 4 0 7", IVORY, 2)),
    tuft(0, -48, solid("M-9-46Q-12-72-28-88l10-6Q-2-74 2-46z", LEAF), solid("M0-46Q6-74 20-92l9 7Q14-68 10-46z", LEAF),
         solid("M-6-46L-5-102l12-2L7-46z", GREEN)),
    off_arm(-16, -24, limb("M-15-24l-10-7", SNOW, 3)), arm(16, -24, limb("M15-24l10-7", SNOW, 3)),
    body(solid("M-11-56C-10-42-21-38-20-22C-19-2 19-2 20-22C21-38 10-42 11-56l-6 3l-5-4l-5 4z", SNOW,
               rect(-20, -58, 40, 22, gradient(GREEN, (GREEN, 0)), line=0)), smile(2, -19, 3)),
    eyes(2, -26, 8, size=0.9))

critter("ghost", FLY, 0,
    off_arm(-26, 2, limb("M-24 4l-15-9", "#e9e0ff", 10)), arm(26, 2, limb("M24 4l15-9", "#e9e0ff", 10)),
    body(solid("M-29-6C-30-50 31-50 30-6Q30 16 25 32q-7 9-13-1q-8 12-16 1q-9 10-15-1Q-34 36-42 24Q-28 20-29-6z",
               "#e9e0ff",
               spots(WHITE, 3, (-16, 14), (-8, 22), (18, 18))), gloss("M-20-16q3-13 14-16", 4, 0.9), grin(6, 2, 8)),
    eyes(6, -10, 11, size=1.25),
    tuft(0, -38, ink("M1-48q1-10 9-13"), bead(0, -44, 7, CRIMSON)))

critter("pumpkin", HOP, 30,
    legs(9, (-11, 9), FOREST, 8),
    body(ball(-14, -28, 16, 21, "#ee8630"), ball(14, -28, 16, 21, "#ee8630"), ball(0, -28, 19, 23, ORANGE),
         grin(2, -22, 5)),
    eyes(2, -31),
    tuft(0, -48, solid("M-14-50Q-8-70 2-80q12 0 17 10q-7-3-10-1L15-50z", PURPLE, ink("M-14-56H16", GOLD, 5)),
         ball(0, -49, 25, 5, PURPLE)))

critter("gosari", HOP, 22,
    off_arm(-6, -14, leaf(-5, -12, 28, -60)), arm(6, -14, leaf(4, -12, 28, 60)),
    body(limb("M0-8Q-16-30-18-56", "#9cc258", 10), fluff(BROWN, 6, (-10, -6), (0, -8), (10, -6))),
    head(-14, -44, spikes(2, -62, 22, 8, range(-100, 60, 25), LEAF), ball(2, -62, 24, 24, "#9cc258"),
         ink("M-13-44C-26-76 14-90 20-66", FOREST, 2), smile(4, -53, 3)),
    eyes(4, -61, 7, "sleepy", 0.9),
    tuft(2, -84, limb("M0-86c-6-20 20-24 20-11c0 8-11 8-10 1", "#9cc258", 4)))

critter("mmbat", FLY, 0,
    wings(-22, 0, solid("M-20-6Q-42-40-70-14q11 4 9 17q12-3 16 10q12-6 24 1z", PINK,
                        ink("M-40-23L-61 3M-40-23l-5 36", CRIMSON, 1.2))),
    body(spike(-17, -24, 20, -15, PINK, 8), spike(17, -24, 20, 15, PINK, 8),
         solid("M-27-20C-27-34 27-34 27-20V20C27 34-27 34-27 20z", SNOW, spot(0, -22, 28, "#f3cf9a", 10),
               ink("M-27-20C-24-9 24-9 27-20")), grin(4, 11, 7, True)),
    eyes(4, 2, 11, size=1.15))

MINT = "#8fe0c0"
critter("icemint", HOP, 28,
    tuft(0, -44, leaf(0, -44, 36, -52, MINT, 0.42), leaf(0, -44, 36, 52, MINT, 0.42), leaf(0, -44, 44, 0, TEAL, 0.42),
         sparkle(24, -78, 14)),
    legs(8, (-11, 9), TEAL, 8),
    body(block(-24, -48, 48, 43, "#bfe8f8", patch("M-24-48h48v9q-6 7-12 1q-8 6-14-1q-10 8-22 1z", WHITE),
               gloss("M-17-30v15", 4, 0.9), r=9), smile(3, -18)),
    eyes(3, -26))

critter("honeyball", HOP, 30,
    wings(-16, -40, group(ball(0, -13, 9, 15, ICE), x=-16, y=-38, rotate=-45)),
    body(solid("M0-66C6-52 28-46 28-22Q28-10 33-5Q34 0 22 0H-22Q-34 0-33-5Q-28-10-28-22C-28-46-8-52 0-66z", "#ffbe33",
               ink("M-30-12Q0 0 30-12", "#d9862a", 5)), gloss("M-19-28q2-12 11-18", 4, 0.8), grin(4, -22, 4)),
    eyes(4, -30),
    tuft(4, -54, limb("M6-54l14-18", WOOD, 3),
         group(block(-8, -7, 16, 14, LIGHT_WOOD, ink("M-8-2H8M-8 2H8", width=1.2)),
                                                    x=23, y=-76, rotate=38)))

critter("barley", HOP, 22,
    legs(10, (-7, 6), LEAF, 5),
    off_arm(-14, -24, leaf(-12, -22, 24, -60, GREEN, 0.2)), arm(14, -24, leaf(12, -22, 24, 60, GREEN, 0.2)),
    tuft(0, -46, [mirrored(ink(f"M9 {y - 12}l11-19", "#b98a3a", 1.4), leaf(0, y, 21, 36, GOLD, 0.36))
                  for y in (-66, -55, -44)],
         leaf(0, -70, 22, 0, GOLD, 0.36)),
    body(ball(0, -28, 18, 22, "#f3d58a"), ink("M-14-14Q0-5 14-14", RED, 4), smile(2, -24, 3)),
    eyes(2, -31, 7, size=0.85))

critter("chicken", WALK, 32,
    bird_legs(20, (-8, 7)),
    tail(-22, -44, [leaf(-20, -40, 36, angle, colour, 0.32)
                    for angle, colour in ((-75, SAND), (-48, SNOW), (-22, SAND))]),
    body(ball(-2, -38, 30, 24, SNOW)),
    head(14, -50, fluff(RED, 6, (8, -90), (17, -94), (26, -89)), ball(17, -69, 19, 20, SNOW), bead(30, -55, 4, RED, 7),
         flat("M27-69l16 4l-15 6z", GOLD)),
    wing(6, -42, solid("M8-44Q-8-52-24-42q2 7 8 7q2 8 10 6Q10-26 8-44z", IVORY)),
    eyes(20, -73, 7, size=0.9))

critter("strawberry", HOP, 24,
    legs(11, (-7, 6), LEAF, 6),
    off_arm(-22, -32, limb("M-20-30l-12-8", LEAF, 3)), arm(22, -32, limb("M20-30l12-8", LEAF, 3)),
    body(solid("M0-60C-42-68-28-12 0-6C28-12 42-68 0-60z", "#f0545e",
               [spot(x, y, 1.2, YOLK, 2)
                for x, y in ((-19, -44), (-15, -24), (-6, -16), (7, -15), (17, -25), (21, -45), (1, -48))]),
         grin(2, -29, 4)),
    eyes(2, -38),
    tuft(0, -60, limb("M0-60q0-10 6-14", LEAF, 3), [leaf(0, -61, 22, angle, GREEN) for angle in (-100, 100, -135, 135)],
         fluff(WHITE, 3.5, *around(-15, -66, 5, 5)), spot(-15, -66, 2.6, GOLD)))

critter("watermelon", HOP, 32,
    legs(10, (-11, 10), FOREST, 8),
    off_arm(-28, -26, limb("M-26-26l-14-8", FOREST, 4)), arm(28, -26, limb("M26-26l14-8", FOREST, 4)),
    body(solid("M0-76L36-20Q0 6-36-20z", "#f8707a", ink("M-38-24Q0 0 38-24", SNOW, 9),
               ink("M-38-19Q0 5 38-19", LEAF, 10),
               [spot(x, y, 1.6, INK, 2.6) for x, y in ((0, -58), (-19, -28), (21, -28), (-6, -51), (7, -50))]),
         grin(1, -30, 5)),
    eyes(1, -38, 8))
