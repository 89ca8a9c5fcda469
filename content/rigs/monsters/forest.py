"""The monsters of the second map."""

from rigs.creatures.motion import *

# Tomato Spitter
monster(10110006, WALK, SPIT, 26,
    limbs(-14, (-11, 7), limb("M0 0v9", LEAF, 3) + leaf(-4, 10, 18, 90, GREEN)),
    body(ball(0, -37, 30, 25, "#ee5340"), gloss("M-22-40q1-9 8-13"), limb("M20-31h10", "#ee5340", 8),
         pucker(33, -31, "#f8836c", 8), spot(-3, -29, 7, "#f8836c", 5)),
    eyes(10, -42, 9, cross=True, cheeks=False),
    tuft(0, -60, limb("M-1-61q-1-10-8-13", FOREST, 4), [leaf(-1, -61, 23, angle) for angle in (-72, 70, -112, 104)]))

# Cob Gunner
monster(10110007, WALK, SPIT, 26,
    legs(12, (-9, 8), COCOA, 8),
    tuft(0, -86, limb("M0-86q-6-18-22-10M0-86q-1-19-13-18M1-86q2-13 10-13", "#e9a24c", 2.5)),
    body(solid("M-20-20C-24-112 24-112 20-20z", YOLK, lattice(0, -55, 45, 9, "#e5ad35", 0), spot(6, -62, 17, YOLK, 12)),
         frown(8, -54, 3), solid("M6-8Q30-12 29-58Q12-46 0-26z", LEAF),
         solid("M14-9Q-34 0-27-46Q-28-58-37-64Q-4-58 14-9z", GREEN, ink("M-24-50Q-18-24-2-12M-16-46L2-20", LEAF))),
    eyes(7, -65, 8, cross=True),
    arm(2, -32, flat("M10-36l10 2l-4 14l-9-3z", DARK_WOOD), solid("M10-41H36L50-47V-26L36-32H10z", "#cf8f45"),
        bead(50, -36.5, 4, COCOA, 10.5), limb("M-4-34q6 8 17 4", LEAF, 5), bead(16, -30, 4.5, YOLK)))

# Capling
monster(10110008, WALK, RAM, 24,
    legs(11, (-9, 8), SAND),
    arm(15, -28, limb("M14-28l12 7", IVORY)),
    body(solid("M-14-52Q-24-8-10-7H12Q24-8 15-52z", IVORY), smile(5, -21, 3)),
    off_arm(-15, -28, limb("M-18-26l-9 7", IVORY)),
    eyes(4, -29, 8),
    tuft(0, -46, ball(0, -46, 30, 7, SAND),
         solid("M-35-50C-32-90 32-90 35-50Q35-44 26-45Q0-50-26-45Q-35-44-35-50z", RED,
               spot(-17, -63, 7, SNOW, 6), spot(7, -72, 7, SNOW, 5),
               spots(SNOW, 4.5, (22, -57), (1, -56), (-33, -52)))))

# Bumble Brute
monster(10110009, FLY, RAM, 26,
    wing(0, -72, group(ball(0, -17, 10, 18, SKY), x=0, y=-70, rotate=-12)),
    wing(-8, -72, group(ball(0, -19, 12, 20, ICE, ink("M0 0V-26", SKY)), x=-8, y=-70, rotate=-48)),
    tail(-30, -46, spike(-30, -46, 21, -105, STEEL, 7)),
    limbs(-26, (-12, 2), limb("M0 0l-4 10", SOOT, 3.5)),
    tuft(14, -74, ink("M12-74q0-14 7-17M22-70q6-13 14-12", width=2.4), bead(20, -92, 3.5, GOLD),
         bead(37, -82, 3.5, GOLD)),
    arm(26, -36, limb("M26-36l12 2", SOOT, 4), ball(43, -36, 9, 8, RED)),
    body(ball(0, -50, 34, 28, GOLD, ink("M-4-82Q-16-50-4-18M-22-80Q-34-50-22-20", SOOT, 9)),
         flat(box(10, -44, 18, 8, 3), SNOW), ink("M16-44v8M22-44v8", width=1.2)),
    off_arm(-2, -34, limb("M-4-36l8 8", SOOT, 4), ball(9, -25, 9, 8, RED)),
    eyes(17, -55, 8, cross=True, size=1.1, cheeks=False))

