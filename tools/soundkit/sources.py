"""Turns one source of content/audio into its MP3 files. A bad source raises an error with the reason."""
import runpy

from . import master, score
from .synth import Effect, fold

SHORTEST_TUNE = 30  # seconds


def _tune(source):
    seconds = score.loop_seconds(source.read_text())
    if seconds < SHORTEST_TUNE:
        raise ValueError(f"the tune lasts {seconds:.0f} s; it needs {SHORTEST_TUNE} s or more")
    sound = master.level(fold(score.play(source), seconds), master.overall_loudness, master.MUSIC_LOUDNESS)
    return {source.stem: master.encode(sound, loop=True)}


def _effect(sound, gain=0, loop=False):
    sound = master.level(sound, master.peak_loudness, master.EFFECT_LOUDNESS + gain)
    return master.encode(sound if loop else master.trim(sound), loop)


def _jingle(source):
    return {source.stem: _effect(score.play(source))}


def _recipes(source):
    return {name: _effect(recipe.render(), recipe.gain, recipe.loop)
            for name, recipe in runpy.run_path(str(source)).items() if isinstance(recipe, Effect)}


_MAKERS = {"music": _tune, "jingles": _jingle, "effects": _recipes}


def make(source):
    """The files that a source stands for, as {file name: bytes}."""
    maker = _MAKERS[source.parent.name]
    return {f"{name}.mp3": data for name, data in maker(source).items()}
