"""The monsters of the first map."""

from rigs.creatures.motion import *

# Eggling
monster(10110001, WALK, RAM, 24,
    bird_legs(14, (-8, 7)),
    arm(22, -34, leaf(21, -33, 19, 80, YOLK, 0.4)),
    body(ball(0, -43, 25, 26, YOLK), flat("M4-41l8-4l10 5l-10 7z", ORANGE),
         solid("M-26-33l8 7l8-6l8 8l9-4l9 4l10-7C27-2-27-2-26-33z", SNOW,
               spots(SAND, 1.8, (-14, -19), (-7, -15), (10, -17)))),
    off_arm(-21, -38, leaf(-19, -37, 19, -70, YOLK, 0.4)),
    eyes(9, -51, 10),
    tuft(-2, -66, solid("M-24-58C-27-88 10-90 15-69l-7 3l-6-5l-6 7l-7-4l-6 8z", SNOW,
                        spots(SAND, 1.8, (-11, -75), (0, -77)))))

# Moo Slime
monster(10110002, HOP, SLAM, 34,
    tail(-30, -14, limb("M-28-14q-13 0-13-14", SNOW, 2.5), leaf(-41, -25, 13, 0, SOOT, 0.4)),
    tuft(0, -48, flat("M-14-50q-9-6-5-17q4 8 13 10zM20-48q10-6 7-17q-4 8-14 10z", GOLD),
         leaf(-21, -43, 18, -80, SOOT, 0.4), leaf(25, -42, 17, 80, PINK, 0.4)),
    body(solid("M-34-10C-36-36-20-58 2-58S38-36 36-10Q36 0 24 0H-22Q-34 0-34-10z", SNOW,
               patch("M-36-34q16-6 17 7t-17 14zM-8-60q-2 13 9 12t9-12zM-20 2q2-12 11-7t1 7z", SOOT),
               spot(36, -30, 7, SOOT)),
         ink("M-12-17Q10-4 34-17", RED, 4), ball(13, -24, 14, 8.5, PINK), spots(MAW, 1.7, (8, -25), (18, -25)),
         flat("M5-1q1-11 7-11t7 11z", GOLD), spot(12, -1, 2, INK)),
    eyes(10, -38, 11))

# Pumpkid
monster(10110003, HOP, PUNCH, 34,
    arm(30, -32, limb("M28-32q16-2 17 12", LEAF, 3.5), leaf(45, -23, 17, 170, GREEN, 0.45)),
    off_arm(-30, -32, limb("M-28-32q-17 4-17-10", LEAF, 3.5), leaf(-45, -39, 17, -10, GREEN, 0.45)),
    tuft(0, -58, limb("M2-62q-14-16-20-6q-2 7 5 5", LEAF, 1.6), solid("M-6-56q3-12 0-20l11-3q-1 14 3 23z", FOREST),
         leaf(5, -62, 23, 70, GREEN, 0.4)),
    body(ball(-16, -30, 20, 28, "#ee8630"), ball(18, -30, 19, 28, "#ee8630"), ball(3, -30, 23, 30, ORANGE),
         flat("M-9-23l7 3l3 4l4-3h6l3 3l4-4l7-4q-3 16-17 16t-17-15z", MAW), gloss("M-29-38q2-9 8-13")),
    eyes(8, -36, 11, size=1.15, cross=True))

# Bristle Boar
monster(10110004, WALK, RAM, 40,
    legs(18, (-14, 22), darker(BROWN), shoe=SOOT),
    tail(-38, -38, limb("M-36-38q-12 2-11-7q3-6 5 0q-1 5-9 3", "#e9a58f", 2)),
    legs(18, (9, -27), BROWN, 10, SOOT),
    body(solid("M-36-46l-3-14l10 3l1-14l10 7l4-15l9 10l8-13l5 13l10-6l2 22z", COCOA),
         ball(-6, -36, 35, 25, BROWN, ink("M-28-56q-6 16 0 30M-17-58q-6 16 0 30", "#e3b98a", 4))),
    head(10, -34, leaf(32, -52, 18, 25, COCOA, 0.4), ball(21, -36, 24, 22, "#ad7a4e"),
         leaf(9, -50, 20, -30, "#e9a58f", 0.4),
         flat("M44-22q14-3 12-19q-4 9-12 10z", SNOW), ball(39, -29, 11, 9, "#efa99a"),
         spots(MAW, 1.9, (36, -29), (43, -29)), flat("M30-17q-17 0-15-19q5 10 14 10z", SNOW)),
    eyes(27, -43, 8, cross=True, cheeks=False))

