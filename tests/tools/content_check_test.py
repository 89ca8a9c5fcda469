#!/usr/bin/python3
"""Breaks the real content in one place at a time, and expects the content check to name the fault."""

import os
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
sys.dont_write_bytecode = True

import check_content  # noqa: E402
from content_check import data_rules, figures, texts  # noqa: E402
from content_check.content import Content, Skeleton  # noqa: E402

ASSETS = Path(os.environ.get("DISHCART_ASSETS", ROOT / "build/assets"))
CHECKS = data_rules.CHECKS + texts.CHECKS + figures.CHECKS


def faults(content):
    return check_content.run([data_rules.ids_and_references], content) or check_content.run(CHECKS, content)


def without_region(atlas, name):
    def damage(content):
        regions = content.regions
        content.regions = lambda wanted: regions(wanted) - ({name} if wanted == atlas else set())

    return damage


def retimed(skeleton_name, animation, seconds=None):
    """The skeleton's animation takes that long; with no time, it is gone."""

    def damage(content):
        skeleton = content.skeleton

        def changed(wanted):
            found = skeleton(wanted)
            if wanted != skeleton_name or not found:
                return found
            lengths = {name: length for name, length in found.lengths.items() if name != animation}
            return Skeleton(lengths | ({animation: seconds} if seconds else {}), found.skins)

        content.skeleton = changed

    return damage


def setting(kind, seq, member, value):
    return lambda content: content.documents[kind][seq].update({member: value})


# (what goes wrong, the damage, a piece of the line that must name it)
CASES = [
    ("a recipe names an unknown ingredient", setting("food", 10010003, "mt1", 10009999), "ingredient 10009999"),
    ("a hero is removed", lambda c: c.hero.pop(10050050), "hero 10050050 is missing"),
    ("a text lacks one language", lambda c: c.texts["de"].pop(10010005), "text 10010005 is missing in de"),
    ("a quest is retuned but not reworded", setting("quest", 10160013, "target", 77), "target of 77"),
    ("the lots no longer add up", setting("building", 10120002, "max", 5), "must add up to the 14 lots"),
    ("a villager speaks a scripted talk", setting("npc", 10040005, "talk", 4), "villager 10040005 needs a talk"),
    ("the first floor is too hard", setting("monster", 10110001, "hp", 2000), "loses the first floor"),
    ("a dish has no icon", without_region("icon_material", "10010020"), "icon_material lacks 10010020"),
    ("a monster cannot die", retimed("10110007", "die"), "10110007 lacks the animation die"),
    ("a wind-up outlasts a knock-back", retimed("hero_ani", "bowattack1a", 0.4), "bowattack1a must be shorter"),
    ("a festival pays for an unknown dish", lambda c: c.event_goals["_santa_goal"][0].update(seq=1), "_santa_goal"),
]


class ContentCheckTest(unittest.TestCase):
    def test_each_fault_is_named(self):
        for story, damage, message in CASES:
            with self.subTest(story):
                content = Content(ROOT / "content/data", ASSETS)
                damage(content)
                found = faults(content)
                self.assertTrue(any(message in line for line in found), found)


if __name__ == "__main__":
    unittest.main()
