"""The bubble over a visitor's head that shows its mood. Its tail points at the origin."""

from rigs.kit import *

CENTRE = (0, -40)
CHEEKS = ellipse(-13, 5, 4.5, 3, "#ff8f7a", line=0, opacity=0.7) + ellipse(
    13, 5, 4.5, 3, "#ff8f7a", line=0, opacity=0.7
)

rig = Rig("facebox")
rig.part("bubble", path("M-8-11A33 30 0 1 1 8-11L0 0z", WHITE, shade=4))
rig.sprite("face", parent="bubble", at=CENTRE)


def both(svg):
    return svg + group(svg, flip=True)


def mood(name, duration, *features, colour=GOLD):
    rig.attach("face", [circle(0, 0, 21, colour, line=2.5, shade=4), *features], name, centred=True)
    return rig.animation(name, duration).show("face", name)


a = mood("smile", 1, CHEEKS, both(ellipse(7, -4, 2.6, 4, INK, line=0)), stroke("M-8 6q8 9 16 0", width=2.6))
a.wave("face", rotate=9).wave("bubble", scale=0.03, cycles=2)

a = mood("sleep", 2, CHEEKS, both(stroke("M4-2q4 4 9 0", width=2.6)), ellipse(0, 9, 3, 3.5, COCOA, line=1.5))
a.wave("face", rotate=6, around=10, scale=0.04)
a.drift(
    stroke("M-5-5h10l-10 10h10", BLUE, 3, outline=1.5), 3, (0, 0), (18, -34), at=(20, -54), sizes=(0.5, 1.3), sway=3
)

a = mood(
    "surprise",
    0.7,
    both(circle(8, -4, 5.5, WHITE, line=2) + circle(8, -4, 2, INK, line=0)),
    ellipse(0, 10, 4.5, 6, COCOA, line=2),
)
a.scale("bubble", {0: 0.3, 0.25: 1}, "back").shake("face", 3, start=0.15)
a.pop(sign("alert", 0, 0, 28, RED), at=(30, -62), start=0.12, rotation=18)

a = mood(
    "cry",
    0.6,
    both(stroke("M9-2v17", SKY, 6) + stroke("M4-4l10 2M5-12l8 3", width=2.6)),
    path("M-5 12q5-13 10 0z", COCOA, line=2),
)
a.wave("face", move=(0, 1.5), cycles=2)
for side in (-1, 1):
    a.drift(droplet(0, 0, 11, line=1.5), 2, (0, 0), (side * 24, 16), at=(side * 14, -42), sway=0)

a = mood(
    "angry",
    0.5,
    both(ellipse(8, -1, 2.6, 3.4, INK, line=0) + stroke("M3-5l11-5", width=3)),
    stroke("M-7 12q7-8 14 0", width=2.6),
    colour="#f47f62",
)
a.wave("face", move=(1.5, 0), cycles=3)
a.pulse([group(stroke("M3-9q0 6 6 6", RED, 3, outline=1.5), rotate=90 * i) for i in range(4)], at=(23, -61), swell=0.2)

a = mood(
    "happy", 0.9, CHEEKS, both(stroke("M4-3q4-7 9 0", width=2.6)), path("M-8 4h16q-1 11-8 11t-8-11z", "#c8493f", line=2)
)
a.wave("face", rotate=10).wave("bubble", move=(0, 2), cycles=2)
a.drift(heart(0, 0, 16, line=2), 3, (64, 0), (0, -34), at=(4, -52), sizes=(0.6, 1.2), sway=3)
