"""The monsters of the fourth map."""

from rigs.creatures.motion import *

# Spud Mole
SPUD = "#cfa066"
monster(10110016, WALK, PUNCH, 28,
    legs(9, (-11, 9), PINK),
    arm(22, -28, spikes(32, -25, 5, 10, (60, 100, 140), width=2.6), ball(29, -25, 8, 7, PINK)),
    body(solid("M-24-44C-22-68 22-68 24-46Q24-38 27-28C30 2-32 2-28-26Q-24-36-24-44z", SPUD,
               spots(BROWN, 1.7, (-16, -40), (-6, -14), (12, -14), (-19, -16), (19, -20))),
         flat(box(8, -28, 8, 7), SNOW), ball(11, -31, 10, 6, TAN), bead(14, -35, 5.5, PINK, 4.5)),
    off_arm(-18, -28, spikes(-16, -23, 5, 10, (90, 130, 170), width=2.6), ball(-18, -25, 8, 7, PINK)),
    eyes(9, -41, 10, "sleepy", 0.85),
    tuft(0, -54, fluff(SNOW, 5, (-12, -79), (-7, -81), (-9, -75)), solid("M-22-54C-26-82 18-82 22-56z", TEAL,
                                                                       ink("M-24-64l7-4l6 4l6-4l6 4l6-4l6 4l6-4", SNOW,
                                                                           2.5)),
         block(-26, -58, 51, 9, RED)))

# Shaggy Yak
YAK = "#7d5540"
monster(10110017, STOMP, RAM, 50,
    legs(22, (-20, 22), darker(YAK), 11, SOOT), legs(22, (6, -35), YAK, 13, SOOT),
    tail(-46, -58, leaf(-45, -60, 32, -155, COCOA, 0.3)),
    body(solid("M-48-52C-48-78-26-78-18-82C0-104 30-90 32-56L30-16l-8-7l-7 10l-8-9l-8 10l-8-10l-8 9l-8-9l-8 8l-6-9l-11 6z", YAK,
               ink("M-38-46l-1 14M-26-42v14M-12-44v14M0-40v12", NIGHT, 1.5),
               flat("M-36-90L-4-96L-6-54H-36z", RED), ink("M-35-61l5-4l5 4l5-4l5 4l5-4l3 3", GOLD, 2.5))),
    head(20, -54, solid("M44-72Q62-74 58-100Q76-70 48-61z", IVORY), ball(32, -54, 22, 23, YAK),
         ball(38, -39, 16, 11, "#dcb296"),
         spots(INK, 2, (33, -41), (45, -41)), limb("M34-35a5 5 0 1 0 10 0", GOLD, 1.6),
         solid("M16-72Q-2-76 4-102Q-18-72 12-60z", IVORY)),
    eyes(37, -55, 9, "wide", 0.8, cheeks=False),
    tuft(32, -74, solid("M10-58C6-88 56-88 55-58l-8-6l-5 6l-6-7l-6 7l-6-6l-6 7l-3-6z", "#b07f52")))

# Sugar Snowman
def sugar_cube(x, y, w, h):
    grains = [spot(x + w * u, y + h * v, 1, SKY) for u, v in ((0.15, 0.3), (0.25, 0.75), (0.85, 0.2), (0.8, 0.8))]
    return block(x, y, w, h, WHITE, patch(box(x - 4, y, 11, h), SKY, 0.45), grains, r=5)


monster(10110018, HOP, WAVE, 30,
    arm(20, -38, limb("M20-38l18-4V-66a6 6 0 0 1 12 0", SNOW, 4),
        stroke("M20-38l18-4V-66a6 6 0 0 1 12 0", RED, 4, dash="1 8")),
    off_arm(-20, -38, limb("M-20-38l-20-8l-5-8M-40-46l-8 2", BROWN, 2.5)),
    body(sugar_cube(-27, -25, 27, 25), sugar_cube(0, -25, 27, 25), sugar_cube(-21, -50, 42, 26),
         bead(5, -33, 3.2, TEAL)),
    head(0, -50, sugar_cube(-19, -83, 40, 33), smile(5, -61, 6), spike(6, -65, 15, 88, ORANGE, 3)),
    tail(-12, -49, limb("M-12-49l-8 16", RED)), body(block(-22, -53, 45, 8, RED)),
    eyes(4, -72, 9, size=0.85),
    tuft(0, -83, limb("M12-97q10 1 2 9", SKY, 2),
         solid("M-15-84Q-14-102-1-102T13-84z", SKY, ink("M-16-90H16", WHITE, 3))))

# Frost Hare
monster(10110019, HOP, SWING, 28,
    tail(-22, -20, fluff(ICE, 6, (-27, -22), (-25, -15), (-31, -17))),
    limbs(-10, (12, -10), ball(4, 5, 12, 5.5, SNOW)),
    arm(16, -34, [leaf(36, -28, 16, angle, GREEN) for angle in (160, 215)],
        group(solid("M-3 0L-11-42Q0-56 11-42L3 0z", ORANGE, ink("M-10-38h9M2-28h8M-7-19h6", "#c9681f")), x=36, y=-28,
              rotate=16),
        limb("M16-34l17 2", SNOW, 7)),
    body(ball(-2, -26, 21, 20, SNOW, spot(4, -22, 12, ICE))),
    off_arm(-14, -32, limb("M-14-33q-2 8 6 10", SNOW, 7)),
    tuft(10, -68, solid("M5-68Q0-100 14-106Q28-94 16-66z", SNOW, spot(14, -106, 14, SKY), ink("M12-72l1-15", PINK, 4))),
    tuft(-8, -68, solid("M-15-64Q-26-84-22-92Q-34-88-40-80C-42-110-4-112-3-68z", SNOW, spot(-40, -86, 12, SKY),
                        ink("M-10-70l-4-18", PINK, 4)), side=-1),
    head(0, -42, ball(2, -56, 23, 18, SNOW), flat(box(7, -49, 7, 7, 1), WHITE), ink("M4-50q4 3 6.5-2q3 5 7 2"),
         spot(10.5, -53, 2.6, BLUSH, 2), limb("M-14-41Q2-35 18-41", BLUE, 4)),
    eyes(8, -59, 10, cross=True))

