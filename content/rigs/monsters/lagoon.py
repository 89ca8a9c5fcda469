"""The monsters of the sixth map."""

from rigs.creatures.motion import *

# Kelp Sprite
WATER = "#7fd0ee"
monster(10110036, HOP, SPIT, 24,
    tuft(0, -52, limb("M0-54q-12-6-20-2t-16 10q-4 6-2 14", FOREST, 6), limb("M0-54q-4-14-14-14t-16-8", LEAF, 6),
         limb("M0-54q8-8 3-15t3-15", GREEN, 6)),
    arm(20, -20, limb("M20-20l11 4", WATER)), off_arm(-20, -20, limb("M-20-20l-10 6", WATER)),
    body(solid("M0-62C8-48 25-40 25-22C25 7-25 7-25-22C-25-40-8-48 0-62z", WATER,
               patch("M-26-10q9-7 17-1t18 0t18 0V4H-26z", BLUE)),
         gloss("M-18-26q1-9 8-15", 3.5, 0.8), pucker(9, -18, BLUE, 4), star(-6, -51, 15, PINK, line=1.5)),
    eyes(6, -28))

# Shell Guard
HERMIT = "#f08a5a"
monster(10110037, WALK, THRUST, 38,
    limbs(-18, (-10, 2, 14), limb("M0 0q8 5 6 16", HERMIT, 4)),
    arm(18, -36, limb("M44-12V-72", WOOD, 2.5), flat("M39-70L44-94L49-70z", PINK), limb("M18-36h22", HERMIT, 5),
        bead(44, -36, 5.5, HERMIT)),
    tail(-10, -28, spike(-36, -68, 20, -42, IVORY, 8), ball(-30, -61, 15, 14, "#c9b2ee"),
         ball(-18, -40, 26, 26, IVORY, ink("M-18-40c8-2 8 10-1 10c-14 0-13-22 2-21c18 2 18 28 2 36", PURPLE, 3))),
    body(ball(8, -29, 17, 16, HERMIT)),
    head(10, -42, ball(13, -54, 19, 16, HERMIT), frown(18, -44, 3)),
    eyes(17, -53, 8, cross=True, size=0.9, cheeks=False),
    tuft(12, -64, leaf(10, -76, 20, -50, RED, 0.35), solid("M-6-63C-6-86 32-86 32-63z", STEEL),
         block(-10, -66, 46, 5, STEEL, r=2)),
    off_arm(6, -30, solid("M2-7l2-6Q-16-22-12-32q1-8 9-7q4-7 12-3q8-4 12 3q8-1 9 7Q34-22 14-13l2 6z", "#ffc4b0",
                          ink("M9-11L-3-39M9-11V-42M9-11L21-39M9-11L-12-30M9-11L30-30", "#d9786a", 1.4))))

# Ink Squid
SQUID = "#a67fdc"
monster(10110038, WALK, SPIT, 30,
    limbs(-26, (-14, -5), limb("M0 0q2 20-8 22q-6 0-6-6", darker(SQUID, 0.1))),
    limbs(-26, (13, 4), limb("M0 0q-2 20 8 22q6 0 6-6", SQUID)),
    arm(16, -32, limb("M16-32q24 8 26-12", SQUID, 5), leaf(42, -42, 19, 5, SQUID, 0.42)),
    off_arm(-16, -32, limb("M-16-32q-22 6-24-10", SQUID, 5), leaf(-40, -40, 19, -8, SQUID, 0.42)),
    tuft(0, -66, solid("M-2-104L28-74Q0-62-30-74z", "#d7aef0")),
    body(solid("M-2-98Q22-76 20-50Q28-24 0-22Q-28-24-20-50Q-24-76-2-98z", SQUID, ink("M-22-55Q0-61 22-55", PURPLE, 2.5),
               spots("#e6d2fa", 2.6, (-8, -70), (4, -78), (7, -66))), pucker(10, -31, PINK, 6),
         droplet(13, -21, 10, NAVY, line=1.2)),
    eyes(4, -44, 10, "wide", cross=True, cheeks=False))

# Tuna Knight
TUNA = "#4a72b8"
monster(10110039, STOMP, THRUST, 38,
    tail(-18, -26, solid("M-16-40Q-30-26-40-30Q-44-46-56-50Q-48-28-58-8Q-44-12-40-20Q-26-12-14-18z", TUNA),
         spike(-28, -31, 8, -10, GOLD, 3)),
    legs(18, (-11, 11), STEEL, 12, IRON),
    arm(20, -48, limb("M48-6V-106M38-102v10q10 10 20 0v-10", GOLD, 3),
        [spike(x, y, 10, 0, GOLD) for x, y in ((38, -100), (48, -105), (58, -100))],
        limb("M20-48l24 4", STEEL, 8), bead(48, -44, 6, IRON)),
    body(solid("M-23-64H24Q32-36 21-14H-20Q-30-36-23-64z", STEEL, ink("M-28-25H28", RED, 6),
               ink("M6-62V-29", IRON, 1.4)),
         bead(6, -25, 4.5, GOLD)),
    head(0, -60, solid("M-8-92Q-16-112-34-112Q-24-98-24-78z", GOLD),
         solid("M-24-62C-32-104 18-108 36-74Q30-56 0-56z", TUNA, patch("M-30-70Q10-84 40-74V-50H-30z", ICE),
               flat("M-32-76Q-6-92 30-90V-110H-32z", STEEL)), ink("M35-72q-10 2-16 7M-13-76q-4 7 0 14"),
         bead(-14, -85, 2.5, GOLD)),
    eyes(12, -79, 8, "wide", 0.85, cross=True, cheeks=False),
    off_arm(-20, -52, ball(-22, -55, 11, 9, STEEL), solid("M-38-48H-8Q-6-24-23-15Q-40-24-38-48z", NAVY,
                                                         ink("M-38-36q4-6 8 0t8 0t8 0t8 0", SKY, 3))))

