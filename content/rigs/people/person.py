"""A person being dressed: the pieces of the wardrobe paint on its layers, and it hands out the rig's drawings.

All is drawn in place on a figure that stands on (0, 0) and looks to the right: the hips at y -18, the chin at -45,
the eyes at -66 and the crown of the head at -97. Only arms, hands and legs are drawn around their joints.
"""

from collections import defaultdict

from .pen import *

HEAD = "M-29-69C-29-88-16-97 0-97S29-88 29-69C29-53 17-45 1-45S-29-53-29-69z"
EYE_XS, EYE_Y = (-6, 16), -66
MOODS = ("calm", "blink", "hurt", "glad", "fierce")

WARDROBE = {}


def piece(paint):
    """Makes paint(person, *colours) available to looks under its name."""
    if paint.__name__ in WARDROBE:
        raise ValueError(f"the wardrobe has two pieces named {paint.__name__}")
    WARDROBE[paint.__name__] = paint
    return paint


class Person:
    def __init__(self, look):
        """A look lists pieces with their colours, species first: "elf fair, bob black, tunic green"."""
        self.layers = defaultdict(str)
        self.tone = self.hands = self.hair = FAIR
        self.eye, self.iris, self.eye_xs, self.lashes = open_eye, BROWN, EYE_XS, False
        self.mouth = line("M1.5-57q3.5 3.5 7 0", width=1.8)
        self.brim = None  # The height above which a hat hides the hair.
        self.hooded = False
        for entry in look.split(","):
            name, *colours = entry.split()
            WARDROBE[name](self, *(COLOURS[colour] for colour in colours))

    def add(self, layer, *svg):
        self.layers[layer] += "".join(svg)

    def set(self, layer, *svg):
        self.layers[layer] = "".join(svg)

    def drawings(self):
        """{slot, or (slot, attachment): drawing}"""
        layer = self.layers
        hand = flat(oval(0, 0, 4.8), self.hands, 2.4)
        hair_behind, hair, mane = (self._under_hat(layer[name]) for name in ("topknot", "hair", "mane"))
        behind = layer["hatBack"] if self.hooded else layer["hatBack"] + hair_behind + layer["farEar"]
        ear = "" if self.hooded else layer["ear"]
        head = behind + layer["skull"] + layer["marks"] + layer["beard"] + hair + ear + layer["hat"]
        return {
            "wings": layer["wings"],
            "cape": layer["cape"],
            "tail": layer["tail"],
            "mane": "" if self.hooded else mane,
            "legRear": layer["leg"],
            "legLead": layer["leg"],
            "body": layer["body"],
            "armRear": layer["arm"],
            "armLead": layer["arm"],
            "handRear": hand,
            "handLead": hand,
            "collar": layer["collar"],
            "head": head,
            **{("face", mood): self._face(mood) for mood in MOODS},
        }

    def _under_hat(self, svg):
        return clipped(box(-90, self.brim, 180, 120), svg) if svg and self.brim else svg

    def _face(self, mood):
        eyes = (placed(self.eye(self, mood, -1 if x == EYE_XS[0] else 1), x, EYE_Y) for x in self.eye_xs)
        return "".join(eyes) + self._mouth(mood) + self.layers["mask"]

    def _mouth(self, mood):
        if not self.mouth or self.eye is socket or mood in ("calm", "blink"):
            return self.mouth
        if mood == "glad":
            return flat("M0-57h10q0 7-5 7t-5-7z", "#d9574f", 1.6)
        return flat("M1-52q0-5 4-5t4 5z", "#8f3a3a", 1.6)


# An eye is drawn around (0, 0); `side` is -1 for the left one and 1 for the right.


def shut_eye(person, mood, side):
    paths = {"hurt": f"M{4 * side}-4L{-3 * side} 0L{4 * side} 4", "glad": "M-4 2q4-8 8 0"}
    return line(paths.get(mood, "M-4 1q4 3.5 8 0"), WHITE if person.tone == BLACK else INK, 2.2)


def brow(side):
    return line(f"M{-4 * side}-5.5L{5 * side}-9", width=2.4)


def open_eye(person, mood, side):
    if mood not in ("calm", "fierce"):
        return shut_eye(person, mood, side)
    ball = oval(0, 0, 3.8, 5.2)
    lash = line(f"M{-side}-4.8Q{3 * side}-5 {4 * side}-2l{2 * side}-.6", width=1.5) if person.lashes else ""
    return (
        fill(ball, "#3a281f")
        + fill(oval(0, 2.4, 2.3, 1.9), dark(person.iris, 0.18))
        + dots([(0.9, -1.9)], 1.4, "#ffffff")
        + lash
        + (brow(side) if mood == "fierce" else "")
    )


def stern_eye(person, mood, side):
    return open_eye(person, "fierce" if mood == "calm" else mood, side)


def sleepy_eye(person, mood, side):
    if mood != "calm":
        return open_eye(person, mood, side)
    return fill("M-3.8-1a3.8 5.5 0 0 0 7.6 0z", INK) + fill(oval(0, 2, 2, 1.4), person.iris) + line("M-5-1h10")


def wide_eye(person, mood, side):
    if mood not in ("calm", "fierce"):
        return shut_eye(person, mood, side)
    return (
        flat(oval(0, 0, 5, 5.8), person.iris, 1.6) + fill(oval(0.6, 0, 2, 3.8), INK) + dots([(1.6, -2)], 1.2, "#ffffff")
    )


def glowing_eye(person, mood, side):
    height = 1.2 if mood in ("blink", "hurt") else 4.2
    return fill(oval(0, 0, 5.5, height + 2), person.iris, 0.35) + fill(oval(0, 0, 3.2, height), light(person.iris))


def socket(person, mood, side):
    spark = {"blink": "", "hurt": line("M-2-2l4 4m0-4l-4 4", person.iris, 1.5)}
    return fill(oval(0, -1, 6.2, 7), INK) + spark.get(mood, dots([(1, -1)], 2.3, person.iris))
