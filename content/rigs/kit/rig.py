"""A rig: the bones, slots, drawings, skins and animations of one skeleton.

Everything is in the coordinates of SVG: points, y down, angles in degrees clockwise, the origin where
the game places the skeleton. The export turns them into the engine's (y up).
"""

from collections import defaultdict
from dataclasses import dataclass, replace

from art.kit.declare import IMAGES, declaring_module
from art.kit.palette import WHITE
from art.kit.shapes import clipped, group, joined, rect

from .animation import Animation

DEFAULT_SKIN = "default"

# By the name of the declaring module.
RIGS = defaultdict(list)


@dataclass(frozen=True)
class Bone:
    parent: str | None
    at: tuple  # The joint, in the coordinates of the whole figure.
    rotation: float
    scale: tuple


@dataclass(frozen=True)
class Slot:
    bone: str
    attachment: str | None
    colour: str
    alpha: float
    additive: bool


@dataclass(frozen=True)
class Attachment:
    svg: str
    origin: tuple  # Where the drawing's (0, 0) lies, seen from the slot's bone.

    def doubled(self):
        return Attachment(self.svg and group(self.svg, scale=2), (2 * self.origin[0], 2 * self.origin[1]))


def _quartered(drawing):
    """The part right of and below the joint, which lies at minus the origin in the drawing's coordinates."""
    if not drawing.svg:
        return drawing
    x, y = -drawing.origin[0], -drawing.origin[1]
    return Attachment(clipped(rect(x, y, 10000, 10000, WHITE, line=0), drawing.svg), drawing.origin)


class Rig:
    """`density` is a whole number of pixels a point: twice the largest scale at which the game shows the skeleton."""

    def __init__(self, name, density=2, folder=IMAGES):
        self.name, self.density, self.folder = str(name), density, folder
        self.bones = {"root": Bone(None, (0, 0), 0, (1, 1))}
        self.slots = {}  # In drawing order, back to front.
        self.skins = {DEFAULT_SKIN: {}}
        self.animations = {}
        RIGS[declaring_module()].append(self)

    def bone(self, name, parent="root", at=(0, 0), rotation=0, scale=1):
        """A joint at `at`. Its rotation and scale turn and size all that hangs on it, about the joint."""
        self.require(name not in self.bones, f"the bone '{name}' is declared twice")
        self.require(parent in self.bones, f"the bone '{name}' hangs on the unknown bone '{parent}'")
        self.bones[name] = Bone(parent, at, rotation, scale if isinstance(scale, tuple) else (scale, scale))
        return name

    def slot(self, name, bone, svg=None, *, shows=True, colour="#ffffff", alpha=1, additive=False):
        """A layer in front of the earlier ones, with `svg` drawn in the coordinates of the whole figure.

        At rest it shows the attachment named like itself, or the one that `shows` names, or none (False).
        """
        self.require(name not in self.slots, f"the slot '{name}' is declared twice")
        self.require(bone in self.bones, f"the slot '{name}' hangs on the unknown bone '{bone}'")
        self.slots[name] = Slot(bone, name if shows is True else shows or None, colour, alpha, additive)
        if svg is not None:
            self.attach(name, svg)
        return name

    def part(self, name, svg=None, parent="root", at=(0, 0), rotation=0, scale=1, **look):
        """A bone and a slot in one: a limb drawn in its place on the figure, with its joint at `at`."""
        return self.slot(name, self.bone(name, parent, at, rotation, scale), svg, **look)

    def sprite(self, name, svg=None, parent="root", at=(0, 0), rotation=0, scale=1, **look):
        """A bone and a slot in one: a thing drawn around (0, 0) and put at `at`."""
        self.part(name, None, parent, at, rotation, scale, **look)
        if svg is not None:
            self.attach(name, svg, centred=True)
        return name

    def attach(self, slot, svg, name=None, skin=DEFAULT_SKIN, centred=False):
        """A further drawing for a slot ('' draws nothing). `centred`: it is drawn around the joint."""
        self.require(slot in self.slots, f"there is no slot '{slot}'")
        x, y = (0, 0) if centred else self.bones[self.slots[slot].bone].at
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name or slot] = Attachment(joined(svg), (-x, -y))

    def skin(self, name, drawings, centred=False):
        """A skin from {slot: svg} or {(slot, attachment): svg}. What it lacks comes from the default skin."""
        self.skins.setdefault(name, {})
        for key, svg in drawings.items():
            slot, attachment = key if isinstance(key, tuple) else (key, None)
            self.attach(slot, svg, attachment, name, centred)

    def animation(self, name, duration):
        self.require(name not in self.animations, f"the animation '{name}' is declared twice")
        self.require(duration > 0, f"the animation '{name}' has no length")
        self.animations[name] = Animation(self, name, duration)
        return self.animations[name]

    def sharpen(self, skins, slots):
        """Draws these slots at twice the density in a few skins that the game shows large. Call it last.

        A page has one density, so the drawings move, doubled in size, to twin slots on bones of half the scale.
        """
        ordered = {}
        for name, slot in self.slots.items():
            ordered[name] = slot
            if name not in slots:
                continue
            twin = self.bone(f"{name}Sharp", slot.bone, self.bones[slot.bone].at, scale=0.5)
            ordered[twin] = replace(slot, bone=twin)
            blanks = dict.fromkeys(self.skins[DEFAULT_SKIN][name], Attachment("", (0, 0)))
            self.skins[DEFAULT_SKIN][twin] = blanks
            for skin in (self.skins[skin] for skin in skins):
                skin[twin], skin[name] = {key: drawing.doubled() for key, drawing in skin[name].items()}, blanks
            for timelines in (animation.timelines for animation in self.animations.values()):
                for kind in ("attachment", "alpha", "colour"):
                    if (kind, name) in timelines:
                        timelines[kind, twin] = timelines[kind, name]
        self.slots = ordered

    def quarter(self, slots):
        """Draws each of these slots, which must look the same mirrored about either axis through its joint, as a
        quarter that is shown four times: a ring, a glow or a sunburst of an even count then takes a quarter of
        the page. Call it last.
        """
        ordered = {}
        for name, slot in self.slots.items():
            if name not in slots:
                ordered[name] = slot
                continue
            at = self.bones[slot.bone].at
            quarters = {id(skin): {key: _quartered(d) for key, d in skin[name].items()}
                        for skin in self.skins.values() if name in skin}
            for index, mirror in enumerate(((1, 1), (-1, 1), (1, -1), (-1, -1))):
                twin = name if index == 0 else f"{name}Mirror{index}"
                ordered[twin] = replace(slot, bone=self.bone(f"{name}Quarter{index}", slot.bone, at, scale=mirror))
                for skin in self.skins.values():
                    if id(skin) in quarters:
                        skin[twin] = quarters[id(skin)]
                for timelines in (animation.timelines for animation in self.animations.values()):
                    for kind in ("attachment", "alpha", "colour"):
                        if (kind, name) in timelines:
                            timelines[kind, twin] = timelines[kind, name]
        self.slots = ordered

    def unused_name(self, stem):
        return f"{stem}{len(self.bones)}"

    def require(self, condition, fault):
        if not condition:
            raise ValueError(f"rig {self.name}: {fault}")
