"""A creature is a list of parts from back to front. A part's role says what it hangs on and how it moves."""

from dataclasses import dataclass, field

from .pen import *


@dataclass(frozen=True)
class Part:
    role: str
    at: tuple  # The joint.
    svg: object
    side: int = 1  # Parts of opposite sides swing against each other.
    looks: dict = field(default_factory=dict)  # Further drawings, by name.


def body(*svg):
    return Part("body", (0, -12), svg)


def head(x, y, *svg):
    return Part("head", (x, y), svg)


def arm(x, y, *svg):
    """The one that strikes."""
    return Part("arm", (x, y), svg)


def off_arm(x, y, *svg):
    return Part("off_arm", (x, y), svg)


def tail(x, y, *svg):
    return Part("tail", (x, y), svg)


def tuft(x, y, *svg, side=1):
    """Whatever wobbles on the head: a hat, ears, leaves."""
    return Part("tuft", (x, y), svg, side)


def wing(x, y, *svg):
    return Part("wing", (x, y), svg)


def wings(x, y, *svg):
    """The left wing and its mirror image."""
    return [wing(x, y, *svg), Part("wing", (-x, y), group(svg, flip=True), -1)]


def limbs(y, xs, svg):
    """A leg at each x, from one drawing around its hip."""
    return [Part("leg", (x, y), group(svg, x=x, y=y), (-1) ** i) for i, x in enumerate(xs)]


def legs(height, xs, colour, width=9, shoe=None):
    w = width / 2
    outline = f"M{-w} 0a{w} {w} 0 0 1 {width} 0V{height - 7}q5 1 4 7H{-w}z"
    return limbs(-height, xs, solid(outline, colour, shoe and rect(-20, height - 6, 40, 9, shoe, line=1.6)))


def bird_legs(height, xs, colour=ORANGE):
    return limbs(-height, xs, limb(f"M0 0V{height - 3}m-3 0h10", colour, 2.6))


def _open_eye(mood, colour):
    if mood == "glow":
        return bead(0, 0, 4.2, colour, 4.8) + spot(0.8, 0, 1.7, INK, 2.8)
    if mood == "wide":
        return ellipse(0, 0, 5.4, 6, WHITE, line=1.5) + spot(1.2, 0.2, 2.9, INK, 3.3) + spot(0.3, -1.2, 1, WHITE)
    if mood == "sleepy":
        return patch("M-3.6-1h7.2q0 5-3.6 5t-3.6-5z", INK) + ink("M-5-1h10") + spot(-1, 1, 0.9, WHITE)
    return spot(0, 0, 3.1, INK, 4.2) + spot(-0.8, -1.6, 1.25, WHITE)


def eyes(x, y, gap=9, mood="sweet", size=1, cross=False, colour=YOLK, cheeks=True):
    """`mood` is sweet, wide, sleepy or glow (in `colour`, for dark faces). `cross` knits the brows."""
    pen = colour if mood == "glow" else INK

    def pair(eye, mirrored_eye="", brows=False):
        lift = -8.5 if mood == "wide" else -7.5
        extras = joined(mirrored_eye, brows and ink(f"M-4.5 {lift}l8.5 3.4", pen, 2.2),
                        cheeks and mood != "glow" and patch(oval(-4, 7.5, 3.6, 2.2), BLUSH, 0.55))
        return joined(group(eye, group(extras, flip=side > 0), x=x + side * gap, y=y, scale=size) for side in (-1, 1))

    opened = _open_eye(mood, colour)
    return Part("eyes", (x, y), pair(opened, brows=cross), looks={
        "shut": pair(ink("M-4 0q4 4 8 0", pen, 2), brows=cross),
        "fierce": pair(opened, brows=True),
        "dizzy": pair(ink("M0 0a1.3 1.3 0 0 1 2.4 0a2.6 2.6 0 0 1-5.2 0a3.8 3.8 0 0 1 7.6-.6", pen, 1.5)),
        "out": pair("", ink("M-3.5-3.5l7 3.5l-7 3.5", pen, 2.2)),
    })


class Creature:
    """The rig of some parts, which the game shows at `shown_at` times its size."""

    def __init__(self, name, parts, ground, shown_at=1, density=2):
        self.rig = rig = Rig(name, density, folder="res/image/monster")
        parts = [part for entry in parts for part in (entry if isinstance(entry, list) else [entry])]
        self.parts = {f"{part.role}{i}": part for i, part in enumerate(parts)}
        rig.bone("stage", scale=1 / shown_at)
        rig.part("shadow", shadow(0, 0, ground) if ground else "", "stage")
        rig.bone("figure", "stage")
        rig.bone("body", "figure", (0, -12))
        rig.bone("head", "body", next((part.at for part in parts if part.role == "head"), (0, -12)))
        self.has_head = bool(self.each("head"))
        for slot, part in self.parts.items():
            parent = {"leg": "figure", "head": "head", "eyes": "head", "tuft": "head"}.get(part.role, "body")
            rig.part(slot, part.svg, parent, part.at)
            for look, svg in part.looks.items():
                rig.attach(slot, svg, look)

    def each(self, *roles):
        """(bone, side) of the parts in these roles."""
        return [(name, part.side) for name, part in self.parts.items() if part.role in roles]

    def turn(self, a, role, angles, ease="smooth"):
        for bone, side in self.each(role):
            a.rotate(bone, [angle * side for angle in angles], ease)

    def swing(self, a, role, degrees, cycles=1, phase=0):
        for bone, side in self.each(role):
            a.wave(bone, rotate=degrees * side, cycles=cycles, phase=phase)

    def look(self, a, keys):
        for slot, _ in self.each("eyes"):
            a.show(slot, keys)

    def vanish(self, a, start, end):
        for slot in ("shadow", *self.parts):
            a.fade(slot, {start: 1, end: 0})
