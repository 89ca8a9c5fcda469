#!/usr/bin/python3
"""Opens every screen and popup in every language, and in a tall frame with a banner; draws them on contact sheets
in build/sheets/, and lists the labels that are hard to read. The way is written in tests/tour/."""

import argparse
import concurrent.futures
import dataclasses
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw, ImageFont

from assets import ROOT, fixed

CHAPTERS = {path.stem: path for path in sorted((ROOT / "tests/tour").glob("*.play"))}
LATE_GAME = ROOT / "tests/journeys/steps/late-game.play"
NEW_PLAYERS_CHAPTER = "start"
# Edition: (the driver's flags, the player's settings.conf)
EDITIONS = {code: (["--lang", code], "") for code in ["en", "ko", "ja", "zh-Hans", "zh-Hant", "de", "es"]}
EDITIONS["tall"] = (["--size", "1080x2400"], "banner_height = 150\n")

COLUMNS, ROWS, GAP, CAPTION_HEIGHT = 3, 2, 8, 28
BACKDROP, CAPTION = "#1d2524", "#fff3d9"


@dataclasses.dataclass
class Walk:
    """One chapter in one edition."""

    chapter: str
    edition: str
    stops: list = dataclasses.field(default_factory=list)
    classes: set = dataclasses.field(default_factory=set)
    flaws: dict = dataclasses.field(default_factory=dict)  # The flaw, and the first stop that shows it.
    failure: str = ""

    def read(self, output):
        for line in output.splitlines():
            kind, _, rest = line.partition(" ")
            if kind == "stop":
                name, *classes = rest.split()
                self.stops.append(name)
                self.classes.update(classes)
            elif kind == "flaw":
                self.flaws.setdefault(rest, self.stops[-1])


def screen_classes():
    """The scenes, layers and popups of the game, without those that only serve as a base."""
    declaration = re.compile(r"^class (\w+)(?: final)?\s*:\s*public (\w+)", re.MULTILINE)
    bases = dict(pair for path in (ROOT / "src").rglob("*.h") for pair in declaration.findall(path.read_text()))

    def is_screen(name):
        return name in ("CommonLayer", "CommonScene") or (name in bases and is_screen(bases[name]))

    return {name for name in bases if is_screen(name)} - set(bases.values())


def drive(driver, script, user_directory, flags=(), environment=None):
    return subprocess.run([driver, script, "--user-dir", user_directory, *flags], capture_output=True, text=True,
                          errors="replace", env=os.environ | (environment or {}))


def draw_sheets(walk, shots, folder):
    font = ImageFont.truetype(str(fixed.FONT), 20)
    for number, first in enumerate(range(0, len(walk.stops), COLUMNS * ROWS), 1):
        names = walk.stops[first:first + COLUMNS * ROWS]
        pictures = [Image.open(shots / f"{name}.png") for name in names]
        width, height = pictures[0].width + GAP, pictures[0].height + CAPTION_HEIGHT
        sheet = Image.new("RGB", (width * min(COLUMNS, len(names)), height * -(-len(names) // COLUMNS)), BACKDROP)
        for index, (name, picture) in enumerate(zip(names, pictures)):
            x, y = index % COLUMNS * width + GAP // 2, index // COLUMNS * height
            ImageDraw.Draw(sheet).text((x, y), name, CAPTION, font)
            sheet.paste(picture, (x, y + CAPTION_HEIGHT))
        sheet.save(folder / f"{walk.chapter}-{number}.png", compress_level=1)


def take_walk(walk, scratch, args):
    flags, settings = EDITIONS[walk.edition]
    home = scratch / f"{walk.chapter}-{walk.edition}"
    if walk.chapter == NEW_PLAYERS_CHAPTER:
        home.mkdir()
    else:
        shutil.copytree(scratch / "player", home)
    (home / "settings.conf").write_text(settings)
    sheets = args.build / "sheets" / f"tour-{walk.edition}"
    shots = args.build / "shots" / f"tour-{walk.edition}" / walk.chapter
    result = drive(args.build / "dishcart-drive", CHAPTERS[walk.chapter], home,
                   [*flags, "--failure-shot", shots / "failure.png"],
                   {} if args.no_sheets else {"DISHCART_SHOTS": str(shots)})
    walk.read(result.stdout)
    if result.returncode != 0:
        walk.failure = result.stderr or f"exit code {result.returncode}"
    if not args.no_sheets:
        sheets.mkdir(parents=True, exist_ok=True)
        for old in sheets.glob(f"{walk.chapter}-*.png"):
            old.unlink()
        draw_sheets(walk, shots, sheets)


def print_flaws(walks):
    flaws = defaultdict(dict)
    for walk in walks:
        for flaw, stop in walk.flaws.items():
            flaws[walk.edition].setdefault(flaw, f"{walk.chapter}/{stop}")
    for edition, found in flaws.items():
        for flaw, place in found.items():
            print(f"{edition} {place}: {flaw}")


def failures_of(walks, whole_game):
    failures = [f"{walk.failure}{walk.chapter} failed in {walk.edition}" for walk in walks if walk.failure]
    if failures or not whole_game:
        return failures
    missed = defaultdict(screen_classes)
    for walk in walks:
        missed[walk.edition] -= walk.classes
    return [f"no stop in {edition} shows {', '.join(sorted(names))}" for edition, names in missed.items() if names]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--chapters", nargs="+", choices=CHAPTERS, default=list(CHAPTERS))
    parser.add_argument("--editions", nargs="+", choices=EDITIONS, default=list(EDITIONS))
    parser.add_argument("--no-sheets", action="store_true", help="play and check, but draw nothing")
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the build folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()

    walks = [Walk(chapter, edition) for edition in args.editions for chapter in args.chapters]
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        player = drive(args.build / "dishcart-drive", LATE_GAME, Path(scratch) / "player")
        if player.returncode != 0:
            sys.exit(player.stderr)
        list(pool.map(lambda walk: take_walk(walk, Path(scratch), args), walks))

    print_flaws(walks)
    print(f"{sum(len(walk.stops) for walk in walks)} stops in {', '.join(args.editions)}")
    if failures := failures_of(walks, whole_game=set(args.chapters) == set(CHAPTERS)):
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
