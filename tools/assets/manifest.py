"""The list of every built file with its size and checksum, which the game checks at launch."""

import os
import struct
import zlib

from . import files

NAME = "manifest.txt"
PIXELS_PER_METRE_AT_72_DPI = 2835


def picture_size(data):
    """A PNG's pixels across and down and how many make a point, from its first chunks; None for any other file."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n") or data[12:16] != b"IHDR":
        return None
    width, height = struct.unpack(">II", data[16:24])
    density = 1
    resolution = data.find(b"pHYs", 0, 256)
    if 0 <= resolution <= len(data) - 12:
        per_metre = struct.unpack(">I", data[resolution + 4:resolution + 8])[0]
        density = max(1, round(per_metre / PIXELS_PER_METRE_AT_72_DPI))
    return width, height, density


def lines(assets):
    """path, bytes, CRC-32 in hex and, for a picture, its size: one line a file, tab between, by path."""
    rows = []
    for folder, _, names in os.walk(assets):
        for name in names:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, assets)
            if relative == NAME or name.startswith(".") or not os.path.isfile(path):
                continue
            with open(path, "rb") as file:
                data = file.read()
            row = [relative, str(len(data)), f"{zlib.crc32(data):08x}"]
            size = picture_size(data)
            if size:
                row += [str(part) for part in size]
            rows.append("\t".join(row))
    return sorted(rows)


def write(assets):
    files.write_if_changed(assets / NAME, ("\n".join(lines(assets)) + "\n").encode())
