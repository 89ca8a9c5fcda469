"""Safe writing, and the cache of everything that is slow to make."""

import hashlib
import os
import threading
from pathlib import Path

from . import ROOT

_cache = ROOT / "build" / "asset-cache"


def use_default_cache(folder):
    global _cache
    _cache = folder


def write_if_changed(path, data):
    """Readers see the old file or the new one, never half of it; an equal file keeps its time."""
    if not path.is_symlink() and path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(data)
    draft.replace(path)


def cached(key, make):
    """The bytes that `make()` gives, made once for each key: a list of texts, bytes and numbers that decide them.

    Several builds may share the folder that DISHCART_ASSET_CACHE names.
    """
    digest = hashlib.sha256()
    for part in key:
        data = part if isinstance(part, bytes) else str(part).encode()
        digest.update(b"%d:%b" % (len(data), data))
    name = digest.hexdigest()
    path = Path(os.environ.get("DISHCART_ASSET_CACHE") or _cache) / name[:2] / name[2:]
    if path.is_file():
        return path.read_bytes()
    data = make()
    write_if_changed(path, data)
    return data


class Output:
    """Where a job puts its files. Paths are relative to the assets' root: "res/sound/click.mp3"."""

    def __init__(self, assets, headers):
        self._assets = assets
        self._headers = headers
        self.written = []

    def write(self, path, data):
        write_if_changed(self._claim(self._assets / path), data.encode() if isinstance(data, str) else data)

    def header(self, path, text):
        write_if_changed(self._claim(self._headers / path), text.encode())

    def link(self, path, target):
        link = self._claim(self._assets / path)
        link.parent.mkdir(parents=True, exist_ok=True)
        link.unlink(missing_ok=True)
        link.symlink_to(target)

    def _claim(self, path):
        if str(path) in self.written:
            raise ValueError(f"{path.name} is defined twice")
        self.written.append(str(path))
        return path
