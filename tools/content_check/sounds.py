"""Every sound that the game names is among the built assets."""

import re

from assets import ROOT

SOUND_TABLE = ROOT / "src/framework/SoundManager.cpp"


def sound_files(content):
    named = re.findall(r'"([^"\s]+\.mp3)"', SOUND_TABLE.read_text(encoding="utf-8"))
    if not named:
        yield f"{SOUND_TABLE.name} names no sound; has the table moved?"
    yield from (f"{name} is missing" for name in named if name not in content.sounds)


CHECKS = [sound_files]