# Cheese Rat
RAT = "#a8a5b4"
monster(10110005, WALK, SWING, 30,
    tail(-22, -16, limb("M-20-16q-26 6-24-14t-9-22", PINK, 3)),
    legs(12, (-11, 10), PINK, 8),
    arm(20, -34, limb("M36-20L41-58", STEEL, 2.5), limb("M34-71l1 11q6 5 12 1l2-11M42-71l-1 13", STEEL, 2),
        limb("M20-34l16 2", RAT), bead(38, -32, 4.5, PINK)),
    body(ball(-1, -28, 27, 23, RAT, spot(7, -21, 16, IVORY))),
    off_arm(-16, -34, limb("M-16-34q-2 9 7 11", RAT), bead(-7, -23, 4, PINK)),
    head(2, -42, ball(-18, -68, 13, 13, RAT, spot(-17, -67, 7, PINK)),
         ball(22, -72, 10, 11, RAT, spot(22, -71, 5, PINK)),
         flat("M16-44h9v8h-9z", SNOW), solid("M-18-54C-18-78 18-78 25-60L36-52Q32-41 4-39Q-18-38-18-54z", RAT),
         bead(35, -53, 4, PINK), ink("M10-47l-13-1M10-45l-11 4", width=1.2), smile(20, -48)),
    eyes(10, -58, 8, cross=True, cheeks=False),
    tuft(2, -70, solid("M-15-68V-84L-4-93L22-77V-70z", GOLD, ink("M-15-84L22-77"),
                       spots("#e09a28", 3, (-7, -76), (6, -73), (16, -76), (-3, -87)))))

# Butter Ram
BUTTER = "#ffe07a"
FLEECE = [(-34, -42), (-28, -60), (-12, -70), (6, -68), (14, -46), (4, -31), (-13, -29), (-28, -30), (-10, -50)]
monster(10110026, STOMP, RAM, 46,
    legs(24, (-18, 18), darker(COCOA), shoe=GOLD), legs(24, (4, -32), COCOA, 11, GOLD),
    tail(-46, -50, fluff(BUTTER, 7, (-51, -52))),
    body(fluff(BUTTER, 15, *FLEECE), [ink(f"M{x - 6} {y}a6 6 0 1 1 6 6a3 3 0 0 1 0-6", "#dfa030") for x, y in FLEECE],
         group(block(-13, -7, 26, 13, "#fff0b0", r=3), x=-16, y=-88, rotate=-10)),
    head(18, -52, ball(46, -76, 12, 13, "#d9893a"),
         solid("M14-68C14-88 50-88 51-66Q60-38 38-37Q16-38 14-68z", "#f7dfba"),
         fluff(BUTTER, 7, (24, -82), (34, -85), (43, -81)), flat("M37-52h9l-4 5z", COCOA), frown(41, -42),
         ball(10, -70, 17, 18, "#e89c45"), ink("M23-79C2-90-6-60 10-60c10 0 10-14 1-14q-5 1-3 6")),
    eyes(39, -63, 7, cross=True, cheeks=False))

# Peach Cupid
monster(10110027, FLY, SPIT, 22,
    wings(-20, -56, solid("M-18-52C-24-76-42-84-54-80q-2 9 6 12q-6 8 4 11q-2 10 24 9z", SNOW,
                          ink("M-48-68l12 4M-44-57l10 0"))),
    limbs(-30, (-8, 8), limb("M0 0q1 7-4 11", "#ffc4a0")),
    body(solid("M2-84C-10-74-28-72-28-50C-28-22 30-22 30-50C30-70 12-74 2-84z", "#ffc4a0",
               patch(oval(-14, -72, 28, 22), "#fb8f98", 0.8), ink("M2-84Q-20-62-13-34", "#dd7478")), grin(9, -45, 4.5)),
    arm(24, -44, limb("M26-44l12-3", "#ffc4a0", 5), limb("M37-67q19 19 0 40", GOLD, 2.5), ink("M37-67V-27", width=1),
        limb("M33-47h20", SNOW, 1.2), heart(56, -47, 14, line=1.8, rotate=-90)),
    eyes(9, -54, 9),
    tuft(2, -80, leaf(1, -80, 19, -65, GREEN), limb(oval(5, -94, 13, 3.5), GOLD, 2)))
