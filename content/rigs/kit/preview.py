"""Poses of a rig as SVG, for contact sheets and portraits."""

from .animation import Animation, channels
from .rig import DEFAULT_SKIN

WHITE = (1, 1, 1)


def _transforms(rig, animation, time):
    transforms = {}
    for name, bone in rig.bones.items():
        base = rig.bones[bone.parent].at if bone.parent else (0, 0)
        dx, dy = animation.sample("translate", name, time, (0, 0))
        (turn,) = animation.sample("rotate", name, time, (0,))
        sx, sy = animation.sample("scale", name, time, (1, 1))
        transforms[name] = (
            f"{transforms.get(bone.parent, '')} "
            f"translate({bone.at[0] - base[0] + dx:.3f} {bone.at[1] - base[1] + dy:.3f}) "
            f"rotate({bone.rotation + turn:.3f}) "
            f"scale({bone.scale[0] * sx or 0.001:.4f} {bone.scale[1] * sy or 0.001:.4f})"
        )
    return transforms


def _tinted(svg, colour):
    if colour == WHITE:
        return svg
    r, g, b = colour
    name = f"tint{r:.3f}{g:.3f}{b:.3f}".replace(".", "")
    return (
        f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{r} 0 0 0 0 '
        f'0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter><g filter="url(#{name})">{svg}</g>'
    )


def pose(rig, skin=DEFAULT_SKIN, animation=None, time=0, attachments=None):
    """The figure at a time of an animation, or at rest. `attachments` is {slot: attachment or None}."""
    playing = rig.animations[animation] if animation else Animation(rig, "", 1)
    transforms, layers = _transforms(rig, playing, time), []
    for name, slot in rig.slots.items():
        shown = playing.sample("attachment", name, time, (attachments or {}).get(name, slot.attachment))
        attachment = rig.skins[skin].get(name, {}).get(shown) or rig.skins[DEFAULT_SKIN].get(name, {}).get(shown)
        if not attachment or not attachment.svg:
            continue
        (alpha,) = playing.sample("alpha", name, time, (slot.alpha,))
        svg = _tinted(attachment.svg, playing.sample("colour", name, time, channels(slot.colour)))
        blend = ' style="mix-blend-mode:screen"' if slot.additive else ""
        layers.append(
            f'<g transform="{transforms[slot.bone]} translate({attachment.origin[0]} '
            f'{attachment.origin[1]})" opacity="{alpha:.3f}"{blend}>{svg}</g>'
        )
    return "".join(layers)
