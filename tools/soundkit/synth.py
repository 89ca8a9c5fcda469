"""What effect recipes are made of. A sound is a mono numpy array; times are seconds, pitches hertz."""
import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

RATE = 44100

# The overtones of struck things, as (ratio to the fundamental, level).
BAR = [(1, 1), (2.76, 0.25), (5.4, 0.08)]
BELL = [(1, 1), (1.004, 0.4), (2.32, 0.45), (3.01, 0.2), (4.25, 0.15)]


@dataclass
class Effect:
    render: Callable[[], np.ndarray]
    gain: float
    loop: bool


def effect(gain=0, loop=False):
    """Marks a function as the recipe of the file of its name; `gain` is in dB from the common loudness."""
    return lambda render: Effect(render, gain, loop)


def samples(seconds):
    return round(seconds * RATE)


def _time(seconds):
    return np.arange(samples(seconds)) / RATE


def _chance(*arguments):
    """The same arguments give the same draws, so a recipe always makes the same file."""
    return np.random.default_rng(zlib.crc32(repr(arguments).encode()))


def pitch(note):
    """The frequency of a natural note such as "C6"."""
    return 440 * 2 ** (("C.D.EF.G.A.B".index(note[0]) - 9) / 12 + int(note[1]) - 4)


def _glide(contour, seconds):
    return np.exp(np.interp(_time(seconds), np.linspace(0, seconds, len(contour)), np.log(contour)))


def decay(seconds, attack=0.001):
    """The envelope of something struck; it ends at zero."""
    t = _time(seconds)
    return np.minimum(t / attack, 1) * np.exp(-4 * t / seconds) * (1 - t / seconds)


def swell(seconds):
    """An envelope that rises and falls again."""
    return np.sin(np.pi * _time(seconds) / seconds)


def wobble(seconds, hertz, depth):
    """An envelope that wanders around 1. Its end joins its start."""
    return 1 + depth * noise(seconds, hertz / 4, hertz)


def tone(contour, seconds, harmonics=1):
    """Glides through the pitches of `contour`; more harmonics make it buzz."""
    phase = 2 * np.pi * np.cumsum(_glide(contour, seconds)) / RATE
    return sum(np.sin(n * phase) / n for n in range(1, harmonics + 1))


def ring(hertz, seconds, overtones):
    """A struck object, whose higher overtones die sooner."""
    t = _time(seconds)
    parts = (level * np.sin(2 * np.pi * hertz * ratio * t) * np.exp(-(ratio - 1) * t / seconds)
             for ratio, level in overtones if hertz * ratio < RATE / 2.5)
    return sum(parts) * decay(seconds)


def chime(notes, step, seconds):
    """The notes of a text such as "C6 E6 G6", struck `step` apart."""
    return mix(*[(i * step, 1, ring(pitch(note), seconds, BAR)) for i, note in enumerate(notes.split())])


def band(sound, low, high):
    """Keeps what lies between two frequencies."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = (1 + (low / hertz) ** 6) ** -0.5 * (1 + (hertz / high) ** 6) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * response, len(sound))


def noise(seconds, low, high):
    """A band of noise, about as strong as a tone. Its end joins its start."""
    sound = band(_chance(seconds, low, high).standard_normal(samples(seconds)), low, high)
    return 0.6 * sound / sound.std()


def whoosh(seconds, start, end):
    """Air rushing from one pitch to another."""
    width = min(start, end) / 2
    return 1.5 * noise(seconds, width / 20, width) * tone([start, end], seconds) * swell(seconds) ** 2


def mix(*layers):
    """Adds up layers of (start, level, sound)."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        result[samples(start):samples(start) + len(sound)] += level * sound
    return result


def scatter(seconds, count, grain):
    """Spreads `count` sounds made by `grain(random generator)` unevenly over a time, at varied levels."""
    rng = _chance(seconds, count)
    return mix(*[((i + rng.random()) * seconds / count, rng.uniform(0.35, 1), grain(rng)) for i in range(count)])


def fold(sound, seconds):
    """Makes a loop: what rings on past the end is laid over the start."""
    length = samples(seconds)
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        lap = sound[start:start + length]
        loop[:len(lap)] += lap
    return loop
