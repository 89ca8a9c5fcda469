"""The poster of the maker's other game."""

from art.kit import *


def ember_crown_poster(w, h, title):
    middle = w / 2
    frame = rect(2, 2, w - 4, h - 4, gradient("#2a1b45", "#7a2f4c", "#f08a3c", "#ffcd48"), 20, line=0)
    embers = (sparkle(20 + n * 97 % (w - 40), 20 + n * 61 % 300, 7 + n * 5 % 11, lighter(ORANGE)) for n in range(26))
    yield frame + clipped(
        frame,
        rays(middle, 170, 760, GOLD, 16, 0.3),
        embers,
        path(f"M0 340l70-90l60 70l50-40l90 90l110-80l50 30l70-90l60 90V{h}H0z", "#6a2f48", line=0),
        emoji("🐉", 92, 120, 112, tint=RED, flip=True),
        glow(middle, 170, 340, GOLD),
        flame(middle - 62, 160, 130, RED, line=0, rotate=-16) + flame(middle + 62, 160, 130, RED, line=0, rotate=16),
        flame(middle, 122, 190, line=0),
        path(f"M60 {h}L190 330l22-68H348l22 68L500 {h}z", "#43293a", shade=14),
        stroke("M240 266l-14 46l16 30M318 266l12 40l-10 26", ORANGE, 6),
        crown(middle, 204, 168, line=4),
        emoji("🏰", 470, 300, 110, tint="#6a3f6a"),
        path(f"M0 380q140-46 280-6t280-10V{h}H0z", "#2a1b2c", line=0),
    )
    yield lettering(title, middle, 424, 70, gradient(CREAM, GOLD, ORANGE), line=5, stroke="#7a2424")
    yield mirrored(stroke("M110 482H250", GOLD, 3), x=middle) + gem(middle, 483, 28, RED)
    yield box(w, h, None, 20, line=4)


picture("ad_pelmor_01", 560, 520, ember_crown_poster, "Ember Crown")
