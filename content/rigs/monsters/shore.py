"""The monsters of the third map."""

from rigs.creatures.motion import *

# Flopper
monster(10110011, WALK, RAM, 28,
    limbs(-18, (-6, 10), flat("M-3 0h6l1 10l10 8H-6z", GOLD)),
    tail(-26, -38, solid("M-22-38Q-34-60-50-58Q-42-38-48-20Q-32-20-22-38z", GOLD,
                         ink("M-28-40l-14-10M-28-36l-13 9", ORANGE))),
    tuft(0, -56, solid("M-18-52Q-22-72-12-76Q6-72 14-56z", GOLD, ink("M-10-56l-3-13M0-58l-3-9", ORANGE))),
    body(solid("M-30-38C-14-68 32-68 34-38C32-8-14-8-30-38z", BLUE, spot(6, -14, 32, ICE, 15),
               ink("M-14-48q-5 4 0 8M-6-54q-5 4 0 8M-20-41q-4 3 0 6", NAVY, 1.3)), pucker(32, -33, PINK, 6.5)),
    off_arm(0, -34, leaf(2, -35, 19, -125, GOLD, 0.42)),
    eyes(17, -46, 7, "wide", cheeks=False))

# Coco Cannon
monster(10110012, STOMP, SPIT, 32,
    legs(12, (-15, 12), DARK_WOOD, 13),
    body([solid(f"M{-w} {y - 17}H{w}L{w - 4} {y}Q0 {y + 5} {4 - w} {y}z", LIGHT_WOOD)
          for w, y in ((30, -10), (28, -25))],
         solid("M-26-70H26L22-41Q0-36-22-41z", LIGHT_WOOD)),
    arm(6, -30, solid("M8-41L42-47V-19L8-20Q-2-30 8-41z", IRON, ink("M20-46V-16", GOLD, 4)),
        ball(43, -33, 8, 16, STONE),
        spot(44, -33, 4.5, NIGHT, 11)),
    eyes(5, -53, 10, cross=True),
    tuft(0, -70, [solid(d, colour) for d, colour in (
        ("M0-70Q-2-100-30-98l6 7l-3 3l9 4l-2 4z", LEAF), ("M0-70Q4-102 30-100l-6 7l3 4l-9 4l2 4z", LEAF),
        ("M2-72Q-34-96-48-60l11-6l2 4l8-7l3 4z", GREEN), ("M-2-72Q34-96 47-64l-11-5l-2 4l-8-6l-3 4z", GREEN))],
        ball(-9, -73, 8, 8, COCOA), ball(6, -75, 8, 8, BROWN, spots(INK, 1.2, (4, -77), (9, -77), (6, -73)))))

# Shrimp Fencer
SHRIMP = "#fb9a86"
monster(10110013, WALK, RAM, 28,
    legs(18, (-2, 12), CRIMSON, 4),
    tail(-16, -20, [leaf(-28, -26, 21, angle, RED, 0.36) for angle in (-75, -10, -42)], ball(-23, -22, 10, 9, SHRIMP)),
    arm(16, -44, limb("M16-44l12 6l7-6", SHRIMP, 4), bead(36, -45, 4.5, SNOW)),
    body(ball(-11, -20, 13, 11, SHRIMP), ball(2, -27, 16, 14, SHRIMP, spot(14, -22, 9, IVORY)),
         ball(5, -41, 19, 14, SHRIMP, spot(19, -38, 10, IVORY)),
         fluff(SNOW, 4.5, (-8, -52), (0, -50), (9, -49), (18, -51))),
    off_arm(-8, -42, limb("M-8-42l-15-4l-2-12", SHRIMP, 4), bead(-25, -60, 4.5, SNOW)),
    head(4, -52, flat("M26-71L66-68L26-65z", STEEL), solid("M-16-68C-16-92 22-90 32-68C22-48-16-48-16-68z", SHRIMP),
         bead(32, -68, 3, GOLD, 8), ink("M17-61q-7 6-13 0M17-61q6 6 11 1", width=2.2)),
    eyes(12, -71, 7, cross=True, size=0.9, cheeks=False),
    tuft(2, -82, ink("M8-86Q-4-118-42-92M2-86Q-14-106-38-80", CRIMSON, 2),
         group(ball(0, 0, 19, 7, NAVY), x=1, y=-86, rotate=-10),
         leaf(-2, -90, 24, -55, SNOW, 0.25)))

# Tide Crab
monster(10110014, WALK, SLAM, 42,
    limbs(-22, (-24, -14), limb("M0 0q-14 4-13 20", CRIMSON, 4)),
        limbs(-22, (16, 6), limb("M0 0q14 4 13 20", CRIMSON, 4)),
    off_arm(-30, -32, limb("M-28-30q-14-2-15-12", CRIMSON, 5), pincer(-43, -42, 19, -15, RED)),
    body(limb("M-12-44v-16M8-44v-16", RED, 4), spikes(-3, -26, 27, 9, (-75, -55), CRIMSON),
         ball(-3, -32, 32, 20, RED, spot(-1, -12, 26, TAN, 10),
              spots("#f79a84", 2.2, (-22, -38), (-16, -43), (-25, -32))),
         grin(0, -35, 6), bead(-12, -63, 7, WHITE), bead(8, -63, 7, WHITE)),
    eyes(-2, -63, 10, cross=True, cheeks=False),
    arm(24, -30, limb("M24-30q12 0 14-12", CRIMSON, 8), pincer(38, -42, 48, 10, RED), star(32, -54, 15, GOLD, line=1.5),
        gloss("M24-66q1-8 6-13")))

