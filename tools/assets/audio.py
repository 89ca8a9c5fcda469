"""Music and effects: the scores and recipes of content/audio, as MP3 files (see docs/audio.md)."""

import io
import zipfile

from . import CONTENT, ROOT, Job, files

AUDIO = CONTENT / "audio"
KIT = ROOT / "tools" / "soundkit"
PATTERNS = ("music/*.abc", "jingles/*.abc", "effects/*.py")


def jobs():
    return [Job(build_sounds, path) for pattern in PATTERNS for path in sorted(AUDIO.glob(pattern))]


def build_sounds(out, path):
    from soundkit import sources

    key = [path.relative_to(AUDIO), path.read_bytes(), *(module.read_bytes() for module in sorted(KIT.glob("*.py")))]
    with zipfile.ZipFile(io.BytesIO(files.cached(key, lambda: _bundle(sources.make(path))))) as bundle:
        for name in bundle.namelist():
            out.write(f"res/sound/{name}", bundle.read(name))


def _bundle(sounds):
    """A source may make several files, and the cache holds one for each key."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as bundle:
        for name, data in sounds.items():
            bundle.writestr(name, data)
    return buffer.getvalue()
