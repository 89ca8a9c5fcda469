"""Keyed animations.

Keys are {seconds: value}, a list of values spread evenly over the animation, or one value to hold.
Before its first key and after its last a timeline holds that key. What has no keys stays at rest.
"""

import math

from art.kit import palette

from .effects import Effects

BACK = 1.70158
EASINGS = {  # The engine has the same curves under the same names.
    "linear": lambda t: t,
    "step": lambda t: 0,
    "smooth": lambda t: 0.5 - math.cos(t * math.pi) / 2,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) ** 2,
    "back": lambda t: 1 + (BACK + 1) * (t - 1) ** 3 + BACK * (t - 1) ** 2,
}
WAVE_KEYS = 12  # In each cycle of a wave.


def channels(colour):
    return tuple(channel / 255 for channel in palette.channels(colour))


class Animation(Effects):
    """`ease` is one name of EASINGS, or a list with a name for each stretch between two keys."""

    def __init__(self, rig, name, duration):
        self.rig, self.name, self.duration = rig, name, duration
        self.timelines = {}  # (kind, bone or slot): [(seconds, value, easing)]

    def rotate(self, bone, keys, ease="smooth"):
        return self._key("rotate", self.rig.bones, bone, keys, ease, lambda angle: (angle,))

    def move(self, bone, keys, ease="smooth"):
        """Values are (x, y) from the resting place."""
        return self._key("translate", self.rig.bones, bone, keys, ease, tuple)

    def scale(self, bone, keys, ease="smooth"):
        """Values are a factor or (x factor, y factor)."""
        return self._key("scale", self.rig.bones, bone, keys, ease, lambda s: s if isinstance(s, tuple) else (s, s))

    def fade(self, slot, keys, ease="linear"):
        """Values are opacities from 0 to 1."""
        return self._key("alpha", self.rig.slots, slot, keys, ease, lambda alpha: (alpha,))

    def tint(self, slot, keys, ease="linear"):
        """Values are '#rrggbb', which multiplies the drawing."""
        return self._key("colour", self.rig.slots, slot, keys, ease, channels)

    def show(self, slot, keys=True):
        """Values are an attachment's name, True for the one named like the slot, or None for nothing."""
        return self._key("attachment", self.rig.slots, slot, keys, "step", lambda v: slot if v is True else v or None)

    def wave(self, bone, rotate=0, move=None, scale=None, cycles=1, phase=0, around=0):
        """Swings to and fro without a seam: by degrees (about `around`), by (x, y), or by a share of its size."""
        count = WAVE_KEYS * cycles
        swings = [math.sin(2 * math.pi * (cycles * i / count + phase)) for i in range(count + 1)]
        if rotate:
            self.rotate(bone, [around + rotate * s for s in swings], "linear")
        if move:
            self.move(bone, [(move[0] * s, move[1] * s) for s in swings], "linear")
        if scale:
            x, y = scale if isinstance(scale, tuple) else (scale, scale)
            self.scale(bone, [(1 + x * s, 1 + y * s) for s in swings], "linear")
        return self

    def spin(self, bone, degrees=360):
        return self.rotate(bone, [0, degrees], "linear")

    def sample(self, kind, target, time, rest):
        """The value of a timeline at a time, as the engine computes it."""
        keys = self.timelines.get((kind, target))
        if not keys:
            return rest
        if time < keys[0][0]:
            return keys[0][1]
        for (start, value, ease), (end, following, _) in zip(keys, keys[1:]):
            if start <= time < end:
                if ease == "step":
                    return value
                share = EASINGS[ease]((time - start) / (end - start))
                return tuple(a + (b - a) * share for a, b in zip(value, following))
        return keys[-1][1]

    def _key(self, kind, targets, target, keys, ease, convert):
        where = f"animation '{self.name}', {kind} of '{target}'"
        self.rig.require(target in targets, f"{where}: no such bone or slot")
        self.rig.require((kind, target) not in self.timelines, f"{where}: keyed twice")
        if isinstance(keys, list):
            keys = {self.duration * i / max(1, len(keys) - 1): value for i, value in enumerate(keys)}
        elif not isinstance(keys, dict):
            keys = {0: keys}
        eases = [ease] * len(keys) if isinstance(ease, str) else [*ease, "linear"]
        self.rig.require(len(eases) == len(keys), f"{where}: needs an easing for each stretch")
        self.rig.require(set(eases) <= set(EASINGS), f"{where}: the easings are {', '.join(EASINGS)}")
        self.timelines[kind, target] = [(t, convert(keys[t]), e) for t, e in zip(sorted(keys), eases)]
        return self
