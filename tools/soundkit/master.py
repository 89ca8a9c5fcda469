"""Brings sounds to an even loudness and writes them as MP3."""
import tempfile
from pathlib import Path

import numpy as np

from .score import run
from .synth import RATE, samples

MUSIC_LOUDNESS = -22  # LUFS over the whole tune
EFFECT_LOUDNESS = -16  # LUFS over an effect's loudest moment
MOMENT = 0.2  # seconds
CEILING = 10 ** (-3 / 20)  # room for the encoder's overshoot and for the music underneath
SILENCE = 10 ** (-54 / 20)  # of the peak
MP3_FRAME = 1152  # samples


def _weighted_power(sound):
    """Power for each sample as the ear weighs it: close to the K curve of ITU-R BS.1770."""
    length = 1 << (len(sound) + samples(MOMENT)).bit_length()
    squared = np.fft.rfftfreq(length, 1 / RATE) ** 2
    treble = (squared / 1680**2) ** 2
    curve = squared / (squared + 38**2) * np.sqrt((1 + 2.51 * treble) / (1 + treble))
    channels = sound.reshape(len(sound), -1).T
    heard = np.fft.irfft(np.fft.rfft(channels, length) * curve)[:, :len(sound) + samples(MOMENT)]
    return 2 * (heard**2).mean(axis=0)  # mono comes out of both speakers


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def overall_loudness(sound):
    return _lufs(_weighted_power(sound).sum() / len(sound))


def peak_loudness(sound):
    energy, window = np.cumsum(np.append(0, _weighted_power(sound))), samples(MOMENT)
    return _lufs((energy[window:] - energy[:-window]).max() / window)


def level(sound, measure, target):
    """Scales a sound to the target loudness, or as near as it goes without clipping."""
    peak = np.abs(sound).max()
    if not np.isfinite(peak) or peak < 1e-5:
        raise ValueError("the sound is silent or holds invalid samples")
    return sound * min(10 ** ((target - measure(sound)) / 20), CEILING / peak)


def trim(sound):
    """Cuts the silence from both ends, and fades the last of the tail."""
    strength = np.abs(sound.reshape(len(sound), -1)).max(axis=1)
    audible = np.flatnonzero(strength >= SILENCE * strength.max())
    sound = sound[audible[0]:audible[-1] + 1]
    return (sound.T * np.minimum(np.arange(len(sound))[::-1] / samples(0.01), 1)).T


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


def _skip_at_both_ends(mp3, count):
    """Adds to the numbers of samples that the LAME tag tells a decoder to drop first and last."""
    tag = mp3.index(b"LAME")
    gaps, checksum = slice(tag + 21, tag + 24), tag + 34  # two 12-bit numbers; the tag's CRC
    mp3[gaps] = (int.from_bytes(mp3[gaps], "big") + (count << 12) + count).to_bytes(3, "big")
    mp3[checksum:checksum + 2] = _crc16(mp3[:checksum]).to_bytes(2, "big")


def encode(sound, loop):
    """The MP3 file of a sound. It decodes to exactly the sound's length."""
    if loop:
        # The encoder smears a sudden start or end, so it is shown the other side of the seam too.
        sound = np.concatenate([sound[-MP3_FRAME:], sound, sound[:MP3_FRAME]])
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "sound.mp3")
        run("lame", "--quiet", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "--little-endian",
            "-m", "m" if sound.ndim == 1 else "j", "-V", 4, "--noreplaygain", "-", path,
            data=np.round(sound * 32767).astype("<i2").tobytes())
        mp3 = bytearray(path.read_bytes())
    if loop:
        _skip_at_both_ends(mp3, MP3_FRAME)
    return bytes(mp3)
