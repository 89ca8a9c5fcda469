"""The skeletons that the modules under content/rigs/ declare: for each a JSON file, an atlas and its page."""

import importlib
import json
from pathlib import Path

from . import CONTENT, Job, module_name
from .files import cached

RIGS = CONTENT / "rigs"
LARGEST_PAGE = 8192  # Pixels a side.


def jobs():
    return [Job(build_rigs, path) for path in sources()]


def sources():
    return sorted(path for path in RIGS.rglob("*.py") if path.parent != RIGS / "kit" and path.name != "__init__.py")


def load(path):
    from rigs.kit import rig

    importlib.import_module(module_name(path))
    return rig.RIGS[module_name(path)]


def build_rigs(out, path):
    for rig in load(path):
        drawings = list(dict.fromkeys(a.svg for skin in rig.skins.values() for _, _, a in _attachments(skin) if a.svg))
        regions, page = _page(rig, drawings)
        lines = (f"{name} {x} {y} {box[2]} {box[3]}\n" for name, (x, y), box in regions.values())
        stem = f"{rig.folder}/{rig.name}"
        out.write(f"{stem}.page.png", page)
        out.write(f"{stem}.atlas", f"{rig.name}.page.png\n{''.join(lines)}")
        out.write(f"{stem}.json", json.dumps(_skeleton(rig, regions), separators=(",", ":")))


def _attachments(skin):
    return [(slot, name, attachment) for slot, named in skin.items() for name, attachment in named.items()]


def _page(rig, drawings):
    """{drawing: (region's name, its place on the page, the box that it shows of the drawing)}, and the PNG."""
    from . import atlas, raster
    from .atlas import pack, page_png

    def make():
        parts = {i: part for i, svg in enumerate(drawings) if (part := raster.render_trimmed(svg, rig.density))}
        rig.require(parts, "nothing is drawn")
        size, places = pack([box[2:] for _, box in parts.values()])
        rig.require(max(size) * rig.density <= LARGEST_PAGE, "its drawings do not fit on a page")
        layout = [(i, place, box) for (i, (_, box)), place in zip(parts.items(), places)]
        images = [image for image, _ in parts.values()]
        return json.dumps(layout).encode() + b"\n" + page_png(size, places, images, rig.density)

    key = ["rig", Path(raster.__file__).read_bytes(), Path(atlas.__file__).read_bytes(), rig.density, *drawings]
    layout, _, page = cached(key, make).partition(b"\n")
    return {drawings[i]: (f"part{i}", place, box) for i, place, box in json.loads(layout)}, page


def _skeleton(rig, regions):
    """The engine has y up and angles anticlockwise, so both change sign here."""
    return {
        "bones": [_bone(rig, name, bone) for name, bone in rig.bones.items()],
        "slots": [_slot(name, slot) for name, slot in rig.slots.items()],
        "skins": [
            {"name": name, "attachments": [_attachment(*entry, regions) for entry in _attachments(skin)]}
            for name, skin in rig.skins.items()
        ],
        "animations": [
            {
                "name": name,
                "duration": a.duration,
                "timelines": [_timeline(*k, keys) for k, keys in a.timelines.items()],
            }
            for name, a in rig.animations.items()
        ],
    }


def _bone(rig, name, bone):
    x, y = rig.bones[bone.parent].at if bone.parent else (0, 0)
    place = {"x": bone.at[0] - x, "y": y - bone.at[1], "rotation": -bone.rotation}
    return {"name": name, "parent": bone.parent, **place, "scaleX": bone.scale[0], "scaleY": bone.scale[1]}


def _slot(name, slot):
    from rigs.kit.animation import channels

    look = {"colour": _rounded(channels(slot.colour)), "alpha": slot.alpha, "additive": slot.additive}
    return {"name": name, "bone": slot.bone, "attachment": slot.attachment, **look}


def _attachment(slot, name, attachment, regions):
    if attachment.svg not in regions:
        return {"slot": slot, "name": name}
    region, _, (left, top, _, height) = regions[attachment.svg]
    x, y = attachment.origin
    return {"slot": slot, "name": name, "region": region, "x": x + left, "y": -(y + top + height)}


def _timeline(kind, target, keys):
    signs = {"rotate": (-1,), "translate": (1, -1)}.get(kind, (1, 1, 1))

    def exported(value):
        return value if kind == "attachment" else _rounded(sign * number for sign, number in zip(signs, value))

    return {"kind": kind, "target": target, "keys": [[round(t, 4), exported(v), ease] for t, v, ease in keys]}


def _rounded(numbers):
    return [round(number, 3) for number in numbers]
