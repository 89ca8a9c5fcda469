"""Plays scores in ABC notation on General MIDI instruments."""
import re
import subprocess
import tempfile
from collections import Counter
from fractions import Fraction
from pathlib import Path

import numpy as np

from .synth import RATE

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


def run(*command, data=None):
    """Runs a tool and returns what it printed; its complaint becomes the error."""
    try:
        done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    except FileNotFoundError:
        raise ValueError(f"{command[0]} is not installed (see tools/packages.txt)") from None
    printed = (done.stdout + done.stderr).decode(errors="replace").strip()
    if done.returncode:
        raise ValueError(f"{command[0]} failed: {printed}")
    return printed


def _bars_by_part(body):
    bars = {}
    part = voice = None
    for line in body.splitlines():
        if line.startswith("P:"):
            part = line[2:].strip()
        elif line.startswith("V:"):
            voice = line[2:].split()[0]
        elif "|" in line and not line.startswith("%"):
            if re.search(r":\||\|:|\|\|", line):
                raise ValueError("use plain bar lines, and repeat parts with the P: field")
            bars.setdefault(part, Counter())[voice] += line.count("|")
    voices = sorted({voice for counts in bars.values() for voice in counts})
    for part, counts in bars.items():
        if len({counts[voice] for voice in voices}) > 1:
            found = ", ".join(f"voice {voice} has {counts[voice]}" for voice in voices)
            raise ValueError(f"the voices of part {part} differ in their number of bars: {found}")
    return {part: max(counts.values()) for part, counts in bars.items()}


def loop_seconds(text):
    """The time from a tune's first bar line to its last."""
    header, _, body = text.partition("\nK:")

    def field(name, pattern, example):
        found = re.search(rf"^{name}:\s*{pattern}\s*$", header, re.MULTILINE)
        if not found:
            raise ValueError(f"the header needs a line like {name}:{example}")
        return found.groups()

    (metre,) = field("M", r"(\d+/\d+)", "4/4")
    beat, per_minute = field("Q", r"(\d+/\d+)=(\d+)", "1/4=120")
    (order,) = field("P", r"([A-Z]+)", "ABAC")
    bars = _bars_by_part(body)
    if missing := set(order) - set(bars):
        raise ValueError(f"part {min(missing)} is played but not written")
    return float(sum(bars[part] for part in order) * Fraction(metre) / Fraction(beat) * 60 / int(per_minute))


def play(source):
    """The stereo sound of an ABC file, with the tail of its reverberation."""
    if not Path(SOUND_FONT).exists():
        raise ValueError(f"{SOUND_FONT} is not installed (see tools/packages.txt)")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        # A bar of the wrong length is only a warning to abc2midi, but it would put the voices out of step.
        if faults := re.findall(r"^(?:Error|Warning).*", run("abc2midi", source, "-o", midi), re.MULTILINE):
            raise ValueError(faults[0])
        run("fluidsynth", "-niq", "-r", RATE, "-C", 0, "-o", "synth.reverb.room-size=0.5",
            "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
