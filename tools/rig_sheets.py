#!/usr/bin/python3
"""Draws skeletons into build/sheets/, straight from the sources: a strip of each animation, or all skins.

A subject is a folder or module of content/rigs ("effects", "effects/fever"), or a pattern of skeleton names.
"""

import argparse
import fnmatch
import re
import sys

sys.dont_write_bytecode = True

from assets import raster, rigs, runner
from rigs.kit.preview import pose
from sheets import GAP, SHEET_WIDTH, save_sheets

ORIGIN_MARK = '<path d="M-5 0h10M0-5v10" stroke="#d0208f" stroke-width=".7"/>'


def rigs_of(subject):
    root = rigs.RIGS / subject
    if sources := [path for path in rigs.sources() if root in (path.with_suffix(""), *path.parents)]:
        return [rig for path in sources for rig in rigs.load(path)]
    return [rig for path in rigs.sources() for rig in rigs.load(path) if fnmatch.fnmatchcase(rig.name, subject)]


def pictures_of(poses, zoom):
    """The poses in frames of one size, which holds them all."""
    poses = [svg + ORIGIN_MARK for svg in poses]
    boxes = [raster.render_trimmed(svg, 1)[1] for svg in poses]
    left, top = (min(box[axis] for box in boxes) for axis in (0, 1))
    right, bottom = (max(box[axis] + box[axis + 2] for box in boxes) for axis in (0, 1))
    frame = (left, top, right - left, bottom - top)
    return [raster.render(svg, frame, zoom(frame[2])) for svg in poses], f"x {left}..{right}, y {top}..{bottom}"


def strips(rig, args):
    from PIL import Image

    skin = args.skin or list(rig.skins)[min(1, len(rig.skins) - 1)]
    room = SHEET_WIDTH - 2 * GAP - args.frames
    for name in fnmatch.filter(rig.animations, args.animation):
        duration = rig.animations[name].duration
        times = [duration * i / (args.frames - 1) for i in range(args.frames)]
        poses = [pose(rig, skin, name, time, args.show) for time in times]
        frames, reach = pictures_of(poses, lambda width: min(args.zoom, room / args.frames / width))
        strip = Image.new("RGBA", (frames[0].width * len(frames), frames[0].height))
        for index, frame in enumerate(frames):
            strip.paste(frame, (index * frame.width, 0))
        yield f"{rig.name} {name}\n{duration} s, {reach}", strip


def skins(rig, args):
    names = fnmatch.filter(list(rig.skins)[1:] or rig.skins, args.skin or "*")
    first = next(iter(fnmatch.filter(rig.animations, args.animation)), None)
    frames, _ = pictures_of([pose(rig, name, first, 0, args.show) for name in names], lambda _: args.zoom)
    return [(f"{rig.name}\n{name}", frame) for name, frame in zip(names, frames)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subject")
    parser.add_argument("animation", nargs="?", default="*", help="a pattern of animation names")
    parser.add_argument("--skins", action="store_true", help="one pose of each skin, in place of strips")
    parser.add_argument("--skin", help="the skin of the strips; with --skins, a pattern of skin names")
    parser.add_argument("--show", action="append", default=[], metavar="SLOT=ATTACHMENT")
    parser.add_argument("--frames", type=int, default=8, choices=range(2, 25), metavar="N")
    parser.add_argument("--zoom", type=float, default=1, help="pixels a point on the sheet")
    args = parser.parse_args()
    args.show = dict(entry.split("=") for entry in args.show)
    try:
        tiles = [tile for rig in rigs_of(args.subject) for tile in (skins if args.skins else strips)(rig, args)]
    except Exception as error:
        sys.exit(f"error: {runner.describe(error, args.subject)}")
    if not tiles:
        sys.exit(f"error: nothing matches '{args.subject}' '{args.animation}'")
    subject = re.sub(r"\W+", "-", args.subject).strip("-_") or "all"
    save_sheets(f"rig-{subject}{'-skins' if args.skins else ''}", tiles)


if __name__ == "__main__":
    main()