# Berry Bear
BERRY = "#6483d0"
monster(10110010, STOMP, PUNCH, 40,
    legs(18, (-17, 14), darker(BERRY), 17),
    arm(24, -56, spikes(40, -34, 7, 8, (110, 150, 190), width=2.5), limb("M24-56q14 6 16 21", darker(BERRY, 0.1), 15)),
    body(ball(-2, -42, 35, 33, BERRY, spot(5, -33, 21, "#b9c9f2"), spots(PURPLE, 3, (0, -40), (12, -30)))),
    off_arm(-24, -56, spikes(-32, -32, 7, 8, (130, 170, 210), width=2.5), limb("M-24-56q-12 8-8 23", BERRY, 15)),
    head(4, -62, [ball(x, -101, 10, 10, BERRY, spot(x, -101, 5, NAVY)) for x in (-14, 26)], ball(7, -81, 29, 24, BERRY),
         ball(15, -71, 14, 11, "#e2e4f7", patch("M0-68q6-4 9 0t10-1t12 0v12H0z", "#9a5cb8")),
         spot(16, -77, 5, INK, 3.5),
         grin(15, -70, 6, True), leaf(4, -104, 15, -65), bead(1, -105, 4.5, NAVY), bead(10, -107, 5, PURPLE)),
    eyes(12, -87, 12, cross=True))

# Grape Warlock
ROBE = "#54408f"
GRAPES = [(6, -17), (-2, -29), (14, -29), (-10, -42), (22, -42), (6, -41)]
monster(10110028, HOP, CAST, 36,
    tail(-12, -60, solid("M-10-66Q-34-44-48-6q10 6 18 0q10 8 20 2z", darker(ROBE))),
    arm(24, -50, limb("M46-4L47-78q-12-6-8-18M47-78q12-4 11-16", DARK_WOOD, 4), glow(48, -93, 44, "#e6b0ff"),
        ball(48, -92, 8, 8, "#d79bf5"), limb("M22-52l18 5", ROBE, 11), bead(46, -47, 5, GREEN)),
    body(solid("M-16-64Q-32-30-32-3Q0 4 32-3Q32-34 22-64z", ROBE, ink("M-34-7Q0 0 34-7", GOLD, 4)),
         [ball(x, y, 9, 9, "#a870d8") + spot(x - 3, y - 3, 2, WHITE) for x, y in GRAPES]),
    head(2, -56, solid("M-23-60C-30-80-20-94-14-99Q-24-102-34-94C-28-122 34-118 32-68Q28-50 4-50Q-16-50-23-60z", ROBE),
         flat(oval(9, -73, 19, 17), "#2d2340"), ink(oval(9, -73, 20, 18), GOLD, 2), leaf(-6, -99, 16, 50, GREEN, 0.45)),
    eyes(10, -73, 8, "glow", cross=True))

# Old Burr
monster(10110029, STOMP, SLAM, 44,
    limbs(-16, (-22, 18), solid("M-9-4H9Q10 8 19 16H4l-4-4l-4 4H-17Q-9 8-9-4z", DARK_WOOD)),
    arm(28, -52, limb("M28-50q18 2 22-14l-2-12M50-64l11-6", DARK_WOOD, 7), leaf(48, -76, 15, -10, GREEN, 0.4)),
    off_arm(-28, -52, limb("M-28-54q-20 0-22 16l-7 8M-50-38l4 11", DARK_WOOD, 7), leaf(-44, -53, 15, -35, GREEN, 0.4)),
    body(solid("M-30-80Q-26-40-36-12Q0-2 36-12Q27-40 31-80z", "#a0714a",
               ink("M-21-72q3 16-2 28M-26-32l-2 16M-14-26v16M28-36l2 18", COCOA), spot(6, -57, 22, COCOA, 9)),
         ball(0, -80, 31, 8, TAN), fluff("#86b556", 7, (-8, -32), (2, -34), (12, -34), (21, -32), (0, -23), (13, -23),
                                         (6, -14)),
         frown(7, -31, 6), ball(8, -45, 6, 7, WOOD), block(-39, -44, 15, 6, ORANGE, r=3)),
    eyes(7, -57, 12, "glow", 1.1, cross=True),
    tuft(0, -80, spikes(0, -86, 18, 13, range(-100, 101, 20), "#b5d45a"),
         solid("M-20-80C-26-112 26-112 20-80Q0-75-20-80z", "#9cc04c"),
         solid("M0-102Q15-92 11-82Q0-77-11-82Q-15-92 0-102z", "#8f4a2c", spot(0, -78, 14, TAN, 6))))
