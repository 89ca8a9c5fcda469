"""The content as the checks see it: documents by kind, text tables by language, atlases and skeletons by name."""

import json
from collections import namedtuple

from assets.text import LANGUAGES


def span(first, last):
    return set(range(first, last + 1))


# The ids that the game's code names or counts through. A document may hold more, unless its list is closed.
REQUIRED_IDS = {
    "ingredient": span(10000101, 10000153),
    "food": span(10010001, 10010067),
    "weapon": span(10020001, 10020038) - {10020020},
    "npc": span(10040001, 10040020),
    "hero": span(10050001, 10050102),
    "armor": {10070001},
    "achievement": span(10080001, 10080028),
    "monster": span(10110001, 10110042),
    "building": span(10120001, 10120008),
    "passive": span(10130001, 10130014),
    "talk": set(),
    "quest": span(10160001, 10160090),
    "item": span(10170001, 10170055),
    "dress": span(10190001, 10190019),
    "etc": span(10220000, 10220010) - {10220005},
}
CLOSED_LISTS = ("weapon", "achievement", "building", "quest", "dress")

# Seconds by animation, and the pairs of slot and attachment by skin.
Skeleton = namedtuple("Skeleton", "lengths skins")


class Content:
    """Each document is also an attribute, a map from id to record: `content.food[10010001]`."""

    def __init__(self, data, assets):
        self.documents = {kind: {r["seq"]: r for r in _read(data / f"{kind}_data.json")} for kind in REQUIRED_IDS}
        vars(self).update(self.documents)
        self.event_goals = _read(data / "event_goals.json")
        self.texts = {language: _read_texts(assets, language) for language in LANGUAGES}
        self.sounds = {path.name for path in (assets / "res/sound").glob("*.mp3")}
        self._atlases = {path.stem: path for path in assets.rglob("*.atlas")}

    def regions(self, atlas):
        """The names in an atlas; none when it is missing."""
        lines = self._atlases[atlas].read_text(encoding="utf-8").splitlines() if atlas in self._atlases else []
        return {line.split(" ")[0] for line in lines[1:]}

    def skeleton(self, name):
        """None when it is missing."""
        if name not in self._atlases:
            return None
        skeleton = _read(self._atlases[name].with_suffix(".json"))
        return Skeleton(
            {animation["name"]: animation["duration"] for animation in skeleton["animations"]},
            {skin["name"]: {(a["slot"], a["name"]) for a in skin["attachments"]} for skin in skeleton["skins"]},
        )


def recipe(dish):
    """A dish's ingredients, as a map from id to count."""
    return {dish[f"mt{slot}"]: dish.get(f"mt{slot}_cnt", 0) for slot in range(1, 5) if dish.get(f"mt{slot}")}


def _read(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except ValueError as error:
        raise ValueError(f"{path}: {error}") from None


def _read_texts(assets, language):
    suffix = "" if language == "kor" else f"_{language}"
    return {r["seq"]: r.get(language, "") for r in _read(assets / f"res/json/text_data{suffix}.json")}