# Cocoa Golem
CHOCOLATE = "#7b4a32"


def chocolate(x, y, columns, rows, side):
    squares = [rect(x + side * i + 3, y + side * j + 3, side - 6, side - 7, lighter(CHOCOLATE, 0.14), 2, line=1.2,
                    stroke=NIGHT)
               for i in range(columns) for j in range(rows)]
    return block(x, y, side * columns, side * rows, CHOCOLATE, squares)


monster(10110020, STOMP, PUNCH, 44,
    limbs(-20, (-16, 15), chocolate(-10, 0, 1, 1, 20)),
    arm(32, -68, chocolate(28, -76, 1, 2, 17), chocolate(26, -46, 1, 1, 25), fluff(WHITE, 5, (34, -77), (42, -76))),
    body(chocolate(-30, -78, 3, 3, 20), solid("M-32-40l9 5l7-7l9 7l8-6l8 6l8-7l15 6V-24H-32z", STEEL),
         block(-32, -30, 64, 15, RED, spot(2, -23, 10, GOLD, 4.5))),
    off_arm(-34, -68, chocolate(-46, -76, 1, 2, 18), chocolate(-52, -44, 1, 1, 26),
            fluff(WHITE, 6, (-42, -77), (-32, -78))),
    head(2, -76, block(-17, -105, 42, 33, CHOCOLATE), ink("M-1-79h5v-2h6v2h6", TAN, 2),
         solid("M-20-98Q-22-114 2-113Q30-114 28-99q-5 5-10 0q-6 3-12-1q-8 5-15 0q-7 10-11 2z", WHITE)),
    eyes(7, -89, 9, "glow", 0.9, colour=SKY))

# Mist Owl
OWL = "#b6dcae"
monster(10110032, FLY, RAM, 30,
    wings(-20, -62, solid("M-18-68Q-40-78-54-68q2 8 9 8q0 8 9 7q3 9 18 6z", "#7fb98a",
                          ink("M-45-60l16-4M-36-53l10-5", FOREST, 1.3))),
    tuft(0, -84, leaf(-14, -82, 22, -35, LEAF), leaf(16, -82, 22, 35, LEAF)),
    body(ball(0, -59, 26, 31, OWL, spot(3, -40, 17, IVORY), ink("M-6-48l3 3l3-3M6-48l3 3l3-3M0-41l3 3l3-3", LEAF, 1.5)),
         fluff(SNOW, 9.5, (-7, -70), (14, -70)), flat("M0-65h8l-4 10z", GOLD),
         fluff(WHITE, 9, (-28, -23), (-15, -27), (0, -24), (15, -27), (29, -23), (-10, -19), (12, -19)),
         ink("M-22-22q5-6 8 0M12-20q6-7 10-1", SKY), bead(-5, -33, 4, GOLD, 3), bead(10, -33, 4, GOLD, 3)),
    eyes(3.5, -71, 10.5, "sleepy", 1.3, cheeks=False))

# Vanilla Yeti
VANILLA = "#fbeec8"
monster(10110033, STOMP, SLAM, 44,
    legs(16, (-17, 14), VANILLA, 18, "#8fb4d8"),
    arm(28, -62, solid("M24-70Q50-68 52-32l-6 3l-4-4l-6 4l-6-4z", VANILLA), ball(43, -24, 11, 10, "#8fb4d8")),
    body(solid("M-26-78Q0-96 28-78Q40-50 34-20l-7 2l-3 7l-9-3l-7 5l-8-4l-8 4l-6-5l-9 2l-3-6l-8-3Q-40-50-26-78z",
               VANILLA,
               ink("M-8-34l4 5l4-5l4 5l4-5l4 5l4-5", "#d9b877")),
         ball(7, -60, 21, 17, "#8fb4d8"), grin(8, -56, 9), spike(2, -49, 8, 0, SNOW, 2.5),
         spike(14, -49, 8, 0, SNOW, 2.5)),
    off_arm(-28, -62, solid("M-24-70Q-52-68-53-32l6 3l4-4l6 4l8-4q-2-18 5-37z", VANILLA),
            ball(-42, -24, 11, 10, "#8fb4d8")),
    eyes(8, -65, 9, cross=True, cheeks=False),
    tuft(0, -82, limb("M-20-84Q0-78 22-86", SNOW, 11), limb("M-13-94Q0-90 15-97", SNOW, 10),
         solid("M-9-99Q-8-108 0-109q4-2 2-8Q16-108 9-101Q0-96-9-99z", SNOW), limb("M-16-92L-30-110", COCOA, 2),
         fluff(YOLK, 3, *around(-21, -88, 4.5, 5)), spot(-21, -88, 2, ORANGE)))
