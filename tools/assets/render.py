"""SVG to PNG. A PNG's pHYs chunk tells the engine how many pixels make a point."""

import os
import struct
import subprocess
import zlib
from concurrent.futures import ThreadPoolExecutor

from .files import cached

POINTS_PER_METRE = 72 / 0.0254
_HEADER_END = 33  # the signature and the IHDR chunk


def render(drawing):
    """The PNG of an `art.kit.Drawing`."""
    width, height = (round(side * drawing.density) for side in (drawing.width, drawing.height))
    document = drawing.document()

    def convert():
        command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
        result = subprocess.run(command, input=document.encode(), capture_output=True)
        if result.returncode:
            raise ValueError(f"{drawing.name}: {result.stderr.decode().strip()}")
        return with_density(result.stdout, drawing.density)

    return cached(["svg", width, height, drawing.density, document], convert)


def render_all(drawings):
    with ThreadPoolExecutor(min(4, os.cpu_count())) as pool:
        return list(pool.map(render, drawings))


def with_density(png, density):
    resolution = round(density * POINTS_PER_METRE)
    chunk = b"pHYs" + struct.pack(">IIB", resolution, resolution, 1)
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:_HEADER_END] + framed + png[_HEADER_END:]
