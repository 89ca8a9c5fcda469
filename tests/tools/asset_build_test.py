#!/usr/bin/python3
"""Runs the asset build on a small project of its own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
SQUARE = "from art.kit import *\npicture({name!r}, 10, 6, rect(0, 0, 10, 6, {color}, line=0), density={density})\n"


def square(name, color="RED", density=2):
    return SQUARE.format(name=name, color=color, density=density)


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for folder in ("tools", "content/art/kit"):
            shutil.copytree(ROOT / folder, self.root / folder)
        self.assets = self.root / "build/assets"
        self.images = self.assets / "res/image"

    def write(self, sources):
        for name, text in sources.items():
            path = self.root / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")

    def run_build(self, stages=("pictures", "text", "data")):
        command = [sys.executable, "tools/build_assets.py", *(f"--only={stage}" for stage in stages)]
        environment = {**os.environ, "DISHCART_ASSET_CACHE": ""}
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def build(self, sources, **options):
        self.write(sources)
        result = self.run_build(**options)
        self.assertEqual(result.returncode, 0, result.stderr)

    def pixel(self, name, place=(0, 0)):
        with Image.open(self.images / name) as image:
            return image.convert("RGBA").getpixel(place)

    def test_a_picture_says_how_many_pixels_make_a_point(self):
        self.build({"art/a.py": square("fine") + square("coarse", density=1)})
        for name, size, dpi in (("fine", (20, 12), 144), ("coarse", (10, 6), 72)):
            with Image.open(self.images / f"{name}.png") as image:
                self.assertEqual((image.size, round(image.info["dpi"][0])), (size, dpi))

    def test_outputs_follow_their_sources(self):
        user = "from art.base import COLOR\n" + square("user", "COLOR")
        self.build({"art/base.py": "COLOR = '#ff0000'\n" + square("base"), "art/user.py": user})
        untouched = (self.images / "base.png").stat().st_mtime_ns

        self.build({"art/base.py": "COLOR = '#0000ff'\n" + square("base")})
        self.assertEqual(self.pixel("user.png"), (0, 0, 255, 255))
        self.assertEqual((self.images / "base.png").stat().st_mtime_ns, untouched)

        (self.images / "base.png").unlink()
        (self.root / "content/art/user.py").rename(self.root / "content/art/moved.py")
        self.build({})
        self.build({}, stages=["text"])
        self.assertEqual(sorted(os.listdir(self.images)), ["base.png", "user.png"])

        (self.root / "content/art/moved.py").unlink()
        self.build({})
        self.assertEqual(os.listdir(self.images), ["base.png"])

    def test_atlas_regions_hold_their_drawings_and_keep_apart(self):
        regions = "Drawing(n, 5 + n, 20 - n, rect(0, 0, 30, 30, f'#{n:02x}0000', line=0)) for n in range(12)"
        self.build({"art/a.py": f"from art.kit import *\natlas('icons', [{regions}])"})
        page, *lines = (self.images / "icons.atlas").read_text().splitlines()
        self.assertEqual(len(lines), 12)
        for name, x, y, width, height in (map(int, line.split()) for line in lines):
            right, bottom = 2 * (x + width), 2 * (y + height)
            for corner in ((2 * x, 2 * y), (right - 1, bottom - 1)):
                self.assertEqual(self.pixel(page, corner), (name, 0, 0, 255))
            for outside in ((right, 2 * y), (2 * x, bottom)):
                self.assertEqual(self.pixel(page, outside)[3], 0)

    def test_texts_become_tables_and_names(self):
        self.build(
            {"text/t.txt": '# Note\n7 | Hello | "a\\nb " | 한 | c | d | e | f | g\n8 | - | a | b | c | d | e | f | g'}
        )
        for name, first in (("text_data_eng", {"seq": 7, "eng": "a\nb "}), ("text_data", {"seq": 7, "kor": "한"})):
            self.assertEqual(json.loads((self.assets / f"res/json/{name}.json").read_bytes())[0], first)
        header = (self.root / "build/generated/text/t.h").read_text()
        self.assertEqual([line for line in header.splitlines() if "=" in line], ["inline constexpr int Hello = 7;"])

    def test_a_bad_source_stops_every_build_with_file_and_reason(self):
        words = " | a" * 7
        cases = (
            ({"text/a.txt": f"1 | A{words}", "text/b.txt": f"\n1 | B{words}"}, "b.txt:2: id 1 is already defined"),
            ({"text/a.txt": f"1 | A{words}\n2 | A{words}"}, "a.txt:2: name A is already defined"),
            ({"text/a.txt": "1 | A | a | b"}, "a.txt:1: 4 cells"),
            ({"text/a.txt": "1 | A" + " | %s %d" * 6 + " | %d %s"}, "a.txt:1: the sp text's placeholders"),
            ({"data/food_data.json": '[\n{"seq": 1},\n]'}, "food_data.json:3:"),
            ({"data/food_data.json": '[{"seq": 1}, {"seq": 1}]'}, "food_data.json: id 1 is defined twice"),
            ({"art/a.py": square("x"), "art/b.py": square("x")}, "b.py: x.png is already defined by content/art/a.py"),
            ({"art/a.py": square("x", "MAUVE")}, "content/art/a.py:2"),
            ({"art/a.svg": '<svg width="4" height="4"><g></svg>'}, "content/art/a.svg: "),
        )
        for sources, message in cases:
            with self.subTest(message):
                self.write(sources)
                results = [self.run_build(), self.run_build()]
                for name in sources:
                    (self.root / "content" / name).unlink()
                for result in results:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
