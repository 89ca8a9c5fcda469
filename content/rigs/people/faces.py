"""Eyes, marks and what is worn on the face."""

from .person import *


def _eyes(name, style, lashes=False):
    def paint(p, iris=None):
        p.eye, p.iris, p.lashes = style, iris or p.iris, lashes or p.lashes

    paint.__name__ = name
    piece(paint)


_eyes("eyes", open_eye)
_eyes("lashes", open_eye, lashes=True)
_eyes("stern", stern_eye)
_eyes("sleepy", sleepy_eye)
_eyes("wide", wide_eye)
_eyes("serene", lambda p, mood, side: shut_eye(p, "glad" if mood in ("calm", "blink") else mood, side))


@piece
def grin(p):
    p.mouth = flat("M-1-57h12q-1 7-6 7t-6-7z", "#d9574f", 1.6) + line("M1-55.5h8", WHITE, 1.6)


@piece
def lipstick(p, colour=CRIMSON):
    p.mouth = fill("M1-56q2-3 4-1q2-2 4 1q-4 5-8 0z", colour)


@piece
def freckles(p):
    p.add("marks", dots([(-15, -60), (-11, -58), (-15, -56), (21, -59), (24, -57), (20, -56)], 0.9, GINGER))


@piece
def soot(p):
    p.add("marks", fill(oval(-16, -57, 6, 3.5) + oval(21, -54, 4, 3) + oval(3, -74, 5, 2.5), BLACK, 0.45))


@piece
def scar(p):
    p.add("marks", line("M20-79L13-55M15-76l7 2M11-59l6 2", CRIMSON, 1.7))


@piece
def markings(p, colour):
    p.add(
        "marks",
        pair(line("M-14-61l-9-1M-14-57l-8 2M-4-76l-5-3", colour, 2.2), 5),
        fill("M5-90q6 8 0 12q-6-4 0-12z", colour),
    )


@piece
def plaster(p):
    p.add("mask", placed(flat(box(-6, -2.2, 12, 4.4), CREAM, 1.1), 5, -61, -10))


@piece
def ear_bandage(p):
    p.add("ear", placed(flat(box(-4, -10, 8, 19, 1), WHITE, 1.6), -38, -70, 18))


@piece
def gold_tooth(p):
    p.add("mask", flat("M8-53h5v5H8z", GOLD, 1.1))


@piece
def hoops(p):
    p.add("hat", cord(oval(-28, -53, 4.5), GOLD, 1.2), cord("M28-57a4 4.5 0 1 1-2 7", GOLD, 1.2))


@piece
def glasses(p, rim=INK):
    lenses = oval(-6, -66, 9) + oval(16, -66, 9)
    p.add("mask", fill(lenses, WHITE, 0.25), line(lenses + "M3-67h4M-15-67l-10-2", rim, 2))


@piece
def spectacles(p):
    lenses = "M-12-65h12a6 6 0 0 1-12 0zM10-65h12a6 6 0 0 1-12 0z"
    p.add("mask", fill(lenses, ICE, 0.5), line(lenses + "M0-65h10", BRONZE, 1.6))


@piece
def sunglasses(p):
    p.eye_xs = ()
    p.add(
        "mask",
        pair(flat("M-15-72H3q1 12-9 12t-9-12z", BLACK), 5),
        line("M-26-71H26"),
        shine("M-9-64l4-5M13-64l4-5", 1.6),
    )


@piece
def monocle(p):
    p.add("mask", line("M23-61q6 10 0 20", GOLD, 1.3), cord(oval(16, -66, 8), GOLD, 0.8))


@piece
def loupe(p):
    p.eye_xs = EYE_XS[:1]
    p.add("mask", flat(oval(16, -66, 7.5), BRONZE), flat(oval(18, -66, 5), SKY, 1.5), shine("M16-67l2-2", 1.5, 0.9))


@piece
def eyepatch(p):
    p.eye_xs = EYE_XS[:1]
    p.add("marks", line("M-6-84L29-62", width=1.8), flat("M10-71h13q0 11-6.5 11T10-71z", BLACK, 1.5))


@piece
def one_eye(p):
    p.eye_xs = EYE_XS[1:]
    p.add("marks", flat("M-24-78L6-72L4-57L-25-60z", CREAM, 1.2))


@piece
def face_cloth(p, colour):
    p.mouth = ""
    p.add("beard", solid("M-28-62Q4-56 29-62Q24-44 2-41Q-22-44-28-62z", colour, width=2.2))


@piece
def eye_mask(p, colour):
    p.add(
        "hat", solid("M-22-79Q-8-74 5-72Q18-74 31-79Q30-56 16-57L5-62L-6-57Q-20-56-22-79z", colour, shade=2, width=1.8)
    )


@piece
def bone_mask(p):
    p.add(
        "hat",
        solid(
            "M-22-64C-28-104 36-104 29-64Q27-57 18-58l-3 7l-4-7h-12l-4 7l-3-7Q-20-57-22-64z",
            BONE,
            line("M4-92v12M-5-89l2 8M13-89l-2 8", RED, 2.5),
        ),
    )
    p.eye, p.iris, p.mouth = socket, LIME, line("M1-52q4 2 8 0", width=1.8)


@piece
def pipe(p):
    p.add(
        "mask",
        cord("M11-53l11 4h6", UMBER, 1.2),
        flat("M26-57h10v7q-5 7-10 0z", BROWN, 1.8),
        dots([(34, -62)], 2.4, WHITE),
        dots([(38, -68)], 3.2, WHITE),
    )


@piece
def wheat(p):
    p.add("mask", line("M8-55l22-3", BRONZE, 1.6), leaf(28, -58, 14, 72, STRAW))