# Lotus Frog
FROG = "#7cc46a"
monster(10110040, HOP, SPIT, 34,
    limbs(-16, (-22, 22), ball(0, 0, 12, 13, darker(FROG, 0.12)) + fluff(FROG, 2.5, (-6, 13), (0, 13), (6, 13),
                                                                         (11, 13))),
    body(ball(0, -24, 24, 21, FROG, spot(4, -18, 15, IVORY), spots("#d9b877", 2.4, *around(4, -18, 8, 6), (4, -18)))),
    arm(18, -28, limb("M19-28l9 8", FROG, 5)), off_arm(-14, -28, limb("M-16-28l3 12", FROG, 5)),
    head(2, -36, ball(-9, -59, 10, 10, FROG), ball(19, -59, 10, 10, FROG),
         ball(5, -46, 29, 15, FROG, spot(8, -31, 24, IVORY, 10)),
         ink("M-12-44q20 9 42-2")),
    eyes(5, -59, 14, "wide", 1.05),
    tuft(4, -68, solid("M-36-68Q-20-82 4-82T44-70L26-69L20-75L16-68Q-10-72-36-68z", FOREST),
         [leaf(2, -80, 21, angle, colour, 0.38)
          for angle, colour in ((-65, PINK), (65, PINK), (-32, "#fbc2d2"), (32, "#fbc2d2"), (0, "#ffe0e8"))]))

# Sturgeon King
STURGEON = "#7f9aa8"
monster(10110041, STOMP, SLAM, 44,
    tail(-20, -20, solid("M-16-34Q-40-18-50-30Q-54-48-62-52Q-62-26-56-20L-62-6Q-40-8-14-10z", STURGEON)),
    limbs(-14, (-12, 12), flat("M-5 0H5l1 6l11 8H-9z", darker(STURGEON))),
    arm(22, -46, limb("M43-18L56-54", GOLD, 3), gem(58, -59, 17, TEAL, line=2),
        leaf(22, -48, 30, 108, STURGEON, 0.3), ball(50, -38, 6, 6, STURGEON)),
    body(solid("M-20-70Q-42-40-40-10Q-20-4 0-10L10-66z", CRIMSON, ink("M-42-12Q-20-6 0-12", SNOW, 8)),
         ball(4, -38, 25, 29, STURGEON, spot(11, -32, 16, IVORY, 24), ink("M-2-42H26M-4-32H28M-2-22H24", SAND)),
         fluff(SNOW, 6, (-22, -60), (-13, -56), (-3, -54), (8, -54), (19, -56)),
         spots(INK, 1.2, (-14, -56), (2, -53), (17, -55))),
    off_arm(-14, -48, leaf(-14, -49, 25, -165, STURGEON, 0.35)),
    head(2, -62, spikes(2, -76, 19, 9, (-105, -78, -52), IVORY),
         solid("M-20-76C-20-104 16-100 28-86Q42-84 54-92C54-70 26-59 2-59Q-20-60-20-76z", STURGEON,
               spot(20, -58, 34, IVORY, 12)),
         ink("M10-67q8-4 16-2"), limb("M30-70q-4 8 1 14M38-74q6 6 2 12", SNOW, 1.8)),
    eyes(10, -81, 8, "wide", 0.8, cross=True, cheeks=False),
    tuft(0, -94, crown(-1, -104, 32, line=2.2, rotate=-8)))

# Boom Puffer
PUFFER = "#f2c55c"
monster(10110042, FLY, CAST, 32,
    tail(-32, -54, solid("M-30-54Q-44-74-56-70Q-50-54-56-38Q-42-36-30-54z", ORANGE)),
    tuft(0, -86, limb("M0-94q-2-12-14-11", TAN, 2.5), star(-19, -106, 20, ORANGE, line=1.4), sparkle(-19, -106, 13),
         block(-8, -97, 16, 12, IRON, r=2)),
    arm(30, -46, ink("M53-64q1-8 7-8"), sparkle(61, -73, 12, GOLD),
        group(block(-5, -15, 10, 30, RED, ink("M-5 0H5", TAN, 5), r=2), x=50, y=-50, rotate=12),
        leaf(30, -46, 22, 90, ORANGE, 0.35)),
    body(spikes(0, -54, 33, 11, [a for a in range(28, 350, 28) if not 80 < a < 120]),
         ball(0, -54, 35, 34, PUFFER, spot(4, -24, 38, SNOW, 24),
              spots(BROWN, 2.6, (-20, -70), (-9, -78), (-26, -59), (6, -81)),
              ink("M-12-34l2 4l2-4M2-30l2 4l2-4M16-34l2 4l2-4", STONE, 1.4)), pucker(14, -47, BLUSH, 6)),
    wing(-12, -48, leaf(-10, -48, 20, -105, ORANGE, 0.45)),
    eyes(12, -63, 12, "wide", 1.15, cross=True))