# Tiki Spike
monster(10110015, STOMP, THRUST, 36,
    legs(16, (-14, 12), BROWN, 11),
    tuft(-2, -78, [leaf(-2, -74, size, angle, colour, 0.2) for size, angle, colour in (
        (36, -62, FOREST), (36, 58, FOREST), (42, -34, LEAF), (42, 30, LEAF), (44, -2, GREEN))]),
    arm(26, -44, limb("M46-10V-78", WOOD, 3), leaf(46, -76, 24, 0, STEEL, 0.3), leaf(46, -76, 14, 130, RED),
        limb("M26-44l18 2", BROWN), bead(46, -42, 5, BROWN)),
    off_arm(-28, -46, limb("M-28-46q-15 2-14 16", BROWN), bead(-42, -28, 5.5, BROWN)),
    body(ball(-2, -46, 32, 35, "#f7b93e", lattice(0, -46, 48, 12, "#c9802a")),
         [leaf(x, -22, 16, 180 - x, GREEN) for x in range(-24, 25, 8)]),
    head(6, -40, solid("M-14-78Q8-70 28-78Q34-46 24-22Q8-16-9-22Q-20-46-14-78z", "#a8623a",
                       ink("M-16-71Q8-63 32-71", TEAL, 5),
                       ink("M-16-46h9M24-46h9", SNOW, 3), spots(NIGHT, 8, (-2, -55), (18, -55))),
         flat("M8-54l5 13H3z", RED), flat(box(-6, -37, 28, 12, 5), SNOW),
         ink("M-6-31h28M1-37v12M8-37v12M15-37v12", width=1.3)),
    eyes(8, -55, 10, "glow"))

# Miser Clam
SHELL = "#8f93c4"
monster(10110030, HOP, SPIT, 40,
    body(ball(0, -36, 35, 24, "#4a2a48"),
         [coin(x, y, 16, line=1.6) for x, y in ((-24, -27), (28, -27), (-12, -29), (18, -30))],
         ball(4, -30, 9, 9, WHITE),
         solid("M-40-26q8 6 16 1q8 6 16 1q8 5 16 0q8 5 16-1q8 5 17-1C40 8-40 8-40-26z", SHELL,
               ink("M-26-26L-18 2M26-26L18 2", GOLD, 6)), flat(box(-6, -19, 14, 14, 3), GOLD), ink("M1-14v5", width=3)),
    eyes(3, -46, 12, "glow", cross=True),
    tuft(-32, -44,
         solid("M-40-42C-54-62-34-74-28-78q4-12 17-9q9-9 20-2q14-3 18 8C40-78 46-66 42-58Q0-66-40-42z", SHELL,
               ink("M-20-48L-27-80M24-58L26-84", GOLD, 6), ink("M-6-54L-11-86M9-58V-88", NAVY, 1.4)),
         gem(0, -72, 14, RED, line=1.6)))

# Captain Pinch
LOBSTER = "#d9483e"
monster(10110031, STOMP, SWING, 42,
    tail(-16, -22, [leaf(-38, -14, 22, angle, LOBSTER, 0.38) for angle in (-110, -35, -72)],
         ball(-33, -16, 11, 9, LOBSTER),
         ball(-20, -20, 13, 12, LOBSTER)),
    legs(18, (-9, 12), SOOT, 11, COCOA),
    arm(20, -50, limb("M20-50q14 8 22 0", NAVY, 9), pincer(44, -50, 38, 22, LOBSTER)),
    body(solid("M-19-62H22Q30-36 27-13H-27Q-28-40-19-62z", NAVY, patch("M-2-62H14L18-12H-4z", TAN),
               ink("M-3-50H16M-3-42H16M-3-34H17", "#d9a566"), ink("M-30-24H30", COCOA, 7),
               spots(GOLD, 2, (-9, -48), (-10, -38))),
         flat(box(2, -29, 11, 10), GOLD)),
    off_arm(-18, -52, limb("M-18-52q-12 10-20 4", NAVY, 9), pincer(-39, -48, 28, -28, LOBSTER),
            block(-27, -61, 16, 7, GOLD)),
    head(2, -58, ball(4, -73, 23, 19, LOBSTER), grin(10, -65, 6),
         ink("M10-68q-12-3-20 4q-6 2-6-4M10-68q12-3 20 3q5 1 5-4", width=2.2)),
    eyes(9, -76, 9, "wide", 0.85, cross=True, cheeks=False),
    tuft(2, -86, leaf(-14, -98, 26, -55, SNOW),
         solid("M-32-86Q-26-104-18-100Q2-126 24-100Q32-104 38-86Q2-92-32-86z", SOOT,
                                                       ink("M-32-89Q2-95 38-89", GOLD, 3)),
         spot(3, -104, 5, SNOW, 4.5), ink("M-4-96l14-3M-4-99l14 3", SNOW), spots(INK, 1.2, (1, -104), (5, -104))))
